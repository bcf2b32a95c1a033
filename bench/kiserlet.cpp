// kiserlet: the experiment on why simple exchange runs several times longer
// than bubble sort on random data (docs/kiserlet.md). Every variant and
// replay of valtozatok.h is timed side by side at each size asked for, and
// the outcomes the replays branch on are read on the data of the first seed.
//
// A front end: the options here, the variants in valtozatok.h, the
// measuring in ido.h, the tables and the CSV in beszamolo.h. --egyszer runs
// one variant once, for cachegrind to count.
#include "beszamolo.h"
#include "csend.h"
#include "ido.h"
#include "kapcsolok.h"
#include "kiiras.h"
#include "program.h"
#include "rendszer.h"
#include "rutinok.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const char eszkoz[] = "kiserlet";

// A hex escape swallows every hex digit after it, so a text that goes on with a letter from a to f
// right after an escape has to be split into two literals there. The ranges in the help texts are
// only words: the limits that hold are the arguments of egesz and egeszlista in main, so a changed
// limit has to be changed in both places.
const std::vector<Kapcsolo> kapcsolok = {
    {"--elemszam", "N,...", "az elemsz\xC3\xA1m",
     "az elemsz\xC3\xA1mok vessz\xC5\x91vel, 2 \xE2\x80\xA6 5000 (alapb\xC3\xB3l 5000)"},
    {"--mag", "SZ\xC3\x81M", "a mag", "az els\xC5\x91 adatsor magja, 0 \xE2\x80\xA6 4294967295 (alapb\xC3\xB3l 1)"},
    {"--ismetles", "K", "az ism\xC3\xA9tl\xC3\xA9sek sz\xC3\xA1ma",
     "mint\xC3\xA1k v\xC3\xA1ltozatonk\xC3\xA9nt, 1 \xE2\x80\xA6 100 (alapb\xC3\xB3l 9)"},
    {"--csv", "F\xC3\x81JL", "a CSV-f\xC3\xA1jl",
     "az id\xC5\x91k CSV-ben ebbe a f\xC3\xA1jlba is (vessz\xC5\x91, tizedespont)"},
    {"--egyszer", "V\xC3\x81LTOZAT", "a v\xC3\xA1ltozat",
     "csak ezt az egy v\xC3\xA1ltozatot futtatja egyszer, a mag adat\xC3\xA1n, a cachegrindnek; ki\xC3\xADrja az "
     "idej\xC3\xA9t (\xC2\xB5s)"},
    {"--valtozatok", nullptr, "", "a v\xC3\xA1ltozatok nevei, soronk\xC3\xA9nt egy"},
};

const char leiras[] = "Mi\xC3\xA9rt lassabb az egyszer\xC5\xB1 cser\xC3\xA9s a bubor\xC3\xA9kosn\xC3\xA1l? A "
                      "k\xC3\xA9t rendez\xC3\xA9s ciklus\xC3\xA1nak v\xC3\xA1ltozatai "
                      "\xC3\xA9s d\xC3\xB6nt\xC3\xA9seik lej\xC3\xA1tsz\xC3\xA1sai egym\xC3\xA1s mellett m\xC3\xA9rve.";

std::string megjegyzes() {
    return tordelve("Minden v\xC3\xA1ltozat egyetlen dolgot v\xC3\xA1ltoztat a program ciklus\xC3\xA1n; a "
                    "lej\xC3\xA1tsz\xC3\xA1sok csak a "
                    "rendez\xC3\xA9s d\xC3\xB6nt\xC3\xA9seit (cser\xC3\xA9lt-e vagy sem) j\xC3\xA1tssz\xC3\xA1k le, "
                    "mind ugyanabban az \xC3\xBCres ciklusban. "
                    "R\xC3\xA9szletek \xC3\xA9s eredm\xC3\xA9nyek: docs/kiserlet.md.",
                    80);
}

// The data of seed `mag` at n elements in the given shape, made by the
// program's own fill, silenced.
void adat(int alak, int n, unsigned mag) {
#define FELTOLTES(f) program::f,
    // The macro turns the program's list of fills into function pointers, so `alak` is a position
    // in that list and has to lie in 0 .. alakszam - 1; nothing checks it here.
    void (*const feltoltesek[alakszam])() = {RENDEZESEK_FELTOLTESEK(FELTOLTES)};
#undef FELTOLTES
    Csend csend;
    // The fill takes no arguments, so the size and the seed have to be in place before it is
    // called. Reseeding on every call makes the same shape, size and seed start from the same rand
    // state.
    program::elemszam = n;
    srand(mag);
    feltoltesek[alak]();
}

// A copy of what adat last left in the program's array, which counts from 1: with elemszam 5, r[1]
// .. r[5] become indexes 0 .. 4. Call it before a sort reorders r.
std::vector<int> adatok() { return std::vector<int>(program::r + 1, program::r + 1 + program::elemszam); }

// Starts from 0, so an empty list of samples gives 0.
double legnagyobb(const std::vector<Minta> &m) {
    double x = 0;
    for (const Minta &a : m)
        x = std::max(x, a.us);
    return x;
}

} // namespace

