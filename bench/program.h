// The program's own data, stopwatch, sorts and fills, for code beside it that
// works on them: declared here, defined once, where the measuring core
// compiles src/main.cpp (ido.cpp). Variants of the sorts use the same
// globals as the program's routines, so that the compiler treats both alike.
#pragma once

#include "rutinok.h"

#include <ctime>

// The measuring core compiles them in a namespace of their own (ido.cpp).
namespace program {
extern int s[];           // the source array: the data, which a sort of the program restores r from
extern int r[];           // the working array, positions 1 .. elemszam
extern int elemszam;      // elements in use
extern clock_t elteltido; // the span the stopwatch measured last

void oraindul();
void oraall();

#define RENDEZESEK_DEKLARACIO(f) void f();
RENDEZESEK_RUTINOK(RENDEZESEK_DEKLARACIO)
RENDEZESEK_FELTOLTESEK(RENDEZESEK_DEKLARACIO)
#undef RENDEZESEK_DEKLARACIO
} // namespace program

using program::elemszam;
using program::elteltido;
using program::oraall;
using program::oraindul;
using program::r;
using program::s;
#define RENDEZESEK_HASZNALAT(f) using program::f;
RENDEZESEK_RUTINOK(RENDEZESEK_HASZNALAT)
RENDEZESEK_FELTOLTESEK(RENDEZESEK_HASZNALAT)
#undef RENDEZESEK_HASZNALAT
