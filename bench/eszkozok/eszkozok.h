// The console tools of the measuring core, each described once (its name,
// what it does, its options' table, its notes and its work), for its own
// main (fo.cpp) and for anything that goes through every tool's options,
// such as a fuzz target of the parse.
//
// Layout: the tools, one each; all of this build's.
#pragma once

#include "eszkoz.h"

#include <vector>

namespace eszkozok {

extern const Eszkoz osszevetes; // the six sorts side by side on data the user chooses
extern const Eszkoz muveletek;  // the exact counts, as CSV
extern const Eszkoz meres;      // the times over growing sizes and the fitted classes
extern const Eszkoz lepesek;    // a sort at work on a handful of values
extern const Eszkoz processzor; // the processor's name, for the scripts in tools/
#ifndef _WIN32
extern const Eszkoz kiserlet; // the experiment on simple exchange and bubble sort (not on Windows)
#endif

// Every tool this build has, in the order above.
std::vector<const Eszkoz *> mind();

} // namespace eszkozok
