// Facts about the step-by-step tool build/bench/lepesek, run as a child
// process: its CSV replays each sort exactly, step by step, to the rows of
// its pass table and to the sorted array, with as many steps as the counting
// core counts; its step list numbers every one of them; a wrong option stops
// it with one Hungarian line and nothing on standard output.
#include "futtatas.h"
#include "menetek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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

// Runs the tool with standard input at its end, or with standard output
// on `kimenet` where that is an fd.
Eredmeny futtat(const std::vector<std::string> &argumentumok, int kimenet = -1) {
    int ures = open("/dev/null", O_RDONLY);
    Gyerek g(ures, LEPESEK_PROGRAM, argumentumok, kimenet);
    Futas f = g.befejez(60000);
    close(ures);
    Eredmeny e;
    e.ki = f.kimenet;
    e.hiba = f.hibakimenet;
    e.kilepes = f.allapot != -1 && WIFEXITED(f.allapot) ? WEXITSTATUS(f.allapot) : -1;
    e.elakadt = f.elakadt;
    return e;
}

std::vector<std::string> sorokra(const std::string &s) {
    std::vector<std::string> v;
    std::istringstream be(s);
    for (std::string sor; std::getline(be, sor);)
        v.push_back(sor);
    return v;
}

int rendezesszama(const std::string &nev) {
    for (int k = 0; k < rendezesszam; k++)
        if (nev == rendezesnevek[k])
            return k;
    return -1;
}

// ------------------------------------------------------- the pass table ----

struct Tablazat {
    std::vector<int> kezdet;
    std::vector<std::vector<long long>> menetek; // each row's values, then its comparisons and moves
};

// The numbers of a row, brackets dropped, after its label.
std::vector<long long> szamai(std::string sor) {
    std::replace(sor.begin(), sor.end(), '[', ' ');
    std::replace(sor.begin(), sor.end(), ']', ' ');
    std::istringstream be(sor);
    std::string cimke;
    be >> cimke;
    std::vector<long long> v;
    for (long long x; be >> x;)
        v.push_back(x);
    return v;
}

// Every whitespace-separated whole number in a text, brackets dropped.
std::vector<long long> egeszek(std::string s) {
    std::replace(s.begin(), s.end(), '[', ' ');
    std::replace(s.begin(), s.end(), ']', ' ');
    std::istringstream be(s);
    std::vector<long long> v;
    for (std::string szo; be >> szo;)
        if (szo.find_first_not_of("-0123456789") == std::string::npos &&
            szo.find_first_of("0123456789") != std::string::npos)
            v.push_back(std::stoll(szo));
    return v;
}

// The pass tables of the default output, by sort, found by their titles.
std::map<int, Tablazat> tablazatok(const std::string &ki) {
    std::map<int, Tablazat> t;
    int most = -1;
    for (const std::string &sor : sorokra(ki)) {
        for (int k = 0; k < rendezesszam; k++)
            if (sor.rfind(std::string(rendezescimek[k]) + ", ", 0) == 0)
                most = k;
        if (most < 0)
            continue;
        if (sor.rfind("kezdet ", 0) == 0)
            for (long long x : szamai(sor))
                t[most].kezdet.push_back(static_cast<int>(x));
        else if (!sor.empty() && std::isdigit(static_cast<unsigned char>(sor[0])) &&
                 sor.find(". ") != std::string::npos)
            t[most].menetek.push_back(szamai(sor));
    }
    return t;
}

// ---------------------------------------------------------------- the CSV ----

const std::string fejlec =
    "rendezes,sorszam,muvelet,menet,bal_hely,bal_ertek,jel,jobb_hely,jobb_ertek,eredmeny,honnan,hova,ertek";

std::vector<std::string> mezok(const std::string &sor) {
    std::vector<std::string> v;
    std::string m;
    std::istringstream be(sor);
    while (std::getline(be, m, ','))
        v.push_back(m);
    if (!sor.empty() && sor.back() == ',')
        v.push_back("");
    return v;
}

