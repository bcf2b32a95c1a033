// Facts about the passes of the program's six sorts as menetek.h tells them
// from the operations alone: pass tables worked out by hand from the
// routines, the textbook facts every pass obeys on any data, the exact texts
// of a small case, and the sorts' names users type (the option layer reads
// the lists of them and of values: meromag_teszt).
#include "bemenetek.h"
#include "menetek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace {

enum { egyszerucseres, minimumkivalsztasos, buborek, javitottbuborek, beilleszteses, javitottbeilleszteses };

// One pass as the hand-worked tables write it: the array with the positions
// written in the pass [in brackets], then its comparisons and moves.
std::string tablasor(const Menet &m) {
    std::string s;
    for (size_t i = 0; i < m.tomb.size(); i++) {
        const std::string v = std::to_string(m.tomb[i]);
        s += (i ? " " : "") + (m.mozgatott[i] ? "[" + v + "]" : v);
    }
    return s + " | " + std::to_string(m.osszehasonlitas) + " | " + std::to_string(m.mozgatas);
}

std::vector<std::string> tabla(int rendezes, const std::vector<int> &be) {
    std::vector<std::string> sorok;
    for (const Menet &m : menetek(lefuttat(rendezes, be)))
        sorok.push_back(tablasor(m));
    return sorok;
}

// ------------------------------------------------- worked out by hand ----

struct Kezzel {
    const char *nev;
    std::vector<int> be;
    int rendezes;
    std::vector<std::string> menetek;
};
void PrintTo(const Kezzel &x, std::ostream *os) { *os << x.nev << ' ' << rendezesnevek[x.rendezes]; }

const std::vector<int> egyenlok = {4, 4, 4}, rendezett = {1, 2, 3, 4}, forditott = {4, 3, 2, 1}, egy = {7},
                       altalanos = {3, 5, 1, 4, 2}, majdnem = {1, 3, 2, 4, 5};

