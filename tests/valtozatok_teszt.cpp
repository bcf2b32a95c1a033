// Facts about the experiment's variants and replays (bench/valtozatok.h):
// every variant sorts, or, as a replay, leaves the data alone; variant (a)
// of each sort is the program's own routine; the recorded outcomes are the
// sort's own, split into its passes; and what is read from outcomes, on
// inputs worked out by hand. The program's routines are the core's copy
// (program.h), as the experiment's tool runs them.
#include "bemenetek.h"
#include "csend.h"
#include "program.h"
#include "valtozatok.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <tuple>

void PrintTo(const Valtozat &v, std::ostream *os) { *os << v.nev; }

namespace {

const Bemenet bemenetek[] = {
    {"empty", {}},
    {"one", {42}},
    {"two_reversed", {2, 1}},
    {"ascending", {1, 2, 3, 4, 5, 6, 7, 8}},
    {"descending", {8, 7, 6, 5, 4, 3, 2, 1}},
    {"all_equal", std::vector<int>(50, 7)},
    {"negative_and_extremes", {3, -5, INT_MAX, 0, INT_MIN, -1, 3, -5, INT_MIN + 1}},
    {"random_with_duplicates", veletlenertekek(300, 40, 1)},
    {"random", veletlenertekek(300, 1000000, 2)},
};

// Values at positions 1 .. n of both arrays, with position 0 and n + 1 of r
// marked by values that a routine straying there would move or be misled by.
const int elorejel = INT_MAX, hatrajel = INT_MIN;
void adatok(const std::vector<int> &ertekek) {
    program::elemszam = static_cast<int>(ertekek.size());
    program::r[0] = elorejel;
    std::copy(ertekek.begin(), ertekek.end(), program::r + 1);
    std::copy(ertekek.begin(), ertekek.end(), program::s + 1);
    program::r[program::elemszam + 1] = hatrajel;
}

std::vector<int> tartomany(int tol, int ig) { return std::vector<int>(program::r + tol, program::r + ig + 1); }

// Where a routine of the program shows its screen, silenced: the screen's
// first byte photographs r[0 .. n + 1], sorted, before the routine restores it.
class Fenykep : public Elnyelo {
  public:
    std::vector<int> kep;

  protected:
    void irnak() override {
        if (kep.empty())
            kep = tartomany(0, program::elemszam + 1);
    }
};

bool programe(const Valtozat &v) { return v.rutin == program::egyszerucseres || v.rutin == program::buborek; }

// Values between the two marks, as r holds them from position 0 to n + 1.
std::vector<int> keretben(std::vector<int> v) {
    v.insert(v.begin(), elorejel);
    v.push_back(hatrajel);
    return v;
}

class Valtozatok : public testing::TestWithParam<std::tuple<Valtozat, Bemenet>> {};

// A variant sorts r[1..n] in place (the program's routine shows it sorted on
// its screen, then restores it), a replay leaves it as it was; none strays
// to position 0 or n + 1, and each times itself with the stopwatch.
TEST_P(Valtozatok, SortOrLeaveTheDataAndStayInBounds) {
    const Valtozat &v = std::get<0>(GetParam());
    const std::vector<int> &be = std::get<1>(GetParam()).ertekek;
    adatok(be);
    const int n = program::elemszam;
    std::vector<int> rendezett = be;
    if (v.rendez)
        std::sort(rendezett.begin(), rendezett.end());
    program::elteltido = -1;

    Fenykep kepernyo;
    {
        Csend csend(&kepernyo);
        v.rutin();
    }

    if (programe(v)) {
        EXPECT_EQ(kepernyo.kep, keretben(rendezett)) << "the screen did not come after the sort";
        EXPECT_EQ(tartomany(0, n + 1), keretben(be)) << "r not restored from s";
    } else {
        EXPECT_TRUE(kepernyo.kep.empty()) << "a variant of the experiment showed a screen";
        EXPECT_EQ(tartomany(0, n + 1), keretben(rendezett));
    }
    EXPECT_EQ(program::elemszam, n);
    EXPECT_GE(program::elteltido, 0) << "not timed with the program's stopwatch";
}

INSTANTIATE_TEST_SUITE_P(, Valtozatok, testing::Combine(testing::ValuesIn(valtozatok), testing::ValuesIn(bemenetek)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).nev) + "_" + std::get<1>(info.param).nev;
                         });