// Replays one sort's rows on its input, as another program would: every
// comparison must read the values at its places and give its result, every
// move carry the value at its source. At each change of pass the array must
// be that pass's row of the table, with the pass's counts; at the end the
// sorted array. `osszes` gets the comparisons and moves it saw.
void visszajatszik(int rendezes, const std::vector<std::vector<std::string>> &sorok, std::vector<int> tomb,
                   const Tablazat &tabla, Muveletek &osszes) {
    const std::string felretettszo = felretettnev(rendezes);
    int felretettertek = 0;
    auto ertek = [&](const std::string &hely) -> int & {
        return hely == felretettszo ? felretettertek : tomb.at(static_cast<size_t>(std::stoi(hely) - 1));
    };
    Muveletek menetben;
    int menet = 0;
    auto menetvege = [&]() {
        if (menet == 0)
            return;
        ASSERT_LE(static_cast<size_t>(menet), tabla.menetek.size());
        const std::vector<long long> &sor = tabla.menetek[static_cast<size_t>(menet - 1)];
        ASSERT_EQ(sor.size(), tomb.size() + 2);
        EXPECT_TRUE(std::equal(tomb.begin(), tomb.end(), sor.begin())) << "pass " << menet;
        EXPECT_EQ(sor[tomb.size()], menetben.osszehasonlitas) << "pass " << menet;
        EXPECT_EQ(sor[tomb.size() + 1], menetben.mozgatas) << "pass " << menet;
        menetben = {};
    };
    for (size_t i = 0; i < sorok.size(); i++) {
        const std::vector<std::string> &m = sorok[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        ASSERT_EQ(m.size(), 13u);
        EXPECT_EQ(m[1], std::to_string(i + 1));
        const int uj = std::stoi(m[3]);
        if (uj != menet) {
            EXPECT_EQ(uj, menet + 1);
            menetvege();
            menet = uj;
        }
        if (m[2] == "osszehasonlitas") {
            const int a = std::stoi(m[5]), b = std::stoi(m[8]);
            EXPECT_EQ(ertek(m[4]), a);
            EXPECT_EQ(ertek(m[7]), b);
            EXPECT_TRUE(m[6] == "<" || m[6] == ">") << m[6];
            EXPECT_EQ(m[9], (m[6] == "<" ? a < b : a > b) ? "1" : "0");
            EXPECT_EQ(m[10] + m[11] + m[12], "");
            osszes.osszehasonlitas++;
            menetben.osszehasonlitas++;
        } else {
            ASSERT_EQ(m[2], "mozgatas");
            EXPECT_EQ(m[4] + m[5] + m[6] + m[7] + m[8] + m[9], "");
            EXPECT_EQ(ertek(m[10]), std::stoi(m[12]));
            ertek(m[11]) = std::stoi(m[12]);
            osszes.mozgatas++;
            menetben.mozgatas++;
        }
    }
    menetvege();
    EXPECT_EQ(static_cast<size_t>(menet), tabla.menetek.size());
    EXPECT_TRUE(std::is_sorted(tomb.begin(), tomb.end()));
}

// Runs the tool on `kapcsolok` with --csv and without, and replays every
// sort's rows on `be`, which the table's first row must show; `vart` are
// the counting core's counts of each sort.
void mindenrendezes(const std::vector<std::string> &kapcsolok, const std::vector<int> &be,
                    const std::vector<Muveletek> &vart) {
    std::vector<std::string> csvkapcsolok = kapcsolok;
    csvkapcsolok.push_back("--csv");
    const Eredmeny csv = futtat(csvkapcsolok), tabla = futtat(kapcsolok);
    ASSERT_EQ(csv.kilepes, 0) << csv.hiba;
    ASSERT_EQ(tabla.kilepes, 0) << tabla.hiba;
    EXPECT_EQ(csv.hiba + tabla.hiba, "");
    const std::vector<std::string> csvsorok = sorokra(csv.ki);
    ASSERT_FALSE(csvsorok.empty());
    EXPECT_EQ(csvsorok[0], fejlec);
    std::map<int, std::vector<std::vector<std::string>>> rendezesenkent;
    for (size_t i = 1; i < csvsorok.size(); i++) {
        const std::vector<std::string> m = mezok(csvsorok[i]);
        ASSERT_GE(m.size(), 1u);
        const int k = rendezesszama(m[0]);
        ASSERT_GE(k, 0) << csvsorok[i];
        rendezesenkent[k].push_back(m);
    }
    const std::map<int, Tablazat> t = tablazatok(tabla.ki);
    ASSERT_EQ(t.size(), static_cast<size_t>(rendezesszam)) << tabla.ki;
    for (int k = 0; k < rendezesszam; k++) {
        SCOPED_TRACE(rendezesnevek[k]);
        EXPECT_EQ(t.at(k).kezdet, be);
        Muveletek m;
        visszajatszik(k, rendezesenkent[k], be, t.at(k), m);
        EXPECT_EQ(m.osszehasonlitas, vart[static_cast<size_t>(k)].osszehasonlitas);
        EXPECT_EQ(m.mozgatas, vart[static_cast<size_t>(k)].mozgatas);
    }
}

struct Eset {
    int n;
    int alak;
    unsigned mag;
};
void PrintTo(const Eset &e, std::ostream *ki) { *ki << e.n << ' ' << alaknevek[e.alak] << " mag " << e.mag; }

class Kitoltve : public testing::TestWithParam<Eset> {};

// The data the program's fill draws, as every tool draws them; the counts
// are those of muveletek and osszevetes for the same data.
TEST_P(Kitoltve, CsvReplaysToThePassTableWithTheCountedSteps) {
    const Eset &e = GetParam();
    std::vector<Muveletek> vart;
    for (int k = 0; k < rendezesszam; k++)
        vart.push_back(szamlal(k, e.alak, e.n, e.mag));
    mindenrendezes({"--elemszam", std::to_string(e.n), "--alak", alaknevek[e.alak], "--mag", std::to_string(e.mag)},
                   feltoltott(e.alak, e.n, e.mag), vart);
}

std::vector<Eset> esetek() {
    std::vector<Eset> v;
    for (int alak = 0; alak < alakszam; alak++)
        for (Eset e : {Eset{2, alak, 1}, Eset{11, alak, 2}, Eset{50, alak, 7}})
            v.push_back(e);
    v.push_back({23, 0, 4294967295u});
    return v;
}

INSTANTIATE_TEST_SUITE_P(Lepesek, Kitoltve, testing::ValuesIn(esetek()));

// Typed values: negatives, repeats, the ends of the int range.
TEST(Lepesek, TypedValuesReplayToo) {
    const std::vector<int> be = {5, -3, 2147483647, 0, -3, -2147483648, 7, 5, 1};
    std::vector<Muveletek> vart;
    for (int k = 0; k < rendezesszam; k++)
        vart.push_back(szamlal(k, be));
    mindenrendezes({"--adatok", "5,-3,2147483647, 0,-3,-2147483648,+7,5,1"}, be, vart);
}

// ---------------------------------------------------------- step by step ----

// Every step on a line of its own, numbered from 1, under its pass; the
// array after each move is the one the CSV's replay gives.
TEST(Lepesek, StepListShowsEveryStepAndTheArrayAfterEachMove) {
    const std::vector<int> be = {5, 2, 9, 1, 7, 3, 8, 6, 4, 2};
    const std::string adatok = "5,2,9,1,7,3,8,6,4,2";
    for (int k = 0; k < rendezesszam; k++) {
        SCOPED_TRACE(rendezesnevek[k]);
        const Eredmeny lista = futtat({"--adatok", adatok, "--rendezes", rendezesnevek[k], "--lepesenkent"});
        const Eredmeny csv = futtat({"--adatok", adatok, "--rendezes", rendezesnevek[k], "--csv"});
        ASSERT_EQ(lista.kilepes, 0) << lista.hiba;
        ASSERT_EQ(csv.kilepes, 0) << csv.hiba;
        const std::vector<std::string> csvsorok = sorokra(csv.ki);
        const Muveletek vart = szamlal(k, be);
        ASSERT_EQ(csvsorok.size(), static_cast<size_t>(1 + vart.osszehasonlitas + vart.mozgatas));

        std::vector<int> tomb = be;
        int felretettertek = 0;
        const std::string felretettszo = felretettnev(k);
        size_t lepes = 0, menetsorok = 0;
        for (const std::string &sor : sorokra(lista.ki)) {
            if (sor.find(". menet") != std::string::npos && sor.rfind(std::to_string(menetsorok + 1) + ". ", 0) == 0) {
                menetsorok++;
                continue;
            }
            std::istringstream be_(sor);
            std::string szam, fajta;
            be_ >> szam >> fajta;
            if (szam != std::to_string(lepes + 1) + ".")
                continue;
            lepes++;
            const std::vector<std::string> m = mezok(csvsorok.at(lepes));
            ASSERT_EQ(fajta, m[2] == "mozgatas" ? "mozgatás" : "összehasonlítás") << sor;
            if (m[2] != "mozgatas")
                continue;
            (m[11] == felretettszo ? felretettertek : tomb.at(static_cast<size_t>(std::stoi(m[11]) - 1))) =
                std::stoi(m[12]);
            // The array is the last n whole numbers before the saved value,
            // brackets dropped; the saved value follows its name.
            const size_t felretetthely = sor.find("   " + felretettszo + " = ");
            ASSERT_NE(felretetthely, std::string::npos) << sor;
            const std::vector<long long> szamok = egeszek(sor.substr(0, felretetthely));
            ASSERT_GE(szamok.size(), tomb.size()) << sor;
            EXPECT_TRUE(std::equal(tomb.begin(), tomb.end(), szamok.end() - static_cast<long>(tomb.size()))) << sor;
            EXPECT_EQ(egeszek(sor.substr(felretetthely)), std::vector<long long>{felretettertek}) << sor;
        }
        EXPECT_EQ(lepes, csvsorok.size() - 1);
        EXPECT_EQ(menetsorok, static_cast<size_t>(std::stoi(mezok(csvsorok.back())[3])));
        EXPECT_NE(lista.ki.find("Összesen: " + std::to_string(vart.osszehasonlitas) + " összehasonlítás, " +
                                std::to_string(vart.mozgatas) + " mozgatás."),
                  std::string::npos);
    }
}

// One value: nothing to sort, and the output says so for every sort; the
// CSV is its header alone.
TEST(Lepesek, OneValueHasNoPassAndSaysSo) {
    for (const char *mod : {"", "--lepesenkent"}) {
        std::vector<std::string> kapcsolok = {"--adatok", "42"};
        if (*mod)
            kapcsolok.push_back(mod);
        const Eredmeny e = futtat(kapcsolok);
        ASSERT_EQ(e.kilepes, 0) << e.hiba;
        EXPECT_EQ(darab(e.ki, "Egyetlen elemet nem kell rendezni: nincs menet"), rendezesszam) << e.ki;
    }
    const Eredmeny csv = futtat({"--elemszam", "1", "--csv"});
    ASSERT_EQ(csv.kilepes, 0) << csv.hiba;
    EXPECT_EQ(csv.ki, fejlec + "\n");
}

// Any of a sort's names picks that sort alone.
TEST(Lepesek, OneSortByName) {
    const Eredmeny e = futtat({"--adatok", "3,1,2", "--rendezes", "Javított buborékos"});
    ASSERT_EQ(e.kilepes, 0) << e.hiba;
    const std::map<int, Tablazat> t = tablazatok(e.ki);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t.begin()->first, rendezesszama("javitottbuborek"));
}

