// lepesek: the program's six sorts at work on a handful of values, for the
// board: the array after each pass, or every comparison and move, or a CSV
// of them that another program can replay.
//
// A front end: the options here, in the tools' one convention (eszkoz.h);
// the data and the operations from the counting core (szamlalas.h); the
// passes and every text from menetek.h; checked writes from kiiras.h. This
// file is UTF-8, and its texts go out as they stand.
#include "eszkozok.h"
#include "menetek.h"
#include "szamlalas.h"

#include <algorithm>
#include <climits>

namespace {

const char program[] = "lepesek";

// What the command line asks for.
struct Beallitasok {
    std::vector<int> adatok; // empty: the program's own fill
    int elemszam = 0, alak = 0;
    unsigned mag = 0;
    std::vector<int> rendezes; // none: all six
    bool lepesenkent = false, csv = false, csvhu = false;
};
using B = Beallitasok; // short, for the table

std::vector<Kapcsolo> kapcsolok() {
    Kapcsolo adatok =
        szamsorkapcsolo(&B::adatok, "--adatok", "5,3,8,1,9", "az adatok",
                        "legfeljebb 50 egész szám vesszővel elválasztva, negatív is", INT_MIN, INT_MAX, legtobbertek);
    adatok.kizar = "--elemszam,--alak,--mag";
    return {
        adatok,
        egeszkapcsolo(&B::elemszam, "--elemszam", "N", "az elemszám",
                      "az --adatok helyett a program saját kitöltése N elemmel, %t (alapból %a)", 1, legtobbertek,
                      "10"),
        alakkapcsolo(&B::alak, "a kitöltés: %t (alapból %a)"),
        magkapcsolo(&B::mag, "a véletlenszám-generátor magja, %t (alapból %a); azonos mag azonos adatot ad"),
        nevlistakapcsolo(&B::rendezes, "--rendezes", "NÉV", "a rendezés",
                         "csak ez a rendezés (alapból mind a hat, sorban)", rendezesnevtar, 1),
        jelzo(&B::lepesenkent, "--lepesenkent",
              "minden összehasonlítás és mozgatás sorszámmal, minden mozgatás után a tömbbel", "--csv,--csv-hu"),
        csvkapcsolo(&B::csv, "CSV: minden összehasonlítás és mozgatás egy sor, vesszővel elválasztva"),
        csvhukapcsolo(&B::csvhu, "ugyanez magyar táblázatkezelőnek: pontosvessző, magyar fejléc"),
    };
}

const char leiras[] = "A program hat rendezése munka közben, néhány számon. Alapesetben menettáblázatot ír: a "
                      "tömböt kezdetben és minden menet után; [szögletes zárójelben] azokat a helyeket, ahová a "
                      "menetben mozgatás írt; menetenként az összehasonlítások és mozgatások számát, a végén ezek "
                      "összegét.";

// The CSV's header, one line in the file, broken after its commas into
// indented lines that fit the help.
std::string fejlecsorok() {
    const std::string fejlec = lepescsv({}, Forma::sima);
    std::string ki, sor = "  ";
    for (size_t eleje = 0; eleje < fejlec.size() - 1;) {
        const size_t vege = std::min(fejlec.find(',', eleje), fejlec.size() - 2) + 1;
        const std::string mezo = fejlec.substr(eleje, vege - eleje); // with its comma
        if (sor.size() > 2 && szelesseg(sor + mezo) > sugoszeles) {
            ki += sor + "\n";
            sor = "  ";
        }
        sor += mezo;
        eleje = vege;
    }
    return ki + sor + "\n";
}

// What a user needs besides the options: names, terms, passes, the CSV.
std::string megjegyzes() {
    return tordelve("A rendezés neve: " + rendezesnevlista() +
                        "; jó a rutin neve is (buborek), és ékezettel is (buborékos). Az --elemszam, --alak és "
                        "--mag adata ugyanaz, amelyen az osszevetes is számol.",
                    sugoszeles) +
           "\n" +
           tordelve("Összehasonlítás: két elem összevetése a < vagy a > jellel. Mozgatás: egy elem beírása a tömb egy "
                    "helyére vagy a segédváltozóba (a programban seged, a javított beillesztésesben y). Egy csere 3 "
                    "mozgatás.",
                    sugoszeles) +
           "\n" +
           tordelve("Mit jelent egy menet (k = 1, 2, …; n elemnél legfeljebb n − 1 menet van, egyetlen "
                    "elemnél egy sem):",
                    sugoszeles) +
           menetleirasok() + "\nA --csv első sora a fejléc (a fájlban egy sor, itt a vesszők után tördelve):\n" +
           fejlecsorok() + "Az oszlopok:\n" +
           "  rendezes    a rutin neve: egyszerucseres, minimumkivalsztasos, buborek,\n"
           "              javitottbuborek, beilleszteses, javitottbeilleszteses\n"
           "  sorszam     a lépés sorszáma a rendezésen belül, 1-től\n"
           "  muvelet     osszehasonlitas vagy mozgatas\n"
           "  menet       a menet sorszáma, 1-től\n"
           "  bal_hely, bal_ertek, jel, jobb_hely, jobb_ertek, eredmeny\n"
           "              összehasonlításnál: a bal oldali elem helye és értéke,\n"
           "              a reláció (< vagy >), a jobb oldali elem helye és értéke,\n"
           "              az eredmény (1: igaz, 0: hamis); mozgatásnál üresek\n"
           "  honnan, hova, ertek\n"
           "              mozgatásnál: melyik helyről melyikre került melyik érték;\n"
           "              összehasonlításnál üresek\n" +
           tordelve(
               "Egy hely a tömb egy helye (1 … n), vagy a segédváltozó neve: seged, illetve y. A mozgatásokat "
               "sorban végrehajtva a kiinduló tömbön (a menettáblázat kezdet sora, --adatok esetén a megadott "
               "számok) a rendezett tömb adódik. Egyetlen elemnél nincs egyetlen sor sem, csak a fejléc. A --csv-hu "
               "ugyanez magyar fejléccel, a rendezés és a művelet magyar nevével, pontosvesszővel: fájlba "
               "irányítva (>\u00A0lepesek.csv) egy magyar beállítású táblázatkezelő dupla kattintással "
               "oszlopokba nyitja meg.",
               sugoszeles);
}

// Each sort chosen, on the chosen data, in the chosen form.
int munka(const Beallitasok &b, Kimenet &ki) {
    const bool adott = !b.adatok.empty();
    const int elemszam = b.elemszam, alak = b.alak;
    const unsigned mag = b.mag;
    const std::vector<int> adatok = adott ? b.adatok : feltoltott(alak, elemszam, mag);
    const std::vector<int> &rendezes = b.rendezes;
    std::vector<Lefutas> futasok;
    for (int k = 0; k < rendezesszam; k++)
        if (rendezes.empty() || k == rendezes.front())
            futasok.push_back(lefuttat(k, adatok));
    if (b.csv || b.csvhu) {
        ki.ir(lepescsv(futasok, b.csv ? Forma::sima : Forma::magyar));
        return 0;
    }
    std::string s = adott ? ""
                          : std::to_string(elemszam) + " elem a program kitöltésével, alak: " + alakcimek[alak] +
                                ", mag: " + std::to_string(mag) + "\n\n";
    for (size_t i = 0; i < futasok.size(); i++)
        s += (i ? "\n" : "") + (b.lepesenkent ? lepeslista(futasok[i]) : menettablazat(futasok[i]));
    ki.ir(s);
    return 0;
}

} // namespace

const Eszkoz eszkozok::lepesek = {program, leiras, kapcsolok, megjegyzes, munkaja<Beallitasok, munka>};
