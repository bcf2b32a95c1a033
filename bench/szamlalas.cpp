// The program's routines compiled with an element type that counts every
// comparison and every move made on it, in a namespace of their own, so
// that a tool may link them beside the program's plain routines that it
// times. Everything the program includes is included first, outside the
// namespace, so that its includes inside it find their headers done.
#include "szamlalas.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace szamlalo {

long long osszehasonlitasok; // element comparisons since the count began
long long mozgatasok;        // element moves since the count began

// An int that counts. Assigning an element value into an array slot and
// reading one into a plain int local are moves; a relational operator
// between two element values, or an element and such a local, is a
// comparison. A value made from a plain int (a fill's draw) is neither.
// Every other use of an element as an int, such as arithmetic on it, also
// reads it and counts as a move: no sort does any, but a sort that did would
// show it in its counts.
class Elem {
  public:
    Elem() = default;
    Elem(int v) : v(v) {}
    Elem(const Elem &) = default;
    Elem &operator=(const Elem &masik) {
        mozgatasok++;
        v = masik.v;
        return *this;
    }
    operator int() const {
        mozgatasok++;
        return v;
    }

#define OSSZEHASONLITAS(op)                                                                                            \
    friend bool operator op(const Elem &a, const Elem &b) { return (osszehasonlitasok++, a.v op b.v); }                \
    friend bool operator op(const Elem &a, int b) { return (osszehasonlitasok++, a.v op b); }                          \
    friend bool operator op(int a, const Elem &b) { return (osszehasonlitasok++, a op b.v); }
    OSSZEHASONLITAS(<)
    OSSZEHASONLITAS(>)
    OSSZEHASONLITAS(<=)
    OSSZEHASONLITAS(>=)
    OSSZEHASONLITAS(==)
    OSSZEHASONLITAS(!=)
#undef OSSZEHASONLITAS

  private:
    int v;
};

} // namespace szamlalo

#define RENDEZESEK_BEAGYAZVA
#define RENDEZESEK_ELEM Elem
namespace szamlalo {
#include "../src/main.cpp"
}

const char *const rendezesnevek[rendezesszam] = {"egyszerucseres",  "minimumkivalsztasos", "buborek",
                                                 "javitottbuborek", "beilleszteses",       "javitottbeilleszteses"};
const char *const alaknevek[alakszam] = {"veletlen", "novekvo", "csokkeno", "majdnem"};

namespace {

void (*const rendezesek[rendezesszam])() = {
    szamlalo::egyszerucseres,  szamlalo::minimumkivalsztasos, szamlalo::buborek,
    szamlalo::javitottbuborek, szamlalo::beilleszteses,       szamlalo::javitottbeilleszteses,
};
void (*const feltoltesek[alakszam])() = {szamlalo::feltoltveletlennel, szamlalo::feltoltnovekedve,
                                         szamlalo::feltoltcsokkenve, szamlalo::feltoltmajdnemrendezve};

// Takes the place of cout's buffer while a routine runs: drops the screen,
// and at its first byte, which comes right after the stopwatch stops and
// before the restore, notes the counts so far.
class Vegpont : public std::streambuf {
  public:
    Muveletek eddig;
    bool megvan = false;

  protected:
    int_type overflow(int_type c) override {
        rogzit();
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char *, std::streamsize n) override {
        rogzit();
        return n;
    }

  private:
    void rogzit() {
        if (!megvan)
            eddig = {szamlalo::osszehasonlitasok, szamlalo::mozgatasok};
        megvan = true;
    }
};

// Runs fv with its screen dropped and its wait for a key ended at once
// (standard input at its end), and returns the counts it made before its
// screen began.
Muveletek csendben(void (*fv)()) {
    int bemenet = dup(STDIN_FILENO);
    int ures = open("/dev/null", O_RDONLY);
    if (ures != STDIN_FILENO) { // with standard input closed, open took its place
        dup2(ures, STDIN_FILENO);
        close(ures);
    }
    Vegpont vegpont;
    std::streambuf *regi = std::cout.rdbuf(&vegpont);
    szamlalo::osszehasonlitasok = szamlalo::mozgatasok = 0;
    fv();
    std::cout.rdbuf(regi);
    if (bemenet >= 0) {
        dup2(bemenet, STDIN_FILENO);
        close(bemenet);
    } else {
        close(STDIN_FILENO);
    }
    return vegpont.eddig;
}

void ellenoriz(int rendezes, int n) {
    if (rendezes < 0 || rendezes >= rendezesszam || n < 0 || n >= szamlalo::maxn)
        throw std::out_of_range("no such sort, or more elements than the program holds");
}

} // namespace

Muveletek szamlal(int rendezes, const std::vector<int> &adatok) {
    ellenoriz(rendezes, static_cast<int>(adatok.size()));
    szamlalo::elemszam = static_cast<int>(adatok.size());
    for (int i = 1; i <= szamlalo::elemszam; i++)
        szamlalo::s[i] = szamlalo::r[i] = adatok[static_cast<size_t>(i - 1)];
    return csendben(rendezesek[rendezes]);
}

Muveletek szamlal(int rendezes, int alak, int n, unsigned mag) {
    ellenoriz(rendezes, n);
    if (alak < 0 || alak >= alakszam)
        throw std::out_of_range("no such input shape");
    szamlalo::elemszam = n;
    srand(mag);
    csendben(feltoltesek[alak]);
    return csendben(rendezesek[rendezes]);
}