// Each routine followed by hand on each input, pass by pass.
const Kezzel kezzel[] = {
    // Simple exchange: pass k compares position k with every later one.
    {"equal", egyenlok, egyszerucseres, {"4 4 4 | 2 | 0", "4 4 4 | 1 | 0"}},
    {"sorted", rendezett, egyszerucseres, {"1 2 3 4 | 3 | 0", "1 2 3 4 | 2 | 0", "1 2 3 4 | 1 | 0"}},
    {"reversed",
     forditott,
     egyszerucseres,
     {"[1] [4] [3] [2] | 3 | 9", "1 [2] [4] [3] | 2 | 6", "1 2 [3] [4] | 1 | 3"}},
    {"one", egy, egyszerucseres, {}},
    {"general",
     altalanos,
     egyszerucseres,
     {"[1] 5 [3] 4 2 | 4 | 3", "1 [2] [5] 4 [3] | 3 | 6", "1 2 [3] [5] [4] | 2 | 6", "1 2 3 [4] [5] | 1 | 3"}},
    {"almost_sorted",
     majdnem,
     egyszerucseres,
     {"1 3 2 4 5 | 4 | 0", "1 [2] [3] 4 5 | 3 | 3", "1 2 3 4 5 | 2 | 0", "1 2 3 4 5 | 1 | 0"}},

    // Minimum selection: the exchange is made even with the minimum in
    // place, so every pass writes position k.
    {"equal", egyenlok, minimumkivalsztasos, {"[4] 4 4 | 2 | 3", "4 [4] 4 | 1 | 3"}},
    {"sorted", rendezett, minimumkivalsztasos, {"[1] 2 3 4 | 3 | 3", "1 [2] 3 4 | 2 | 3", "1 2 [3] 4 | 1 | 3"}},
    {"reversed", forditott, minimumkivalsztasos, {"[1] 3 2 [4] | 3 | 3", "1 [2] [3] 4 | 2 | 3", "1 2 [3] 4 | 1 | 3"}},
    {"one", egy, minimumkivalsztasos, {}},
    {"general",
     altalanos,
     minimumkivalsztasos,
     {"[1] 5 [3] 4 2 | 4 | 3", "1 [2] 3 4 [5] | 3 | 3", "1 2 [3] 4 5 | 2 | 3", "1 2 3 [4] 5 | 1 | 3"}},
    {"almost_sorted",
     majdnem,
     minimumkivalsztasos,
     {"[1] 3 2 4 5 | 4 | 3", "1 [2] [3] 4 5 | 3 | 3", "1 2 [3] 4 5 | 2 | 3", "1 2 3 [4] 5 | 1 | 3"}},

    // Bubble: every pass runs to its end, even with nothing left to do.
    {"equal", egyenlok, buborek, {"4 4 4 | 2 | 0", "4 4 4 | 1 | 0"}},
    {"sorted", rendezett, buborek, {"1 2 3 4 | 3 | 0", "1 2 3 4 | 2 | 0", "1 2 3 4 | 1 | 0"}},
    {"reversed", forditott, buborek, {"[3] [2] [1] [4] | 3 | 9", "[2] [1] [3] 4 | 2 | 6", "[1] [2] 3 4 | 1 | 3"}},
    {"one", egy, buborek, {}},
    {"general",
     altalanos,
     buborek,
     {"3 [1] [4] [2] [5] | 4 | 9", "[1] [3] [2] [4] 5 | 3 | 6", "1 [2] [3] 4 5 | 2 | 3", "1 2 3 4 5 | 1 | 0"}},
    {"almost_sorted",
     majdnem,
     buborek,
     {"1 [2] [3] 4 5 | 4 | 3", "1 2 3 4 5 | 3 | 0", "1 2 3 4 5 | 2 | 0", "1 2 3 4 5 | 1 | 0"}},

    // Improved bubble: one pass without exchange ends it, and a pass stops
    // at the last exchange of the one before.
    {"equal", egyenlok, javitottbuborek, {"4 4 4 | 2 | 0"}},
    {"sorted", rendezett, javitottbuborek, {"1 2 3 4 | 3 | 0"}},
    {"reversed",
     forditott,
     javitottbuborek,
     {"[3] [2] [1] [4] | 3 | 9", "[2] [1] [3] 4 | 2 | 6", "[1] [2] 3 4 | 1 | 3"}},
    {"one", egy, javitottbuborek, {}},
    {"general",
     altalanos,
     javitottbuborek,
     {"3 [1] [4] [2] [5] | 4 | 9", "[1] [3] [2] [4] 5 | 3 | 6", "1 [2] [3] 4 5 | 2 | 3", "1 2 3 4 5 | 1 | 0"}},
    {"almost_sorted", majdnem, javitottbuborek, {"1 [2] [3] 4 5 | 4 | 3", "1 2 3 4 5 | 1 | 0"}},

    // Insertion by exchanges: pass k carries r[k + 1] left; at position 1
    // the index test ends it without a comparison.
    {"equal", egyenlok, beilleszteses, {"4 4 4 | 1 | 0", "4 4 4 | 1 | 0"}},
    {"sorted", rendezett, beilleszteses, {"1 2 3 4 | 1 | 0", "1 2 3 4 | 1 | 0", "1 2 3 4 | 1 | 0"}},
    {"reversed", forditott, beilleszteses, {"[3] [4] 2 1 | 1 | 3", "[2] [3] [4] 1 | 2 | 6", "[1] [2] [3] [4] | 3 | 9"}},
    {"one", egy, beilleszteses, {}},
    {"general",
     altalanos,
     beilleszteses,
     {"3 5 1 4 2 | 1 | 0", "[1] [3] [5] 4 2 | 2 | 6", "1 3 [4] [5] 2 | 2 | 3", "1 [2] [3] [4] [5] | 4 | 9"}},
    {"almost_sorted",
     majdnem,
     beilleszteses,
     {"1 3 2 4 5 | 1 | 0", "1 [2] [3] 4 5 | 2 | 3", "1 2 3 4 5 | 1 | 0", "1 2 3 4 5 | 1 | 0"}},

    // Insertion by shifting: the saved value goes back even where nothing
    // shifted, so every pass writes at least r[k + 1].
    {"equal", egyenlok, javitottbeilleszteses, {"4 [4] 4 | 1 | 2", "4 4 [4] | 1 | 2"}},
    {"sorted", rendezett, javitottbeilleszteses, {"1 [2] 3 4 | 1 | 2", "1 2 [3] 4 | 1 | 2", "1 2 3 [4] | 1 | 2"}},
    {"reversed",
     forditott,
     javitottbeilleszteses,
     {"[3] [4] 2 1 | 1 | 3", "[2] [3] [4] 1 | 2 | 4", "[1] [2] [3] [4] | 3 | 5"}},
    {"one", egy, javitottbeilleszteses, {}},
    {"general",
     altalanos,
     javitottbeilleszteses,
     {"3 [5] 1 4 2 | 1 | 2", "[1] [3] [5] 4 2 | 2 | 4", "1 3 [4] [5] 2 | 2 | 3", "1 [2] [3] [4] [5] | 4 | 5"}},
    {"almost_sorted",
     majdnem,
     javitottbeilleszteses,
     {"1 [3] 2 4 5 | 1 | 2", "1 [2] [3] 4 5 | 2 | 3", "1 2 3 [4] 5 | 1 | 2", "1 2 3 4 [5] | 1 | 2"}},
};

