// Facts about how many comparisons and moves the program's six sorts make:
// the textbook identities that hold for every input, with the inversions
// counted here by brute force, and a few inputs worked out by hand where the
// improved sorts part from the plain ones. A sort that still sorts but does
// needless work (an exchange it could skip, a move of equal values, a
// comparison too many) breaks one of them. Then the operations one by one,
// as a Figyelo hears them: as many as counted, and enough to replay the sort.
#include "bemenetek.h"
#include "szamlalas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace {

enum { egyszerucseres, minimumkivalsztasos, buborek, javitottbuborek, beilleszteses, javitottbeilleszteses };
enum { veletlen, novekvo, csokkeno, majdnem };

const Bemenet bemenetek[] = {
    {"empty", {}},
    {"one", {7}},
    {"two_reversed", {2, 1}},
    {"two_in_order", {1, 2}},
    {"ascending", {1, 2, 3, 4, 5, 6, 7, 8}},
    {"descending", {8, 7, 6, 5, 4, 3, 2, 1}},
    {"all_equal", {5, 5, 5, 5, 5, 5}},
    {"digits_of_pi", {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5}},
    {"random_with_duplicates", veletlenertekek(300, 40, 1)},
};

// Pairs i < j with v[i] > v[j]: the exchanges of adjacent elements that any
// sort by such exchanges must make.
long long inverziok(const std::vector<int> &v) {
    long long db = 0;
    for (size_t i = 0; i < v.size(); i++)
        for (size_t j = i + 1; j < v.size(); j++)
            db += v[i] > v[j];
    return db;
}

// Elements after the first that are smaller than every one before them:
// the insertion sorts carry these to position 1, where the index test ends
// the pass without a last comparison.
long long elejereerok(const std::vector<int> &v) {
    long long db = 0;
    for (size_t i = 1; i < v.size(); i++) {
        bool legkisebb = true;
        for (size_t j = 0; j < i; j++)
            legkisebb = legkisebb && v[i] < v[j];
        db += legkisebb;
    }
    return db;
}

bool kulonbozok(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return std::adjacent_find(v.begin(), v.end()) == v.end();
}

class Azonossagok : public testing::TestWithParam<Bemenet> {};

TEST_P(Azonossagok, HoldForEveryInput) {
    const std::vector<int> &be = GetParam().ertekek;
    const long long n = static_cast<long long>(be.size());
    const long long inv = inverziok(be);
    const long long parok = n * (n - 1) / 2;
    const long long lepesek = n >= 1 ? n - 1 : 0;
    Muveletek m[rendezesszam];
    for (int k = 0; k < rendezesszam; k++)
        m[k] = szamlal(k, be);

    // Simple exchange, minimum selection and bubble compare every pair once.
    EXPECT_EQ(m[egyszerucseres].osszehasonlitas, parok);
    EXPECT_EQ(m[minimumkivalsztasos].osszehasonlitas, parok);
    EXPECT_EQ(m[buborek].osszehasonlitas, parok);

    // Minimum selection exchanges once per pass, even in place.
    EXPECT_EQ(m[minimumkivalsztasos].mozgatas, 3 * lepesek);

    // Adjacent exchanges remove one inversion each.
    EXPECT_EQ(m[buborek].mozgatas, 3 * inv);
    EXPECT_EQ(m[javitottbuborek].mozgatas, 3 * inv);
    EXPECT_EQ(m[beilleszteses].mozgatas, 3 * inv);

    // Shifting moves each inversion once, plus saving and placing the value
    // of every pass; it compares exactly as insertion by exchanges does: once
    // per inversion, once more where the pass stops at a smaller value.
    EXPECT_EQ(m[javitottbeilleszteses].mozgatas, inv + 2 * lepesek);
    EXPECT_EQ(m[beilleszteses].osszehasonlitas, inv + lepesek - elejereerok(be));
    EXPECT_EQ(m[javitottbeilleszteses].osszehasonlitas, m[beilleszteses].osszehasonlitas);

    // Simple exchange swaps r[i] with a smaller r[j] past values no smaller
    // than r[i]: one inversion gone, more where some of those equal r[i].
    EXPECT_EQ(m[egyszerucseres].mozgatas % 3, 0);
    if (kulonbozok(be))
        EXPECT_EQ(m[egyszerucseres].mozgatas, 3 * inv);
    else
        EXPECT_LE(m[egyszerucseres].mozgatas, 3 * inv);

    // The improved bubble sort never does more than the plain one.
    EXPECT_LE(m[javitottbuborek].osszehasonlitas, parok);
}

