// Facts about what the experiment's tool prints (bench/beszamolo.h), from
// fixed results: the mispredictions a replay's time amounts to, the ratio to
// bubble sort's loop, and where each figure lands in the table and the CSV.
#include "beszamolo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// One row of the table: three times in the order the function takes them, the outcome count, and
// the estimate to expect. The expected values follow (ido - nullak) / (penz - nullak) *
// osszehasonlitas / 2, so 200, 100, 600 and 2000 give 100 / 500 * 1000 = 200.
struct Becsles {
    const char *nev;
    double ido, nullak, penz;
    long long osszehasonlitas;
    // May be negative: a replay faster than the zeros is not clamped to 0.
    double vart;
};
void PrintTo(const Becsles &b, std::ostream *os) { *os << b.nev; }

// Coin flips of 1000 outcomes mispredict 500; here they cost 500 microseconds above
// the zeros, so one misprediction costs 1 microsecond.
const Becsles becslesek[] = {
    {"as_slow_as_the_coin_flips", 600, 100, 600, 1000, 500},
    {"as_fast_as_the_zeros", 100, 100, 600, 1000, 0},
    {"a_fifth_of_the_way", 200, 100, 600, 1000, 100},
    {"faster_than_the_zeros", 90, 100, 600, 1000, -10},
    {"twice_the_outcomes_half_the_price", 200, 100, 600, 2000, 200},
};

class Tevesztesek : public testing::TestWithParam<Becsles> {};

TEST_P(Tevesztesek, AreTheTimeAboveTheZerosAtTheCoinFlipsPrice) {
    const Becsles &b = GetParam();
    EXPECT_DOUBLE_EQ(tevesztesek(b.ido, b.nullak, b.penz, b.osszehasonlitas), b.vart);
}

// GoogleTest builds the test names from nev, so each must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, Tevesztesek, testing::ValuesIn(becslesek),
                         [](const auto &info) { return std::string(info.param.nev); });

TEST(Becsles, NoPriceNoEstimate) {
    // The price is the coin flips' time less the zeros': 0 here and -10 on the next line. Neither
    // can be divided by meaningfully, so the answer is NaN, which needs isnan because NaN equals
    // nothing.
    EXPECT_TRUE(std::isnan(tevesztesek(200, 100, 100, 1000)));
    EXPECT_TRUE(std::isnan(tevesztesek(200, 100, 90, 1000)));
    EXPECT_TRUE(std::isnan(tevesztesek(200, 100, 600, 0)));
}

// Two sizes; at n = 10 the replays and bubble sort's loop are there, at
// n = 20 only simple exchange's loop.
Kiserlet kiserlet() {
    Kiserlet k;
    k.mag = 3;
    k.processzor = "Proci 9";
    k.processzormag = 1;
    auto sor = [&](const char *nev, int n, double median) {
        // Smallest and largest are derived from the median, so 30 brings 27 and 45; the three
        // differ, and a swapped column shows.
        k.sorok.push_back({valtozat(nev), n, 8, 9, median, median * 0.9, median * 1.5});
    };
    sor("egyszerucseres_a", 10, 30);
    sor("buborek_a", 10, 10);
    sor("lejatszas_buborek", 10, 12.5);
    sor("lejatszas_nullak", 10, 5);
    sor("lejatszas_penzfeldobas", 10, 50);
    sor("egyszerucseres_a", 20, 120);
    // The 45 outcomes are the 10 * 9 / 2 pairs of ten elements, and the estimates at n = 10 are
    // worked out from them.
    k.dontesek.push_back({"Bubor\xC3\xA9kos", 10, 45, 20, 12, 3, 17});
    return k;
}

TEST(Buborekhoz, IsTheMedianOverBubbleSortsLoopAtTheSameSize) {
    const Kiserlet k = kiserlet();
    EXPECT_DOUBLE_EQ(buborekhoz(k, k.sorok[0]), 3.0);
    EXPECT_DOUBLE_EQ(buborekhoz(k, k.sorok[1]), 1.0);
    // Row 5 is the n = 20 one, which has no buborek_a to divide by.
    EXPECT_TRUE(std::isnan(buborekhoz(k, k.sorok[5])));
}

