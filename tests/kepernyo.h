// Test seam: the program's own source, with its main left out, and a way to
// run one of its routines with the screen captured and no wait for a key.
#pragma once

#define RENDEZESEK_BEAGYAZVA
#include "../src/main.cpp"

#include "szovegek.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

// What one routine wrote, and the working array as it stood when its
// screen began (positions 0 .. elemszam + 1, as far as the array goes):
// after a sort that is the sorted data, before the routine restores it.
struct Kepernyo {
    std::string bajtok;
    std::vector<int> rkiiraskor;
};

// An unbuffered stream buffer, so that the very first byte of the screen
// is seen and the working array photographed right then.
class Figyelo : public std::streambuf {
  public:
    explicit Figyelo(Kepernyo &k) : kep(k) {}

  protected:
    int_type overflow(int_type c) override {
        fenykep();
        if (c != traits_type::eof())
            kep.bajtok += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char *p, std::streamsize n) override {
        fenykep();
        kep.bajtok.append(p, static_cast<size_t>(n));
        return n;
    }

  private:
    void fenykep() {
        if (kep.rkiiraskor.empty())
            kep.rkiiraskor.assign(r, r + std::min(elemszam + 2, maxn));
    }
    Kepernyo &kep;
};

// Runs fv as the program would, except that standard input is at its end
// (so the wait goes on at once, even when the tests run in a terminal),
// standard output is no terminal (so there is no clearing code), and cout
// goes into the returned capture.
template <class F> Kepernyo kepernyo(F fv) {
    std::fflush(stdout);
    int bemenet = dup(STDIN_FILENO), kimenet = dup(STDOUT_FILENO);
    int ures = open("/dev/null", O_RDWR);
    dup2(ures, STDIN_FILENO);
    dup2(ures, STDOUT_FILENO);
    close(ures);
    Kepernyo k;
    Figyelo figyelo(k);
    std::streambuf *regi = std::cout.rdbuf(&figyelo);
    fv();
    std::cout.rdbuf(regi);
    dup2(bemenet, STDIN_FILENO);
    dup2(kimenet, STDOUT_FILENO);
    close(bemenet);
    close(kimenet);
    return k;
}

// The whole screen a routine titled cim shows when elteltido is ido.
inline std::string kepernyoszoveg(const std::string &cim, clock_t ido) {
    return cim + idocimke + std::to_string(ido) + "\n" + felszolitas + "\n";
}

// Puts values at positions 1 .. n of both arrays, sets elemszam, and marks
// position 0 and n + 1 with values that a routine straying there would move
// or be misled by.
const int elorejel = 2147483647, hatrajel = -2147483647 - 1;
inline void adatok(const std::vector<int> &ertekek) {
    elemszam = static_cast<int>(ertekek.size());
    s[0] = r[0] = elorejel;
    for (int i = 1; i <= elemszam; i++)
        s[i] = r[i] = ertekek[static_cast<size_t>(i - 1)];
    if (elemszam + 1 < maxn)
        s[elemszam + 1] = r[elemszam + 1] = hatrajel;
}
