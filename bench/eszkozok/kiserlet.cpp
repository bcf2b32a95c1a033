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
#include "eszkoz.h"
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

// --egyszer: one variant, by its name, as its index in valtozatok.
bool valtozatnev(const Kapcsolo &, const std::string &ertek, std::vector<int> &ide, std::string &hiba) {
    const Valtozat *v = valtozat(ertek);
    if (!v)
        hiba = "ismeretlen változat: " + idezve(ertek) + " (a --valtozatok kiírja a neveket)";
    else
        ide = {static_cast<int>(v - valtozatok.data())};
    return v != nullptr;
}

const std::vector<Kapcsolo> kapcsolok = {
    egeszlistakapcsolo("--elemszam", "N,...", "az elemszám", "az elemszámok vesszővel, %t (alapból %a)", 2, legtobbelem,
                       "5000"),
    magkapcsolo("az első adatsor magja, %t (alapból %a)"),
    ismetleskapcsolo("minták változatonként, %t (alapból %a)"),
    szovegkapcsolo("--csv", "FÁJL", "a CSV-fájl", "az idők CSV-ben ebbe a fájlba is (vessző, tizedespont)"),
    listakapcsolo("--egyszer", "VÁLTOZAT", "a változat",
                  "csak ezt az egy változatot futtatja egyszer, a mag adatán, a cachegrindnek; kiírja az idejét (µs)",
                  valtozatnev, "--csv,--valtozatok"),
    jelzo("--valtozatok", "a változatok nevei, soronként egy"),
};

const char leiras[] = "Miért lassabb az egyszerű cserés a buborékosnál? A "
                      "két rendezés ciklusának változatai "
                      "és döntéseik lejátszásai egymás mellett mérve.";

std::string megjegyzes() {
    return tordelve("Minden változat egyetlen dolgot változtat a program ciklusán; a "
                    "lejátszások csak a "
                    "rendezés döntéseit (cserélt-e vagy sem) játsszák le, "
                    "mind ugyanabban az üres ciklusban. "
                    "Részletek és eredmények: docs/kiserlet.md.",
                    80);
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
int munka(const Beallitas &b, Kimenet &ki) {
    const std::vector<int> &meretek = b.lista("--elemszam");
    const unsigned mag = static_cast<unsigned>(b.egesz("--mag"));
    Modszer modszer;
    modszer.ismetles = static_cast<int>(b.egesz("--ismetles"));
    const std::string &csvfajl = b.szoveg("--csv");
    std::string hiba;
    if (!csvfajl.empty() && !kulonfajlok({{"--csv", csvfajl}}, hiba))
        return hibauzenet(eszkoz, hiba);
    if (b.van("--valtozatok")) {
        for (const Valtozat &v : valtozatok)
            ki.ir(std::string(v.nev) + "\n");
        return 0;
    }
    if (b.van("--egyszer")) {
        const Valtozat &egyszer = valtozatok[static_cast<size_t>(b.lista("--egyszer").front())];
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

int main(int argc, char **argv) { return futtat({eszkoz, leiras, kapcsolok, megjegyzes, munka}, argc, argv); }
