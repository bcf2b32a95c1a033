// The stopwatch method, the one every tool times the sorts by: the
// program's own routines, each timing itself with its own stopwatch, called
// over and over on fresh data, in samples of a least length, in rounds over
// all points measured. What the samples come to is statisztika.h's.
#pragma once

#include "statisztika.h"

#include <cmath>
#include <vector>

// The clock the routines' stopwatch reads, as the tools name it beside
// their times.
struct Ora {
    const char *nev = nullptr; // "clock()"; nullptr: not known, nothing said
    bool processzorido = true; // it counts the process's processor time; false: the time passed
    double lepes_us = 0;       // its least step, measured
};

// The clock, its step measured now.
Ora ora();

struct Modszer {
    int ismetles = 9;       // samples of each point; a point whose samples spread gets as many more
    double mintaido_ms = 6; // the least sorting time in one sample, in milliseconds of the clock
    // Told after every sample, when set: samples taken, samples in all, and
    // the seconds still to go; for a front end that shows progress itself,
    // where no terminal shows it (the browser edition's page).
    void (*haladas)(long kesz, long osszes, double mp) = nullptr;
    // Wall seconds the whole measurement may take, shared among its points
    // (pontkeretek in statisztika.h); 0: no limit.
    double keret_mp = 0;
};

// A comparison's budget: 15 s up to the default 9 samples, so that it ends
// within 20 s at any size, wherever it runs (counting and starting up
// included); more samples asked for, proportionally more time.
inline double osszevetesikeret(int ismetles) { return 15.0 * (ismetles > 9 ? ismetles : 9) / 9; }

// One sort, one shape, one size, and what its measurement has found so far.
struct Pont {
    int rendezes = 0;          // index into the tables of rutinok.h, or ures
    void (*rutin)() = nullptr; // if set, timed instead: a routine framed as the program's are, oraindul,
                               // work on r[1..elemszam], oraall (the experiment's variants, valtozatok.h)
    int alak = 0;
    int n = 0;
    unsigned mag = 1;            // the data sets are those of seeds mag, mag + 1, ...
    int adatsorok = 0;           // ... this many of them; 0: adatsorok(n)
    long hivas = 0;              // calls of the routine in one sample, set by the calibration
    unsigned long kovetkezo = 0; // the data set the next call sorts, counted from mag
    std::vector<Minta> mintak;   // the samples taken
    double falido = 0;           // wall seconds the last sample took, for the time left
    double eltelt_mp = 0;        // wall seconds all its samples, calibration's included, took
    double keret_mp = INFINITY;  // wall seconds it may take in all (Modszer::keret_mp)
    bool elfogyott = false;      // its budget ran out before it had its samples: only a bound
};

// What the samples of a point come to (osszegez in statisztika.h).
inline Eredmeny osszegez(const Pont &p) { return osszegez(p.mintak, !p.elfogyott); }

// For Pont::rendezes: a routine whose span holds nothing, measured as the
// sorts are. The figure the method gives it is the method's own error.
const int ures = -1;

// How many different data sets a point's calls sort in turn, each as often.
// A processor's branch predictor learns a few short inputs by heart, so the
// fewer comparisons one sort makes, the more sets it takes: at least 2^20
// pairs of elements in all, never fewer than 8, at most 32768, a multiple of 8.
int adatsorok(int n);

// Measures every point: calibrates it, takes m.ismetles samples of each in
// rounds over the points in a new random order each time, then as many
// again of the points whose samples spread. All on one processor core: the
// first the tool may run on, for good (egymagon in rendszer.h); gives its
// number, or -1 where the system cannot keep a thread on one. Progress and
// the time left go to standard error when that is a terminal, and to m.haladas. The screens
// and waits of the routines are silenced meanwhile.
int merd(std::vector<Pont> &pontok, const Modszer &m);

// The empty-span check: each of `uresek` (rendezes == ures) gets as many
// calls per sample as the shortest sort of its size among `pontok`, and
// m.ismetles samples.
void uresmeres(std::vector<Pont> &uresek, const std::vector<Pont> &pontok, const Modszer &m);
