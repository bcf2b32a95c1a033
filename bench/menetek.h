// A sort at work, operation by operation and pass by pass: what the tool
// build/bench/lepesek shows of the program's six sorts on a handful of
// values. The operations come from the counting core (szamlalas.h), which
// runs the program's own routines; everything after that is pure: the pass
// each operation belongs to, the array after each pass, and the texts people
// read (the pass table, the step-by-step list, the CSV).
//
// Layout: one sort's run recorded; its passes; the texts; how many values
// users may type (the option layer, kapcsolok.h, reads them).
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

#include "formazas.h"
#include "szamlalas.h"

#include <string>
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

// Every sort's name and what its pass is, one paragraph each, in lines of
// at most 78 characters: for a help text.
std::string menetleirasok();

// The array after one pass, replayed from the moves.
struct Menet {
    std::vector<int> tomb;       // r[1..n] after the pass
    std::vector<bool> mozgatott; // the positions a move wrote to in the pass
    long long osszehasonlitas = 0, mozgatas = 0;
};

// The passes of a run, in order, by replaying its moves on its input.
std::vector<Menet> menetek(const Lefutas &f);

// ---------------------------------------------------------------- texts ----

// The pass table for the board: the input, the array after each pass with
// the positions written in it [in brackets], the pass's comparisons and
// moves, the totals. UTF-8, columns aligned by characters.
std::string menettablazat(const Lefutas &f);

// Every step numbered, under its pass: a comparison with its places,
// values and result, a move with its places and value and the array after
// it, the place written [in brackets].
std::string lepeslista(const Lefutas &f);

// The header, then one CSV row per step of each run in turn: the routine's
// name, the step's number in its run, its kind and pass, a comparison's
// places, values, operator and result (1 or 0), a move's places and value.
// A place is a position (3) or the saved value's name in the sort (seged,
// y). The Hungarian form has a Hungarian header, and the sort's and the
// step's kind in Hungarian words.
std::string lepescsv(const std::vector<Lefutas> &futasok, Forma forma);

// A place as the texts name it: "r[3]", or the saved value's name in the
// sort ("seged", "y").
std::string helynev(int rendezes, int hely);

// -------------------------------------------------- what users type ----

const int legtobbertek = 50; // values a table on the board still holds
