// Facts about the comparison program build/bench/osszevetes, run as a child
// process: its counts obey the sorts' counting facts, a seed fixes them, a
// wrong option stops it before anything runs. Never its speed.
#include "futtatas.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Eredmeny {
    std::string ki, hiba;
    int kilepes = -1;     // exit status, -1 when it did not exit by itself
    bool elakadt = false; // killed at the deadline
};

// Runs the program with `argumentumok` and standard input `bemenet` (an
// open fd), collecting both outputs, or standard error alone where
// `kimenet` is an fd for standard output; a child still alive at the
// deadline is killed, and only that one.
Eredmeny futtat(const std::vector<std::string> &argumentumok, int bemenet, int ms = 60000, int kimenet = -1) {
    Gyerek g(bemenet, OSSZEVETES_PROGRAM, argumentumok, kimenet);
    Futas f = g.befejez(ms);
    Eredmeny e;
    e.ki = f.kimenet;
    e.hiba = f.hibakimenet;
    e.kilepes = f.allapot != -1 && WIFEXITED(f.allapot) ? WEXITSTATUS(f.allapot) : -1;
    e.elakadt = f.elakadt;
    return e;
}

Eredmeny futtat(const std::vector<std::string> &argumentumok) {
    int ures = open("/dev/null", O_RDONLY);
    Eredmeny e = futtat(argumentumok, ures);
    close(ures);
    return e;
}

struct Sor {
    std::string ido, median;
    long long osszehasonlitas = -1, mozgatas = -1;
};

// The CSV rows by routine name, in their order; fails on a bad header.
std::vector<std::pair<std::string, Sor>> csv(const std::string &ki) {
    std::istringstream be(ki);
    std::string sor;
    std::getline(be, sor);
    EXPECT_EQ(sor, "rendezes,ido_us,median_us,osszehasonlitas,mozgatas");
    std::vector<std::pair<std::string, Sor>> sorok;
    while (std::getline(be, sor)) {
        std::istringstream mezok(sor);
        std::string nev, o, m;
        Sor s;
        std::getline(mezok, nev, ',');
        std::getline(mezok, s.ido, ',');
        std::getline(mezok, s.median, ',');
        std::getline(mezok, o, ',');
        std::getline(mezok, m, ',');
        s.osszehasonlitas = std::stoll(o);
        s.mozgatas = std::stoll(m);
        sorok.push_back({nev, s});
    }
    return sorok;
}

struct Ido {
    double us = -1;
    bool korlat = false; // "<": an upper bound, not a measurement
};

// A CSV time: a plain decimal with a point, or one prefixed with "<".
Ido idoertek(const std::string &mezo) {
    Ido ido;
    ido.korlat = mezo.rfind("<", 0) == 0;
    std::string szam = mezo.substr(ido.korlat ? 1 : 0);
    EXPECT_EQ(szam.find_first_not_of("0123456789."), std::string::npos) << mezo;
    if (!szam.empty() && szam.find_first_not_of("0123456789.") == std::string::npos)
        ido.us = std::stod(szam);
    return ido;
}

std::map<std::string, Sor> nevszerint(const std::vector<std::pair<std::string, Sor>> &sorok) {
    return std::map<std::string, Sor>(sorok.begin(), sorok.end());
}

std::vector<std::string> csvkapcsolok(int n, const std::string &alak, unsigned mag) {
    return {"--elemszam", std::to_string(n), "--alak", alak, "--mag", std::to_string(mag), "--ismetles", "1", "--csv"};
}

const char *const nevek[] = {"egyszerucseres",  "minimumkivalsztasos", "buborek",
                             "javitottbuborek", "beilleszteses",       "javitottbeilleszteses"};

// ------------------------------------------------------------ counts ----

struct Eset {
    int n;
    const char *alak;
    unsigned mag;
};

void PrintTo(const Eset &e, std::ostream *ki) { *ki << e.n << ' ' << e.alak << " mag " << e.mag; }

class Szamok : public ::testing::TestWithParam<Eset> {};

