// Facts about the data, the screen and the six timed sorts.
#include "kepernyo.h"

#include "bemenetek.h"

#include <gtest/gtest.h>

#include <climits>
#include <tuple>

namespace {

// One row of the table behind both sort suites. nev becomes part of a gtest test name, so it may
// hold only ASCII letters, digits and underscores and must be unique.
struct Rendezes {
    const char *nev;
    void (*fv)();
    const char *cim;
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Rendezes;
// without it a failure would print the struct's raw bytes.
void PrintTo(const Rendezes &x, std::ostream *os) { *os << x.nev; }

// Titles start at cimek[1] because cimek[0] belongs to the random fill.
const Rendezes rendezesek[] = {
    {"egyszerucseres", egyszerucseres, cimek[1]},
    {"minimumkivalsztasos", minimumkivalsztasos, cimek[2]},
    {"buborek", buborek, cimek[3]},
    {"javitottbuborek", javitottbuborek, cimek[4]},
    {"beilleszteses", beilleszteses, cimek[5]},
    {"javitottbeilleszteses", javitottbeilleszteses, cimek[6]},
};

// An arithmetic series: sorozat(200, 200, -1) runs from 200 down to 1, and n = 0 gives an empty
// vector.
std::vector<int> sorozat(int n, int elso, int lepes) {
    std::vector<int> v;
    for (int i = 0; i < n; i++)
        v.push_back(elso + i * lepes);
    return v;
}

// INT_MIN beside INT_MAX catches a sort that compares by subtracting, which would overflow. Data
// starts at position 1, so maxn - 1 values reach the last index below maxn.
const Bemenet bemenetek[] = {
    {"empty", {}},
    {"one", {42}},
    {"two_in_order", {1, 2}},
    {"two_reversed", {2, 1}},
    {"random_with_duplicates", veletlenertekek(300, 40, 1)},
    {"ascending", sorozat(200, 1, 1)},
    {"strictly_descending", sorozat(200, 200, -1)},
    {"all_equal", std::vector<int>(100, 7)},
    {"negative_and_extremes", {3, -5, INT_MAX, 0, INT_MIN, -1, 3, -5, INT_MIN + 1}},
    {"full_capacity", veletlenertekek(maxn - 1, maxn - 1, 2)},
};

// Both ends are inclusive, so tol = 1 with ig = 0 gives an empty vector, which is how the empty
// input passes.
std::vector<int> tartomany(const int *t, int tol, int ig) { return std::vector<int>(t + tol, t + ig + 1); }

class Rendezesek : public testing::TestWithParam<std::tuple<Rendezes, Bemenet>> {};

// Every sort leaves r in ascending order when its screen shows, restores it
// from s before it returns, and never reaches position 0 or past elemszam.
TEST_P(Rendezesek, SortsInPlaceThenRestoresAndStaysInBounds) {
    const Rendezes &rendezes = std::get<0>(GetParam());
    const std::vector<int> &be = std::get<1>(GetParam()).ertekek;
    adatok(be);
    // Saved before the sort runs, so the last check can tell whether the sort changed elemszam.
    const int n = elemszam;
    std::vector<int> rendezett = be;
    std::sort(rendezett.begin(), rendezett.end());

    Kepernyo k = kepernyo(rendezes.fv);

    // ASSERT rather than EXPECT, since the next lines index into the snapshot and must not run on
    // an empty one.
    ASSERT_FALSE(k.rkiiraskor.empty()) << "no screen shown";
    EXPECT_EQ(tartomany(k.rkiiraskor.data(), 1, n), rendezett);
    EXPECT_EQ(k.rkiiraskor[0], elorejel);
    EXPECT_EQ(tartomany(r, 1, n), be) << "r not restored from s";
    EXPECT_EQ(tartomany(s, 1, n), be) << "s changed";
    EXPECT_EQ(r[0], elorejel);
    EXPECT_EQ(s[0], elorejel);
    // At full capacity n + 1 equals maxn, so there is no position after the data to look at.
    if (n + 1 < maxn) {
        EXPECT_EQ(k.rkiiraskor[static_cast<size_t>(n + 1)], hatrajel);
        EXPECT_EQ(r[n + 1], hatrajel);
        EXPECT_EQ(s[n + 1], hatrajel);
    }
    EXPECT_EQ(elemszam, n);
}

// Names the cases after sort and input, such as buborek_two_reversed, in place of gtest's running
// index.
INSTANTIATE_TEST_SUITE_P(, Rendezesek, testing::Combine(testing::ValuesIn(rendezesek), testing::ValuesIn(bemenetek)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).nev) + "_" + std::get<1>(info.param).nev;
                         });