class KezzelMenetek : public testing::TestWithParam<Kezzel> {};

TEST_P(KezzelMenetek, MatchThePassTableWorkedOutByHand) {
    EXPECT_EQ(tabla(GetParam().rendezes, GetParam().be), GetParam().menetek);
}

INSTANTIATE_TEST_SUITE_P(Menetek, KezzelMenetek, testing::ValuesIn(kezzel),
                         [](const testing::TestParamInfo<Kezzel> &i) {
                             return std::string(i.param.nev) + "_" + rendezesnevek[i.param.rendezes];
                         });

// ------------------------------------------------ facts of every pass ----

std::vector<int> rendezve(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Inputs of several sizes: the program's four fills, and random values
// with many repeats.
std::vector<Bemenet> mindenfele() {
    std::vector<Bemenet> v;
    for (int n : {2, 3, 10, 37})
        for (int alak = 0; alak < alakszam; alak++)
            v.push_back({alaknevek[alak], feltoltott(alak, n, 5)});
    v.push_back({"repeats", veletlenertekek(40, 6, 3)});
    v.push_back({"wide", veletlenertekek(25, 1000000, 4)});
    return v;
}

// What each pass leaves behind, by the textbook: the selection-like sorts
// fix the next smallest value at the front, the bubble sorts the next
// largest at the back, the insertion sorts grow a sorted prefix of the
// input's own first values. Pass boundaries one step off break these.
TEST(Menetek, EveryPassLeavesWhatTheTextbookSays) {
    for (const Bemenet &b : mindenfele()) {
        const std::vector<int> &be = b.ertekek;
        const size_t n = be.size();
        const std::vector<int> kesz = rendezve(be);
        for (int k = 0; k < rendezesszam; k++) {
            SCOPED_TRACE(std::string(b.nev) + " n=" + std::to_string(n) + " " + rendezesnevek[k]);
            const Lefutas f = lefuttat(k, be);
            const std::vector<Menet> m = menetek(f);
            if (k == javitottbuborek)
                ASSERT_LE(m.size(), n - 1);
            else
                ASSERT_EQ(m.size(), n - 1);
            Muveletek osszes;
            for (size_t p = 0; p < m.size(); p++) {
                const std::vector<int> &t = m[p].tomb;
                const size_t kesz_db = p + 1; // positions now final, or prefix now sorted, by the sort
                osszes.osszehasonlitas += m[p].osszehasonlitas;
                osszes.mozgatas += m[p].mozgatas;
                if (k == egyszerucseres || k == minimumkivalsztasos) {
                    EXPECT_TRUE(std::equal(kesz.begin(), kesz.begin() + static_cast<long>(kesz_db), t.begin()))
                        << "pass " << p + 1;
                }
                if (k == buborek || k == javitottbuborek) {
                    EXPECT_TRUE(std::equal(kesz.end() - static_cast<long>(kesz_db), kesz.end(),
                                           t.end() - static_cast<long>(kesz_db)))
                        << "pass " << p + 1;
                }
                if (k == egyszerucseres || k == minimumkivalsztasos || k == buborek) {
                    EXPECT_EQ(m[p].osszehasonlitas, static_cast<long long>(n - p - 1)) << "pass " << p + 1;
                }
                if (k == minimumkivalsztasos) {
                    EXPECT_EQ(m[p].mozgatas, 3) << "pass " << p + 1;
                }
                if (k == javitottbuborek && p + 1 < m.size()) {
                    EXPECT_GT(m[p].mozgatas, 0) << "a pass without exchange must be the last, pass " << p + 1;
                }
                if (k == beilleszteses || k == javitottbeilleszteses) {
                    std::vector<int> eleje(be.begin(), be.begin() + static_cast<long>(kesz_db + 1));
                    std::vector<int> vart = rendezve(eleje);
                    vart.insert(vart.end(), be.begin() + static_cast<long>(kesz_db + 1), be.end());
                    EXPECT_EQ(t, vart) << "pass " << p + 1;
                }
            }
            if (!m.empty()) {
                EXPECT_EQ(m.back().tomb, kesz);
            }
            const Muveletek szamolt = szamlal(k, be);
            EXPECT_EQ(osszes.osszehasonlitas, szamolt.osszehasonlitas);
            EXPECT_EQ(osszes.mozgatas, szamolt.mozgatas);
        }
    }
}

// Pass numbers start at 1 and go up one at a time, never back.
TEST(Menetek, PassNumbersRiseByOne) {
    for (const Bemenet &b : mindenfele())
        for (int k = 0; k < rendezesszam; k++) {
            const Lefutas f = lefuttat(k, b.ertekek);
            ASSERT_EQ(f.menet.size(), f.lepesek.size());
            int elozo = 0;
            for (size_t i = 0; i < f.menet.size(); i++) {
                EXPECT_TRUE(f.menet[i] == elozo + 1 || (i > 0 && f.menet[i] == elozo))
                    << b.nev << ' ' << rendezesnevek[k] << " step " << i + 1 << ": pass " << f.menet[i];
                elozo = f.menet[i];
            }
        }
}

// ------------------------------------------------------------ texts ----

// The whole pass table of a small case with values of different widths,
// a negative one among them: the brackets, the alignment, the totals.
TEST(Menetek, PassTableOfASmallCase) {
    EXPECT_EQ(menettablazat(lefuttat(javitottbuborek, {12, -3, 5})),
              "Javított buborékos, 3 elem\n"
              "Menet: egy menet a szomszédos párokat hasonlítja össze balról jobbra, és\n"
              "       kicseréli a párt, ha a bal oldali nagyobb. Az első menet a tömb végéig\n"
              "       megy, a többi csak az előző menet utolsó cseréjének bal eleméig: onnan\n"
              "       jobbra minden a helyén van. Az a menet, amelyben nincs csere, az\n"
              "       utolsó.\n"
              "\n"
              "menet       1    2    3   összehasonlítás  mozgatás\n"
              "kezdet     12   -3    5\n"
              "1.        [-3] [ 5] [12]                2         6\n"
              "2.         -3    5   12                 1         0\n"
              "összesen                                3         6\n"
              "[ ]: azok a helyek, ahová a menetben mozgatás írt (akkor is, ha ugyanaz az\n"
              "     érték került vissza).\n");
}

TEST(Menetek, StepListOfASmallCase) {
    EXPECT_EQ(lepeslista(lefuttat(javitottbeilleszteses, {2, 1})),
              "Javított beillesztéses, 2 elem\n"
              "Menet: a k. menet a (k + 1). helyen álló elemet beírja a segédváltozóba\n"
              "       (r[k + 1] → y), az előtte álló, nála nagyobb elemeket eggyel jobbra\n"
              "       tolja, majd a felszabadult helyre teszi; a menet ezzel a beírással\n"
              "       kezdődik. Utána az első k + 1 elem rendezett.\n"
              "\n"
              "kezdet                                        2   1\n"
              "1. menet\n"
              "    1.  mozgatás         r[2] → y     1       2   1    y = [1]\n"
              "    2.  összehasonlítás  r[1] > y     2 > 1  igaz\n"
              "    3.  mozgatás         r[1] → r[2]  2       2  [2]   y =  1\n"
              "    4.  mozgatás         y → r[1]     1      [1]  2    y =  1\n"
              "Összesen: 1 összehasonlítás, 3 mozgatás.\n"
              "[ ]: a hely, ahová a mozgatás írt.\n");
}

// Both forms of the CSV: for programs, and for a spreadsheet in a
// Hungarian locale (byte order mark, semicolons, CR LF, Hungarian words).
TEST(Menetek, CsvOfASmallCase) {
    const std::vector<Lefutas> f = {lefuttat(javitottbeilleszteses, {2, 1})};
    EXPECT_EQ(lepescsv(f, Forma::sima),
              "rendezes,sorszam,muvelet,menet,bal_hely,bal_ertek,jel,jobb_hely,jobb_ertek,eredmeny,honnan,hova,ertek\n"
              "javitottbeilleszteses,1,mozgatas,1,,,,,,,2,y,1\n"
              "javitottbeilleszteses,2,osszehasonlitas,1,1,2,>,y,1,1,,,\n"
              "javitottbeilleszteses,3,mozgatas,1,,,,,,,1,2,2\n"
              "javitottbeilleszteses,4,mozgatas,1,,,,,,,y,1,1\n");
    EXPECT_EQ(
        lepescsv(f, Forma::magyar),
        "\xEF\xBB\xBF"
        "Rendezés;Sorszám;Művelet;Menet;Bal hely;Bal érték;Jel;Jobb hely;Jobb érték;Eredmény;Honnan;Hová;Érték\r\n"
        "Javított beillesztéses;1;mozgatás;1;;;;;;;2;y;1\r\n"
        "Javított beillesztéses;2;összehasonlítás;1;1;2;>;y;1;1;;;\r\n"
        "Javított beillesztéses;3;mozgatás;1;;;;;;;1;2;2\r\n"
        "Javított beillesztéses;4;mozgatás;1;;;;;;;y;1;1\r\n");
}

// One element: no pass, and the texts say so instead of showing nothing.
TEST(Menetek, OneElementHasNoPassAndSaysSo) {
    for (int k = 0; k < rendezesszam; k++) {
        const Lefutas f = lefuttat(k, {-7});
        EXPECT_TRUE(f.lepesek.empty());
        EXPECT_TRUE(menetek(f).empty());
        EXPECT_EQ(lepescsv({f}, Forma::sima), std::string(lepescsv({}, Forma::sima)));
        const std::string vart = std::string(rendezescimek[k]) +
                                 ", 1 elem: -7\nEgyetlen elemet nem kell rendezni: nincs menet, "
                                 "összehasonlítás és mozgatás sem.\n";
        EXPECT_EQ(menettablazat(f), vart);
        EXPECT_EQ(lepeslista(f), vart);
    }
}

// Characters on the screen, not bytes: every row of the table from the
// header down is as wide as the header, accented words and all.
TEST(Menetek, TableRowsLineUpByCharacters) {
    auto szeles = [](const std::string &s) {
        return std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    };
    for (int k = 0; k < rendezesszam; k++) {
        const Lefutas f = lefuttat(k, {100, -5, 7, 100, 0, 3, 9, 1, 8, 2, 6});
        std::istringstream be(menettablazat(f));
        std::vector<std::string> sorok;
        bool tablazat = false;
        for (std::string s; std::getline(be, s) && s.rfind("[ ]", 0) != 0;) { // the legend ends the table
            tablazat = tablazat || s.rfind("menet ", 0) == 0;
            if (tablazat && s.rfind("kezdet", 0) != 0)
                sorok.push_back(s);
        }
        ASSERT_EQ(sorok.size(), menetek(f).size() + 2) << rendezesnevek[k]; // the header, the passes, the totals
        for (const std::string &s : sorok)
            EXPECT_EQ(szeles(s), szeles(sorok[0])) << rendezesnevek[k] << ": " << s;
    }
}

// The descriptions of the passes, as the help shows them: every word of
// each, and no line past 78 characters.
TEST(Menetek, PassDescriptionsFitTheTerminal) {
    const std::string sugo = menetleirasok();
    std::istringstream be(sugo);
    for (std::string s; std::getline(be, s);)
        EXPECT_LE(
            std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }),
            78)
            << s;
    std::istringstream szavak(sugo);
    std::string egybe;
    for (std::string szo; szavak >> szo;)
        egybe += szo + " ";
    for (int k = 0; k < rendezesszam; k++)
        EXPECT_NE(egybe.find(std::string(rendezescimek[k]) + ": " + menetleiras(k)), std::string::npos)
            << rendezesnevek[k];
}