INSTANTIATE_TEST_SUITE_P(Muveletek, Azonossagok, testing::ValuesIn(bemenetek),
                         [](const testing::TestParamInfo<Bemenet> &i) { return std::string(i.param.nev); });

// Data in order: one pass of n - 1 comparisons for the improved bubble sort,
// one comparison per element for the insertion sorts; nothing moves but the
// saved values of the insertion by shifting.
TEST(Muveletek, AscendingDataCostTheAdaptiveSortsOnePass) {
    for (int n : {0, 1, 2, 9, 1000}) {
        std::vector<int> be(static_cast<size_t>(n));
        for (int i = 0; i < n; i++)
            be[static_cast<size_t>(i)] = i / 2; // pairs of equal values too
        const long long lepesek = n >= 1 ? n - 1 : 0;
        for (int k : {javitottbuborek, beilleszteses, javitottbeilleszteses})
            EXPECT_EQ(szamlal(k, be).osszehasonlitas, lepesek) << rendezesnevek[k] << " n=" << n;
        EXPECT_EQ(szamlal(javitottbuborek, be).mozgatas, 0) << n;
        EXPECT_EQ(szamlal(beilleszteses, be).mozgatas, 0) << n;
        EXPECT_EQ(szamlal(javitottbeilleszteses, be).mozgatas, 2 * lepesek) << n;
    }
}

// The same through the program's own ascending fill, as the measurements
// make their data: the count holds the sort alone, not the fill before it.
TEST(Muveletek, ProgramsAscendingFillCostsTheAdaptiveSortsOnePass) {
    for (int k : {javitottbuborek, beilleszteses, javitottbeilleszteses})
        EXPECT_EQ(szamlal(k, novekvo, 1000, 1).osszehasonlitas, 999) << rendezesnevek[k];
    EXPECT_EQ(szamlal(javitottbuborek, novekvo, 1000, 1).mozgatas, 0);
    EXPECT_EQ(szamlal(buborek, novekvo, 1000, 1).osszehasonlitas, 999 * 1000 / 2);
}

// Worked out by hand from the routines, step by step.
struct Kezzel {
    const char *nev;
    std::vector<int> ertekek;
    int rendezes;
    long long osszehasonlitas, mozgatas;
};
void PrintTo(const Kezzel &x, std::ostream *os) { *os << x.nev << ' ' << rendezesnevek[x.rendezes]; }

