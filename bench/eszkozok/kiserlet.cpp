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
#include "eszkozok.h"
#include "ido.h"
#include "program.h"
#include "rendszer.h"
#include "rutinok.h"
#include "veletlen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const char eszkoz[] = "kiserlet"; // (program is the program's namespace, program.h)

// What the command line asks for.
struct Beallitasok {
    std::vector<int> elemszam;
    unsigned mag = 0;
    int ismetles = 0;
    Megadott idok;            // the times' file, by the name given (--csv of old); empty: none
    std::vector<int> egyszer; // the variant to run once, as its index in valtozatok; empty: none
    bool valtozatok = false;
};
using B = Beallitasok; // short, for the table

// --egyszer's names: the variants'.
int valtozatindex(const std::string &nev) {
    const Valtozat *v = valtozat(nev);
    return v ? static_cast<int>(v - valtozatok.data()) : -1;
}
const Nevtar valtozatnevek = {valtozatindex, nullptr, "ismeretlen változat: %s (a --valtozatok kiírja a neveket)"};

std::vector<Kapcsolo> kapcsolok() {
    Kapcsolo idok = szovegkapcsolo(&B::idok, "--idok", "FÁJL", "az idők fájlja",
                                   "minden idő CSV-ben ebbe a fájlba is (vessző, tizedespont)");
    idok.regi = "--csv"; // its old name; in every other tool --csv is a switch, CSV on standard output
    Kapcsolo egyszer = nevlistakapcsolo(
        &B::egyszer, "--egyszer", "VÁLTOZAT", "a változat",
        "csak ezt az egy változatot futtatja egyszer, egy elemszámon, a mag adatán, a cachegrindnek; kiírja az "
        "idejét (µs); az --ismetles és az --idok nem adhatók meg mellette",
        valtozatnevek, 1);
    egyszer.kizar = "--idok,--valtozatok,--ismetles"; // one run, no file
    return {
        egeszlistakapcsolo(&B::elemszam, "--elemszam", "N,...", "az elemszám",
                           "az elemszámok vesszővel, %t (alapból %a)", 2, legtobbelem, "5000"),
        magkapcsolo(&B::mag, "az első adatsor magja, %t (alapból %a)"),
        ismetleskapcsolo(&B::ismetles, "minták változatonként, %t (alapból %a)"),
        idok,
        egyszer,
        // The names alone: nothing is measured, so nothing else asked can be done.
        jelzo(&B::valtozatok, "--valtozatok", "a változatok nevei, soronként egy; más kapcsolóval nem adható meg",
              "--elemszam,--mag,--ismetles,--idok"),
    };
}

const char leiras[] = "Miért lassabb az egyszerű cserés a buborékosnál? A "
                      "két rendezés ciklusának változatai "
                      "és döntéseik lejátszásai egymás mellett mérve.";

std::string megjegyzes() {
    return tordelve("Minden változat egyetlen dolgot változtat a program ciklusán; a "
                    "lejátszások csak a "
                    "rendezés döntéseit (cserélt-e vagy sem) játsszák le, "
                    "mind ugyanabban az üres ciklusban. "
                    "Részletek és eredmények: docs/kiserlet.md.",
                    80) +
           "\n" + tordelve("A --csv FÁJL az --idok régi neve, ma is ugyanazt teszi.", 80);
}

// The data of seed `mag` at n elements in the given shape, made by the
// program's own fill, silenced.
void adat(int alak, int n, unsigned mag) {
#define FELTOLTES(f) program::f,
    void (*const feltoltesek[alakszam])() = {RENDEZESEK_FELTOLTESEK(FELTOLTES)};
#undef FELTOLTES
    Csend csend;
    program::elemszam = n;
    veletlen::srand(mag);
    feltoltesek[alak]();
}

std::vector<int> adatok() { return std::vector<int>(program::r + 1, program::r + 1 + program::elemszam); }

double legnagyobb(const std::vector<Minta> &m) {
    double x = 0;
    for (const Minta &a : m)
        x = std::max(x, a.us);
    return x;
}

// The variants timed side by side and the replays' outcomes; or the
// names; or one variant once.
int munka(const Beallitasok &b, Kimenet &ki) {
    const std::vector<int> &meretek = b.elemszam;
    const unsigned mag = b.mag;
    Modszer modszer;
    modszer.ismetles = b.ismetles;
    const std::string &csvfajl = b.idok.ertek;
    std::string hiba;
    if (!csvfajl.empty() && !kulonfajlok({b.idok}, hiba))
        return hibauzenet(eszkoz, hiba);
    if (b.valtozatok) {
        for (const Valtozat &v : valtozatok)
            ki.ir(std::string(v.nev) + "\n");
        return 0;
    }
    if (!b.egyszer.empty()) {
        // One run is one size: of a list only the first would run.
        if (meretek.size() > 1)
            return hibauzenet(eszkoz, "az --egyszer mellett az --elemszam csak egy számot adhat meg");
        const Valtozat &egyszer = valtozatok[static_cast<size_t>(b.egyszer.front())];
        adat(egyszer.alak, meretek.front(), mag);
        {
            Csend csend; // a program's routine shows its screen and waits
            egyszer.rutin();
        }
        ki.ir(ertekesen(static_cast<double>(program::elteltido) * 1e6 / CLOCKS_PER_SEC, 5, '.') + "\n");
        return 0;
    }
    Kimenet csvki;
    if (!csvfajl.empty() && !csvki.megnyit(eszkoz, csvfajl))
        return kiirasihiba;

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
    k.processzormag = merd(pontok, modszer);
    k.processzor = processzornev();
    k.mag = mag;
    for (size_t i = 0; i < pontok.size(); i++) {
        const Pont &p = pontok[i];
        const Eredmeny e = osszegez(p);
        k.sorok.push_back({&valtozatok[i % valtozatok.size()], p.n, adatsorok(p.n), e.mintak, e.median_us, e.legjobb_us,
                           legnagyobb(p.mintak)});
    }
    const std::pair<int, const char *> rendezesek[] = {{0, rendezescimek[0]}, {2, rendezescimek[2]}};
    for (int n : meretek)
        for (const auto &rendezes : rendezesek) {
            adat(0, n, mag);
            const Kimenetek x = felvesz(rendezes.first, adatok());
            k.dontesek.push_back({rendezes.second, n, static_cast<long long>(x.kimenet.size()),
                                  std::count(x.kimenet.begin(), x.kimenet.end(), 1), valtasok(x), elteresek(x),
                                  elteresek(kevert(x, mag))});
        }

    ki.ir(kiserlettablazat(k));
    const bool csvjo = csvfajl.empty() || (csvki.ir(kiserletcsv(k, Forma::sima)), csvki.lezar(eszkoz));
    return csvjo ? 0 : kiirasihiba;
}

} // namespace

const Eszkoz eszkozok::kiserlet = {eszkoz, leiras, kapcsolok, megjegyzes, munkaja<Beallitasok, munka>};
