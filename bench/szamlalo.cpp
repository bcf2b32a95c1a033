// The program's routines built to count: src/main.cpp as it stands,
// compiled in a namespace of its own with the element type of szamlalo.h,
// which reports every comparison and move to szamlalas.cpp.
#define RENDEZESEK_BEAGYAZVA
#define RENDEZESEK_ELEM Elem

// Everything src/main.cpp includes, made from its own #include lines at
// build time, comes first, outside the namespace, so that its includes
// inside it find their headers done.
#include "programfejlecek.h"

#include "szamlalo.h"

namespace szamlalo {
#include "../src/main.cpp"
} // namespace szamlalo

static_assert(szamlalo::maxn - 1 == legtobbelem, "rutinok.h must say how many elements the program holds");
