// What the samples of a measurement come to, as pure functions: what the
// calls of one sample come to; a point's figure, median and resolution, whether two points are told apart, the
// ranking with ties, and the complexity class a series of sizes fits. No
// clock here: the samples come from ido.h, and tests give fixed ones.
#pragma once

#include <cstddef>
#include <vector>

// One sample: the sort's net time per call, in microseconds, and the
// standard error of that mean from the scatter of its calls.
struct Minta {
    double us;
    double hiba_us;
};

// The q-quantile of v (not empty), interpolated linearly between ranks.
double kvantilis(std::vector<double> v, double q);
double median(const std::vector<double> &v);

// ---------------------------------------------------- one sample's calls ----
//
// A sample's calls each give two spans in ticks of the routines' clock: the
// sort's and an empty one's taken just before it. Call k sorts the data sets
// of group k mod csoportok, so a group's calls are alike and another group's
// may differ. An interrupt that falls into a span adds tens of ticks to it.

// The value of rank floor(q * size) among v (not empty) in ascending order:
// a percentile that is one of the values, as for spans read in whole ticks.
double rangertek(std::vector<double> v, double q);

// How long a span may be and still count: 5 % above the middle one
// (rangertek 0.5) and five steps of the clock more. A clock may step by more
// than one tick (a browser's clock() counts microseconds but steps by 100 or
// 1000 of them); with a margin of ticks every span that read one step more
// than the usual would be left out, and short sorts would come out too fast.
double kiugrashatar(const std::vector<double> &spanok, double lepes);

// Which calls count: those whose sort span lies within the outlier limit of
// its own group's sort spans and whose empty span within that of all empty
// spans. A call left out goes with its pair.
std::vector<bool> szurt(const std::vector<double> &idok, const std::vector<double> &uresek, int csoportok,
                        double lepes);

// The net time per call over the calls that count (sort span less empty
// span), and its standard error from the scatter of the calls within their
// groups; never less than two spans each rounded to the clock's step give,
// however alike the calls. In ticks; NaN times when no call counts.
Minta hivasatlag(const std::vector<double> &idok, const std::vector<double> &uresek, const std::vector<bool> &szamit,
                 int csoportok, double lepes);

// What the samples of one point come to.
struct Eredmeny {
    double ido_us = 0;       // the figure: the tenth percentile of the samples; for a bound, the bound
    double median_us = 0;    // the median of the samples; for a bound, a bound as well
    double legjobb_us = 0;   // the fastest sample
    double felbontas_us = 0; // three standard errors: the least time this point tells from none
    bool korlat = false;     // below resolution: ido_us and median_us are only upper bounds
    int mintak = 0;          // how many samples
};

// The figure is the tenth percentile: a busy neighbour only ever slows a
// sample, so the fastest samples show the sort alone. A figure less than
// three standard errors above zero (zero or below included) is not told from
// no time at all: the point is below resolution, and its figure becomes the
// bound it lies under.
Eredmeny osszegez(const std::vector<Minta> &mintak);

// Whether a point's samples spread enough to deserve as many more: the
// median more than 10 % above the figure. A bound never does.
bool szorodik(const std::vector<Minta> &mintak);

// Whether the measurement tells a from b, a the one with the smaller figure:
// both measured, a's median below b's fastest sample, by more than the two
// resolutions together. Otherwise they are tied.
bool szetvalik(const Eredmeny &a, const Eredmeny &b);

// A point's place in the ranking. Measured points come first, by their
// figure; each shares the place of the tie above it when it is not told
// apart from that tie's first (fastest) sort, so a tie spans places
// elso..utolso. Bounds come last, in the
// order given, with no place (0).
struct Helyezes {
    size_t index; // into the results ranked
    int elso, utolso;
};
std::vector<Helyezes> rangsor(const std::vector<Eredmeny> &eredmenyek);

// How many times the fastest figure a figure is.
double arany(double ido_us, double leggyorsabb_us);

// ------------------------------------------------- complexity classes ----

// The class a series y(n) fits: each candidate of 1, lgN, N, NlgN, N^2, N^3
// fitted as a + b·g(n), b > 0, by least squares on relative errors; the
// one leaving the smallest relative residual wins if the next best leaves at
// least `biztos` times as much.
struct Osztaly {
    const char *nev;  // "N^2" ...; "?" where the fits are too close to call; "" with fewer than three sizes
    double maradek;   // the winner's relative residual
    double kulonbseg; // the next best candidate's residual over the winner's; infinite for an exact fit
};
const double biztos = 1.5;
Osztaly osztaly(const std::vector<double> &n, const std::vector<double> &y);
