// Facts about the measuring core's pure parts, from fixed inputs: what a
// sample's calls come to (outliers left out, net time, standard error), what
// samples come to (figure, median, bound), the time left, which sorts the measurement tells
// apart and how they rank, the classes a series fits, how figures are
// written (table and both CSV forms), what the tools print from fixed
// results, how options are read, and when a tool waits at its end. No clock
// runs here.
#include "eszkozok.h"
#include "haladas.h"
#include "ido.h"
#include "jelentes.h"
#include "kapcsolok.h"
#include "kiiras.h"
#include "veletlen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------- time left ----

TEST(Haladas, SecondsShowAsMinutesAndSeconds) {
    const std::pair<double, const char *> esetek[] = {{0, "0:00"}, {59.4, "0:59"}, {59.6, "1:00"}, {61, "1:01"}, {3600, "60:00"}};
    for (const auto &e : esetek)
        EXPECT_EQ(perc(e.first), e.second) << e.first;
}

Pont pont(int mintaszam, double falido, double szoras) {
    Pont p;
    for (int i = 0; i < mintaszam; i++)
        p.mintak.push_back({i < mintaszam / 2 ? 10.0 : 10.0 * (1 + szoras), 0.01});
    p.falido = falido;
    return p;
}

struct Hatra {
    const char *nev;
    std::vector<Pont> pontok;
    int ismetles;
    double vart;
};

TEST(Haladas, TheTimeLeftCountsEverySampleStillToComeAtItsPointsPace) {
    const Hatra esetek[] = {
        {"nothing measured: nothing known of the pace", {pont(0, 0, 0), pont(0, 0, 0)}, 9, 0},
        {"one of two calibrated: the other at its pace, a sample more, a third of the extra round",
         {pont(1, 2, 0), pont(0, 0, 0)}, 3, 2 * (2 + 1.0 / 3 * 3) + 2 * (3 + 1 + 1.0 / 3 * 3)},
        {"all done, none spreads: nothing left", {pont(3, 2, 0), pont(3, 5, 0)}, 3, 0},
        {"all done, one spreads: its extra round", {pont(3, 2, 0), pont(3, 5, 0.5)}, 3, 5 * 3},
    };
    for (const Hatra &e : esetek)
        EXPECT_DOUBLE_EQ(hatra(e.pontok, e.ismetles), e.vart) << e.nev;
}

// ------------------------------------------------------- statistics ----

struct Kvantilis {
    std::vector<double> ertekek;
    double q, vart;
};

TEST(Statisztika, QuantilesInterpolateBetweenRanksOfTheSortedValues) {
    const Kvantilis esetek[] = {
        {{5}, 0.5, 5},
        {{3, 1, 2}, 0.5, 2},                             // odd count: the middle one, whatever the order
        {{4, 1, 3, 2}, 0.5, 2.5},                        // even count: halfway between the two middle ones
        {{9, 1, 5, 3, 7}, 0.0, 1},                       // the least
        {{9, 1, 5, 3, 7}, 1.0, 9},                       // the greatest
        {{10, 20, 30, 40, 50, 60, 70, 80, 90}, 0.1, 18}, // rank 0.8: 10 + 0.8 * (20 - 10)
        {{-2, -1, 0, 1, 2}, 0.25, -1},
    };
    for (const Kvantilis &e : esetek)
        EXPECT_DOUBLE_EQ(kvantilis(e.ertekek, e.q), e.vart) << e.q;
    EXPECT_DOUBLE_EQ(median({100, 1, 2}), 2); // not the worst, not the first
}

TEST(Statisztika, ARankValueIsOneOfTheValuesAtRankQTimesTheCount) {
    const Kvantilis esetek[] = {
        {{7}, 0.5, 7},
        {{3, 1, 2}, 0.5, 2},         // rank 1 of 3
        {{4, 1, 3, 2}, 0.5, 3},      // rank 2 of 4: the upper middle one, not halfway
        {{9, 1, 5, 3, 7}, 0.0, 1},   // the least
        {{9, 1, 5, 3, 7}, 1.0, 9},   // rank 5 of 5 is past the end: the greatest
        {{5, 5, 5, 100}, 0.5, 5},    // an interrupt's span does not move it
    };
    for (const Kvantilis &e : esetek)
        EXPECT_DOUBLE_EQ(rangertek(e.ertekek, e.q), e.vart) << e.q;
}

struct Hivasok {
    const char *nev;
    std::vector<double> idok, uresek; // each call's sort and empty span, in ticks
    int csoportok;
    double lepes;               // the clock's step, in ticks
    std::vector<bool> szamit;   // which calls count
    double atlag, hiba;         // net time per call and its standard error, in ticks
};

TEST(Statisztika, ASamplesCallsLoseTheirOutliersAndComeToANetMeanAndItsError) {
    const Hivasok esetek[] = {
        {"alike calls: the error is that of two spans rounded to the step", {10, 10, 10, 10}, {1, 1, 1, 1}, 2, 1,
         {true, true, true, true}, 9, std::sqrt(2.0 / 12 / 4)},
        {"an interrupt in a sort span: that call goes, the limit 10 * 1.05 + 5 ticks", {10, 10, 10, 26, 10, 10},
         {1, 1, 1, 1, 1, 1}, 1, 1, {true, true, true, false, true, true}, 9, std::sqrt(2.0 / 12 / 5)},
        {"just within the limit stays", {10, 10, 10, 15.5}, {1, 1, 1, 1}, 1, 1, {true, true, true, true}, 10.375, 1.375},
        {"an interrupt in an empty span: its call goes with it", {10, 10, 10, 10}, {1, 1, 1, 9}, 1, 1,
         {true, true, true, false}, 9, std::sqrt(2.0 / 12 / 3)},
        {"a coarse clock: five of its steps, not five ticks", {100, 100, 200, 100}, {0, 0, 0, 0}, 1, 100,
         {true, true, true, true}, 125, 25},
        {"groups are judged each against their own spans", {10, 40, 10, 40, 10, 40}, {0, 0, 0, 0, 0, 0}, 2, 1,
         {true, true, true, true, true, true}, 25, std::sqrt(2.0 / 12 / 6)},
        {"a slow group outnumbered by fast ones is kept: its own spans are its measure", {10, 10, 40, 10, 10, 40},
         {0, 0, 0, 0, 0, 0}, 3, 1, {true, true, true, true, true, true}, 20, std::sqrt(2.0 / 12 / 6)},
        {"scatter within the groups gives the error", {8, 40, 12, 40}, {0, 0, 0, 0}, 2, 1, {true, true, true, true}, 25,
         std::sqrt(8.0 / 2 / 4)},
    };
    for (const Hivasok &e : esetek) {
        std::vector<bool> szamit = szurt(e.idok, e.uresek, e.csoportok, e.lepes);
        EXPECT_EQ(szamit, e.szamit) << e.nev;
        Minta m = hivasatlag(e.idok, e.uresek, szamit, e.csoportok, e.lepes);
        EXPECT_DOUBLE_EQ(m.us, e.atlag) << e.nev;
        EXPECT_DOUBLE_EQ(m.hiba_us, e.hiba) << e.nev;
    }
    EXPECT_DOUBLE_EQ(kiugrashatar({10, 20, 30}, 2), 20 * 1.05 + 10);
}

std::vector<Minta> mintak(const std::vector<double> &us, double hiba_us) {
    std::vector<Minta> m;
    for (double x : us)
        m.push_back({x, hiba_us});
    return m;
}

struct Osszegzes {
    const char *nev;
    std::vector<double> us;
    double hiba_us;
    double ido_us, median_us, legjobb_us;
    bool korlat;
};

TEST(Statisztika, SamplesComeToTheirTenthPercentileOrToABound) {
    const Osszegzes esetek[] = {
        // Measured: the figure is the tenth percentile, the median the middle sample.
        {"measured", {120, 100, 110, 300, 105}, 0.5, 102, 110, 100, false},
        // Net time at or below zero: a bound, zero lifted by three standard errors.
        {"below_zero", {-0.01, 0.0, -0.02}, 0.002, 0.006, 0.006, -0.02, true},
        // Above zero but within three standard errors: a bound above the figure.
        {"within_noise", {0.010, 0.011, 0.012}, 0.004, 0.0102 + 0.012, 0.011 + 0.012, 0.010, true},
        // Three standard errors exactly below the figure: measured.
        {"just_clear", {0.013, 0.014, 0.015}, 0.004, 0.0132, 0.014, 0.013, false},
    };
    for (const Osszegzes &e : esetek) {
        Eredmeny r = osszegez(mintak(e.us, e.hiba_us));
        EXPECT_NEAR(r.ido_us, e.ido_us, 1e-12) << e.nev;
        EXPECT_NEAR(r.median_us, e.median_us, 1e-12) << e.nev;
        EXPECT_DOUBLE_EQ(r.legjobb_us, e.legjobb_us) << e.nev;
        EXPECT_DOUBLE_EQ(r.felbontas_us, 3 * e.hiba_us) << e.nev;
        EXPECT_EQ(r.korlat, e.korlat) << e.nev;
        EXPECT_EQ(r.mintak, static_cast<int>(e.us.size())) << e.nev;
    }
}

