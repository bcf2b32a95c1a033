// lepesek: the program's six sorts at work on a handful of values, for the
// board: the array after each pass, or every comparison and move, or a CSV
// of them that another program can replay.
//
// A front end: the options here, in the tools' one convention (kapcsolok.h);
// the data and the operations from the counting core (szamlalas.h); the
// passes and every text from menetek.h; checked writes from kiiras.h. This
// file is UTF-8, and its texts go out as they stand.
#include "kapcsolok.h"
#include "kiiras.h"
#include "menetek.h"
#include "szamlalas.h"

#include <algorithm>

namespace {

const char program[] = "lepesek";

const std::vector<Kapcsolo> kapcsolok = {
    {"--adatok", "5,3,8,1,9", "az adatok", "legfeljebb 50 egész szám vesszővel elválasztva, negatív is"},
    {"--elemszam", "N", "az elemszám", "az --adatok helyett a program saját kitöltése N elemmel, 1 … 50 (alapból 10)"},
    {"--alak", "ALAK", "az alak", "a kitöltés: veletlen, novekvo, csokkeno vagy majdnem (alapból veletlen)"},
    {"--mag", "SZÁM", "a mag",
     "a véletlenszám-generátor magja, 0 … 4294967295 (alapból 1); azonos mag azonos adatot ad"},
    {"--rendezes", "NÉV", "a rendezés", "csak ez a rendezés (alapból mind a hat, sorban)"},
    {"--lepesenkent", nullptr, "", "minden összehasonlítás és mozgatás sorszámmal, minden mozgatás után a tömbbel"},
    {"--csv", nullptr, "", "CSV: minden összehasonlítás és mozgatás egy sor, vesszővel elválasztva"},
    {"--csv-hu", nullptr, "", "ugyanez magyar táblázatkezelőnek: pontosvessző, magyar fejléc"},
};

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

struct Beallitasok {
    std::vector<int> adatok; // --adatok, when given
    bool adott = false;
    int elemszam = 10, alak = 0; // the fill's data otherwise
    unsigned mag = 1;
    bool kitoltes = false; // --elemszam, --alak or --mag given
    int rendezes = -1;     // -1: all six
    bool lepesenkent = false, segitseg = false;
    const char *csv = nullptr; // --csv or --csv-hu, as given
};

// Two options that exclude each other, named as the user typed them.
std::string egyikkell(const std::string &egyik, const std::string &masik) {
    return "a " + egyik + " és a " + masik + " közül csak az egyik adható meg";
}

// The options given, checked; false with the line in `hiba`.
bool beallit(const std::vector<Megadott> &megadott, Beallitasok &b, std::string &hiba) {
    for (const Megadott &m : megadott) {
        const Kapcsolo &k = kapcsolo(kapcsolok, m.nev);
        long long v = 0;
        bool jo = true;
        if (m.nev == "--help")
            b.segitseg = true;
        else if (m.nev == "--lepesenkent")
            b.lepesenkent = true;
        else if (m.nev == "--csv" || m.nev == "--csv-hu") {
            jo = !b.csv || m.nev == b.csv;
            if (!jo)
                hiba = egyikkell(b.csv, k.nev);
            b.csv = k.nev;
        } else if (m.nev == "--adatok")
            jo = b.adott = ertekek(k, m.ertek, b.adatok, hiba);
        else if (m.nev == "--alak")
            jo = b.kitoltes = valasztas(k, m.ertek, alaknevek, alakszam, b.alak, hiba);
        else if (m.nev == "--elemszam" && (jo = b.kitoltes = egesz(k, m.ertek, 1, legtobbertek, v, hiba)))
            b.elemszam = static_cast<int>(v);
        else if (m.nev == "--mag" && (jo = b.kitoltes = egesz(k, m.ertek, 0, 4294967295LL, v, hiba)))
            b.mag = static_cast<unsigned>(v);
        else if (m.nev == "--rendezes" && (b.rendezes = rendezeskeres(m.ertek)) < 0) {
            hiba = "a rendezés (--rendezes) ezek egyike lehet: " + rendezesnevlista() + "; nem " + idezve(m.ertek);
            jo = false;
        }
        if (!jo)
            return false;
    }
    if (b.adott && b.kitoltes)
        hiba = "az --adatok mellett nem adható meg --elemszam, --alak vagy --mag";
    else if (b.csv && b.lepesenkent)
        hiba = egyikkell("--lepesenkent", b.csv);
    return hiba.empty();
}

// Each sort chosen, on the chosen data, in the chosen form.
std::string szoveg(const Beallitasok &b) {
    const std::vector<int> adatok = b.adott ? b.adatok : feltoltott(b.alak, b.elemszam, b.mag);
    std::vector<Lefutas> futasok;
    for (int k = 0; k < rendezesszam; k++)
        if (b.rendezes < 0 || k == b.rendezes)
            futasok.push_back(lefuttat(k, adatok));
    if (b.csv)
        return lepescsv(futasok, b.csv == std::string("--csv") ? Forma::sima : Forma::magyar);
    std::string ki = b.adott ? ""
                             : std::to_string(b.elemszam) + " elem a program kitöltésével, alak: " + alakcimek[b.alak] +
                                   ", mag: " + std::to_string(b.mag) + "\n\n";
    for (size_t i = 0; i < futasok.size(); i++)
        ki += (i ? "\n" : "") + (b.lepesenkent ? lepeslista(futasok[i]) : menettablazat(futasok[i]));
    return ki;
}

// The tool itself; main runs it through futtat.
int eszkoz(int argc, char **argv) {
    std::vector<Megadott> megadott;
    std::string hiba;
    Beallitasok b;
    if (!ertelmez(argc, argv, kapcsolok, megadott, hiba) || !beallit(megadott, b, hiba))
        return hibauzenet(program, hiba);
    if (!kimenetvan(program))
        return kiirasihiba;
    Kimenet ki;
    ki.ir(b.segitseg ? sugo(program, leiras, kapcsolok, megjegyzes().c_str()) : szoveg(b));
    return ki.lezar(program) ? 0 : kiirasihiba;
}

} // namespace

int main(int argc, char **argv) { return futtat(program, eszkoz, argc, argv); }