class Kepernyok : public testing::TestWithParam<Rendezes> {};

// Each sort's screen: its title, an empty line, the label and its own
// measured ticks right after the colon, the prompt; the time is veg - kezdet.
TEST_P(Kepernyok, ShowTitleAndOwnTimeByteForByte) {
    adatok(veletlenertekek(1000, 1000, 3));
    // An impossible time: a sort that never stored its own would leave -1 and fail the check for
    // at least 0.
    elteltido = -1;
    Kepernyo k = kepernyo(GetParam().fv);
    EXPECT_EQ(elteltido, veg - kezdet);
    EXPECT_GE(elteltido, 0);
    EXPECT_EQ(k.bajtok, kepernyoszoveg(GetParam().cim, elteltido));
}

INSTANTIATE_TEST_SUITE_P(, Kepernyok, testing::ValuesIn(rendezesek),
                         [](const auto &info) { return std::string(info.param.nev); });

TEST(Stopwatch, ElapsedIsStopMinusStart) {
    oraindul();
    // Spins until clock() moves on, because a start and stop within one tick would measure 0.
    clock_t most = clock();
    while (clock() == most) {
    }
    oraall();
    EXPECT_GT(elteltido, 0);
    EXPECT_EQ(elteltido, veg - kezdet);
}

TEST(Screen, NegativeAndZeroTimesStandRightAfterTheColon) {
    for (clock_t ido : {clock_t(0), clock_t(-17), clock_t(123456)}) {
        elteltido = ido;
        EXPECT_EQ(kepernyo([] { kiirasok("C\xEDm"); }).bajtok, kepernyoszoveg("C\xEDm", ido));
    }
}

class Veletlenfeltoltes : public testing::TestWithParam<int> {};

// The fill takes exactly one rand() per element, in index order, as
// rand() % n + 1, into both arrays; it is not timed and shows the current
// elteltido; position 0 and the positions past n stay as they were.
TEST_P(Veletlenfeltoltes, OneDrawPerElementIntoBothArrays) {
    const int n = GetParam();
    // Zero lies outside 1..n, so an element the fill skipped cannot pass for a drawn one.
    adatok(std::vector<int>(static_cast<size_t>(n), 0));
    elteltido = 4321;
    srand(99);
    Kepernyo k = kepernyo(feltoltveletlennel);
    // The draw that follows the fill; after reseeding and n replayed draws, the next rand() must
    // match it, so one draw too many or too few shows.
    const int kovetkezo = rand();

    srand(99);
    std::vector<int> vart;
    // With n = 7 a draw of 15 gives 15 % 7 + 1 = 2. With n = 0 the body never runs, so there is no
    // division by zero.
    for (int i = 0; i < n; i++)
        vart.push_back(rand() % n + 1);
    EXPECT_EQ(kovetkezo, rand()) << "not exactly one draw per element";
    EXPECT_EQ(tartomany(s, 1, n), vart);
    EXPECT_EQ(tartomany(r, 1, n), vart);
    for (int v : vart) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, n);
    }
    EXPECT_EQ(r[0], elorejel);
    EXPECT_EQ(s[0], elorejel);
    if (n + 1 < maxn) {
        EXPECT_EQ(r[n + 1], hatrajel);
    }
    EXPECT_EQ(elteltido, 4321);
    EXPECT_EQ(k.bajtok, kepernyoszoveg(cimek[0], 4321));
}

INSTANTIATE_TEST_SUITE_P(, Veletlenfeltoltes, testing::Values(0, 1, 7, 5000));

TEST(Masol, CopiesExactlyPositionsOneToElemszam) {
    for (int n : {0, 1, 5, maxn - 1}) {
        std::vector<int> be = veletlenertekek(n, 100, 4);
        adatok(be);
        // Overwrites r first, so that a masol that did nothing could not pass on values already
        // there.
        for (int i = 1; i <= n; i++)
            r[i] = -i;
        masol();
        EXPECT_EQ(tartomany(r, 1, n), be);
        EXPECT_EQ(r[0], elorejel);
        if (n + 1 < maxn) {
            EXPECT_EQ(r[n + 1], hatrajel);
        }
    }
}

} // namespace
