// The element type that counts, and the program's code built with it
// (szamlalo.cpp), in a namespace of their own: declared here for the
// counting core (szamlalas.cpp), which defines what the element reports to.
//
// Layout: what an element reports to; the element type; the program's
// data and routines as built with it.
#pragma once

#include "rutinok.h"
#include "szamlalas.h"

// ------------------------------------------------------ the element ----

namespace szamlalo {

class Elem;
extern bool szamol;                 // true from the sort's start to its screen: only then is anything counted
extern long long osszehasonlitasok; // element comparisons since the count began
extern long long mozgatasok;        // element moves since the count began
extern Figyelo *figyelo;            // told of each operation counted, when set

// Defined in szamlalas.cpp, where the program's arrays' addresses tell the
// places: an operand that is no Elem, or an Elem outside r[1..n], is the
// saved value.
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

// ------------------------------------------- the program, built to count ----

extern Elem s[]; // the program's arrays and globals, as szamlalo.cpp builds them
extern Elem r[];
extern int elemszam;

#define RENDEZESEK_DEKLARACIO(f) void f();
RENDEZESEK_RUTINOK(RENDEZESEK_DEKLARACIO)
RENDEZESEK_FELTOLTESEK(RENDEZESEK_DEKLARACIO)
#undef RENDEZESEK_DEKLARACIO

} // namespace szamlalo

