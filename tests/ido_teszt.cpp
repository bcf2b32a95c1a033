// Facts about the stopwatch method (bench/ido.h) when a point carries a
// routine of its own, as the experiment's variants do: that routine is the
// one called, each time on fresh data of the point's shape and size made by
// the program's fill, and its samples are taken. Nothing here depends on
// how long anything takes.
#include "ido.h"
#include "program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

std::vector<std::vector<int>> lattak; // what each call of sajat found in r[1..elemszam]

void sajat() {
    lattak.emplace_back(program::r + 1, program::r + 1 + program::elemszam);
    program::oraindul();
    program::oraall();
}

TEST(Meres, APointsOwnRoutineIsCalledOnFreshDataOfItsShapeAndSize) {
    lattak.clear();
    std::vector<Pont> pontok(1);
    pontok[0].rutin = sajat;
    pontok[0].alak = 2; // csokkeno
    pontok[0].n = 40;
    pontok[0].mag = 5;
    Modszer m;
    m.ismetles = 2;
    m.mintaido_ms = 0.01;

    merd(pontok, m);

    EXPECT_GE(pontok[0].mintak.size(), 2u);
    ASSERT_GE(lattak.size(), 2u);
    std::set<std::vector<int>> kulonbozo;
    for (const std::vector<int> &v : lattak) {
        EXPECT_EQ(v.size(), 40u);
        EXPECT_TRUE(std::is_sorted(v.rbegin(), v.rend())) << "not the descending fill's data";
        kulonbozo.insert(v);
    }
    EXPECT_GT(kulonbozo.size(), 1u) << "every call sorted the same data";
}

} // namespace
