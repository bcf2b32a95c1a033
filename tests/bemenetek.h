// What the tables of sort tests are made of: a named input array, and random
// values that are the same on every machine (std::mt19937, not rand()).
#pragma once

#include <ostream>
#include <random>
#include <vector>

struct Bemenet {
    const char *nev;
    std::vector<int> ertekek;
};
inline void PrintTo(const Bemenet &x, std::ostream *os) { *os << x.nev; }

// n values between 1 and legnagyobb, repeats allowed.
inline std::vector<int> veletlenertekek(int n, int legnagyobb, unsigned mag) {
    std::mt19937 g(mag);
    std::uniform_int_distribution<int> d(1, legnagyobb);
    std::vector<int> v(static_cast<size_t>(n));
    for (int &x : v)
        x = d(g);
    return v;
}