const Kezzel kezzel[] = {
    // First two out of order: the improved bubble sort's first pass makes
    // its only exchange at j = 1, so there is no second pass; the plain one
    // makes all four passes.
    {"first_two_swapped", {2, 1, 3, 4, 5}, javitottbuborek, 4, 3},
    {"first_two_swapped", {2, 1, 3, 4, 5}, buborek, 10, 3},
    {"first_two_swapped", {2, 1, 3, 4, 5}, egyszerucseres, 10, 3},
    {"first_two_swapped", {2, 1, 3, 4, 5}, beilleszteses, 4, 3},
    {"first_two_swapped", {2, 1, 3, 4, 5}, javitottbeilleszteses, 4, 9},
    // Last two out of order: one pass of 4 with the exchange at j = 4, one
    // of 3 without; the insertion sorts compare the last one twice.
    {"last_two_swapped", {1, 2, 3, 5, 4}, javitottbuborek, 7, 3},
    {"last_two_swapped", {1, 2, 3, 5, 4}, beilleszteses, 5, 3},
    {"last_two_swapped", {1, 2, 3, 5, 4}, javitottbeilleszteses, 5, 9},
    // The largest first: one pass carries it to the end, the next finds
    // nothing to do.
    {"largest_first", {5, 1, 2, 3, 4}, javitottbuborek, 7, 12},
    {"largest_first", {5, 1, 2, 3, 4}, buborek, 10, 12},
    {"largest_first", {5, 1, 2, 3, 4}, javitottbeilleszteses, 7, 12},
    // The smallest last: it moves one place per pass, so the improved
    // bubble sort needs every pass; the insertion sorts carry it to position
    // 1 in one pass of four comparisons, ended by the index test.
    {"smallest_last", {2, 3, 4, 5, 1}, javitottbuborek, 10, 12},
    {"smallest_last", {2, 3, 4, 5, 1}, beilleszteses, 7, 12},
    {"smallest_last", {2, 3, 4, 5, 1}, javitottbeilleszteses, 7, 12},
    // Two equal values before a smaller one: simple exchange swaps the first
    // 2 with the 1 and is done; two inversions, one exchange.
    {"equal_before_smaller", {2, 2, 1}, egyszerucseres, 3, 3},
    {"equal_before_smaller", {2, 2, 1}, buborek, 3, 6},
    // The minimum already in place still costs one exchange per pass.
    {"in_place", {1, 2, 3}, minimumkivalsztasos, 3, 6},
};

class KezzelSzamolt : public testing::TestWithParam<Kezzel> {};

TEST_P(KezzelSzamolt, MatchesTheCountWorkedOutByHand) {
    const Kezzel &k = GetParam();
    Muveletek m = szamlal(k.rendezes, k.ertekek);
    EXPECT_EQ(m.osszehasonlitas, k.osszehasonlitas);
    EXPECT_EQ(m.mozgatas, k.mozgatas);
}

INSTANTIATE_TEST_SUITE_P(Muveletek, KezzelSzamolt, testing::ValuesIn(kezzel),
                         [](const testing::TestParamInfo<Kezzel> &i) {
                             return std::string(i.param.nev) + "_" + rendezesnevek[i.param.rendezes];
                         });

// ---------------------------------------------- every operation told ----

// Replays what it is told on its own copy of the input: each comparison must
// read the values that stand at its places, each move carries the value at
// its source. Where the sort is wrong about a place, the copy parts from it.
class Visszajatszas : public Figyelo {
  public:
    explicit Visszajatszas(const std::vector<int> &be) : tomb(be) { tomb.insert(tomb.begin(), 0); }
    void osszehasonlitas(const Osszehasonlitas &o) override {
        osszehasonlitasok++;
        EXPECT_EQ(o.ertek_a, ertek(o.hely_a)) << osszehasonlitasok << ". comparison";
        EXPECT_EQ(o.ertek_b, ertek(o.hely_b)) << osszehasonlitasok << ". comparison";
    }
    void mozgatas(const Mozgatas &m) override {
        mozgatasok++;
        EXPECT_EQ(m.ertek, ertek(m.honnan)) << mozgatasok << ". move";
        (m.hova == felretett ? felretettertek : tomb.at(static_cast<size_t>(m.hova))) = m.ertek;
    }
    std::vector<int> vege() const { return std::vector<int>(tomb.begin() + 1, tomb.end()); }
    long long osszehasonlitasok = 0, mozgatasok = 0;

  private:
    int ertek(int hely) const { return hely == felretett ? felretettertek : tomb.at(static_cast<size_t>(hely)); }
    std::vector<int> tomb; // position 0 unused, as in the program
    int felretettertek = 0;
};

class Esemenyek : public testing::TestWithParam<Bemenet> {};

