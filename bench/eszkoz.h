// Every console tool's skeleton: its options read by their declarations,
// its help, the check that standard output is open, the closing of its
// output and its exit. A tool gives its name, what it does, the maker of
// its options' table, the notes under them and its work on its own
// settings struct; nothing else of a tool's frame is written twice.
#pragma once

#include "kapcsolok.h"
#include "kiiras.h"

#include <string>
#include <vector>

struct Eszkoz {
    const char *program; // its name, as messages open
    const char *leiras;  // what it does, for the help
    // Makes its options' table: called inside the skeleton, so that memory
    // running out there is one line like anywhere else.
    std::vector<Kapcsolo> (*kapcsolok)();
    std::string (*megjegyzes)(); // what a user needs besides the options; may be nullptr
    // The work, on standard output `ki` and what else it opens: gives the
    // exit status; the skeleton closes `ki` after it. Made by munkaja.
    int (*munka)(const std::vector<Kapcsolo> &kapcsolok, const Beallitas &b, Kimenet &ki);
};

// A tool's work on its settings struct T, as the skeleton calls it: the
// values read written into a T by the table's declarations first.
template <class T, int (*munka)(const T &, Kimenet &)>
int munkaja(const std::vector<Kapcsolo> &kapcsolok, const Beallitas &b, Kimenet &ki) {
    return munka(kitoltve<T>(kapcsolok, b), ki);
}

// Runs the tool: standard descriptors closed at start reopened on the null
// device; a wrong command line is one line and status 2; --help the help
// and 0; otherwise the work; memory running out one line and status 1.
// Ends through befejez.
int futtat(const Eszkoz &e, int argc, const char *const *argv);
