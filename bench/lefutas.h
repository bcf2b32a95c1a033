// A sort at work, recorded: every comparison and move the program's routine
// makes on a handful of values, the pass each one belongs to, and the array
// after each pass. The operations come from the counting core (szamlalas.h),
// which runs the program's own routines; everything after that is pure. The
// texts people read of a run (the pass table, the step list, the CSV) are
// in menetek.h; the one sentence that says what a sort's pass is stays
// here, beside the rule that finds its passes.
//
// Layout: one sort's run recorded; its passes, with that sentence, and
// their replay.
//
// A pass (menet) is one round of a sort's outer loop. The element hook sees
// no loop, only comparisons and moves, so the passes are told from them,
// each sort by its own first operation of a round:
//   simple exchange, bubble: pass k is the outer loop's k-th round, with
//     exactly n - k comparisons, so the comparisons alone mark the rounds;
//   minimum selection: the scan for the minimum and the one exchange after
//     it; a comparison right after a move begins the next pass;
//   improved bubble: a pass begins with the comparison of positions 1 and 2,
//     which only the first step of a round makes;
//   insertion by exchanges: pass k begins with the comparison of positions
//     k and k + 1, the first step of carrying r[k + 1] to its place;
//   insertion by shifting: a pass begins with the move r[k + 1] -> y, the
//     only move into the saved value.
// Passes are numbered 1, 2, ... in every sort (n - 1 of them, fewer for the
// improved bubble sort); with fewer than two elements there is none.
#pragma once

#include "szamlalas.h"

#include <vector>

// ------------------------------------------------- one sort, recorded ----

// One operation: a comparison (o) or a move (m).
struct Lepes {
    bool osszehasonlitas; // true: o holds it, false: m
    Osszehasonlitas o;
    Mozgatas m;
};

// One sort on one input: every operation in order, and each one's pass.
struct Lefutas {
    int rendezes = 0;           // index into rendezesnevek
    std::vector<int> adatok;    // the input, r[1..n] before the sort
    std::vector<Lepes> lepesek; // every comparison and move, in order
    std::vector<int> menet;     // the pass of each step, 1 ..
};

// Runs sort `rendezes` on `adatok` through the counting core and records it.
Lefutas lefuttat(int rendezes, const std::vector<int> &adatok);

// -------------------------------------------------------------- passes ----

// The pass of each step, by the rules above; the first step always opens
// pass 1.
std::vector<int> menetszamok(int rendezes, int n, const std::vector<Lepes> &lepesek);

// What a pass of sort `rendezes` is, one Hungarian sentence (UTF-8).
const char *menetleiras(int rendezes);

// The array while a run is replayed: r[1..n] and the saved value, each
// move written where it goes.
struct Visszajatszas {
    std::vector<int> tomb; // r[1..n] at index 0 .. n - 1
    int felretettertek = 0;

    void mozgat(const Mozgatas &m) {
        if (m.hova == felretett)
            felretettertek = m.ertek;
        else
            tomb.at(static_cast<size_t>(m.hova - 1)) = m.ertek;
    }
};

// The array after one pass, replayed from the moves.
struct Menet {
    std::vector<int> tomb;       // r[1..n] after the pass
    std::vector<bool> mozgatott; // the positions a move wrote to in the pass
    long long osszehasonlitas = 0, mozgatas = 0;
};

// The passes of a run, in order, by replaying its moves on its input.
std::vector<Menet> menetek(const Lefutas &f);
