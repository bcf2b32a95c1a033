// Exact operation counts of the program's six sorts, and every single
// operation for a tool that shows them: how many element comparisons and
// element moves each sort makes on given data, and which. The counts come
// from the program's own routines, compiled a second time with an element
// type that counts (szamlalas.cpp); nothing here sorts by itself.
//
// A comparison is every evaluation of a relational operator between two
// element values (array elements, or a local that holds one); index tests
// such as j >= 1 are not comparisons. A move is every assignment of an
// element value into an array slot or into a local that holds one: an
// exchange is 3 moves, a shift 1. Only the sort is counted, from its
// stopwatch start to its screen: neither the fill nor the restore after it.
#pragma once

#include "rutinok.h"

#include <vector>

struct Muveletek {
    long long osszehasonlitas = 0; // element comparisons
    long long mozgatas = 0;        // element moves
};

// ------------------------------------------- every operation, in order ----
//
// A place is where an element value sits while a sort runs: 1 .. n, a
// position of the working array r, or `felretett`, the sort's one local that
// holds an element (seged, in the insertion by shifting y; felretettnev
// gives it). An exchange through it is three moves: r[i] to felretett, r[j]
// to r[i], felretett to r[j].

const int felretett = 0;
const char *felretettnev(int rendezes);

struct Osszehasonlitas {
    int hely_a, ertek_a; // the left operand: its place and value
    const char *jel;     // the operator as written in the sort: "<", ">", ...
    int hely_b, ertek_b; // the right operand
    bool eredmeny;       // what the operator gave
};

struct Mozgatas {
    int honnan, hova, ertek; // from which place to which, and the value moved
};

// Told of each comparison and move of a sort that szamlal runs, in the order
// the sort makes them, and of nothing else: the events number exactly the
// counts szamlal returns.
class Figyelo {
  public:
    virtual ~Figyelo() = default;
    virtual void osszehasonlitas(const Osszehasonlitas &) {}
    virtual void mozgatas(const Mozgatas &) {}
};

// --------------------------------------------------------------- counts ----

// The counts of sort number `rendezes` on the values `adatok` (at most 5000),
// each operation told to `figyelo` if one is given.
Muveletek szamlal(int rendezes, const std::vector<int> &adatok, Figyelo *figyelo = nullptr);

// The counts of sort number `rendezes` on the data the fill of shape `alak`
// makes for n elements right after srand(mag): the data the measurements
// time, drawn the same way.
Muveletek szamlal(int rendezes, int alak, int n, unsigned mag);

// Their sum over the data of seeds mag, mag + 1, ..., mag + adatsorok - 1.
Muveletek szamlal(int rendezes, int alak, int n, unsigned mag, int adatsorok);

// The data themselves: the n values the fill of shape `alak` makes right
// after srand(mag), for a tool that shows them or sorts them step by step.
std::vector<int> feltoltott(int alak, int n, unsigned mag);

// How many of the data sets of seeds mag .. mag + db - 1 (wrapping past
// 4294967295) differ in the order their values stand in: a sort compares
// and moves the same on two data sets of one order (1 2 2 and 3 5 5), so
// that is what tells them apart for it. At a few elements many seeds give
// one order: at n = 1 there is only one.
int sorrendek(int alak, int n, unsigned mag, int db);