TEST(Statisztika, OnlyMeasuredPointsWhoseMedianLiesTenPercentAboveTheFigureSpread) {
    EXPECT_TRUE(szorodik(mintak({100, 100, 120, 130, 140}, 0.1)));
    EXPECT_FALSE(szorodik(mintak({100, 101, 102, 103, 104}, 0.1)));
    EXPECT_FALSE(szorodik(mintak({0.001, 0.5, 0.9}, 1))); // a bound
}

// A result with the three figures the ranking reads.
Eredmeny eredmeny(double ido, double median, double legjobb, double felbontas = 0.03, bool korlat = false) {
    Eredmeny e;
    e.ido_us = ido;
    e.median_us = median;
    e.legjobb_us = legjobb;
    e.felbontas_us = felbontas;
    e.korlat = korlat;
    e.mintak = 9;
    return e;
}

// The ranking written as "index:first-last" per row, in the rows' order.
std::string helyek(const std::vector<Eredmeny> &e) {
    std::string s;
    for (const Helyezes &h : rangsor(e))
        s += (s.empty() ? "" : " ") + std::to_string(h.index) + ":" + std::to_string(h.elso) + "-" +
             std::to_string(h.utolso);
    return s;
}

struct Rangsor {
    const char *nev;
    std::vector<Eredmeny> eredmenyek;
    const char *vart;
};

// A budget per point: what the calibration took, plus the samples it still
// needs, the points that need least served first; the rest goes to those
// served as their samples last. A point takes another sample only while it
// still ends within its share, and one cut short is a bound, not a rank.
TEST(Idokeret, QuickPointsAreServedInFullFirstAndTheRestSharedAsSamplesLast) {
    struct Eset {
        const char *nev;
        std::vector<double> eddig, minta_mp;
        std::vector<int> kell;
        double keret_mp;
        std::vector<double> vart;
    } esetek[] = {
        // 8 · 0.5 each = 12 s needed of 17 left: 5 s over, a third to each.
        {"all_served", {1, 1, 1}, {0.5, 0.5, 0.5}, {8, 8, 8}, 20, {5 + 5.0 / 3, 5 + 5.0 / 3, 5 + 5.0 / 3}},
        // 8 · 1 + 8 · 0.25 = 10 s needed, 0.5 s over: shared 4 : 1.
        {"by_sample", {0, 0}, {1, 0.25}, {8, 8}, 10.5, {8 + 0.4, 2 + 0.1}},
        // Too short for all: the quick point in full, the slow one nothing more.
        {"short", {1, 1}, {2, 0.25}, {8, 8}, 6, {1, 1 + 2 + 2}},
        {"spent", {6, 5}, {1, 1}, {8, 8}, 10, {6, 5}}, // calibration took it all
        {"none", {6, 5}, {1, 1}, {8, 8}, 0, {INFINITY, INFINITY}},
        {"empty", {}, {}, {}, 15, {}},
    };
    for (const Eset &e : esetek) {
        const std::vector<double> k = pontkeretek(e.eddig, e.minta_mp, e.kell, e.keret_mp);
        ASSERT_EQ(k.size(), e.vart.size()) << e.nev;
        for (size_t i = 0; i < k.size(); i++)
            EXPECT_DOUBLE_EQ(k[i], e.vart[i]) << e.nev << " " << i;
    }
    struct Fer {
        double eltelt, minta, keret;
        bool vart;
    } ferek[] = {
        {1, 0.5, 2, true}, {1.5, 0.5, 2, true}, {1.6, 0.5, 2, false}, {0, 3, 2, false}, {100, 1, INFINITY, true}};
    for (const Fer &f : ferek)
        EXPECT_EQ(belefer(f.eltelt, f.minta, f.keret), f.vart) << f.eltelt << " + " << f.minta << " / " << f.keret;

    // Clearly measured samples, but cut short: a bound above the figure.
    const std::vector<Minta> harom = mintak({120, 100, 110}, 0.5);
    EXPECT_FALSE(osszegez(harom).korlat);
    const Eredmeny e = osszegez(harom, false);
    EXPECT_TRUE(e.korlat);
    EXPECT_NEAR(e.ido_us, 102 + 1.5, 1e-9);
    EXPECT_EQ(rangsor({osszegez(harom), e})[1].elso, 0) << "a point cut short got a place";
}

TEST(Statisztika, RanksTieWhereTheSamplesDoNotTellTheSortsApart) {
    const Rangsor esetek[] = {
        {"all_apart", {eredmeny(30, 31, 29), eredmeny(10, 11, 9), eredmeny(20, 21, 19)}, "1:1-1 2:2-2 0:3-3"},
        // 2's median (21) is not below 0's fastest sample (20.5): tied.
        {"overlap", {eredmeny(20.6, 22, 20.5), eredmeny(10, 11, 9), eredmeny(20, 21, 19)}, "1:1-1 2:2-3 0:2-3"},
        // Below by less than the two resolutions together (hypot(1, 1) = 1.41): tied.
        {"within_resolution", {eredmeny(10, 11, 9, 1), eredmeny(12.3, 13, 12.2, 1)}, "0:1-2 1:1-2"},
        {"beyond_resolution", {eredmeny(10, 11, 9, 1), eredmeny(12.5, 13, 12.5, 1)}, "0:1-1 1:2-2"},
        // a ~ b and b ~ c, but c is told from a, the tie's first: c starts a place of its own.
        {"chain", {eredmeny(10, 10.5, 9.9), eredmeny(10.4, 10.9, 10.3), eredmeny(10.8, 11, 10.7)}, "0:1-2 1:1-2 2:3-3"},
        // Small steps never chain far apart sorts into one place (as 0,045 … 0,173 µs once did).
        {"no_long_chain",
         {eredmeny(10, 10.5, 9.9), eredmeny(10.4, 10.9, 10.3), eredmeny(10.8, 11.3, 10.7), eredmeny(11.2, 11.7, 11.1),
          eredmeny(11.6, 12.1, 11.5)},
         "0:1-2 1:1-2 2:3-4 3:3-4 4:5-5"},
        // Bounds come last, in the order given, with no place; they tie with nothing.
        {"bounds_last",
         {eredmeny(0.05, 0.05, 0, 0.05, true), eredmeny(3, 3.1, 2.9), eredmeny(0.04, 0.04, 0, 0.04, true)},
         "1:1-1 0:0-0 2:0-0"},
        {"all_bounds", {eredmeny(0.05, 0.05, 0, 0.05, true), eredmeny(0.04, 0.04, 0, 0.04, true)}, "0:0-0 1:0-0"},
        // Equal figures keep the order given.
        {"equal", {eredmeny(5, 5, 5, 0), eredmeny(5, 5, 5, 0)}, "0:1-2 1:1-2"},
    };
    for (const Rangsor &e : esetek)
        EXPECT_EQ(helyek(e.eredmenyek), e.vart) << e.nev;
}

TEST(Statisztika, RatioIsTheTimeOverTheFastest) {
    EXPECT_DOUBLE_EQ(arany(30, 10), 3);
    EXPECT_DOUBLE_EQ(arany(10, 10), 1);
}

std::vector<double> sorozat(const std::vector<double> &n, double (*f)(double)) {
    std::vector<double> y;
    for (double x : n)
        y.push_back(f(x));
    return y;
}

TEST(Statisztika, ClassesAreCalledFromThreeSizesOnAndOnlyWhenClear) {
    const std::vector<double> n = {250, 500, 1000, 2000, 3000, 4000, 5000};
    EXPECT_STREQ(osztaly(n, sorozat(n, [](double x) { return 7 + 0.5 * x * x; })).nev, "N^2");
    EXPECT_TRUE(std::isinf(osztaly(n, sorozat(n, [](double x) { return 7 + 0.5 * x * x; })).kulonbseg)); // exact
    EXPECT_NEAR(osztaly(n, sorozat(n, [](double x) { return x * x * (1 + 1e-3 * std::sin(x)); })).maradek, 6e-4,
                4e-4); // near, not exact
    EXPECT_STREQ(osztaly(n, sorozat(n, [](double x) { return 40 + 2 * x; })).nev, "N");
    EXPECT_STREQ(osztaly(n, sorozat(n, [](double x) { return x * std::log2(x); })).nev, "NlgN");
    EXPECT_STREQ(osztaly(n, sorozat(n, [](double x) { return 1e-6 * x * x * x; })).nev, "N^3");
    // Two sizes fit every curve: no class at all.
    EXPECT_STREQ(osztaly({250, 500}, {1, 4}).nev, "");
    // A time not above zero has no relative error: too close to call.
    EXPECT_STREQ(osztaly({1, 2, 3}, {0.01, 0, 0.02}).nev, "?");
}

struct Adatsor {
    int n, vart;
};

// ------------------------------------------------------ the generator ----

// The tools' generator is glibc's rand(): its first draws after srand(1), as
// every glibc prints them, hold on any platform; on Linux it follows the
// system's own rand() for a table of seeds (0 taken as 1, the seeds whose
// top bit is set, which glibc keeps as negative words, and both ends of the
// range) far past the 310 draws srand throws away.
TEST(Veletlen, DrawsWhatGlibcsRandDraws) {
    veletlen::srand(1);
    for (int vart : {1804289383, 846930886, 1681692777, 1714636915, 1957747793})
        EXPECT_EQ(veletlen::rand(), vart);
#ifdef __GLIBC__
    const unsigned magok[] = {0u,          1u,          2u,          2024u,       127773u,
                              2147483647u, 2147483648u, 2147483649u, 4294967294u, 4294967295u};
    for (unsigned mag : magok) {
        srand(mag);
        veletlen::srand(mag);
        int elteres = -1;
        for (int i = 0; i < 200000 && elteres < 0; i++)
            if (veletlen::rand() != rand())
                elteres = i;
        EXPECT_EQ(elteres, -1) << "seed " << mag << ": the draw numbered here differs";
    }
    static_assert(veletlen::legnagyobb == RAND_MAX, "glibc's range");
#endif
}

