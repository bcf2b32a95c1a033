// Exact operation counts of the program's six sorts: how many element
// comparisons and element moves each makes on given data. The counts come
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

#include <vector>

struct Muveletek {
    long long osszehasonlitas = 0; // element comparisons
    long long mozgatas = 0;        // element moves
};

const int rendezesszam = 6;
const int alakszam = 4;
// The six sorts by routine name, in the program's run order, and the four
// input shapes by the names the measurement files use, in the order of the
// program's fills: random, ascending, descending, almost sorted.
extern const char *const rendezesnevek[rendezesszam];
extern const char *const alaknevek[alakszam];

// The counts of sort number `rendezes` on the values `adatok` (at most 5000).
Muveletek szamlal(int rendezes, const std::vector<int> &adatok);

// The counts of sort number `rendezes` on the data the fill of shape `alak`
// makes for n elements right after srand(mag): the data the measurements
// time, drawn the same way.
Muveletek szamlal(int rendezes, int alak, int n, unsigned mag);
