// Facts about the comparison program build/bench/osszevetes, run as a child
// process: its counts obey the sorts' counting facts, a seed fixes them, its
// rows say what they stand for, no rank comes from what the clock cannot
// tell, a wrong option stops it before anything runs. Never its speed.
#include "futtatas.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <set>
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

// One CSV row, by the header's names.
using Sor = std::map<std::string, std::string>;

const char fejlec[] =
    "alak,rendezes,n,mag,adatsorok,ismetles,helyezes,ido_us,median_us,korlat,arany,osszehasonlitas,mozgatas,"
    "processzormag";

std::vector<std::string> mezok(const std::string &sor, char elvalaszto) {
    std::vector<std::string> m;
    std::istringstream be(sor);
    for (std::string mezo; std::getline(be, mezo, elvalaszto);)
        m.push_back(mezo);
    if (!sor.empty() && sor.back() == elvalaszto)
        m.push_back("");
    return m;
}

// The CSV rows in their order; fails on a bad header or a row of another width.
std::vector<Sor> csv(const std::string &ki) {
    std::istringstream be(ki);
    std::string sor;
    std::getline(be, sor);
    EXPECT_EQ(sor, fejlec);
    const std::vector<std::string> nevek = mezok(fejlec, ',');
    std::vector<Sor> sorok;
    while (std::getline(be, sor)) {
        std::vector<std::string> m = mezok(sor, ',');
        EXPECT_EQ(m.size(), nevek.size()) << sor;
        Sor s;
        for (size_t i = 0; i < nevek.size() && i < m.size(); i++)
            s[nevek[i]] = m[i];
        sorok.push_back(s);
    }
    return sorok;
}

// A cell that must hold a plain decimal number.
double szam(const std::string &mezo) {
    EXPECT_FALSE(mezo.empty());
    EXPECT_EQ(mezo.find_first_not_of("0123456789."), std::string::npos) << mezo;
    return mezo.empty() || mezo.find_first_not_of("0123456789.") != std::string::npos ? -1 : std::stod(mezo);
}

long long egesz(const std::string &mezo) { return static_cast<long long>(szam(mezo)); }

std::map<std::string, Sor> nevszerint(const std::vector<Sor> &sorok) {
    std::map<std::string, Sor> m;
    for (const Sor &s : sorok)
        m[s.at("rendezes")] = s;
    return m;
}

