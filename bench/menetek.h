// A sort at work, operation by operation and pass by pass, as the tool
// build/bench/lepesek and the browser edition show it: the texts people
// read of a recorded run (the pass table, the step-by-step list, the CSV)
// and each sort's pass described for a help text. The run itself, its
// passes and their replay are in lefutas.h, which comes with this header.
// A sort's name as users type it is read in rutinok.h.
//
// Layout: the texts; how many values users may type (the option layer,
// kapcsolok.h, reads them).
#pragma once

#include "formazas.h"
#include "szamlalas.h"

#include <string>
#include <vector>

// A sort's run recorded, its passes and their replay.
#include "lefutas.h"

// ---------------------------------------------------------------- texts ----

// Every sort's name and what its pass is, one paragraph each, in lines of
// at most 78 characters: for a help text.
std::string menetleirasok();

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
