// The program's plain routines in the measuring core: src/main.cpp as it
// stands, compiled in a namespace of its own (program.h declares what the
// rest of the core uses of it), with the clock its stopwatch reads. Every
// time the tools and the browser edition's measuring module show comes from
// these routines.
//
// Layout: the program's includes; the clock; the program; its place in
// memory.
#define RENDEZESEK_BEAGYAZVA

// Everything src/main.cpp includes, made from its own #include lines at
// build time, comes first, outside the namespace, so that its includes
// inside it find their headers done.
#include "programfejlecek.h"

#include "program.h"
#include "rendszer.h"

// --------------------------------------------------------- the clock ----
//
// The routines time themselves with the C library's clock(). Glibc's counts
// the process's processor time in microseconds. Msvcrt's counts the time
// passed in milliseconds, longer than a sort of a few hundred elements
// takes, so on Windows the routines built here read the finest clock the
// system has instead, its performance counter (rendszer.h); MinGW's
// std::chrono::steady_clock is no finer, as it reads the system time. In
// the namespace, `clock` and `clock_t` declared first come before the C
// library's; the program itself keeps clock().
namespace program {
#ifdef _WIN32
clock_t clock() { return pontosora(); }
const double tickus = 1e6 / static_cast<double>(pontosorafrekvencia());
const char *const oranev = "QueryPerformanceCounter";
const bool oraprocesszorido = false;
#else
const double tickus = 1e6 / CLOCKS_PER_SEC;
const char *const oranev = "clock()";
const bool oraprocesszorido = true;
#endif
} // namespace program

// ------------------------------------------------------- the program ----

namespace program {
#include "../src/main.cpp"

clock_t orajelzes() { return clock(); }
} // namespace program

static_assert(program::maxn - 1 == legtobbelem, "rutinok.h must say how many elements the program holds");

// ------------------------------------------------- its place in memory ----
//
// Where the routines sit in memory changes how fast their loops run (how
// their jumps fall on the processor's fetch and decode boundaries), and every
// tool links this same object at another offset: meres and osszevetes timed
// bubble sort at n = 250 10 % apart, its code at 48 and at 16 modulo 64. One
// function aligned to a page gives this object's code that alignment, so the
// linker starts it on a page and every routine lies at the same offset within
// a page in every tool; one byte does the same for the arrays r and s.
#ifdef __GNUC__
__attribute__((aligned(4096), used)) void lapeleje() {}
__attribute__((aligned(4096), used)) static char adatlapeleje;
#endif