// Variant (a) and the shapes' variants are the program's routines
// themselves, not copies of them.
TEST(Variants, ProgramsOwnRoutinesAreVariantA) {
    EXPECT_EQ(valtozat("egyszerucseres_a")->rutin, program::egyszerucseres);
    EXPECT_EQ(valtozat("buborek_a")->rutin, program::buborek);
    for (const char *nev : {"egyszerucseres_novekvo", "egyszerucseres_csokkeno"})
        EXPECT_EQ(valtozat(nev)->rutin, program::egyszerucseres) << nev;
    for (const char *nev : {"buborek_novekvo", "buborek_csokkeno"})
        EXPECT_EQ(valtozat(nev)->rutin, program::buborek) << nev;
}

TEST(Variants, FoundByNameOnly) {
    EXPECT_EQ(valtozat("buborek_c")->rutin, valtozatok[7].rutin);
    EXPECT_EQ(valtozat("buborek"), nullptr);
    EXPECT_EQ(valtozat(""), nullptr);
}

// ------------------------------------------------------------ replays ----

enum { egyszerucseres_sorszam = 0, buborek_sorszam = 2 };

std::vector<int> kimenet(const Kimenetek &k) { return std::vector<int>(k.kimenet.begin(), k.kimenet.end()); }

std::vector<std::pair<long long, int>> menetek(const Kimenetek &k) {
    std::vector<std::pair<long long, int>> v;
    for (const Menet &m : k.menetek)
        v.push_back({m.eleje, m.hossz});
    return v;
}

struct Felvetel {
    const char *nev;
    int rendezes;
    std::vector<int> adatok;
    std::vector<int> kimenet;                       // 1 where the sort exchanged
    std::vector<std::pair<long long, int>> menetek; // first outcome and length of each pass
};
void PrintTo(const Felvetel &f, std::ostream *os) { *os << f.nev; }

// Worked out by hand from the routines.
const Felvetel felvetelek[] = {
    // 3>1 exchange: 1 3 2; 1>2 no; 3>2 exchange.
    {"simple_exchange_312", egyszerucseres_sorszam, {3, 1, 2}, {1, 0, 1}, {{0, 2}, {2, 1}}},
    // 3>1 exchange: 1 3 2; 3>2 exchange: 1 2 3; 1>2 no.
    {"bubble_312", buborek_sorszam, {3, 1, 2}, {1, 1, 0}, {{0, 2}, {2, 1}}},
    // Equal values never exchange.
    {"bubble_equal", buborek_sorszam, {5, 5, 5}, {0, 0, 0}, {{0, 2}, {2, 1}}},
    // 4 3 2 1, then 3 4 2 1, 2 4 3 1, 1 4 3 2; 1 3 4 2, 1 2 4 3; 1 2 3 4:
    // every comparison exchanges.
    {"simple_exchange_4321", egyszerucseres_sorszam, {4, 3, 2, 1}, {1, 1, 1, 1, 1, 1}, {{0, 3}, {3, 2}, {5, 1}}},
    {"one_element", buborek_sorszam, {9}, {}, {}},
};

class Felvetelek : public testing::TestWithParam<Felvetel> {};

TEST_P(Felvetelek, AreTheSortsOwnOutcomesPassByPass) {
    const Felvetel &f = GetParam();
    Kimenetek k = felvesz(f.rendezes, f.adatok);
    EXPECT_EQ(kimenet(k), f.kimenet);
    EXPECT_EQ(menetek(k), f.menetek);
}

INSTANTIATE_TEST_SUITE_P(, Felvetelek, testing::ValuesIn(felvetelek),
                         [](const auto &info) { return std::string(info.param.nev); });

// Pairs i < j with v[i] > v[j]: each exchange of bubble sort removes one.
long long inverziok(const std::vector<int> &v) {
    long long db = 0;
    for (size_t i = 0; i < v.size(); i++)
        for (size_t j = i + 1; j < v.size(); j++)
            db += v[i] > v[j];
    return db;
}