// The Hungarian-spreadsheet form holds the same rows: its own header, the
// sort and the kind in Hungarian words, every other cell the same.
TEST(Lepesek, HungarianCsvHoldsTheSameRows) {
    const Eredmeny sima = futtat({"--elemszam", "12", "--mag", "3", "--csv"}),
                   hu = futtat({"--elemszam", "12", "--mag", "3", "--csv-hu"});
    ASSERT_EQ(sima.kilepes, 0) << sima.hiba;
    ASSERT_EQ(hu.kilepes, 0) << hu.hiba;
    ASSERT_EQ(hu.ki.rfind("\xEF\xBB\xBFRendezés;Sorszám;Művelet;Menet;", 0), 0u) << hu.ki.substr(0, 80);
    const std::vector<std::string> a = sorokra(sima.ki), b = sorokra(hu.ki);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 1; i < a.size(); i++) {
        std::vector<std::string> x = mezok(a[i]), y;
        std::istringstream be(b[i].substr(0, b[i].size() - 1)); // without its \r
        std::string m;
        while (std::getline(be, m, ';'))
            y.push_back(m);
        if (b[i].size() >= 2 && b[i][b[i].size() - 2] == ';')
            y.push_back("");
        ASSERT_EQ(y.size(), x.size()) << b[i];
        EXPECT_EQ(y[0], rendezescimek[rendezesszama(x[0])]);
        EXPECT_EQ(y[2], x[2] == "mozgatas" ? "mozgatás" : "összehasonlítás");
        EXPECT_EQ(std::vector<std::string>(y.begin() + 3, y.end()), std::vector<std::string>(x.begin() + 3, x.end()));
        EXPECT_EQ(y[1], x[1]);
    }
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

