// Fuzz target: a whole command line read by every tool's own table
// (eszkozok.h), as the skeleton reads it before the work. A line is either
// taken, or refused with the one Hungarian line the tool prints: not
// empty, one line, and free of the system's English words for an error; a
// help asked for holds every option the tool declares. A violation aborts,
// which libFuzzer keeps as a reproducer. The work itself is not run: it
// measures for seconds, and its settings are the table's to fill.
//
// The input: the first byte picks the tool, the rest is its arguments,
// separated by zero bytes.
//
// Layout: the checks; the target.
#include "ellenorzes.h"
#include "eszkozok.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------- the checks ----

// A refusal: its line, which quotes what was typed, so the system's words
// and line breaks count only where the arguments do not hold them.
void elutasitas(const std::string &hiba, const std::string &beirt) {
    static const std::vector<std::string> angol = rendszerszovegek();
    kell(!hiba.empty(), "a refused command line comes with a line", hiba);
    kell(hiba.find('\n') == std::string::npos || beirt.find('\n') != std::string::npos,
         "the refusal is one line", hiba);
    for (const std::string &s : angol)
        kell(hiba.find(s) == std::string::npos || beirt.find(s) != std::string::npos,
             "the refusal holds no English system message", hiba);
}

// The help names every option of the table.
void sugoellenorzes(const Eszkoz &e, const std::vector<Kapcsolo> &kapcsolok) {
    const std::string s = sugo(e.program, e.leiras, kapcsolok, e.megjegyzes ? e.megjegyzes().c_str() : "");
    for (const Kapcsolo &k : kapcsolok)
        kell(s.find(k.nev) != std::string::npos, "the help names every option", k.nev);
}

} // namespace

// ---------------------------------------------------------- the target ----

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *adat, size_t meret) {
    static const std::vector<const Eszkoz *> mind = eszkozok::mind();
    if (meret < 1)
        return 0;
    const Eszkoz &e = *mind[adat[0] % mind.size()];
    std::vector<std::string> reszek{e.program};
    std::string beirt;
    const char *p = reinterpret_cast<const char *>(adat + 1), *vege = reinterpret_cast<const char *>(adat + meret);
    while (p < vege) {
        const char *nulla = static_cast<const char *>(std::memchr(p, 0, static_cast<size_t>(vege - p)));
        const char *v = nulla ? nulla : vege;
        reszek.emplace_back(p, v);
        beirt += reszek.back() + ' ';
        p = nulla ? nulla + 1 : vege;
    }
    std::vector<const char *> argv;
    for (const std::string &r : reszek)
        argv.push_back(r.c_str());
    const std::vector<Kapcsolo> kapcsolok = e.kapcsolok();
    Beallitas b;
    std::string hiba;
    if (!ertelmez(static_cast<int>(argv.size()), argv.data(), kapcsolok, b, hiba))
        elutasitas(hiba, beirt);
    else if (b.segitseg)
        sugoellenorzes(e, kapcsolok);
    return 0;
}
