// Every console tool's skeleton: its options read by their declarations,
// its help, the check that standard output is open, the closing of its
// output and its exit. A tool gives its name, what it does, its options,
// the notes under them and its work; nothing else of a tool's frame is
// written twice.
#pragma once

#include "kapcsolok.h"
#include "kiiras.h"

#include <string>
#include <vector>

struct Eszkoz {
    const char *program;                    // its name, as messages open
    const char *leiras;                     // what it does, for the help
    const std::vector<Kapcsolo> &kapcsolok; // its options
    std::string (*megjegyzes)();            // what a user needs besides the options; may be nullptr
    // The work, on standard output `ki` and what else it opens: gives the
    // exit status; the skeleton closes `ki` after it.
    int (*munka)(const Beallitas &b, Kimenet &ki);
};

// Runs the tool: standard descriptors closed at start reopened on the null
// device; a wrong command line is one line and status 2; --help the help
// and 0; otherwise the work; memory running out one line and status 1.
// Ends through befejez.
int futtat(const Eszkoz &e, int argc, const char *const *argv);
