// muveletek: the exact operation counts of the program's six sorts on its
// four input shapes and seven sizes, as CSV on standard output. Each row's
// data are made by srand(1), then the shape's fill at that size, then the
// sort. The counts are the same on every machine and compiler (with the same
// C library's rand).
#include "jelentes.h"
#include "kapcsolok.h"
#include "kiiras.h"
#include "szamlalas.h"

namespace {

const char program[] = "muveletek";

const std::vector<Kapcsolo> kapcsolok = {
    {"--csv-hu", nullptr, "",
     "CSV magyar t\xC3\xA1"
     "bl\xC3\xA1zatkezel\xC5\x91nek: pontosvessz\xC5\x91, tizedesvessz\xC5\x91"},
};

const char leiras[] =
    "A hat rendez\xC3\xA9s \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1sainak \xC3\xA9s mozgat\xC3\xA1sainak "
    "pontos sz\xC3\xA1ma a n\xC3\xA9gy alakon \xC3\xA9s h\xC3\xA9t m\xC3\xA9reten "
    "(250 \xE2\x80\xA6 5000 elem), CSV-ben a szabv\xC3\xA1nyos kimenetre. Minden sor adata: srand(1), "
    "majd az alak felt\xC3\xB6lt\xC3\xA9se.";

std::string megjegyzes() {
    return tordelve(
        "Oszlopok: alak, rendezes, n, mag, osszehasonlitas, mozgatas. A --csv-hu ugyanez magyar fejl\xC3\xA9"
        "ccel \xC3\xA9s pontosvessz\xC5\x91vel, magyar t\xC3\xA1"
        "bl\xC3\xA1zatkezel\xC5\x91nek.",
        sugoszeles);
}

// The tool itself; main runs it through futtat.
int eszkoz(int argc, char **argv) {
    std::vector<Megadott> megadott;
    std::string hiba;
    if (!ertelmez(argc, argv, kapcsolok, megadott, hiba))
        return hibauzenet(program, hiba);
    bool segitseg = false;
    Forma forma = Forma::sima;
    for (const Megadott &m : megadott) {
        if (m.nev == "--help")
            segitseg = true;
        else
            forma = Forma::magyar;
    }
    if (!kimenetvan(program))
        return kiirasihiba;
    Kimenet ki;
    if (segitseg) {
        ki.ir(sugo(program, leiras, kapcsolok, megjegyzes().c_str()));
        return ki.lezar(program) ? 0 : kiirasihiba;
    }
    const int meretek[] = {250, 500, 1000, 2000, 3000, 4000, 5000};
    std::vector<Szamlalt> sorok;
    for (int alak = 0; alak < alakszam; alak++)
        for (int rendezes = 0; rendezes < rendezesszam; rendezes++)
            for (int n : meretek)
                sorok.push_back({rendezes, alak, n, 1, szamlal(rendezes, alak, n, 1)});
    ki.ir(muveletekcsv(sorok, forma));
    return ki.lezar(program) ? 0 : kiirasihiba;
}

} // namespace

int main(int argc, char **argv) { return futtat(program, eszkoz, argc, argv); }