TEST_P(Esemenyek, NumberTheCountsAndReplayToTheSortedArray) {
    const std::vector<int> &be = GetParam().ertekek;
    std::vector<int> rendezett = be;
    std::sort(rendezett.begin(), rendezett.end());
    for (int k = 0; k < rendezesszam; k++) {
        Visszajatszas v(be);
        Muveletek m = szamlal(k, be, &v);
        EXPECT_EQ(v.osszehasonlitasok, m.osszehasonlitas) << rendezesnevek[k];
        EXPECT_EQ(v.mozgatasok, m.mozgatas) << rendezesnevek[k];
        EXPECT_EQ(v.vege(), rendezett) << rendezesnevek[k];
        Muveletek figyelo_nelkul = szamlal(k, be);
        EXPECT_EQ(m.osszehasonlitas, figyelo_nelkul.osszehasonlitas) << rendezesnevek[k];
        EXPECT_EQ(m.mozgatas, figyelo_nelkul.mozgatas) << rendezesnevek[k];
    }
}

INSTANTIATE_TEST_SUITE_P(Muveletek, Esemenyek, testing::ValuesIn(bemenetek),
                         [](const testing::TestParamInfo<Bemenet> &i) { return std::string(i.param.nev); });

// Writes each operation as one short line: "r1>s" for a comparison of place
// 1 with the saved value, "2:s" for a move from place 2 into it.
class Naplo : public Figyelo {
  public:
    void osszehasonlitas(const Osszehasonlitas &o) override {
        ki << hely(o.hely_a) << '=' << o.ertek_a << ' ' << o.jel << ' ' << hely(o.hely_b) << '=' << o.ertek_b
           << (o.eredmeny ? " igen" : " nem") << "; ";
    }
    void mozgatas(const Mozgatas &m) override {
        ki << m.ertek << ": " << hely(m.honnan) << "->" << hely(m.hova) << "; ";
    }
    std::ostringstream ki;

  private:
    static std::string hely(int h) { return h == felretett ? "s" : "r" + std::to_string(h); }
};

struct Lepesek {
    std::vector<int> ertekek;
    int rendezes;
    const char *naplo;
};
void PrintTo(const Lepesek &x, std::ostream *os) { *os << rendezesnevek[x.rendezes]; }

// Worked out by hand from the routines, operation by operation.
const Lepesek lepesek[] = {
    {{2, 1}, egyszerucseres, "r1=2 > r2=1 igen; 2: r1->s; 1: r2->r1; 2: s->r2; "},
    {{1, 2}, egyszerucseres, "r1=1 > r2=2 nem; "},
    {{3, 1, 2},
     minimumkivalsztasos,
     "r2=1 < r1=3 igen; r3=2 < r2=1 nem; 1: r2->s; 3: r1->r2; 1: s->r1; r3=2 < r2=3 igen; 2: r3->s; 3: r2->r3; 2: "
     "s->r2; "},
    {{2, 1}, buborek, "r1=2 > r2=1 igen; 2: r1->s; 1: r2->r1; 2: s->r2; "},
    {{2, 1}, beilleszteses, "r1=2 > r2=1 igen; 2: r1->s; 1: r2->r1; 2: s->r2; "},
    {{2, 1}, javitottbeilleszteses, "1: r2->s; r1=2 > s=1 igen; 2: r1->r2; 1: s->r1; "},
    {{1, 3, 2},
     javitottbeilleszteses,
     "3: r2->s; r1=1 > s=3 nem; 3: s->r2; 2: r3->s; r2=3 > s=2 igen; 3: r2->r3; r1=1 > s=2 nem; 2: s->r2; "},
};

class KezzelLepesek : public testing::TestWithParam<Lepesek> {};

TEST_P(KezzelLepesek, MatchTheStepsWorkedOutByHand) {
    Naplo naplo;
    szamlal(GetParam().rendezes, GetParam().ertekek, &naplo);
    EXPECT_EQ(naplo.ki.str(), GetParam().naplo);
}

INSTANTIATE_TEST_SUITE_P(Muveletek, KezzelLepesek, testing::ValuesIn(lepesek),
                         [](const testing::TestParamInfo<Lepesek> &i) {
                             return std::string(rendezesnevek[i.param.rendezes]) + "_" + std::to_string(i.index);
                         });

TEST(Muveletek, TheSavedValueIsNamedAsInTheProgram) {
    EXPECT_STREQ(felretettnev(egyszerucseres), "seged");
    EXPECT_STREQ(felretettnev(javitottbeilleszteses), "y");
}

} // namespace