TEST(Meres, SmallSortsGetMoreDataSetsSoThatNoneIsLearnt) {
    const Adatsor esetek[] = {
        {1, 32768}, {2, 32768}, {10, 23304}, {30, 2416}, {100, 216}, {250, 40}, {500, 16}, {1000, 8}, {5000, 8},
    };
    for (const Adatsor &e : esetek) {
        EXPECT_EQ(adatsorok(e.n), e.vart) << e.n;
        EXPECT_EQ(adatsorok(e.n) % 8, 0) << e.n;
    }
}

// -------------------------------------------------------- formatting ----

TEST(Formazas, FiguresShowTheirSignificantDigitsWithoutExponent) {
    struct {
        double x;
        int ertekes;
        char jel;
        const char *vart;
    } const esetek[] = {
        {2057.4, 3, ',', "2057"},
        {6.881, 3, ',', "6,88"},
        {12.04, 3, ',', "12,0"},
        {0.01237, 3, '.', "0.0124"},
        {0.000012346, 4, '.', "0.00001235"},
        {34755.6, 5, '.', "34756"},
        {0, 3, '.', "0.00"},
    };
    for (const auto &e : esetek)
        EXPECT_EQ(ertekesen(e.x, e.ertekes, e.jel), e.vart) << e.x;
    EXPECT_EQ(tizedes(1.005, 1, ','), "1,0");
}

TEST(Formazas, CountsGoInGroupsOfThree) {
    EXPECT_EQ(csoportos(0), "0");
    EXPECT_EQ(csoportos(999), "999");
    EXPECT_EQ(csoportos(1000), "1 000");
    EXPECT_EQ(csoportos(12497500), "12 497 500");
    EXPECT_EQ(csoportos(-123456), "-123 456");
}

TEST(Formazas, CsvComesInAPlainAndAHungarianSpreadsheetForm) {
    const std::vector<std::vector<std::string>> sorok = {{"a", "b"}, {"x;y", "1,5"}, {"say \"hi\"", ""}};
    EXPECT_EQ(csv(sorok, Forma::sima), "a,b\nx;y,\"1,5\"\n\"say \"\"hi\"\"\",\n");
    EXPECT_EQ(csv(sorok, Forma::magyar), "\xEF\xBB\xBF"
                                         "a;b\r\n\"x;y\";1,5\r\n\"say \"\"hi\"\"\";\r\n");
}

TEST(Formazas, TablesAlignByCharactersOnTheScreen) {
    EXPECT_EQ(tablazat({{"R\xC3\xA9s", "1"}, {"Ab", "100"}}, {false, true}), "R\xC3\xA9s    1\nAb   100\n");
    EXPECT_EQ(tablazat({{"x", ""}, {"yy", ""}}, {}), "x\nyy\n"); // no trailing space
    EXPECT_EQ(szelesseg("\xC3\xB6sszes \xC2\xB5s"), 9u);
}

TEST(Formazas, ParagraphsBreakAtSpaces) {
    EXPECT_EQ(tordelve("egy ketto harom negy", 9), "egy ketto\nharom\nnegy\n");
    EXPECT_EQ(tordelve("\xC3\xA1\xC3\xA1\xC3\xA1 \xC3\xA9\xC3\xA9", 6), "\xC3\xA1\xC3\xA1\xC3\xA1 \xC3\xA9\xC3\xA9\n");
}

// Formulas (with −, +, →) and ranges (with …) stay on one line, even past
// the width; so do words joined by a no-break space, which goes out as a
// plain one, so that a command copied from the screen still runs.
TEST(Formazas, FormulasRangesAndNoBreakSpacesStayWhole) {
    EXPECT_EQ(tordelve("ha n \xE2\x88\x92 k + 1 nagy", 8), "ha\nn \xE2\x88\x92 k + 1\nnagy\n");
    EXPECT_EQ(tordelve("x r[2] \xE2\x86\x92 y", 4), "x\nr[2] \xE2\x86\x92 y\n");
    EXPECT_EQ(tordelve("1 \xE2\x80\xA6 50 elem", 7), "1 \xE2\x80\xA6 50\nelem\n");
    EXPECT_EQ(tordelve("ide (>\xC2\xA0"
                       "a.csv) kerul",
                       8),
              "ide\n(> a.csv)\nkerul\n");
}

// ------------------------------------------- what the tools print ----

// Six results as a comparison at n = 100 would give them: insertion by
// shifting fastest, insertion and minimum selection tied, bubble sort
// measured, improved bubble sort and simple exchange as bounds.
Osszevetes osszevetes() {
    Osszevetes o;
    o.n = 100;
    o.alak = 2;
    o.mag = 7;
    o.adatsorok = 216;
    o.ismetles = 9;
    o.processzormag = 1;
    o.processzor = "Proba CPU";
    o.sorok = {
        {0, eredmeny(0.002, 0.003, 0.001, 0.002, true), {4950, 0}},
        {1, eredmeny(4.0, 4.2, 3.9), {4950, 297}},
        {2, eredmeny(12.0, 12.5, 11.9), {4950, 14850}},
        {3, eredmeny(0.004, 0.005, 0.001, 0.003, true), {4950, 14850}},
        {4, eredmeny(4.1, 4.3, 4.1), {4949, 14850}},
        {5, eredmeny(2.0, 2.25, 1.95), {4949, 5148}},
    };
    return o;
}

TEST(Jelentes, ComparisonCsvHoldsEveryFigureAsANumber) {
    EXPECT_EQ(osszevetescsv(osszevetes(), Forma::sima),
              "alak,rendezes,n,mag,adatsorok,ismetles,helyezes,ido_us,median_us,korlat,arany,osszehasonlitas,mozgatas,"
              "processzormag\n"
              "csokkeno,javitottbeilleszteses,100,7,216,9,1,2.0000,2.2500,0,1.000,4949,5148,1\n"
              "csokkeno,minimumkivalsztasos,100,7,216,9,2,4.0000,4.2000,0,2.000,4950,297,1\n"
              "csokkeno,beilleszteses,100,7,216,9,2,4.1000,4.3000,0,2.050,4949,14850,1\n"
              "csokkeno,buborek,100,7,216,9,4,12.000,12.500,0,6.000,4950,14850,1\n"
              "csokkeno,egyszerucseres,100,7,216,9,,0.0020000,0.0030000,1,,4950,0,1\n"
              "csokkeno,javitottbuborek,100,7,216,9,,0.0040000,0.0050000,1,,4950,14850,1\n");
}

