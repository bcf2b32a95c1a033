// The program's own data, stopwatch, sorts and fills, for code beside it that
// works on them: declared here, defined once, where the measuring core
// compiles src/main.cpp (program.cpp), in a namespace of their own. Code
// that uses them names them program::r and so on. Variants of the sorts use
// the same globals as the program's routines, so that the compiler treats
// both alike.
#pragma once

#include "rutinok.h"

#include <ctime>

namespace program {
// The clock the routines' stopwatch reads: the C library's clock(), except
// on Windows, where it is the performance counter (program.cpp says why).
#ifdef _WIN32
using clock_t = long long;
clock_t clock();
#endif
clock_t orajelzes();                 // one reading of it
extern const double tickus;         // microseconds per tick of that clock
extern const char *const oranev;    // its name, as the tools show it
extern const bool oraprocesszorido; // true: it counts the process's processor time; false: the time passed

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