int main(int argc, char **argv) {
    std::vector<Megadott> megadott;
    std::string hiba;
    if (!ertelmez(argc, argv, kapcsolok, megadott, hiba))
        return hibauzenet(eszkoz, hiba);
    std::vector<int> meretek = {5000};
    unsigned mag = 1;
    Modszer modszer;
    std::string csvfajl;
    const Valtozat *egyszer = nullptr;
    bool segitseg = false, lista = false;
    // Some conditions below assign as well as test. A number that egesz refuses makes its
    // condition false with `jo` false; no later name matches, and the check after the chain
    // reports `hiba`. A variant that is found also makes its condition false and falls through
    // harmlessly, with `jo` still true.
    for (const Megadott &m : megadott) {
        const Kapcsolo &k = kapcsolo(kapcsolok, m.nev);
        // Wide enough for the largest seed, 4294967295, which a 32-bit int could not hold.
        long long v = 0;
        bool jo = true;
        if (m.nev == "--help")
            segitseg = true;
        else if (m.nev == "--valtozatok")
            lista = true;
        else if (m.nev == "--csv")
            csvfajl = m.ertek;
        else if (m.nev == "--egyszer" && !(egyszer = valtozat(m.ertek)))
            return hibauzenet(eszkoz, "ismeretlen v\xC3\xA1ltozat: " + idezve(m.ertek) +
                                           " (a --valtozatok ki\xC3\xADrja a neveket)");
        else if (m.nev == "--elemszam")
            jo = egeszlista(k, m.ertek, 2, legtobbelem, meretek, hiba);
        else if (m.nev == "--mag" && (jo = egesz(k, m.ertek, 0, 4294967295LL, v, hiba)))
            mag = static_cast<unsigned>(v);
        else if (m.nev == "--ismetles" && (jo = egesz(k, m.ertek, 1, 100, v, hiba)))
            modszer.ismetles = static_cast<int>(v);
        if (!jo)
            return hibauzenet(eszkoz, hiba);
    }
    if (!kimenetvan(eszkoz))
        return kiirasihiba;
    Kimenet ki;
    // Both end here before any data is made; when both are given, the help wins and the list is
    // not written.
    if (segitseg || lista) {
        if (segitseg)
            ki.ir(sugo(eszkoz, leiras, kapcsolok, megjegyzes().c_str()));
        else
            for (const Valtozat &v : valtozatok)
                ki.ir(std::string(v.nev) + "\n");
        return ki.lezar(eszkoz) ? 0 : kiirasihiba;
    }
    if (egyszer) {
        // Only the first size counts here: --elemszam 2000,5000 runs the variant at 2000 alone.
        adat(egyszer->alak, meretek.front(), mag);
        {
            Csend csend; // a program's routine shows its screen and waits
            egyszer->rutin();
        }
        // elteltido is in clock ticks: where CLOCKS_PER_SEC is 1000, 15 ticks are written as 15000
        // µs. It is read after the routine has run, and written once the inner block has ended the
        // silence.
        ki.ir(ertekesen(static_cast<double>(program::elteltido) * 1e6 / CLOCKS_PER_SEC, 5, '.') + "\n");
        return ki.lezar(eszkoz) ? 0 : kiirasihiba;
    }
    // Opened before the measuring, so that a path that cannot be written ends the run at once and
    // not after all the timing.
    Kimenet csvki;
    if (!csvfajl.empty() && !csvki.megnyit(eszkoz, csvfajl))
        return kiirasihiba;

    // Size by size, and within a size in the order of valtozatok. The loop that builds the rows
    // relies on this order to find each point's variant again.
    std::vector<Pont> pontok;
    for (int n : meretek)
        for (const Valtozat &v : valtozatok) {
            Pont p;
            p.rutin = v.rutin;
            p.alak = v.alak;
            p.n = n;
            p.mag = mag;
            pontok.push_back(p);
        }
    Kiserlet k;
    // merd takes the whole list in one call and leaves the samples in each point's mintak, which
    // the summaries below read.
    k.processzormag = merd(pontok, modszer);
    k.processzor = processzornev();
    k.mag = mag;
    for (size_t i = 0; i < pontok.size(); i++) {
        const Pont &p = pontok[i];
        const Eredmeny e = osszegez(p.mintak);
        // The remainder gives back the variant: with 3 variants, point 4 is the second size's
        // variant 1. The row keeps a pointer into valtozatok, not a copy.
        k.sorok.push_back({&valtozatok[i % valtozatok.size()], p.n, adatsorok(p.n), e.mintak, e.median_us, e.legjobb_us,
                           legnagyobb(p.mintak)});
    }
    // The numbers are indexes of sorts, 0 for simple exchange and 2 for bubble; each is paired
    // with its own title, and the same number tells felvesz which sort to run.
    const std::pair<int, const char *> rendezesek[] = {{0, rendezescimek[0]}, {2, rendezescimek[2]}};
    for (int n : meretek)
        for (const auto &rendezes : rendezesek) {
            // Filled again for each sort, so that both get the same input whatever the run before
            // left in the program's array.
            adat(0, n, mag);
            const Kimenetek x = felvesz(rendezes.first, adatok());
            k.dontesek.push_back({rendezes.second, n, static_cast<long long>(x.kimenet.size()),
                                  std::count(x.kimenet.begin(), x.kimenet.end(), 1), valtasok(x), elteresek(x),
                                  elteresek(kevert(x, mag))});
        }

    ki.ir(kiserlettablazat(k));
    // The comma writes the CSV first and then takes lezar's answer as the value; with no CSV asked
    // for it counts as done.
    const bool csvjo = csvfajl.empty() || (csvki.ir(kiserletcsv(k, Forma::sima)), csvki.lezar(eszkoz));
    // Standard output is closed first in the condition, so it is flushed and checked even when the
    // CSV has failed; either failure gives the error status.
    return ki.lezar(eszkoz) && csvjo ? 0 : kiirasihiba;
}