class RosszKapcsolo : public testing::TestWithParam<Hibaseset> {};

TEST_P(RosszKapcsolo, ExitsTwoWithOneHungarianLineAndNothingOnStandardOutput) {
    const Eredmeny e = futtat(GetParam().kapcsolok);
    ASSERT_FALSE(e.elakadt);
    EXPECT_EQ(e.kilepes, 2);
    EXPECT_EQ(e.ki, "");
    EXPECT_EQ(e.hiba.rfind("lepesek: ", 0), 0u) << e.hiba;
    EXPECT_NE(e.hiba.find(GetParam().megnevezi), std::string::npos) << e.hiba;
    EXPECT_EQ(std::count(e.hiba.begin(), e.hiba.end(), '\n'), 1) << e.hiba;
}

std::string otvenegy() {
    std::string s = "1";
    for (int i = 2; i <= 51; i++)
        s += "," + std::to_string(i);
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Lepesek, RosszKapcsolo,
    testing::Values(
        Hibaseset{{"--gyorsan"}, "ismeretlen kapcsoló: „--gyorsan”"},
        Hibaseset{{"buborek"}, "váratlan argumentum: „buborek”"},
        Hibaseset{{"--adatok"}, "hiányzik az adatok (--adatok) értéke"},
        Hibaseset{{"--adatok="}, "az adatok (--adatok) nem lehet üres"},
        Hibaseset{{"--adatok", "5,x,3"}, "az adatok 2. eleme (--adatok) csak egész szám lehet, nem „x”"},
        Hibaseset{{"--adatok", "5,2.5"}, "az adatok 2. eleme (--adatok) csak egész szám lehet, nem „2.5”"},
        Hibaseset{{"--adatok", "1,2147483648"}, "az adatok 2. eleme (--adatok) -2147483648 és 2147483647 között"},
        Hibaseset{{"--adatok", "5,,3"}, "az adatok 2. eleme (--adatok) üres: „5,,3”"},
        Hibaseset{{"--adatok", "5,3,"}, "az adatok 3. eleme (--adatok) üres"},
        Hibaseset{{"--adatok", otvenegy()}, "az adatok (--adatok) közt legfeljebb 50 szám lehet, itt 51 van"},
        Hibaseset{{"--rendezes", "gyorsrendezes"}, "a rendezés (--rendezes) ezek egyike lehet: egyszerucseres"},
        Hibaseset{{"--rendezes"}, "hiányzik a rendezés (--rendezes) értéke"},
        Hibaseset{{"--elemszam", "0"}, "az elemszám (--elemszam) 1 és 50 között lehet, nem „0”"},
        Hibaseset{{"--elemszam", "51"}, "az elemszám (--elemszam) 1 és 50 között lehet, nem „51”"},
        Hibaseset{{"--elemszam", "tíz"}, "az elemszám (--elemszam) csak egész szám lehet, nem „tíz”"},
        Hibaseset{{"--alak", "kor"}, "az alak (--alak) ezek egyike lehet"},
        Hibaseset{{"--mag", "-1"}, "a mag (--mag) 0 és 4294967295 között lehet, nem „-1”"},
        Hibaseset{{"--mag", "4294967296"}, "„4294967296”"},
        Hibaseset{{"--adatok", "1,2", "--mag", "3"}, "az --adatok és a --mag közül csak az egyik adható meg"},
        Hibaseset{{"--csv", "--lepesenkent"}, "a --csv és a --lepesenkent közül csak az egyik adható meg"},
        Hibaseset{{"--csv-hu", "--lepesenkent"}, "a --csv-hu és a --lepesenkent közül csak az egyik adható meg"},
        Hibaseset{{"--csv", "--csv-hu"}, "a --csv és a --csv-hu közül csak az egyik adható meg"},
        Hibaseset{{"--csv-hu", "--elemszam", "3", "--csv"}, "a --csv-hu és a --csv közül csak az egyik"},
        Hibaseset{{"--csv=igen"}, "a --csv kapcsoló nem kap értéket"}));

// The help names every option, says what a pass is in each sort and gives
// the CSV's header, broken into indented lines that join again into the
// header as the CSV writes it.
TEST(Lepesek, HelpGoesToStandardOutputAndExitsZero) {
    for (const char *kapcsolo : {"--help", "-h"}) {
        const Eredmeny e = futtat({kapcsolo});
        EXPECT_EQ(e.kilepes, 0);
        EXPECT_EQ(e.hiba, "");
        for (const char *szo :
             {"--adatok", "--elemszam", "--alak", "--mag", "--rendezes", "--lepesenkent", "--csv", "--csv-hu"})
            EXPECT_NE(e.ki.find(szo), std::string::npos) << szo;
        const size_t eleje = e.ki.find("a fejléc (a fájlban egy sor");
        ASSERT_NE(eleje, std::string::npos) << e.ki;
        std::istringstream be(e.ki.substr(e.ki.find('\n', eleje) + 1));
        std::string egyben;
        for (std::string sor; std::getline(be, sor) && sor.rfind("  ", 0) == 0;)
            egyben += sor.substr(2);
        EXPECT_EQ(egyben, fejlec);
        EXPECT_NE(e.ki.find(menetleirasok()), std::string::npos);
    }
}

} // namespace