TEST(Jelentes, ComparisonCsvForAHungarianSpreadsheet) {
    const std::string s = osszevetescsv(osszevetes(), Forma::magyar);
    EXPECT_EQ(s.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(s.find("Alak;Rendez\xC3\xA9s;Elemsz\xC3\xA1m;Mag;Adatsorok;Ism\xC3\xA9tl\xC3\xA9sek;Hely;"
                     "Id\xC5\x91 (\xC2\xB5s);Medi\xC3\xA1n (\xC2\xB5s);Fels\xC5\x91 korl\xC3\xA1t;Ar\xC3\xA1ny;"
                     "\xC3\x96sszehasonl\xC3\xADt\xC3\xA1sok;Mozgat\xC3\xA1sok;Processzormag\r\n"),
              std::string::npos)
        << s;
    EXPECT_NE(
        s.find("\r\ncs\xC3\xB6kken\xC5\x91;Bubor\xC3\xA9kos;100;7;216;9;4;12,000;12,500;0;6,000;4950;14850;1\r\n"),
        std::string::npos)
        << s;
    EXPECT_NE(s.find(";;0,0020000;0,0030000;1;;4950;0;1\r\n"), std::string::npos) << s;
}

// The table's rows from the place to the ratio, spaces squeezed.
std::vector<std::string> tablazatsorok(const std::string &t) {
    std::vector<std::string> sorok;
    size_t eleje = 0;
    for (size_t vege; (vege = t.find('\n', eleje)) != std::string::npos; eleje = vege + 1) {
        std::string sor = t.substr(eleje, vege - eleje), tomor;
        for (size_t i = 0; i < sor.size(); i++)
            if (sor[i] != ' ' || (i + 1 < sor.size() && sor[i + 1] != ' ' && !tomor.empty() && tomor.back() != ' '))
                tomor += sor[i];
        sorok.push_back(tomor);
    }
    return sorok;
}

TEST(Jelentes, ComparisonTableRanksWithTiesAndShowsRatiosAndBounds) {
    const std::string t = osszevetestablazat(osszevetes());
    const std::vector<std::string> sorok = tablazatsorok(t);
    const std::vector<std::string> vart = {
        "1. Jav\xC3\xADtott beilleszt\xC3\xA9ses 2,00 2,25 4 949 5 148 1,00\xC3\x97",
        "2\xE2\x80\x93"
        "3. Minimumkiv\xC3\xA1laszt\xC3\xA1sos 4,00 4,20 4 950 297 2,00\xC3\x97",
        "2\xE2\x80\x93"
        "3. Beilleszt\xC3\xA9ses 4,10 4,30 4 949 14 850 2,05\xC3\x97",
        "4. Bubor\xC3\xA9kos 12,0 12,5 4 950 14 850 6,00\xC3\x97",
        "\xE2\x80\x93 Egyszer\xC5\xB1 cser\xC3\xA9s <0,00200 <0,00300 4 950 0 \xE2\x80\x93",
        "\xE2\x80\x93 Jav\xC3\xADtott bubor\xC3\xA9kos <0,00400 <0,00500 4 950 14 850 \xE2\x80\x93",
    };
    size_t fejlec = 0;
    while (fejlec < sorok.size() && sorok[fejlec].rfind("Hely ", 0) != 0)
        fejlec++;
    ASSERT_LT(fejlec + vart.size(), sorok.size()) << t;
    for (size_t i = 0; i < vart.size(); i++)
        EXPECT_EQ(sorok[fejlec + 1 + i], vart[i]);
    EXPECT_EQ(sorok[0], "100 elem, alak: cs\xC3\xB6kken\xC5\x91, mag: 7, 9 ism\xC3\xA9tl\xC3\xA9s");
    std::string egysorban = t;
    std::replace(egysorban.begin(), egysorban.end(), '\n', ' ');
    EXPECT_NE(egysorban.find("(magok: 7 \xE2\x80\xA6 222)"), std::string::npos) << t;
    EXPECT_NE(egysorban.find("v\xC3\xA9gig ugyanazon a processzormagon;"), std::string::npos) << t;
    EXPECT_EQ(sorok[1], "Processzor: Proba CPU, processzormag: 1");
    EXPECT_NE(t.find("Holtverseny"), std::string::npos) << t;
    EXPECT_NE(t.find("A < jel"), std::string::npos) << t;
}

// The clock as the table names it: the stopwatch's own clock on Linux, the
// performance counter on Windows, each with the step it was seen to make.
TEST(Jelentes, TheClockIsNamedWithWhatItCountsAndItsMeasuredStep) {
    struct Eset {
        Ora ora;
        const char *sor;
    };
    const Eset esetek[] = {
        {{"clock()", true, 1.0},
         "\xC3\x93ra: clock() (processzorid\xC5\x91), m\xC3\xA9rt l\xC3\xA9p\xC3\xA9se 1,0 \xC2\xB5s\n"},
        {{"QueryPerformanceCounter", false, 0.1},
         "\xC3\x93ra: QueryPerformanceCounter (eltelt id\xC5\x91), m\xC3\xA9rt l\xC3\xA9p\xC3\xA9se 0,10 \xC2\xB5s\n"},
        {{"clock()", false, 15625},
         "\xC3\x93ra: clock() (eltelt id\xC5\x91), m\xC3\xA9rt l\xC3\xA9p\xC3\xA9se 15625 \xC2\xB5s\n"},
        {{}, ""}, // not known: nothing said
    };
    for (const Eset &e : esetek)
        EXPECT_EQ(orasor(e.ora), e.sor);
}

// Under the processor line; a clock of the time passed is called so where
// the note says what one time is.
TEST(Jelentes, ComparisonTableSaysWhichClockTookTheTimes) {
    Osszevetes o = osszevetes();
    o.ora = {"QueryPerformanceCounter", false, 0.1};
    std::string t = osszevetestablazat(o);
    EXPECT_EQ(
        tablazatsorok(t)[2],
        "\xC3\x93ra: QueryPerformanceCounter (eltelt id\xC5\x91), m\xC3\xA9rt l\xC3\xA9p\xC3\xA9se 0,10 \xC2\xB5s");
    std::replace(t.begin(), t.end(), '\n', ' ');
    EXPECT_NE(t.find("Id\xC5\x91: egy rendez\xC3\xA9s ideje (eltelt id\xC5\x91, nem processzorid\xC5\x91),"),
              std::string::npos)
        << t;
    o.ora = {"clock()", true, 1.0};
    t = osszevetestablazat(o);
    EXPECT_NE(t.find("\nId\xC5\x91: egy rendez\xC3\xA9s processzorideje,"), std::string::npos) << t;
}

TEST(Jelentes, ComparisonTableSaysWhenTheTimesSortedOneDataSetOverAndOver) {
    Osszevetes o = osszevetes();
    o.adatsorok = 1;
    std::string t = osszevetestablazat(o);
    std::replace(t.begin(), t.end(), '\n', ' '); // the notes break their lines anywhere
    EXPECT_NE(t.find("mindig ugyanazt az adatsort rendezik (mag: 7)"), std::string::npos) << t;
    EXPECT_EQ(t.find("magok:"), std::string::npos) << t;
}

// Seeds that differ give data whose values may stand in the same order,
// which a sort cannot tell apart: the table counts orders, not seeds, and
// names wrapped seeds as wrapped.
TEST(Jelentes, ComparisonTableSaysHowManyDifferentDataSetsThereReallyAre) {
    struct Eset {
        const char *nev;
        int adatsorok, sorrendek;
        unsigned mag;
        const char *van, *nincs;
    };
    const Eset esetek[] = {
        {"all_different", 216, 216, 7,
         "felv\xC3\xA1ltva 216 k\xC3\xBCl\xC3\xB6nb\xC3\xB6z\xC5\x91 adatsort rendeznek (magok: 7 \xE2\x80\xA6 222)",
         "k\xC3\xB6z\xC3\xBCl csak"},
        {"not_counted", 216, 0, 7, "216 k\xC3\xBCl\xC3\xB6nb\xC3\xB6z\xC5\x91 adatsort", "k\xC3\xB6z\xC3\xBCl csak"},
        {"one_order", 32768, 1, 1,
         "32 768 adatsort rendeznek (magok: 1 \xE2\x80\xA6 32768), de 100 elemn\xC3\xA9l ezek mind egyform\xC3\xA1k",
         "k\xC3\xBCl\xC3\xB6nb\xC3\xB6z\xC5\x91 adatsort"},
        {"some_orders", 216, 13, 7,
         "216 adatsort rendeznek (magok: 7 \xE2\x80\xA6 222), de 100 elemn\xC3\xA9l ezek k\xC3\xB6z\xC3\xBCl csak 13 "
         "k\xC3\xBCl\xC3\xB6nb\xC3\xB6z\xC5\x91",
         "tanulhassa"},
        {"wrapping", 40, 40, 4294967295u,
         "(magok: 4294967295 \xC3\xA9s 0 \xE2\x80\xA6 38; a 4294967295 ut\xC3\xA1n a mag 0-ra fordul \xC3\xA1t)",
         "\xE2\x80\xA6 4294967295 \xE2\x80\xA6"},
    };
    for (const Eset &e : esetek) {
        Osszevetes o = osszevetes();
        o.adatsorok = e.adatsorok;
        o.sorrendek = e.sorrendek;
        o.mag = e.mag;
        std::string t = osszevetestablazat(o);
        std::replace(t.begin(), t.end(), '\n', ' '); // the notes break their lines anywhere
        for (size_t i; (i = t.find("  ")) != std::string::npos;)
            t.erase(i, 1);
        EXPECT_NE(t.find(e.van), std::string::npos) << e.nev << "\n" << t;
        EXPECT_EQ(t.find(e.nincs), std::string::npos) << e.nev << "\n" << t;
    }
}

TEST(Formazas, SeedsPastTheLastWrapAndSayItOnce) {
    const std::pair<std::pair<unsigned, int>, const char *> esetek[] = {
        {{1, 8}, "1 \xE2\x80\xA6 8"},
        {{4294967290u, 6}, "4294967290 \xE2\x80\xA6 4294967295"},
        {{4294967290u, 7},
         "4294967290 \xE2\x80\xA6 4294967295 \xC3\xA9s 0; a 4294967295 ut\xC3\xA1n a mag 0-ra fordul \xC3\xA1t"},
        {{4294967295u, 40},
         "4294967295 \xC3\xA9s 0 \xE2\x80\xA6 38; a 4294967295 ut\xC3\xA1n a mag 0-ra fordul \xC3\xA1t"},
    };
    for (const auto &e : esetek)
        EXPECT_EQ(magok(e.first.first, e.first.second), e.second) << e.first.first << " " << e.first.second;
}

// Orders, not seeds: one element has one order in every shape; two
// elements have three (less, equal, more) in random data and two in the
// ordered shapes, where a step of 0 makes two equal; a large array drawn
// from eight seeds has eight.
TEST(Szamlalas, DataSetsDifferOnlyByTheOrderOfTheirValues) {
    struct Eset {
        int alak, n;
        unsigned mag;
        int db, vart;
    };
    const Eset esetek[] = {
        {0, 1, 1, 32768, 1}, {1, 1, 5, 100, 1},  {2, 1, 5, 100, 1},  {3, 1, 5, 100, 1}, {0, 2, 1, 1000, 3},
        {1, 2, 1, 1000, 2},  {2, 2, 1, 1000, 2}, {0, 5000, 1, 8, 8}, {0, 50, 3, 1, 1},
    };
    for (const Eset &e : esetek)
        EXPECT_EQ(sorrendek(e.alak, e.n, e.mag, e.db), e.vart) << e.alak << " " << e.n << " " << e.db;
}

std::vector<Meresipont> meresipontok(const std::vector<int> &meretek) {
    std::vector<Meresipont> p;
    for (int a = 0; a < alakszam; a++)
        for (int r = 0; r < rendezesszam; r++)
            for (int n : meretek) {
                const double nn = n;
                const double muv = a == 1 && r >= 3 ? nn : nn * nn;
                p.push_back(
                    {r, a, n, 1, 8, 16, 0, eredmeny(muv / 1000 + 1, muv / 1000 + 1.5, muv / 1000 + 0.9), muv / 2, muv});
            }
    return p;
}

TEST(Jelentes, TimesCsvCarriesEachPointsSizeShapeSeedAndRepetitions) {
    std::vector<Meresipont> p = {{2, 3, 250, 1, 40, 24, 1, eredmeny(53.125, 54, 52), 31125, 75396},
                                 {0, 0, 2, 1, 32768, 20000, -1, eredmeny(0.0061, 0.0062, -0.001, 0.002, true), 1, 2}};
    EXPECT_EQ(idokcsv(p, Forma::sima),
              "alak,rendezes,n,mag,adatsorok,ismetles,hivas,ido_us,median_us,korlat,processzormag\n"
              "majdnem,buborek,250,1,40,9,24,53.125,54.000,0,1\n"
              "veletlen,egyszerucseres,2,1,32768,9,20000,0.0061000,0.0062000,1,\n");
    EXPECT_EQ(idokcsv(p, Forma::magyar).substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(idokcsv(p, Forma::magyar).find(";53,125;54,000;0;1\r\n"), std::string::npos);
}

TEST(Jelentes, ClassesAreFittedAndAgreeFromThreeSizesOn) {
    const std::vector<Meresipont> p = meresipontok({250, 500, 1000});
    const std::string b = bigocsv(p, Forma::sima);
    EXPECT_EQ(b.substr(0, b.find('\n')), "alak,rendezes,bigo_ido,bigo_muveletek,kulonbseg_ido,kulonbseg_muveletek");
    EXPECT_NE(b.find("\nnovekvo,javitottbuborek,N,N,"), std::string::npos) << b;
    EXPECT_NE(b.find("\nveletlen,egyszerucseres,N^2,N^2,"), std::string::npos) << b;
    const std::string s = osszefoglalo(p, {{250, 0.0012}, {1000, -0.0034}}, "Proba CPU");
    EXPECT_NE(s.find("\nProcesszor: Proba CPU, processzormag: 0\n"), std::string::npos) << s;
    EXPECT_NE(s.find("A k\xC3\xA9t oszt\xC3\xA1ly mind a 24 cell\xC3\xA1"
                     "ban egyezik."),
              std::string::npos)
        << s;
    EXPECT_NE(s.find("+0,0012 \xC2\xB5s n = 250 elemn\xC3\xA9l, \xE2\x88\x92"
                     "0,0034 \xC2\xB5s n = 1000"),
              std::string::npos)
        << s;
}

// A bound only says the time lies below it: a series holding one calls no
// class from the times ("–", no margin), and its cell is left out of the
// agreement. A time that does not grow fits only "1", with no margin to show.
TEST(Jelentes, ABoundInASeriesCallsNoClassFromTheTimes) {
    struct Eset {
        const char *nev;
        int korlatok; // how many points, from the first, are bounds
        bool lapos;   // the first sort's random-data times do not grow
        const char *osztaly, *cella, *egyezes;
    };
    const Eset esetek[] = {
        {"no_bound", 0, false, "N^2", "N\xC2\xB2 / N\xC2\xB2  ", "mind a 24 cell\xC3\xA1"},
        {"one_bound", 1, false, "", "\xE2\x80\x93 / N\xC2\xB2  \xE2\x80\x93", "mind a 23 cell\xC3\xA1"},
        {"all_bounds", 72, false, "", "\xE2\x80\x93 / N\xC2\xB2  \xE2\x80\x93", nullptr},
        {"flat", 0, true, "1", "1 / N\xC2\xB2  \xE2\x80\x93", "1 cell\xC3\xA1"},
    };
    for (const Eset &e : esetek) {
        std::vector<Meresipont> p = meresipontok({250, 500, 1000});
        for (int i = 0; i < e.korlatok; i++)
            p[i].ido = eredmeny(0.05, 0.05, 0, 0.05, true);
        for (int i = 0; e.lapos && i < 3; i++)
            p[i].ido = eredmeny(5, 5.5, 4.9);
        EXPECT_STREQ(illeszt(p, 0, 0).ido.nev, e.osztaly) << e.nev;
        EXPECT_STREQ(illeszt(p, 0, 0).muveletek.nev, "N^2") << e.nev;
        const std::string s = osszefoglalo(p, {}, "");
        EXPECT_NE(s.find(e.cella), std::string::npos) << e.nev << s;
        if (e.egyezes)
            EXPECT_NE(s.find(e.egyezes), std::string::npos) << e.nev << s;
        else
            EXPECT_TRUE(s.find("egyezik") == std::string::npos && s.find("elt\xC3\xA9r") == std::string::npos)
                << e.nev << s;
    }
}

// The summary's last table, on fixed figures: each sort's time over its
// comparisons and over all its operations, each in its own column.
TEST(Jelentes, SummaryGivesNanosecondsPerComparisonAndPerOperationInTheirColumns) {
    struct Eset {
        int rendezes;
        double ido_us, osszehasonlitas, muveletek;
        bool korlat;
        const char *per_osszehasonlitas, *per_muvelet;
    };
    const Eset esetek[] = {
        {0, 10, 1000, 4000, false, "10,00", "2,50"},   {1, 6, 200, 300, false, "30,00", "20,00"},
        {2, 1.5, 100, 1000, false, "15,00", "1,50"},   {3, 0.05, 10, 20, true, "\xE2\x80\x93", "\xE2\x80\x93"},
        {4, 2, 0, 500, false, "\xE2\x80\x93", "4,00"}, {5, 3, 1500, 6000, false, "2,00", "0,50"},
    };
    std::vector<Meresipont> p = meresipontok({250, 500, 1000});
    for (const Eset &e : esetek)
        for (Meresipont &m : p)
            if (m.alak == 0 && m.n == 1000 && m.rendezes == e.rendezes) {
                m.ido = eredmeny(e.ido_us, e.ido_us, e.ido_us, 0.03, e.korlat);
                m.osszehasonlitas = e.osszehasonlitas;
                m.muveletek = e.muveletek;
            }
    const std::string s = osszefoglalo(p, {}, "");
    const std::string fejlec = "ns / \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1s  ns / m\xC5\xB1velet\n";
    const size_t tabla = s.find(fejlec);
    ASSERT_NE(tabla, std::string::npos) << s;
    std::istringstream be(s.substr(tabla + fejlec.size()));
    std::string sor;
    for (const Eset &e : esetek) {
        ASSERT_TRUE(std::getline(be, sor)) << s;
        EXPECT_EQ(sor.rfind(rendezescimek[e.rendezes], 0), 0u) << sor;
        std::istringstream cellak(sor.substr(std::strlen(rendezescimek[e.rendezes])));
        std::string a, b;
        cellak >> a >> b;
        EXPECT_EQ(a, e.per_osszehasonlitas) << sor;
        EXPECT_EQ(b, e.per_muvelet) << sor;
    }
}

// The class CSV on fixed figures whose fits leave different margins for
// the times and the operations: each margin in its own column.
TEST(Jelentes, ClassCsvGivesEachMarginInItsOwnColumn) {
    std::vector<Meresipont> p;
    const double zaj[] = {1.00, 1.03, 0.98, 1.01};
    const int meretek[] = {250, 500, 1000, 2000};
    for (int a = 0; a < alakszam; a++)
        for (int r = 0; r < rendezesszam; r++)
            for (int i = 0; i < 4; i++) {
                const double n = meretek[i];
                const double ido = (r == 5 ? n : n * n / 1000) * zaj[i], muv = n * n / 2 + 40 * n * (1 + r);
                p.push_back({r, a, meretek[i], 1, 8, 16, 0, eredmeny(ido, ido, ido), muv / 3, muv});
            }
    const std::string b = bigocsv(p, Forma::sima);
    const std::pair<const char *, const char *> esetek[] = {
        {"veletlen,egyszerucseres,", "veletlen,egyszerucseres,N^2,N^2,14.92,13.63\n"},
        {"veletlen,beilleszteses,", "veletlen,beilleszteses,N^2,N^2,14.92,2.90\n"},
        {"majdnem,javitottbeilleszteses,", "majdnem,javitottbeilleszteses,N,N^2,2.00,2.44\n"},
    };
    for (const auto &e : esetek) {
        const size_t i = b.find(std::string("\n") + e.first);
        ASSERT_NE(i, std::string::npos) << b;
        EXPECT_EQ(b.substr(i + 1, b.find('\n', i + 1) - i), e.second) << b;
    }
}

TEST(Jelentes, SummaryNamesTheClockUnderTheProcessor) {
    const std::vector<Meresipont> p = meresipontok({250, 500, 1000});
    const std::string s = osszefoglalo(p, {}, "Proba CPU", {"clock()", true, 1.0});
    EXPECT_NE(s.find("\nProcesszor: Proba CPU, processzormag: 0\n\xC3\x93ra: clock() (processzorid\xC5\x91), "
                     "m\xC3\xA9rt l\xC3\xA9p\xC3\xA9se 1,0 \xC2\xB5s\n"),
              std::string::npos)
        << s;
}

TEST(Jelentes, FewerThanThreeSizesGiveNoClassAndNoAgreement) {
    const std::vector<Meresipont> p = meresipontok({250, 500});
    const std::string s = osszefoglalo(p, {}, "");
    EXPECT_NE(s.find("oszt\xC3\xA1ly nincs"), std::string::npos) << s;
    EXPECT_EQ(s.find("egyezik"), std::string::npos) << s;
    const std::string b = bigocsv(p, Forma::sima);
    EXPECT_NE(b.find("\nveletlen,egyszerucseres,,,,\n"), std::string::npos) << b;
}

TEST(Jelentes, CountsCsvInBothForms) {
    const std::vector<Szamlalt> s = {{4, 1, 250, 1, {249, 0}}, {0, 0, 5000, 1, {12497500, 13840497}}};
    EXPECT_EQ(muveletekcsv(s, Forma::sima), "alak,rendezes,n,mag,osszehasonlitas,mozgatas\n"
                                            "novekvo,beilleszteses,250,1,249,0\n"
                                            "veletlen,egyszerucseres,5000,1,12497500,13840497\n");
    EXPECT_EQ(muveletekcsv(s, Forma::magyar),
              "\xEF\xBB\xBF"
              "Alak;Rendez\xC3\xA9s;Elemsz\xC3\xA1m;Mag;\xC3\x96sszehasonl\xC3\xADt\xC3\xA1sok;"
              "Mozgat\xC3\xA1sok\r\nn\xC3\xB6vekv\xC5\x91;Beilleszt\xC3\xA9ses;250;1;249;0\r\n"
              "v\xC3\xA9letlen;Egyszer\xC5\xB1 cser\xC3\xA9s;5000;1;12497500;13840497\r\n");
}

// ----------------------------------------------------------- options ----

const std::vector<Kapcsolo> kapcsolok = {
    {"--elemszam", "N", "az elemsz\xC3\xA1m", ""},
    {"--csv", nullptr, "", ""},
};

struct Parancssor {
    std::vector<const char *> argumentumok;
    const char *vart; // the options read as "name=value;", or the message's telling part
    bool jo;
};

std::string olvasott(const std::vector<Megadott> &m) {
    std::string s;
    for (const Megadott &x : m)
        s += x.nev + "=" + x.ertek + ";";
    return s;
}

TEST(Kapcsolok, OneConventionForEveryTool) {
    const Parancssor esetek[] = {
        {{}, "", true},
        {{"--elemszam", "10", "--csv"}, "--elemszam=10;--csv=;", true},
        {{"--elemszam=10"}, "--elemszam=10;", true},
        {{"-h"}, "--help=;", true},
        {{"--help", "--csv"}, "--help=;--csv=;", true},
        {{"--gyorsan"}, "ismeretlen kapcsol\xC3\xB3: \xE2\x80\x9E--gyorsan\xE2\x80\x9D", false},
        {{"adat.txt"},
         "v\xC3\xA1ratlan argumentum: \xE2\x80\x9E"
         "adat.txt\xE2\x80\x9D",
         false},
        {{""}, "v\xC3\xA1ratlan argumentum: \xE2\x80\x9E\xE2\x80\x9D", false},
        {{"--elemszam"}, "hi\xC3\xA1nyzik az elemsz\xC3\xA1m (--elemszam) \xC3\xA9rt\xC3\xA9ke", false},
        {{"--elemszam="}, "az elemsz\xC3\xA1m (--elemszam) nem lehet \xC3\xBCres", false},
        {{"--elemszam", ""}, "az elemsz\xC3\xA1m (--elemszam) nem lehet \xC3\xBCres", false},
        {{"--csv=igen"}, "a --csv kapcsol\xC3\xB3 nem kap \xC3\xA9rt\xC3\xA9ket", false},
    };
    for (const Parancssor &e : esetek) {
        std::vector<const char *> argv = {"eszkoz"};
        argv.insert(argv.end(), e.argumentumok.begin(), e.argumentumok.end());
        std::vector<Megadott> m;
        std::string hiba;
        bool jo = ertelmez(static_cast<int>(argv.size()), argv.data(), kapcsolok, m, hiba);
        EXPECT_EQ(jo, e.jo) << e.vart;
        if (e.jo)
            EXPECT_EQ(olvasott(m), e.vart);
        else
            EXPECT_NE(hiba.find(e.vart), std::string::npos) << hiba;
    }
}

TEST(Kapcsolok, ValuesAreCheckedAndNamedAsTyped) {
    const Kapcsolo &k = kapcsolok[0];
    std::string hiba;
    long long v = 0;
    EXPECT_TRUE(egesz(k, "5000", 1, 5000, v, hiba));
    EXPECT_EQ(v, 5000);
    for (const char *rossz : {"0", "5001", "-1", "sok", "12x", "5000 ", "+", "99999999999999999999"}) {
        EXPECT_FALSE(egesz(k, rossz, 1, 5000, v, hiba)) << rossz;
        EXPECT_NE(hiba.find(idezve(rossz)), std::string::npos) << hiba;
        EXPECT_NE(hiba.find("(--elemszam)"), std::string::npos) << hiba;
    }
    double d = 0;
    EXPECT_TRUE(pozitiv(k, "0,5", 10, d, hiba));
    EXPECT_DOUBLE_EQ(d, 0.5);
    EXPECT_TRUE(pozitiv(k, "2.5", 10, d, hiba));
    for (const char *rossz : {"0", "-1", "11", "1e3", "x"})
        EXPECT_FALSE(pozitiv(k, rossz, 10, d, hiba)) << rossz;
    int i = 0;
    const char *const nevek[] = {"veletlen", "novekvo"};
    EXPECT_TRUE(valasztas(k, "novekvo", nevek, 2, i, hiba));
    EXPECT_EQ(i, 1);
    EXPECT_FALSE(valasztas(k, "kor", nevek, 2, i, hiba));
    EXPECT_NE(hiba.find("veletlen, novekvo"), std::string::npos) << hiba;
    std::vector<int> lista;
    EXPECT_TRUE(egeszlista(k, "500,250,1000", 1, 5000, lista, hiba));
    EXPECT_EQ(lista, (std::vector<int>{250, 500, 1000}));
    EXPECT_FALSE(egeszlista(k, "250,250", 1, 5000, lista, hiba));
    EXPECT_FALSE(egeszlista(k, "250,", 1, 5000, lista, hiba));
    EXPECT_EQ(hiba.substr(hiba.find(" 2. eleme (")), " 2. eleme (" + std::string(k.nev) + ") üres: „250,”") << hiba;
    EXPECT_FALSE(egeszlista(k, "0,250", 1, 5000, lista, hiba));
}

// What a tool says of itself and its options breaks to fit 80 columns: its
// paragraphs at the left, an option's line under its own column, so that
// the names stand alone.
TEST(Kapcsolok, HelpBreaksLongLinesToEightyColumns) {
    const std::vector<Kapcsolo> k = {
        {"--hossz", "N", "a hossz",
         "egy ketto harom negy ot hat het nyolc kilenc tiz tizenegy tizenketto tizenharom tizennegy tizenot"},
        {"--rovid", nullptr, "", "rovid"},
    };
    EXPECT_EQ(sugo("eszkoz",
                   "Az eszkoz leirasa egy hosszu bekezdes, amely nem fer el egy nyolcvan oszlopos sorban, ezert "
                   "tordelni kell.\nMasodik bekezdes.",
                   k, ""),
              "Haszn\xC3\xA1lat: eszkoz [kapcsol\xC3\xB3k]\n"
              "Az eszkoz leirasa egy hosszu bekezdes, amely nem fer el egy nyolcvan oszlopos\n"
              "sorban, ezert tordelni kell.\n"
              "Masodik bekezdes.\n"
              "\n"
              "  --hossz N  egy ketto harom negy ot hat het nyolc kilenc tiz tizenegy\n" // + 11 is 82
              "             tizenketto tizenharom tizennegy tizenot\n"
              "  --rovid    rovid\n"
              "  --help     ez a s\xC3\xBAg\xC3\xB3 (-h is)\n");
}

TEST(Kapcsolok, HelpListsEveryOptionAndItself) {
    const std::string s = sugo("eszkoz", "Mit tesz.", kapcsolok, "Megjegyz\xC3\xA9s.\n");
    EXPECT_EQ(s.rfind("Haszn\xC3\xA1lat: eszkoz [kapcsol\xC3\xB3k]\nMit tesz.\n", 0), 0u) << s;
    EXPECT_NE(s.find("  --elemszam N"), std::string::npos) << s;
    EXPECT_NE(s.find("  --csv"), std::string::npos) << s;
    EXPECT_NE(s.find("  --help"), std::string::npos) << s;
}

// ------------------------------------------------- lists of options ----
// The lists a tool takes are kinds of the option layer: whole numbers as
// typed (lepesek --adatok), names from a table a domain keeps (the sorts,
// the experiment's variants).

enum { egyszerucseres, minimumkivalsztasos, buborek, javitottbuborek, beilleszteses, javitottbeilleszteses };

struct Ertekek {
    const char *szoveg;
    bool jo;
    std::vector<int> ertekek; // when jo
    const char *hiba;         // a part of the message, when not
};
void PrintTo(const Ertekek &x, std::ostream *os) { *os << '"' << x.szoveg << '"'; }

const Ertekek ertekeklista[] = {
    {"5,3,8,1,9", true, {5, 3, 8, 1, 9}, ""},
    {"-5, +3 ,0", true, {-5, 3, 0}, ""},
    {"7", true, {7}, ""},
    {"2147483647,-2147483648", true, {2147483647, -2147483648}, ""},
    {"2147483648", false, {}, "az adatok 1. eleme (--adatok) -2147483648 és 2147483647 között lehet, nem „2147483648”"},
    {"1,-2147483649", false, {}, "az adatok 2. eleme (--adatok) -2147483648 és 2147483647 között lehet"},
    {"99999999999999999999999", false, {}, "között lehet"},
    {"5,,3", false, {}, "az adatok 2. eleme (--adatok) üres: „5,,3”"},
    {"5,3,", false, {}, "az adatok 3. eleme (--adatok) üres"},
    {" ", false, {}, "az adatok 1. eleme (--adatok) üres"},
    {"5.5", false, {}, "az adatok 1. eleme (--adatok) csak egész szám lehet, nem „5.5”"},
    {"1,x", false, {}, "az adatok 2. eleme (--adatok) csak egész szám lehet, nem „x”"},
    {"1 2", false, {}, "csak egész szám lehet, nem „1 2”"},
    {"-", false, {}, "csak egész szám lehet, nem „-”"},
    {"1e3", false, {}, "csak egész szám lehet"},
};

const Kapcsolo adatok = szamsorkapcsolo("--adatok", "5,3,8,1,9", "az adatok", "", INT_MIN, INT_MAX, 50);

class Ertekolvasas : public testing::TestWithParam<Ertekek> {};

TEST_P(Ertekolvasas, TakesWholeNumbersOrNamesTheWrongItem) {
    Ertek e;
    std::string hiba;
    EXPECT_EQ(olvas(adatok, GetParam().szoveg, e, hiba), GetParam().jo) << hiba;
    if (GetParam().jo)
        EXPECT_EQ(e.lista, GetParam().ertekek);
    else
        EXPECT_NE(hiba.find(GetParam().hiba), std::string::npos) << hiba;
}

INSTANTIATE_TEST_SUITE_P(Kapcsolok, Ertekolvasas, testing::ValuesIn(ertekeklista));

TEST(Kapcsolok, AtMostFiftyValues) {
    std::string otven = "1";
    for (int i = 2; i <= 50; i++)
        otven += "," + std::to_string(i);
    Ertek e;
    std::string hiba;
    EXPECT_TRUE(olvas(adatok, otven, e, hiba)) << hiba;
    EXPECT_EQ(e.lista.size(), 50u);
    EXPECT_FALSE(olvas(adatok, otven + ",51", e, hiba));
    EXPECT_EQ(hiba, "az adatok (--adatok) közt legfeljebb 50 szám lehet, itt 51 van");
}

struct Nevlista {
    const char *szoveg;
    bool jo;
    std::vector<int> rendezesek; // when jo, in the program's order
    const char *hiba;            // a part of the message, when not
};
void PrintTo(const Nevlista &x, std::ostream *os) { *os << '"' << x.szoveg << '"'; }

const Nevlista nevlistak[] = {
    {"buborekos,beilleszteses", true, {buborek, beilleszteses}, ""},
    {"beilleszteses,buborek", true, {buborek, beilleszteses}, ""},
    {"Javított buborékos, egyszerucseres", true, {egyszerucseres, javitottbuborek}, ""},
    {"minimumkivalsztasos", true, {minimumkivalsztasos}, ""},
    {"egyszerucseres,minimumkivalasztasos,buborek,javitottbuborek,beilleszteses,javitottbeilleszteses",
     true,
     {egyszerucseres, minimumkivalsztasos, buborek, javitottbuborek, beilleszteses, javitottbeilleszteses},
     ""},
    {"buborek,gyors", false, {}, "a rendezések 2. eleme (--rendezes) ezek egyike lehet: egyszerucseres, "},
    {"buborek,gyors", false, {}, "; nem „gyors”"},
    {"bubor", false, {}, "a rendezések 1. eleme (--rendezes) ezek egyike lehet"},
    {"buborek,", false, {}, "a rendezések 2. eleme (--rendezes) üres: „buborek,”"},
    {",buborek", false, {}, "a rendezések 1. eleme (--rendezes) üres"},
    {"buborek, ,beilleszteses", false, {}, "a rendezések 2. eleme (--rendezes) üres"},
    {"buborek,buborékos", false, {}, "a rendezések (--rendezes) kétszer adja meg ezt: „buborékos”"},
};

const Kapcsolo rendezesek = nevlistakapcsolo("--rendezes", "NÉV,NÉV", "a rendezések", "", rendezesnevtar, 6);

class Nevlistaolvasas : public testing::TestWithParam<Nevlista> {};

TEST_P(Nevlistaolvasas, TakesSortsByNameOrNamesTheWrongItem) {
    Ertek e;
    std::string hiba;
    EXPECT_EQ(olvas(rendezesek, GetParam().szoveg, e, hiba), GetParam().jo) << hiba;
    if (GetParam().jo)
        EXPECT_EQ(e.lista, GetParam().rendezesek);
    else
        EXPECT_NE(hiba.find(GetParam().hiba), std::string::npos) << hiba;
}

INSTANTIATE_TEST_SUITE_P(Kapcsolok, Nevlistaolvasas, testing::ValuesIn(nevlistak));

// One name of a table: the whole value is the name, commas and all; a
// table with no list to offer refuses by its own line.
TEST(Kapcsolok, OneNameFromATable) {
    const Kapcsolo rendezes = nevlistakapcsolo("--rendezes", "N\xC3\x89V", "a rendez\xC3\xA9s", "", rendezesnevtar, 1);
    Ertek e;
    std::string hiba;
    EXPECT_TRUE(olvas(rendezes, "Jav\xC3\xADtott bubor\xC3\xA9kos", e, hiba)) << hiba;
    EXPECT_EQ(e.lista, std::vector<int>{javitottbuborek});
    EXPECT_FALSE(olvas(rendezes, "buborek,beilleszteses", e, hiba));
    EXPECT_EQ(hiba.rfind("a rendez\xC3\xA9s (--rendezes) ezek egyike lehet: egyszerucseres, ", 0), 0u) << hiba;
    EXPECT_NE(hiba.find("; nem \xE2\x80\x9E" "buborek,beilleszteses\xE2\x80\x9D"), std::string::npos) << hiba;
    static const Nevtar ketto = {[](const std::string &n) { return n == "egy" ? 0 : n == "ketto" ? 1 : -1; }, nullptr,
                                 "ismeretlen v\xC3\xA1ltozat: %s (a --valtozatok ki\xC3\xADrja a neveket)"};
    const Kapcsolo egyszer = nevlistakapcsolo("--egyszer", "V", "a v\xC3\xA1ltozat", "", ketto, 1);
    EXPECT_TRUE(olvas(egyszer, "ketto", e, hiba)) << hiba;
    EXPECT_EQ(e.lista, std::vector<int>{1});
    EXPECT_FALSE(olvas(egyszer, "harom", e, hiba));
    EXPECT_EQ(hiba, "ismeretlen v\xC3\xA1ltozat: \xE2\x80\x9Eharom\xE2\x80\x9D (a --valtozatok ki\xC3\xADrja a neveket)");
}

// ------------------------------------------------ options to fields ----

// A settings struct with a field of every kind, as a tool declares it.
struct Probabeallitas {
    bool jelzo = false;
    int egesz = -1, valasztas = -1, nincsalap = -1;
    unsigned mag = 0;
    double mintaido = 0;
    std::vector<int> meretek, adatok, rendezesek;
    std::string fajl;
    Megadott regifajl;
};
using P = Probabeallitas;

std::vector<Kapcsolo> probakapcsolok() {
    Kapcsolo regi = szovegkapcsolo(&P::regifajl, "--idok", "F", "az id\xC5\x91k f\xC3\xA1jlja", "");
    regi.regi = "--csv";
    return {
        jelzo(&P::jelzo, "--jelzo", ""),
        egeszkapcsolo(&P::egesz, "--egesz", "N", "az eg\xC3\xA9sz", "", 1, 10, "3"),
        egeszkapcsolo(&P::nincsalap, "--nincsalap", "N", "a semmi", "", 1, 10, nullptr),
        alakkapcsolo(&P::valasztas, ""),
        magkapcsolo(&P::mag, ""),
        mintaidokapcsolo(&P::mintaido),
        egeszlistakapcsolo(&P::meretek, "--meretek", "N", "a m\xC3\xA9retek", "", 1, 100, "10,5"),
        szamsorkapcsolo(&P::adatok, "--adatok", "N", "az adatok", "", -9, 9, 3),
        nevlistakapcsolo(&P::rendezesek, "--rendezes", "N", "a rendez\xC3\xA9sek", "", rendezesnevtar, 6),
        szovegkapcsolo(&P::fajl, "--fajl", "F", "a f\xC3\xA1jl", ""),
        regi,
    };
}

P probaolvasas(std::vector<const char *> argumentumok, std::string &hiba) {
    argumentumok.insert(argumentumok.begin(), "eszkoz");
    const std::vector<Kapcsolo> k = probakapcsolok();
    Beallitas b;
    P p;
    p.egesz = -2; // a refused line leaves this, to tell apart
    if (ertelmez(static_cast<int>(argumentumok.size()), argumentumok.data(), k, b, hiba))
        p = kitoltve<P>(k, b);
    return p;
}

// A table whose declaration names another struct's field (copied from
// another tool) stops at its first fill, instead of writing past the end
// of the struct the work reads.
struct Kisebb {
    int egyetlen = 0;
};
TEST(KapcsolokDeathTest, ATableBoundToAnotherStructStops) {
    const std::vector<Kapcsolo> k = {egeszkapcsolo(&P::egesz, "--egesz", "N", "az eg\xC3\xA9sz", "", 1, 10, "3")};
    const char *argumentumok[] = {"eszkoz"};
    Beallitas b;
    std::string hiba;
    ASSERT_TRUE(ertelmez(1, argumentumok, k, b, hiba)) << hiba;
    EXPECT_DEATH(kitoltve<Kisebb>(k, b), "--egesz: declared for another tool's settings");
    EXPECT_EQ(kitoltve<P>(k, b).egesz, 3);
}

// Each declaration writes the field it names: the defaults where nothing
// is given (zero where none is declared), the values given where they are.
TEST(Kapcsolok, EveryValueLandsInItsOwnField) {
    std::string hiba;
    P alap = probaolvasas({}, hiba);
    EXPECT_FALSE(alap.jelzo);
    EXPECT_EQ(alap.egesz, 3);
    EXPECT_EQ(alap.nincsalap, 0);
    EXPECT_EQ(alap.valasztas, 0);
    EXPECT_EQ(alap.mag, 1u);
    EXPECT_EQ(alap.mintaido, 6);
    EXPECT_EQ(alap.meretek, (std::vector<int>{5, 10}));
    EXPECT_TRUE(alap.adatok.empty());
    EXPECT_TRUE(alap.rendezesek.empty());
    EXPECT_EQ(alap.fajl, "");
    EXPECT_EQ(alap.regifajl.ertek, "");

    P p = probaolvasas({"--jelzo", "--egesz=7", "--nincsalap", "2", "--alak", "majdnem", "--mag", "4294967295",
                        "--mintaido", "0,5", "--meretek", "3", "--adatok", "-9, 9,-9", "--rendezes",
                        "beilleszteses,buborek", "--fajl", "a.csv", "--idok", "b.csv"},
                       hiba);
    EXPECT_EQ(hiba, "");
    EXPECT_TRUE(p.jelzo);
    EXPECT_EQ(p.egesz, 7);
    EXPECT_EQ(p.nincsalap, 2);
    EXPECT_EQ(p.valasztas, 3);
    EXPECT_EQ(p.mag, 4294967295u);
    EXPECT_EQ(p.mintaido, 0.5);
    EXPECT_EQ(p.meretek, std::vector<int>{3});
    EXPECT_EQ(p.adatok, (std::vector<int>{-9, 9, -9}));
    EXPECT_EQ(p.rendezesek, (std::vector<int>{buborek, beilleszteses}));
    EXPECT_EQ(p.fajl, "a.csv");
    EXPECT_EQ(p.regifajl.nev, "--idok");
    EXPECT_EQ(p.regifajl.ertek, "b.csv");
}

// An option's old name sets the same field, and every message names the
// option as it was typed; given by both names it is given twice.
TEST(Kapcsolok, AnOldNameIsTheSameOptionNamedAsTyped) {
    std::string hiba;
    P p = probaolvasas({"--csv", "regi.csv"}, hiba);
    EXPECT_EQ(hiba, "");
    EXPECT_EQ(p.regifajl.nev, "--csv");
    EXPECT_EQ(p.regifajl.ertek, "regi.csv");
    const std::pair<std::vector<const char *>, const char *> rosszak[] = {
        {{"--csv"}, "hi\xC3\xA1nyzik az id\xC5\x91k f\xC3\xA1jlja (--csv) \xC3\xA9rt\xC3\xA9ke"},
        {{"--csv="}, "az id\xC5\x91k f\xC3\xA1jlja (--csv) nem lehet \xC3\xBCres: \xE2\x80\x9E\xE2\x80\x9D"},
        {{"--idok", "a", "--csv", "b"}, "az --idok \xC3\xA9s a --csv k\xC3\xB6z\xC3\xBCl csak az egyik adhat\xC3\xB3 meg"},
        {{"--csv", "a", "--csv", "b"}, "a --csv csak egyszer adhat\xC3\xB3 meg"},
    };
    for (const auto &r : rosszak) {
        p = probaolvasas(r.first, hiba);
        EXPECT_EQ(p.egesz, -2) << r.second;
        EXPECT_EQ(hiba, r.second);
    }
}

// A switch that does nothing without one of the options it needs is
// refused, naming it and them as typed, wherever it stands on the line.
TEST(Kapcsolok, AnOptionThatNeedsAnotherIsRefusedAlone) {
    std::vector<Kapcsolo> k = probakapcsolok();
    k[0].kell = "--fajl,--idok";
    const std::pair<std::vector<const char *>, const char *> esetek[] = {
        {{"--jelzo"}, "a --jelzo csak a --fajl vagy az --idok mellett adhat\xC3\xB3 meg"},
        {{"--egesz", "2", "--jelzo", "--mag", "3"}, "a --jelzo csak a --fajl vagy az --idok mellett adhat\xC3\xB3 meg"},
        {{"--jelzo", "--idok", "x"}, ""},
        {{"--csv", "x", "--jelzo"}, ""},
        {{"--fajl", "x", "--jelzo"}, ""},
        {{}, ""},
    };
    for (const auto &e : esetek) {
        std::vector<const char *> argv = e.first;
        argv.insert(argv.begin(), "eszkoz");
        Beallitas b;
        std::string hiba;
        EXPECT_EQ(ertelmez(static_cast<int>(argv.size()), argv.data(), k, b, hiba), *e.second == '\0') << hiba;
        EXPECT_EQ(hiba, e.second);
    }
}

// ------------------------------------------------ every tool's table ----

// Whether each name of a comma-separated list is an option of the table.
bool mindvan(const char *lista, const std::vector<Kapcsolo> &k, std::string &hianyzo) {
    std::istringstream be(lista ? lista : "");
    for (std::string nev; std::getline(be, nev, ',');)
        if (std::none_of(k.begin(), k.end(), [&](const Kapcsolo &x) { return nev == x.nev; })) {
            hianyzo = nev;
            return false;
        }
    return true;
}

// Every tool's table, as the list of tools gives it: each option writes a
// field, no name is taken twice, the names its rules give are its own
// options, and its defaults read as declared.
TEST(Kapcsolok, EveryToolsTableIsWhole) {
    ASSERT_FALSE(eszkozok::mind().empty());
    for (const Eszkoz *e : eszkozok::mind()) {
        const std::vector<Kapcsolo> k = e->kapcsolok();
        std::vector<std::string> nevek = {"--help"};
        for (const Kapcsolo &x : k) {
            EXPECT_TRUE(x.beir) << e->program << " " << x.nev;
            for (const char *n : {x.nev, x.regi})
                if (n) {
                    EXPECT_EQ(std::count(nevek.begin(), nevek.end(), n), 0) << e->program << " " << n;
                    nevek.push_back(n);
                }
            std::string hianyzo;
            EXPECT_TRUE(mindvan(x.kizar, k, hianyzo)) << e->program << " " << x.nev << ": " << hianyzo;
            EXPECT_TRUE(mindvan(x.kell, k, hianyzo)) << e->program << " " << x.nev << ": " << hianyzo;
        }
        const char *argv[] = {e->program};
        Beallitas b;
        std::string hiba;
        EXPECT_TRUE(ertelmez(1, argv, k, b, hiba)) << e->program << ": " << hiba;
    }
}

// ---------------------------------------------------- the tool's end ----

// A tool waits for Enter at its end only where its window would vanish with
// it: alone on a console made for it (a double-click on Windows), with a
// person able to see the prompt and press Enter there.
TEST(Befejezes, WaitsForEnterOnlyAloneOnItsOwnConsole) {
    struct Eset {
        int folyamatok;
        bool bemenet, hibakimenet, var;
        const char *mikor;
    };
    const Eset esetek[] = {
        {1, true, true, true, "double-click: the console is its own"},
        {2, true, true, false, "from cmd, which shares the console and stays"},
        {3, true, true, false, "from a batch file under cmd"},
        {0, true, true, false, "no console count: Linux, or no console at all"},
        {1, false, true, false, "standard input redirected: nobody can press Enter"},
        {1, true, false, false, "standard error redirected: nobody sees the prompt"},
    };
    for (const Eset &e : esetek)
        EXPECT_EQ(vegenvar(e.folyamatok, e.bemenet, e.hibakimenet), e.var) << e.mikor;
}

} // namespace