// ------------------------------------------------ names users type ----

struct Nev {
    const char *nev;
    int rendezes; // -1: unknown
};
void PrintTo(const Nev &x, std::ostream *os) { *os << '"' << x.nev << '"'; }

const Nev nevek[] = {
    {"egyszerucseres", egyszerucseres},
    {"Egyszerű cserés", egyszerucseres},
    {"minimumkivalsztasos", minimumkivalsztasos}, // the routine's own spelling
    {"minimumkivalasztasos", minimumkivalsztasos},
    {"Minimumkiválasztásos", minimumkivalsztasos},
    {"buborek", buborek},
    {"buborekos", buborek},
    {"BUBORÉKOS", buborek},
    {"javitottbuborek", javitottbuborek},
    {"javitott-buborekos", javitottbuborek},
    {"Javított buborékos", javitottbuborek},
    {"beilleszteses", beilleszteses},
    {"javitottbeilleszteses", javitottbeilleszteses},
    {"JAVÍTOTT BEILLESZTÉSES", javitottbeilleszteses},
    {"", -1},
    {"gyors", -1},
    {"bubor", -1},
    {"javitott", -1},
};

class Nevkereses : public testing::TestWithParam<Nev> {};

TEST_P(Nevkereses, FindsTheSortByAnyOfItsNames) { EXPECT_EQ(rendezeskeres(GetParam().nev), GetParam().rendezes); }

INSTANTIATE_TEST_SUITE_P(Menetek, Nevkereses, testing::ValuesIn(nevek));

TEST(Menetek, TheListedNamesAreFound) {
    std::istringstream be(rendezesnevlista());
    int k = 0;
    for (std::string nev; std::getline(be >> std::ws, nev, ',');)
        EXPECT_EQ(rendezeskeres(nev), k++) << nev;
    EXPECT_EQ(k, rendezesszam);
}

} // namespace
