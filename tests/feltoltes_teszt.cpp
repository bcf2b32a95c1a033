// Facts about the ascending, descending and almost-sorted fills.
#include "kepernyo.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

enum Alak { novekvo, csokkeno, majdnem };

struct Feltoltes {
    const char *nev;
    void (*fv)();
    const char *cim;
    Alak alak;
};
void PrintTo(const Feltoltes &x, std::ostream *os) { *os << x.nev; }

const Feltoltes feltoltesek[] = {
    {"feltoltnovekedve", feltoltnovekedve, "Felt\xF6lt n\xF6vekedve", novekvo},
    {"feltoltcsokkenve", feltoltcsokkenve, "Felt\xF6lt cs\xF6kkenve", csokkeno},
    {"feltoltmajdnemrendezve", feltoltmajdnemrendezve, "Felt\xF6lt majdnem redezve", majdnem},
};

// What the fill must produce from the generator's current state, draw for
// draw: a start value, one step per further element, and for the almost
// sorted shape n / 10 exchanges of x and a y redrawn while it equals x.
std::vector<int> ujrajatszas(Alak alak, int n) {
    std::vector<int> v(static_cast<size_t>(n) + 1);
    v[1] = rand() % n + 1;
    for (int i = 2; i <= n; i++)
        v[static_cast<size_t>(i)] = v[static_cast<size_t>(i - 1)] + (alak == csokkeno ? -1 : 1) * (rand() % 3);
    if (alak == majdnem)
        for (int k = 0; k < n / 10; k++) {
            int x = rand() % n + 1, y;
            do
                y = rand() % n + 1;
            while (y == x);
            std::swap(v[static_cast<size_t>(x)], v[static_cast<size_t>(y)]);
        }
    return std::vector<int>(v.begin() + 1, v.end());
}

std::vector<int> tartomany(const int *t, int n) { return std::vector<int>(t + 1, t + n + 1); }

class Feltoltesek : public testing::TestWithParam<std::tuple<Feltoltes, int>> {};

TEST_P(Feltoltesek, DrawExactlyAsStatedIntoBothArraysAndShowTheirScreen) {
    const Feltoltes &f = std::get<0>(GetParam());
    const int n = std::get<1>(GetParam());
    adatok(std::vector<int>(static_cast<size_t>(n), 0));
    elteltido = 77;
    srand(2024);
    Kepernyo k = kepernyo(f.fv);
    const int kovetkezo = rand();

    srand(2024);
    std::vector<int> vart = ujrajatszas(f.alak, n);
    EXPECT_EQ(kovetkezo, rand()) << "a different number of draws";
    EXPECT_EQ(tartomany(s, n), vart);
    EXPECT_EQ(tartomany(r, n), vart);
    EXPECT_EQ(s[0], elorejel);
    EXPECT_EQ(r[0], elorejel);
    if (n + 1 < maxn) {
        EXPECT_EQ(s[n + 1], hatrajel);
        EXPECT_EQ(r[n + 1], hatrajel);
    }
    if (f.alak != majdnem) {
        EXPECT_GE(s[1], 1);
        EXPECT_LE(s[1], n);
    }
    for (int i = 2; i <= n; i++) {
        if (f.alak == novekvo) {
            EXPECT_GE(s[i], s[i - 1]) << i;
        } else if (f.alak == csokkeno) {
            EXPECT_LE(s[i], s[i - 1]) << i;
        }
    }
    EXPECT_EQ(k.bajtok, kepernyoszoveg(f.cim, 77));
}

INSTANTIATE_TEST_SUITE_P(, Feltoltesek,
                         testing::Combine(testing::ValuesIn(feltoltesek), testing::Values(1, 2, 9, 10, 11, 5000)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).nev) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

// The almost sorted data are the ascending data from the same seed with the
// exchanges made at the positions drawn after them, replayed here: below 10
// elements none.
TEST(AlmostSorted, IsTheAscendingFillWithItsDrawnExchanges) {
    for (int n : {9, 10, 11, 5000}) {
        adatok(std::vector<int>(static_cast<size_t>(n), 0));
        srand(7);
        kepernyo(feltoltnovekedve);
        std::vector<int> vart = tartomany(s, n);
        for (int k = 0; k < n / 10; k++) {
            int x = rand() % n + 1, y;
            do
                y = rand() % n + 1;
            while (y == x);
            std::swap(vart[static_cast<size_t>(x - 1)], vart[static_cast<size_t>(y - 1)]);
        }
        srand(7);
        kepernyo(feltoltmajdnemrendezve);
        EXPECT_EQ(tartomany(s, n), vart) << n;
    }
}

// With no elements there is nothing to draw from: no draw, no write, and
// still the screen.
class Uresfeltoltesek : public testing::TestWithParam<Feltoltes> {};

TEST_P(Uresfeltoltesek, DrawNothingWriteNothingAndStillShowTheScreen) {
    const Feltoltes &f = GetParam();
    adatok({});
    s[1] = r[1] = 55;
    elteltido = 0;
    srand(5);
    Kepernyo k = kepernyo(f.fv);
    const int kovetkezo = rand();
    srand(5);
    EXPECT_EQ(kovetkezo, rand());
    EXPECT_EQ(s[1], 55);
    EXPECT_EQ(r[1], 55);
    EXPECT_EQ(s[0], elorejel);
    EXPECT_EQ(k.bajtok, kepernyoszoveg(f.cim, 0));
}

INSTANTIATE_TEST_SUITE_P(, Uresfeltoltesek, testing::ValuesIn(feltoltesek),
                         [](const auto &info) { return std::string(info.param.nev); });

} // namespace