std::vector<std::string> csvkapcsolok(int n, const std::string &alak, unsigned mag, int ismetles = 1) {
    return {"--elemszam", std::to_string(n),        "--alak",     alak, "--mag", std::to_string(mag),
            "--ismetles", std::to_string(ismetles), "--mintaido", "1",  "--csv"};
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
    auto o = [&](const char *nev) { return egesz(s[nev]["osszehasonlitas"]); };
    auto m = [&](const char *nev) { return egesz(s[nev]["mozgatas"]); };

    const long long n = eset.n, parok = n * (n - 1) / 2;
    EXPECT_EQ(o("egyszerucseres"), parok);
    EXPECT_EQ(o("minimumkivalsztasos"), parok);
    EXPECT_EQ(o("buborek"), parok);
    EXPECT_EQ(m("minimumkivalsztasos"), 3 * (n - 1));
    // 3 moves per inversion in all three; shifting: 1 per inversion + 2(n-1).
    EXPECT_EQ(m("javitottbuborek"), m("buborek"));
    EXPECT_EQ(m("beilleszteses"), m("buborek"));
    EXPECT_EQ(m("beilleszteses") % 3, 0);
    EXPECT_EQ(m("javitottbeilleszteses"), m("beilleszteses") / 3 + 2 * (n - 1));
    EXPECT_EQ(o("javitottbeilleszteses"), o("beilleszteses"));
    EXPECT_LE(o("javitottbuborek"), parok);
    if (std::string(eset.alak) == "novekvo") {
        EXPECT_EQ(o("javitottbuborek"), n - 1);
        EXPECT_EQ(o("beilleszteses"), n - 1);
        EXPECT_EQ(m("beilleszteses"), 0);
        EXPECT_EQ(m("egyszerucseres"), 0);
    }

    // Every row says which data and how many repetitions it stands for; every
    // time is a number above zero. Measured rows come fastest first with a
    // place and a ratio, then the bounds, with neither.
    for (size_t i = 0; i < sorok.size(); i++) {
        Sor &r = sorok[i];
        EXPECT_EQ(r["alak"], eset.alak);
        EXPECT_EQ(egesz(r["n"]), n);
        EXPECT_EQ(egesz(r["mag"]), eset.mag);
        EXPECT_GE(egesz(r["adatsorok"]), 8);
        EXPECT_GE(egesz(r["ismetles"]), 1);
        EXPECT_GT(szam(r["ido_us"]), 0) << r["rendezes"];
        EXPECT_GE(szam(r["median_us"]), szam(r["ido_us"])) << r["rendezes"];
        ASSERT_TRUE(r["korlat"] == "0" || r["korlat"] == "1") << r["korlat"];
        EXPECT_EQ(r["processzormag"], sorok[0]["processzormag"]) << "one core for every time";
        EXPECT_EQ(r["processzormag"].find_first_not_of("0123456789"), std::string::npos) << r["processzormag"];
        const bool korlat = r["korlat"] == "1";
        EXPECT_EQ(r["helyezes"].empty(), korlat) << r["rendezes"];
        EXPECT_EQ(r["arany"].empty(), korlat) << r["rendezes"];
        if (i == 0)
            continue;
        Sor &elozo = sorok[i - 1];
        EXPECT_FALSE(elozo["korlat"] == "1" && !korlat) << r["rendezes"] << " measured after a bound";
        if (!korlat && elozo["korlat"] == "0") {
            EXPECT_GE(szam(r["ido_us"]), szam(elozo["ido_us"])) << r["rendezes"] << " out of order";
            EXPECT_GE(egesz(r["helyezes"]), egesz(elozo["helyezes"]));
            EXPECT_GE(szam(r["arany"]), 1.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Osszevetes, Szamok,
                         ::testing::Values(Eset{200, "veletlen", 1}, Eset{150, "novekvo", 7}, Eset{120, "csokkeno", 3},
                                           Eset{300, "majdnem", 42}, Eset{1, "veletlen", 1}));

// The counts, row by row, sorted by routine name.
std::map<std::string, std::pair<long long, long long>> szamoszlopok(const std::string &ki) {
    std::map<std::string, std::pair<long long, long long>> m;
    for (Sor &s : csv(ki))
        m[s["rendezes"]] = {egesz(s["osszehasonlitas"]), egesz(s["mozgatas"])};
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
        if (sor.rfind("#", 0) == 0)
            continue;
        std::vector<std::string> m = mezok(sor, ','); // alak,rendezes,n,mag,osszehasonlitas,mozgatas
        if (m.size() == 6 && m[0] == alak && m[2] == "250" && m[3] == "1")
            vart[m[1]] = {std::stoll(m[4]), std::stoll(m[5])};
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
    Eredmeny e = futtat({"--elemszam", "100", "--ismetles", "1", "--mintaido", "1"});
    ASSERT_EQ(e.kilepes, 0) << e.hiba;
    std::istringstream be(e.ki);
    std::vector<std::string> sorok;
    bool tablazat = false; // from the header line to the empty line after the rows
    for (std::string sor; std::getline(be, sor);) {
        tablazat = (tablazat && !sor.empty()) || sor.rfind("Hely  Rendez\xC3\xA9s ", 0) == 0;
        if (tablazat)
            sorok.push_back(sor);
    }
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
        EXPECT_NE(e.ki.find(std::string(" ") + nev + " "), std::string::npos) << nev;
}

// A bound is no time to divide by: a row whose time is a bound shows "–"
// for its place and its ratio. On one element every sort does nothing, so
// bounds are what this size mostly shows.
TEST(Osszevetes, BoundsGetNoPlaceAndNoRatio) {
    Eredmeny e = futtat({"--elemszam", "1", "--ismetles", "3", "--mintaido", "1"});
    ASSERT_EQ(e.kilepes, 0) << e.hiba;
    std::istringstream be(e.ki);
    bool korlatvolt = false;
    for (std::string sor; std::getline(be, sor);) {
        std::vector<std::string> oszlopok;
        std::istringstream mezok(sor);
        for (std::string m; mezok >> m;)
            oszlopok.push_back(m);
        // From the end: ratio, moves, comparisons (single figures here), median, time.
        if (oszlopok.size() < 6 || oszlopok[oszlopok.size() - 5][0] != '<')
            continue;
        korlatvolt = true;
        EXPECT_EQ(oszlopok.back(), "\xE2\x80\x93") << sor;
        EXPECT_EQ(oszlopok.front(), "\xE2\x80\x93") << sor;
    }
    if (!korlatvolt)
        GTEST_SKIP() << "no sort came out as a bound this time";
}

// On one or two elements a sort takes less than the clock resolves: no rank
// may come from that. The rows measured at all share one place; the rest
// are bounds (a slow build, under a sanitizer, may measure one sort within
// the budget and leave the others bounds: that sort then stands alone).
TEST(Osszevetes, OneOrTwoElementsRankNothing) {
    for (int n : {1, 2}) {
        Eredmeny e = futtat(csvkapcsolok(n, "veletlen", 1, 5));
        ASSERT_EQ(e.kilepes, 0) << e.hiba;
        std::vector<Sor> sorok = csv(e.ki);
        ASSERT_EQ(sorok.size(), 6u);
        std::set<std::string> helyek;
        for (Sor &s : sorok) {
            if (s["korlat"] == "1")
                EXPECT_EQ(s["helyezes"], "") << "n = " << n << ": the bound " << s["rendezes"] << " has a place\n" << e.ki;
            else
                helyek.insert(s["helyezes"]);
        }
        EXPECT_LE(helyek.size(), 1u) << "n = " << n << ": measured sorts in different places\n" << e.ki;
    }
}

// Two runs never contradict each other on sorts far apart: a sort ranked
// before another at under a third of its time in one run is not ranked
// after it in the other. Only that far: a shared virtual machine can run
// one run at another speed than the next (bubble and improved bubble sort
// swapped places so in CI), and the tie rule itself is held to fixed
// samples in meromag_teszt (Statisztika).
TEST(Osszevetes, RepeatedRunsKeepTheOrderOfSortsFarApart) {
    std::map<std::string, long long> helyek[2];
    std::map<std::string, double> aranyok;
    for (auto &h : helyek) {
        Eredmeny e = futtat(csvkapcsolok(300, "veletlen", 1, 5));
        ASSERT_EQ(e.kilepes, 0) << e.hiba;
        for (Sor &s : csv(e.ki)) {
            h[s["rendezes"]] = s["helyezes"].empty() ? 0 : egesz(s["helyezes"]);
            if (&h == &helyek[0])
                aranyok[s["rendezes"]] = szam(s["arany"]);
        }
    }
    int parok = 0;
    for (const char *a : nevek)
        for (const char *b : nevek)
            if (helyek[0][a] && helyek[0][b] && aranyok[a] > 0 && aranyok[b] >= 3 * aranyok[a]) {
                parok++;
                EXPECT_LE(helyek[1][a], helyek[1][b]) << a << " far before " << b << " in the first run only";
            }
    if (parok == 0)
        GTEST_SKIP() << "no two sorts lay far apart at n = 300 this time (a sanitizer's build evens them out)";
}

// The table says what the times were taken on: fresh data from the seed on,
// while the counts are the seed's own.
TEST(Osszevetes, TableSaysWhatTheTimesWereTakenOn) {
    Eredmeny e = futtat({"--elemszam", "250", "--mag", "5", "--ismetles", "1", "--mintaido", "1"});
    ASSERT_EQ(e.kilepes, 0) << e.hiba;
    std::string egysorban = e.ki; // the notes break their lines anywhere
    std::replace(egysorban.begin(), egysorban.end(), '\n', ' ');
    EXPECT_NE(egysorban.find("(magok: 5 \xE2\x80\xA6 44)"), std::string::npos) << e.ki;
    EXPECT_NE(egysorban.find("a mag 5 adatsor\xC3\xA1ra"), std::string::npos) << e.ki;
    EXPECT_NE(e.ki.find("Holtverseny"), std::string::npos) << e.ki;
    // The program's own clock, with the step it was seen to make.
    EXPECT_NE(e.ki.find("\n\xC3\x93ra: clock() (processzorid\xC5\x91), m\xC3\xA9rt l\xC3\xA9p\xC3\xA9se "),
              std::string::npos)
        << e.ki;
}

// --adatsorok chooses how many data sets the calls take in turn; the rows
// say so, and the counts stay those of the seed itself.
TEST(Osszevetes, DataSetsForTheTimesCanBeChosen) {
    std::vector<std::string> k = csvkapcsolok(40, "veletlen", 9);
    Eredmeny alap = futtat(k);
    k.insert(k.end() - 1, {"--adatsorok", "1"});
    Eredmeny egy = futtat(k);
    ASSERT_EQ(egy.kilepes, 0) << egy.hiba;
    for (Sor &s : csv(egy.ki))
        EXPECT_EQ(s["adatsorok"], "1");
    EXPECT_EQ(szamoszlopok(egy.ki), szamoszlopok(alap.ki));
}

// --rendezes compares only the sorts it names, with the counts and ratios
// those sorts have in the full table.
TEST(Osszevetes, ComparesOnlyTheNamedSorts) {
    std::vector<std::string> k = csvkapcsolok(200, "veletlen", 3);
    Eredmeny hat = futtat(k);
    k.insert(k.end() - 1, {"--rendezes", "beilleszteses,Bubor\xC3\xA9kos"});
    Eredmeny ketto = futtat(k);
    ASSERT_EQ(hat.kilepes, 0) << hat.hiba;
    ASSERT_EQ(ketto.kilepes, 0) << ketto.hiba;
    std::vector<Sor> sorok = csv(ketto.ki);
    ASSERT_EQ(sorok.size(), 2u) << ketto.ki;
    auto s = nevszerint(sorok), mind = nevszerint(csv(hat.ki));
    for (const char *nev : {"buborek", "beilleszteses"}) {
        ASSERT_EQ(s.count(nev), 1u) << ketto.ki;
        EXPECT_EQ(s[nev]["osszehasonlitas"], mind[nev]["osszehasonlitas"]) << nev;
        EXPECT_EQ(s[nev]["mozgatas"], mind[nev]["mozgatas"]) << nev;
    }
    for (Sor &sor : sorok)
        if (sor["helyezes"] == "1") {
            EXPECT_EQ(sor["arany"], "1.000") << ketto.ki;
        }
}

// Every time is taken on one core, the first the tool may run on: the one
// taskset leaves it, here the last core of the machine.
TEST(Osszevetes, TimesAreTakenOnTheFirstCoreItMayRunOn) {
    cpu_set_t regi, utolso;
    ASSERT_EQ(sched_getaffinity(0, sizeof regi, &regi), 0);
    int mag = -1;
    for (int c = 0; c < CPU_SETSIZE; c++)
        if (CPU_ISSET(c, &regi))
            mag = c;
    CPU_ZERO(&utolso);
    CPU_SET(mag, &utolso);
    ASSERT_EQ(sched_setaffinity(0, sizeof utolso, &utolso), 0);
    Eredmeny e = futtat(csvkapcsolok(20, "veletlen", 1)); // started with this thread's cores
    sched_setaffinity(0, sizeof regi, &regi);
    ASSERT_EQ(e.kilepes, 0) << e.hiba;
    for (Sor &s : csv(e.ki))
        EXPECT_EQ(s["processzormag"], std::to_string(mag));
}

// The Hungarian spreadsheet form: byte order mark, semicolons, decimal
// commas, the same counts.
TEST(Osszevetes, HungarianCsvForSpreadsheets) {
    std::vector<std::string> k = csvkapcsolok(200, "veletlen", 3);
    Eredmeny sima = futtat(k);
    k.back() = "--csv-hu";
    Eredmeny hu = futtat(k);
    ASSERT_EQ(hu.kilepes, 0) << hu.hiba;
    ASSERT_EQ(hu.ki.substr(0, 3), "\xEF\xBB\xBF");
    std::istringstream be(hu.ki.substr(3));
    std::string sor;
    std::getline(be, sor);
    EXPECT_EQ(mezok(sor, ';').size(), 14u) << sor;
    std::map<std::string, std::pair<long long, long long>> szamok;
    while (std::getline(be, sor)) {
        ASSERT_EQ(sor.back(), '\r');
        std::vector<std::string> m = mezok(sor.substr(0, sor.size() - 1), ';');
        ASSERT_EQ(m.size(), 14u) << sor;
        EXPECT_EQ(m[7].find('.'), std::string::npos) << m[7];
        EXPECT_NE(m[7].find(','), std::string::npos) << m[7];
        szamok[m[1]] = {std::stoll(m[11]), std::stoll(m[12])};
    }
    std::map<std::string, std::pair<long long, long long>> vart;
    for (auto &[nev, s] : szamoszlopok(sima.ki))
        vart[nev] = s;
    EXPECT_EQ(szamok.size(), 6u);
    EXPECT_EQ(szamok["Bubor\xC3\xA9kos"], vart["buborek"]);
}

// Started with a terminal as standard input, it still never waits for a key.
TEST(Osszevetes, NeverWaitsForAKeyOnATerminal) {
    int fo = -1, mellek = -1;
    ASSERT_EQ(openpty(&fo, &mellek, nullptr, nullptr, nullptr), 0);
    Eredmeny e = futtat({"--elemszam", "50", "--ismetles", "1", "--mintaido", "1", "--csv"}, mellek, 20000);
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
                                           Hibaseset{{"--elemszam", ""}, "\xE2\x80\x9E\xE2\x80\x9D"},  // empty, quoted
                                           Hibaseset{{""}, "\xE2\x80\x9E\xE2\x80\x9D"},                // empty argument
                                           Hibaseset{{"--alak", "kor"}, "kor"},                        // unknown shape
                                           Hibaseset{{"--adatsorok", "0"}, "--adatsorok"},             // out of range
                                           Hibaseset{{"--rendezes", "buborek,gyors"}, "gyors"},        // unknown sort
                                           Hibaseset{{"--rendezes", "buborek,buborek"}, "--rendezes"}, // twice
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
          std::vector<std::string>{"--elemszam", "20", "--ismetles", "1", "--mintaido", "1", "--csv"}}) {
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