// 45 outcomes, coin flips 45 microseconds above the zeros: 2 microseconds a misprediction, and
// bubble sort's replay 7.5 above the zeros.
TEST(Kiserletcsv, OneRowPerVariantAndSizeWithRatioAndEstimate) {
    // Times carry five significant digits. The replay's 7.5 / 2 = 3.75 prints as 4 and the coin
    // flips' 22.5 as 23. A figure that does not apply leaves its field empty but keeps its comma.
    EXPECT_EQ(
        kiserletcsv(kiserlet(), Forma::sima),
        "valtozat,n,alak,mag,adatsorok,mintak,median_us,legkisebb_us,legnagyobb_us,arany,tevesztes,processzormag\n"
        "egyszerucseres_a,10,veletlen,3,8,9,30.000,27.000,45.000,3.000,,1\n"
        "buborek_a,10,veletlen,3,8,9,10.000,9.0000,15.000,1.000,,1\n"
        "lejatszas_buborek,10,veletlen,3,8,9,12.500,11.250,18.750,1.250,4,1\n"
        "lejatszas_nullak,10,veletlen,3,8,9,5.0000,4.5000,7.5000,0.500,0,1\n"
        "lejatszas_penzfeldobas,10,veletlen,3,8,9,50.000,45.000,75.000,5.000,23,1\n"
        "egyszerucseres_a,20,veletlen,3,8,9,120.00,108.00,180.00,,,1\n");
}

// A line of the table holding exactly these cells, in this order.
bool sor(const std::string &tablazat, const std::vector<std::string> &cellak) {
    size_t eleje = 0;
    while (eleje < tablazat.size()) {
        size_t vege = tablazat.find('\n', eleje);
        std::string s = tablazat.substr(eleje, vege - eleje), szavak;
        std::string x;
        for (const std::string &c : cellak)
            x += (x.empty() ? "" : " ") + c;
        // Drops leading spaces and shrinks each run to one, so column widths don't matter. A space
        // after the last cell would remain and prevent a match.
        for (size_t i = 0; i < s.size(); i++)
            if (s[i] != ' ' || (!szavak.empty() && szavak.back() != ' '))
                szavak += s[i];
        if (szavak == x)
            return true;
        // Without this, npos + 1 would wrap to 0 and the search would start over forever.
        if (vege == std::string::npos)
            break;
        eleje = vege + 1;
    }
    return false;
}

TEST(Kiserlettablazat, ShowsEachSizeWithItsRowsAndTheOutcomes) {
    const std::string t = kiserlettablazat(kiserlet());
    EXPECT_EQ(t.substr(0, t.find('\n')), "Processzor: Proci 9, processzormag: 1");
    EXPECT_NE(t.find("processzormagon."), std::string::npos);
    EXPECT_TRUE(sor(t, {"lejatszas_nullak:", "csupa", "\xE2\x80\x9Enem", "cser\xC3\xA9l\xE2\x80\x9D:", "semmi",
                        "t\xC3\xA9vesztend\xC5\x91"}))
        << t;
    // Eight data sets from seed 3 use seeds 3 to 10.
    EXPECT_LT(t.find("\nn = 10, magok: 3 \xE2\x80\xA6 10\n"), t.find("\nn = 20, magok: 3 \xE2\x80\xA6 10\n")) << t;
    // The table shows three significant digits with a decimal comma. The range is split into two
    // literals because a hex escape takes in every hex digit after it, here the 4 and 5 of 45.
    EXPECT_TRUE(sor(t, {"egyszerucseres_a", "9", "30,0",
                        "27,0\xE2\x80\x93"
                        "45,0",
                        "3,00\xC3\x97", "\xE2\x80\x93"}))
        << t;
    // 11.25 and 18.75 are exact halves at this precision and go to the even digit: 11,2 and 18,8.
    EXPECT_TRUE(sor(t, {"lejatszas_buborek", "9", "12,5",
                        "11,2\xE2\x80\x93"
                        "18,8",
                        "1,25\xC3\x97", "4"}))
        << t;
    // Without bubble sort's loop at n = 20 the ratio is a dash too, like the estimate.
    EXPECT_TRUE(sor(t, {"egyszerucseres_a", "9", "120",
                        "108\xE2\x80\x93"
                        "180",
                        "\xE2\x80\x93", "\xE2\x80\x93"}))
        << t;
    EXPECT_TRUE(sor(t, {"Bubor\xC3\xA9kos", "10", "45", "20", "12", "3", "17"})) << t;
    EXPECT_NE(t.find("a mag 3 adat\xC3\xA1n"), std::string::npos);
}

TEST(Kiserlettablazat, SaysNothingOfAProcessorOrCoreNotKnown) {
    Kiserlet k = kiserlet();
    k.processzor.clear();
    k.processzormag = -1;
    const std::string t = kiserlettablazat(k);
    EXPECT_EQ(t.find("Processzor"), std::string::npos);
    // Also rules out the sentence ending in "processzormagon.", which contains this word.
    EXPECT_EQ(t.find("processzormag"), std::string::npos);
    // The unknown core leaves the last field empty, not -1, so the row still ends in its comma and
    // the column count holds.
    EXPECT_NE(kiserletcsv(k, Forma::sima).find("\negyszerucseres_a,10,veletlen,3,8,9,30.000,27.000,45.000,3.000,,\n"),
              std::string::npos);
}

} // namespace
