// The program's routines compiled with an element type that counts every
// comparison and every move made on it, and tells a Figyelo of each, in a
// namespace of their own, so that a tool may link them beside the program's
// plain routines that it times. Everything the program includes is included
// first, outside the namespace, so that its includes inside it find their
// headers done.
//
// Layout: the element type; the program's code built with it; the tables of
// its routines; szamlal, which runs one of them silenced.
#include "szamlalas.h"

#include "csend.h"
#include "veletlen.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <stdexcept>
#include <string>
#ifndef _WIN32
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#endif

// ------------------------------------------------------ the element ----

namespace szamlalo {

class Elem;
bool szamol = false;         // true from the sort's start to its screen: only then is anything counted
long long osszehasonlitasok; // element comparisons since the count began
long long mozgatasok;        // element moves since the count began
Figyelo *figyelo = nullptr;  // told of each operation counted, when set

// Defined after the program's arrays, whose addresses tell the places:
// an operand that is no Elem, or an Elem outside r[1..n], is the saved value.
void osszehasonlitva(const Elem *a, int ertek_a, const char *jel, const Elem *b, int ertek_b, bool eredmeny);
void mozgatva(const Elem *honnan, const Elem *hova, int ertek);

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
        mozgatva(&masik, this, masik.v);
        v = masik.v;
        return *this;
    }
    operator int() const {
        mozgatva(this, nullptr, v);
        return v;
    }

#define OSSZEHASONLITAS(op)                                                                                            \
    friend bool operator op(const Elem &a, const Elem &b) {                                                            \
        bool e = a.v op b.v;                                                                                           \
        osszehasonlitva(&a, a.v, #op, &b, b.v, e);                                                                     \
        return e;                                                                                                      \
    }                                                                                                                  \
    friend bool operator op(const Elem &a, int b) {                                                                    \
        bool e = a.v op b;                                                                                             \
        osszehasonlitva(&a, a.v, #op, nullptr, b, e);                                                                  \
        return e;                                                                                                      \
    }                                                                                                                  \
    friend bool operator op(int a, const Elem &b) {                                                                    \
        bool e = a op b.v;                                                                                             \
        osszehasonlitva(nullptr, a, #op, &b, b.v, e);                                                                  \
        return e;                                                                                                      \
    }
    OSSZEHASONLITAS(<)
    OSSZEHASONLITAS(>)
    OSSZEHASONLITAS(<=)
    OSSZEHASONLITAS(>=)
    OSSZEHASONLITAS(==)
    OSSZEHASONLITAS(!=)
#undef OSSZEHASONLITAS

    // The value itself, neither a move nor a comparison: for reading the
    // data out after a fill.
    int ertek() const { return v; }

  private:
    int v;
};

} // namespace szamlalo

// ---------------------------------------- the program, built to count ----

#define RENDEZESEK_BEAGYAZVA
#define RENDEZESEK_ELEM Elem
namespace szamlalo {
using veletlen::rand; // the tools' one generator, before the C library's (veletlen.h)
#include "../src/main.cpp"

int hely(const Elem *e) { return e && e >= &r[1] && e <= &r[elemszam] ? static_cast<int>(e - r) : felretett; }

void osszehasonlitva(const Elem *a, int ertek_a, const char *jel, const Elem *b, int ertek_b, bool eredmeny) {
    if (!szamol)
        return;
    osszehasonlitasok++;
    if (figyelo)
        figyelo->osszehasonlitas({hely(a), ertek_a, jel, hely(b), ertek_b, eredmeny});
}

void mozgatva(const Elem *honnan, const Elem *hova, int ertek) {
    if (!szamol)
        return;
    mozgatasok++;
    if (figyelo)
        figyelo->mozgatas({hely(honnan), hely(hova), ertek});
}
} // namespace szamlalo

// ------------------------------------------------------- the tables ----

namespace {

#define SZAMLALO(f) szamlalo::f,
void (*const rendezesek[rendezesszam])() = {RENDEZESEK_RUTINOK(SZAMLALO)};
void (*const feltoltesek[alakszam])() = {RENDEZESEK_FELTOLTESEK(SZAMLALO)};
#undef SZAMLALO

// The local each sort keeps an element in, as the program names it.
const char *const felretettnevek[rendezesszam] = {"seged", "seged", "seged", "seged", "seged", "y"};

// ---------------------------------------------------- one silent run ----

// Where the routine's screen goes: its first byte comes right after the
// stopwatch stops and before the restore, and ends the count.
class Vegpont : public Elnyelo {
  protected:
    void irnak() override { szamlalo::szamol = false; }
};

// Runs fv, its screen gone (into a Vegpont) and its wait ended; with
// `szamolva` its operations from the start to its screen are counted and told
// to `figyelo`.
Muveletek futtat(void (*fv)(), bool szamolva, Figyelo *figyelo) {
    szamlalo::osszehasonlitasok = szamlalo::mozgatasok = 0;
    szamlalo::figyelo = figyelo;
    szamlalo::szamol = szamolva;
    fv();
    szamlalo::szamol = false;
    szamlalo::figyelo = nullptr;
    return {szamlalo::osszehasonlitasok, szamlalo::mozgatasok};
}

void ellenoriz(int rendezes, int n) {
    if (rendezes < 0 || rendezes >= rendezesszam || n < 0 || n >= szamlalo::maxn)
        throw std::out_of_range("no such sort, or more elements than the program holds");
}

} // namespace

const char *felretettnev(int rendezes) {
    ellenoriz(rendezes, 0);
    return felretettnevek[rendezes];
}

Muveletek szamlal(int rendezes, const std::vector<int> &adatok, Figyelo *figyelo) {
    ellenoriz(rendezes, static_cast<int>(adatok.size()));
    szamlalo::elemszam = static_cast<int>(adatok.size());
    for (int i = 1; i <= szamlalo::elemszam; i++)
        szamlalo::s[i] = szamlalo::r[i] = adatok[static_cast<size_t>(i - 1)];
    Vegpont vegpont;
    Csend csend(&vegpont);
    return futtat(rendezesek[rendezes], true, figyelo);
}

Muveletek szamlal(int rendezes, int alak, int n, unsigned mag) { return szamlal(rendezes, alak, n, mag, 1); }

Muveletek szamlal(int rendezes, int alak, int n, unsigned mag, int adatsorok) {
    ellenoriz(rendezes, n);
    if (alak < 0 || alak >= alakszam)
        throw std::out_of_range("no such input shape");
    Vegpont vegpont;
    Csend csend(&vegpont);
    Muveletek osszes;
    for (int k = 0; k < adatsorok; k++) {
        szamlalo::elemszam = n;
        veletlen::srand(mag + static_cast<unsigned>(k));
        futtat(feltoltesek[alak], false, nullptr);
        Muveletek m = futtat(rendezesek[rendezes], true, nullptr);
        osszes.osszehasonlitas += m.osszehasonlitas;
        osszes.mozgatas += m.mozgatas;
    }
    return osszes;
}

std::vector<int> feltoltott(int alak, int n, unsigned mag) {
    ellenoriz(0, n);
    if (alak < 0 || alak >= alakszam)
        throw std::out_of_range("no such input shape");
    Vegpont vegpont;
    Csend csend(&vegpont);
    szamlalo::elemszam = n;
    veletlen::srand(mag);
    futtat(feltoltesek[alak], false, nullptr);
    std::vector<int> adatok;
    for (int i = 1; i <= n; i++)
        adatok.push_back(szamlalo::s[i].ertek());
    return adatok;
}
