// What the experiment's tool (kiserlet) prints, made from its results as
// pure functions: per size, the variants' times side by side; the outcomes
// the replays branch on; and the mispredictions the replays' times amount
// to. The tests read all of it from here with fixed results.
#pragma once

#include "formazas.h"
#include "valtozatok.h"

#include <string>
#include <vector>

// One variant at one size: what its samples came to, in microseconds per call.
struct Kiserletsor {
    const Valtozat *valtozat;
    int n;
    int adatsorok; // the calls sorted the data of seeds mag .. mag + adatsorok - 1 in turn
    int mintak;
    double median_us, legkisebb_us, legnagyobb_us;
};

// One sort's outcomes on the data of the first seed, as valtozatok.h reads them.
struct Dontessor {
    const char *rendezes; // its name as people read it: "Egyszerű cserés"
    int n;
    long long osszehasonlitas, csere, valtas;
    long long elteres;        // outcomes unlike the previous pass's (elteresek)
    long long kevert_elteres; // the same with the passes shuffled
};

struct Kiserlet {
    unsigned mag = 1;                // the first seed of the data sets
    std::string processzor;          // the processor's name; empty: not known
    int processzormag = -1;          // the core every time was taken on; -1: not known
    std::vector<Kiserletsor> sorok;  // by size, in the order of valtozatok
    std::vector<Dontessor> dontesek; // by size: simple exchange, bubble sort
};

// The mispredictions a replay taking `ido_us` amounts to: its time above the
// replay of zeros, where nothing is mispredicted, at the price of one
// misprediction in the replay of coin flips, where half of the
// `osszehasonlitas` outcomes are. Negative when the replay ran faster than
// the zeros; NaN when the coin flips took no longer than the zeros.
double tevesztesek(double ido_us, double nullak_us, double penz_us, long long osszehasonlitas);

// The median of a variant against that of the program's bubble sort loop
// (buborek_a) at the same size; NaN where that is missing.
double buborekhoz(const Kiserlet &k, const Kiserletsor &s);

// The tables people read: the processor and core that took the times; what
// each variant changes; per size, every
// variant's median, least and greatest sample, ratio to bubble sort's loop
// and, for the replays, the mispredictions estimated; then the outcomes.
std::string kiserlettablazat(const Kiserlet &k);

// One row per variant and size: valtozat, n, alak, mag, adatsorok, mintak,
// median_us, legkisebb_us, legnagyobb_us, arany, tevesztes (empty where not
// a replay), processzormag (empty where not known).
std::string kiserletcsv(const Kiserlet &k, Forma f);
