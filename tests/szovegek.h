// The program's texts as the tests expect them, byte for byte in
// Windows-1250, spelled out here rather than taken from the program so that
// a changed byte there shows.
#pragma once

#include <string>

// The titles of the seven screens of a run, in order.
const char *const cimek[] = {
    "Felt\xF6lt v\xE9letlennel", "Egyszer\xFB cser\xE9s", "Minimumkiv\xE1laszt\xE1sos",   "Bubor\xE9kos",
    "Jav\xEDtott bubor\xE9kos",  "Beilleszt\xE9ses",      "Jav\xEDtott beilleszt\xE9ses",
};
const std::string idocimke = "\n\nEltelt id\xF5:"; // between a title and its figure
const std::string felszolitas = "A folytat\xE1shoz nyomjon meg egy billenty\xFBt . . . "; // the wait's prompt
const std::string torles = "\x1b[H\x1b[2J\x1b[3J";                                        // what clears a terminal

// How many times mit occurs in ebben, not overlapping.
inline int darab(const std::string &ebben, const std::string &mit) {
    int db = 0;
    for (size_t i = ebben.find(mit); i != std::string::npos; i = ebben.find(mit, i + mit.size()))
        db++;
    return db;
}
