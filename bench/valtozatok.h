// The experiment on simple exchange and bubble sort: why simple exchange runs
// several times longer on random data, with as many comparisons as bubble
// sort, fewer moves and fewer instructions. Its pieces are variants of the
// two sorts' loops, each changing one thing against the program's own loop,
// and replays: the very outcomes of a sort's comparisons, on the same data,
// branched on in a loop that does nothing else.
//
// Variant (a) of each sort is the program's own routine, and so are those
// timed on other input shapes. Every other variant frames its work with the
// program's stopwatch, as the program's routines do, and works on the
// program's r[1..elemszam], so the measuring core times it exactly as it
// times them; none of them is part of the program.
//
// Layout: the variants' table; the replays' outcomes and what is read from
// them, as pure functions.
#pragma once

#include <array>
#include <string>
#include <vector>

// ------------------------------------------------------- the variants ----

struct Valtozat {
    const char *nev; // in files and options: egyszerucseres_a ...
    const char *mit; // what it changes against the program, in Hungarian (UTF-8)
    void (*rutin)(); // oraindul, the work on r[1..elemszam], oraall (and a program's routine its screen)
    int alak;        // the input shape it is timed on, an index into alaknevek
    bool rendez;     // it sorts r (a program's routine then restores it from s); a replay leaves r alone
};

// A fixed array, not a vector: built before main, a vector's allocation
// could fail where no tool can report it, under a tight memory limit.
const int valtozatszam = 18;
extern const std::array<Valtozat, valtozatszam> valtozatok;

// The variant of that name, or nullptr.
const Valtozat *valtozat(const std::string &nev);

// ------------------------------------------------------- the replays ----
//
// A replay branches on recorded outcomes: 1 where the sort exchanged, 0
// where it did not, one after the other as the sort compared, pass by
// pass. A pass is one run of the sort's inner loop.

struct Menet {
    long long eleje; // index of its first outcome
    int hossz;       // its comparisons
};

struct Kimenetek {
    std::vector<unsigned char> kimenet; // 1: exchanged, 0: not, in the order compared
    std::vector<Menet> menetek;         // the passes, in the order a replay runs them
};

// The outcomes of the program's sort number `rendezes` (rutinok.h) on the
// given values, from its own routine built to count (szamlalas.h). A new
// pass begins where the right operand's position does not grow: both sorts'
// inner loops move it one place on, and start it again lower.
Kimenetek felvesz(int rendezes, const std::vector<int> &adatok);

// The passes of a sequence of comparisons, from the right operand's
// position in each (as felvesz splits them).
std::vector<Menet> menetekre(const std::vector<int> &jobbhelyek);

// Comparisons whose outcome differs from that of the previous pass at the
// same distance from the pass's end (the previous pass is one longer, and
// its first comparison is left over). Zero would mean every pass repeats
// the one before it.
long long elteresek(const Kimenetek &k);

// Neighbouring outcomes that differ: where a predictor that guesses "as last
// time" is wrong.
long long valtasok(const Kimenetek &k);

// The passes of n elements as both sorts make them (n - 1, n - 2, ... 1
// comparisons), with outcomes all 0, or drawn as fair coin flips from `mag`.
Kimenetek nullak(int n);
Kimenetek penzfeldobas(int n, unsigned mag);

// The same outcomes with the passes in an order shuffled by `mag`: each
// pass as it was, only no longer after the one before it.
Kimenetek kevert(Kimenetek k, unsigned mag);

// The same passes in their order, each pass's outcomes shuffled by `mag`
// within it: every pass keeps how many exchanges it makes, not where.
Kimenetek menetben_kevert(Kimenetek k, unsigned mag);
