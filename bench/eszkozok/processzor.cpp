// processzor: the processor's name as every tool of the measuring core
// gives it (processzornev, rendszer.h), one line, for the scripts in tools/
// to head their files with the same name the tools' own tables show.
// "ismeretlen processzor" where it is not known. A tool like the others:
// its help, its refusal of a wrong command line, its checked write.
#include "eszkozok.h"
#include "rendszer.h"

namespace {

// It takes no options: nothing to set.
struct Beallitasok {};

std::vector<Kapcsolo> kapcsolok() { return {}; }

const char leiras[] = "A processzor neve egy sorban, ahogy a mérőeszközök táblázatai is mutatják; a tools/ "
                      "szkriptjei ezt írják a fájljaik élére.";

// The name, or that it is not known.
int munka(const Beallitasok &, Kimenet &ki) {
    const std::string nev = processzornev();
    ki.ir((nev.empty() ? "ismeretlen processzor" : nev) + "\n");
    return 0;
}

} // namespace

const Eszkoz eszkozok::processzor = {"processzor", leiras, kapcsolok, nullptr, munkaja<Beallitasok, munka>};