// The facts every input obeys, and on ascending data the linear ones.
TEST_P(Szamok, ObeyTheSortsCountingFacts) {
    const Eset &eset = GetParam();
    Eredmeny e = futtat(csvkapcsolok(eset.n, eset.alak, eset.mag));
    ASSERT_FALSE(e.elakadt);
    ASSERT_EQ(e.kilepes, 0) << e.hiba;
    EXPECT_EQ(e.hiba, "");
    auto sorok = csv(e.ki);
    ASSERT_EQ(sorok.size(), 6u) << e.ki;
    auto s = nevszerint(sorok);
    for (const char *nev : nevek)
        ASSERT_EQ(s.count(nev), 1u) << nev;

    const long long n = eset.n, parok = n * (n - 1) / 2;
    EXPECT_EQ(s["egyszerucseres"].osszehasonlitas, parok);
    EXPECT_EQ(s["minimumkivalsztasos"].osszehasonlitas, parok);
    EXPECT_EQ(s["buborek"].osszehasonlitas, parok);
    EXPECT_EQ(s["minimumkivalsztasos"].mozgatas, 3 * (n - 1));
    // 3 moves per inversion in all three; shifting: 1 per inversion + 2(n-1).
    EXPECT_EQ(s["javitottbuborek"].mozgatas, s["buborek"].mozgatas);
    EXPECT_EQ(s["beilleszteses"].mozgatas, s["buborek"].mozgatas);
    EXPECT_EQ(s["beilleszteses"].mozgatas % 3, 0);
    EXPECT_EQ(s["javitottbeilleszteses"].mozgatas, s["beilleszteses"].mozgatas / 3 + 2 * (n - 1));
    EXPECT_EQ(s["javitottbeilleszteses"].osszehasonlitas, s["beilleszteses"].osszehasonlitas);
    EXPECT_LE(s["javitottbuborek"].osszehasonlitas, parok);
    if (std::string(eset.alak) == "novekvo") {
        EXPECT_EQ(s["javitottbuborek"].osszehasonlitas, n - 1);
        EXPECT_EQ(s["beilleszteses"].osszehasonlitas, n - 1);
        EXPECT_EQ(s["beilleszteses"].mozgatas, 0);
        EXPECT_EQ(s["egyszerucseres"].mozgatas, 0);
    }

    // Every time a positive figure; measured rows fastest first, then the
    // bounds, marked "<", after all of them.
    for (size_t i = 0; i < sorok.size(); i++) {
        Ido ido = idoertek(sorok[i].second.ido), median = idoertek(sorok[i].second.median);
        EXPECT_GT(ido.us, 0) << sorok[i].first;
        EXPECT_GT(median.us, 0) << sorok[i].first;
        if (i == 0)
            continue;
        Ido elozo = idoertek(sorok[i - 1].second.ido);
        EXPECT_FALSE(elozo.korlat && !ido.korlat) << sorok[i].first << " measured after a bound";
        if (!elozo.korlat && !ido.korlat) {
            EXPECT_GE(ido.us, elozo.us) << sorok[i].first << " out of order";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Osszevetes, Szamok,
                         ::testing::Values(Eset{200, "veletlen", 1}, Eset{150, "novekvo", 7}, Eset{120, "csokkeno", 3},
                                           Eset{300, "majdnem", 42}, Eset{1, "veletlen", 1}));

// Everything but the times, row by row, sorted by routine name.
std::map<std::string, std::pair<long long, long long>> szamoszlopok(const std::string &ki) {
    std::map<std::string, std::pair<long long, long long>> m;
    for (auto &[nev, s] : csv(ki))
        m[nev] = {s.osszehasonlitas, s.mozgatas};
    return m;
}

// The counts at n = 250, seed 1, of the committed docs/muveletek.csv (the
// output of build/bench/muveletek, the same on every machine): each shape's
// data must be that shape's, in the rows the whole class compares.
class Rogzitett : public ::testing::TestWithParam<const char *> {};

TEST_P(Rogzitett, CountsMatchTheCommittedFile) {
    const std::string alak = GetParam();
    std::ifstream fajl(MUVELETEK_CSV);
    ASSERT_TRUE(fajl) << MUVELETEK_CSV;
    std::map<std::string, std::pair<long long, long long>> vart;
    for (std::string sor; std::getline(fajl, sor);) {
        std::istringstream mezok(sor);
        std::string nev, a, n, o, m;
        std::getline(mezok, nev, ',');
        std::getline(mezok, a, ',');
        std::getline(mezok, n, ',');
        std::getline(mezok, o, ',');
        std::getline(mezok, m, ',');
        if (a == alak && n == "250")
            vart[nev] = {std::stoll(o), std::stoll(m)};
    }
    ASSERT_EQ(vart.size(), 6u);
    Eredmeny e = futtat(csvkapcsolok(250, alak, 1));
    ASSERT_EQ(e.kilepes, 0) << e.hiba;
    EXPECT_EQ(szamoszlopok(e.ki), vart);
}

INSTANTIATE_TEST_SUITE_P(Osszevetes, Rogzitett, ::testing::Values("veletlen", "novekvo", "csokkeno", "majdnem"));

TEST(Osszevetes, SameSeedGivesSameCountsTwice) {
    Eredmeny a = futtat(csvkapcsolok(250, "veletlen", 2024)), b = futtat(csvkapcsolok(250, "veletlen", 2024));
    ASSERT_EQ(a.kilepes, 0);
    ASSERT_EQ(b.kilepes, 0);
    EXPECT_EQ(szamoszlopok(a.ki), szamoszlopok(b.ki));
    EXPECT_EQ(szamoszlopok(a.ki).size(), 6u);
}

TEST(Osszevetes, DifferentSeedsGiveDifferentData) {
    Eredmeny a = futtat(csvkapcsolok(250, "veletlen", 1)), b = futtat(csvkapcsolok(250, "veletlen", 2));
    ASSERT_EQ(a.kilepes, 0);
    ASSERT_EQ(b.kilepes, 0);
    // The moves of the bubble sort are three times the inversions of the data.
    EXPECT_NE(szamoszlopok(a.ki)["buborek"], szamoszlopok(b.ki)["buborek"]);
}

// The table lines up by characters on the screen, not by bytes: every line
// of it is as wide as the header, accents and all.
TEST(Osszevetes, TableColumnsLineUpWithAccentedNames) {
    Eredmeny e = futtat({"--elemszam", "100", "--ismetles", "1"});
    ASSERT_EQ(e.kilepes, 0) << e.hiba;
    std::istringstream be(e.ki);
    std::vector<std::string> sorok;
    for (std::string sor; std::getline(be, sor);)
        for (const char *eleje : {"Rendez\xC3\xA9s ", "Egyszer", "Minimum", "Bubor", "Jav\xC3\xADtott", "Beill"})
            if (sor.rfind(eleje, 0) == 0)
                sorok.push_back(sor);
    ASSERT_EQ(sorok.size(), 7u) << e.ki;
    auto szeles = [](const std::string &s) {
        size_t db = 0;
        for (unsigned char c : s)
            db += (c & 0xC0) != 0x80;
        return db;
    };
    for (const std::string &sor : sorok)
        EXPECT_EQ(szeles(sor), szeles(sorok[0])) << sor;
    for (const char *nev :
         {"Egyszer\xC5\xB1 cser\xC3\xA9s", "Minimumkiv\xC3\xA1laszt\xC3\xA1sos", "Bubor\xC3\xA9kos",
          "Jav\xC3\xADtott bubor\xC3\xA9kos", "Beilleszt\xC3\xA9ses", "Jav\xC3\xADtott beilleszt\xC3\xA9ses"})
        EXPECT_NE(e.ki.find(std::string("\n") + nev + " "), std::string::npos) << nev;
}

// A bound is no time to divide by: a row whose best time is a bound, or
// whose reference is, shows "–" for the ratio. On one element every sort
// does nothing, so bounds are what this size mostly shows.
TEST(Osszevetes, BoundsGetNoRatio) {
    Eredmeny e = futtat({"--elemszam", "1", "--ismetles", "1"});
    ASSERT_EQ(e.kilepes, 0) << e.hiba;
    std::istringstream be(e.ki);
    bool korlatvolt = false;
    for (std::string sor; std::getline(be, sor);) {
        std::vector<std::string> oszlopok;
        std::istringstream mezok(sor);
        for (std::string m; mezok >> m;)
            oszlopok.push_back(m);
        // From the end: ratio, moves, comparisons (single figures here), median, best.
        if (oszlopok.size() < 6 || oszlopok[oszlopok.size() - 5][0] != '<')
            continue;
        korlatvolt = true;
        EXPECT_EQ(oszlopok.back(), "\xE2\x80\x93") << sor;
    }
    if (!korlatvolt)
        GTEST_SKIP() << "no sort came out as a bound this time";
}

// Started with a terminal as standard input, it still never waits for a key.
TEST(Osszevetes, NeverWaitsForAKeyOnATerminal) {
    int fo = -1, mellek = -1;
    ASSERT_EQ(openpty(&fo, &mellek, nullptr, nullptr, nullptr), 0);
    Eredmeny e = futtat({"--elemszam", "50", "--ismetles", "1", "--csv"}, mellek, 20000);
    close(mellek);
    close(fo);
    EXPECT_FALSE(e.elakadt) << "it waited";
    EXPECT_EQ(e.kilepes, 0);
    EXPECT_EQ(szamoszlopok(e.ki).size(), 6u);
}

// ------------------------------------------------------ wrong options ----

struct Hibaseset {
    std::vector<std::string> kapcsolok;
    const char *megnevezi; // what the message must name
};

void PrintTo(const Hibaseset &e, std::ostream *ki) {
    for (const std::string &k : e.kapcsolok)
        *ki << k << ' ';
}

class RosszKapcsolo : public ::testing::TestWithParam<Hibaseset> {};

TEST_P(RosszKapcsolo, ExitsTwoWithOneLineNamingItAndRunsNothing) {
    Eredmeny e = futtat(GetParam().kapcsolok);
    ASSERT_FALSE(e.elakadt);
    EXPECT_EQ(e.kilepes, 2);
    EXPECT_EQ(e.ki, "");
    EXPECT_NE(e.hiba.find(GetParam().megnevezi), std::string::npos) << e.hiba;
    EXPECT_EQ(std::count(e.hiba.begin(), e.hiba.end(), '\n'), 1) << e.hiba;
}

INSTANTIATE_TEST_SUITE_P(Osszevetes, RosszKapcsolo,
                         ::testing::Values(Hibaseset{{"--gyorsan"}, "--gyorsan"},            // unknown
                                           Hibaseset{{"--csv", "--elemszam"}, "--elemszam"}, // missing value
                                           Hibaseset{{"--mag"}, "--mag"},                    // missing value
                                           Hibaseset{{"--elemszam", "0"}, "0"},              // out of range
                                           Hibaseset{{"--elemszam", "5001"}, "5001"},        // out of range
                                           Hibaseset{{"--ismetles=0"}, "--ismetles"},        // out of range
                                           Hibaseset{{"--mag", "-1"}, "-1"},                 // out of range
                                           Hibaseset{{"--elemszam", "sok"}, "sok"},          // not a number
                                           Hibaseset{{"--elemszam", "12x"}, "12x"},          // trailing garbage
                                           Hibaseset{{"--elemszam", "5000 "},
                                                     "\xE2\x80\x9E"
                                                     "5000 \xE2\x80\x9D"}, // trailing space, quoted
                                           Hibaseset{{"--elemszam", ""}, "\xE2\x80\x9E\xE2\x80\x9D"}, // empty, quoted
                                           Hibaseset{{""}, "\xE2\x80\x9E\xE2\x80\x9D"},               // empty argument
                                           Hibaseset{{"--alak", "kor"}, "kor"},                       // unknown shape
                                           Hibaseset{{"--csv=igen"}, "--csv"})); // a flag given a value

TEST(Osszevetes, HelpGoesToStandardOutputAndExitsZero) {
    for (const char *kapcsolo : {"--help", "-h"}) {
        Eredmeny e = futtat({kapcsolo});
        EXPECT_EQ(e.kilepes, 0);
        EXPECT_EQ(e.hiba, "");
        EXPECT_NE(e.ki.find("--elemszam"), std::string::npos);
        EXPECT_NE(e.ki.find("--ismetles"), std::string::npos);
    }
}

// A write that fails (a full disk) is no success: status 1 and one line.
TEST(Osszevetes, WriteErrorOnStandardOutputFails) {
    for (std::vector<std::string> kapcsolok :
         {std::vector<std::string>{"--help"},
          std::vector<std::string>{"--elemszam", "20", "--ismetles", "1", "--csv"}}) {
        int tele = open("/dev/full", O_WRONLY);
        if (tele < 0)
            GTEST_SKIP() << "no /dev/full";
        int ures = open("/dev/null", O_RDONLY);
        Eredmeny e = futtat(kapcsolok, ures, 60000, tele);
        close(ures);
        close(tele);
        EXPECT_EQ(e.kilepes, 1) << kapcsolok[0];
        EXPECT_EQ(std::count(e.hiba.begin(), e.hiba.end(), '\n'), 1) << e.hiba;
    }
}

} // namespace
