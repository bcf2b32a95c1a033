// muveletek: the exact operation counts of the program's six sorts on its
// four input shapes and seven sizes, as CSV on standard output. Each row's
// data are made by srand(1), then the shape's fill at that size, then the
// sort. The counts are the same on every machine and compiler (with the same
// C library's rand).
#include "eszkozok.h"
#include "jelentes.h"
#include "szamlalas.h"

namespace {

const char program[] = "muveletek";

// What the command line asks for.
struct Beallitasok {
    bool csvhu = false;
};

std::vector<Kapcsolo> kapcsolok() {
    return {csvhukapcsolo(&Beallitasok::csvhu, "CSV magyar táblázatkezelőnek: pontosvessző, tizedesvessző")};
}

const char leiras[] = "A hat rendezés összehasonlításainak és mozgatásainak "
                      "pontos száma a négy alakon és hét méreten "
                      "(250 … 5000 elem), CSV-ben a szabványos kimenetre. Minden sor adata: srand(1), "
                      "majd az alak feltöltése.";

std::string megjegyzes() {
    return tordelve("Oszlopok: alak, rendezes, n, mag, osszehasonlitas, mozgatas. A --csv-hu ugyanez magyar fejléccel "
                    "és pontosvesszővel, magyar táblázatkezelőnek.",
                    sugoszeles);
}

// Every count, as CSV.
int munka(const Beallitasok &b, Kimenet &ki) {
    const int meretek[] = {250, 500, 1000, 2000, 3000, 4000, 5000};
    std::vector<Szamlalt> sorok;
    for (int alak = 0; alak < alakszam; alak++)
        for (int rendezes = 0; rendezes < rendezesszam; rendezes++)
            for (int n : meretek)
                sorok.push_back({rendezes, alak, n, 1, szamlal(rendezes, alak, n, 1)});
    ki.ir(muveletekcsv(sorok, b.csvhu ? Forma::magyar : Forma::sima));
    return 0;
}

} // namespace

const Eszkoz eszkozok::muveletek = {program, leiras, kapcsolok, megjegyzes, munkaja<Beallitasok, munka>};