// On any data both sorts compare every pair once, in passes of n - 1,
// n - 2, ... 1 comparisons; bubble sort exchanges once per inversion.
TEST(Recording, ComparePassesOfFallingLengthAndBubbleExchangesInversions) {
    const std::vector<int> be = veletlenertekek(300, 40, 3);
    for (int rendezes : {egyszerucseres_sorszam, buborek_sorszam}) {
        Kimenetek k = felvesz(rendezes, be);
        EXPECT_EQ(k.kimenet.size(), 300u * 299 / 2);
        EXPECT_EQ(menetek(k), menetek(nullak(300)));
    }
    Kimenetek b = felvesz(buborek_sorszam, be);
    EXPECT_EQ(std::count(b.kimenet.begin(), b.kimenet.end(), 1), inverziok(be));
}

TEST(Menetek, BeginWhereTheRightOperandDoesNotMoveOn) {
    EXPECT_TRUE(menetekre({}).empty());
    EXPECT_EQ(menetek({{}, menetekre({2, 3, 4, 3, 4, 4})}),
              (std::vector<std::pair<long long, int>>{{0, 3}, {3, 2}, {5, 1}}));
    EXPECT_EQ(menetek({{}, menetekre({5, 5, 5})}), (std::vector<std::pair<long long, int>>{{0, 1}, {1, 1}, {2, 1}}));
}

Kimenetek sorozat(std::vector<unsigned char> kimenet, std::vector<Menet> m) {
    return {std::move(kimenet), std::move(m)};
}

TEST(Elteresek, CountOutcomesUnlikeThePreviousPassFromTheEnd) {
    // 1 1 0 | 1 0 | 1: the second pass is the first one's end, the third
    // differs from the second's last outcome.
    EXPECT_EQ(elteresek(sorozat({1, 1, 0, 1, 0, 1}, {{0, 3}, {3, 2}, {5, 1}})), 1);
    // Passes that repeat the one before them one place on add nothing.
    EXPECT_EQ(elteresek(sorozat({0, 1, 1, 0, 1, 1, 0, 0}, {{0, 4}, {4, 3}, {7, 1}})), 0);
    EXPECT_EQ(elteresek(sorozat({1, 0, 1, 1, 0}, {{0, 3}, {3, 2}})), 2);
    EXPECT_EQ(elteresek(sorozat({1}, {{0, 1}})), 0);
    EXPECT_EQ(elteresek(Kimenetek{}), 0);
}

TEST(Valtasok, CountNeighboursThatDiffer) {
    EXPECT_EQ(valtasok(sorozat({1, 1, 0, 1, 0, 0}, {})), 3);
    EXPECT_EQ(valtasok(sorozat({0, 0, 0}, {})), 0);
    EXPECT_EQ(valtasok(Kimenetek{}), 0);
}

// Shuffled passes keep every outcome and every pass, only not in order.
TEST(Kevert, KeepsEveryPassWhole) {
    Kimenetek k = felvesz(buborek_sorszam, veletlenertekek(200, 1000, 4));
    Kimenetek x = kevert(k, 7);
    EXPECT_EQ(x.kimenet, k.kimenet);
    EXPECT_NE(menetek(x), menetek(k));
    std::vector<std::pair<long long, int>> rendben = menetek(x);
    std::sort(rendben.begin(), rendben.end());
    EXPECT_EQ(rendben, menetek(k));
    EXPECT_EQ(menetek(kevert(k, 7)), menetek(x)) << "the same seed, the same order";
}

TEST(Kitalalt, ZerosAndCoinFlipsInTheSortsPasses) {
    Kimenetek z = nullak(5), p = penzfeldobas(200, 3);
    EXPECT_EQ(kimenet(z), std::vector<int>(10, 0));
    EXPECT_EQ(menetek(z), (std::vector<std::pair<long long, int>>{{0, 4}, {4, 3}, {7, 2}, {9, 1}}));
    EXPECT_EQ(p.kimenet.size(), 200u * 199 / 2);
    const long long egyesek = std::count(p.kimenet.begin(), p.kimenet.end(), 1);
    EXPECT_GT(egyesek, 9000);
    EXPECT_LT(egyesek, 10900);
    EXPECT_EQ(penzfeldobas(200, 3).kimenet, p.kimenet);
    EXPECT_NE(penzfeldobas(200, 4).kimenet, p.kimenet);
    EXPECT_TRUE(nullak(1).kimenet.empty());
    EXPECT_TRUE(nullak(0).menetek.empty());
}

} // namespace
