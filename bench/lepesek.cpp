// lepesek: the program's six sorts at work on a handful of values, for the
// board: the array after each pass, or every comparison and move, or a CSV
// of them that another program can replay. A thin front end over menetek.h,
// which turns the operations the counting core hears into these texts.
//
// Layout: the help; the options; main. This file is UTF-8, and its texts go
// out as they stand.
#include "menetek.h"
#include "szamlalas.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------- help ----

const char sugoeleje[] = "Használat: lepesek [kapcsolók]\n"
                         "A program hat rendezése munka közben, néhány számon. Alapból menettáblázat:\n"
                         "a tömb a kezdetén és minden menet után, a menetben mozgatott elemek\n"
                         "[szögletes zárójelben], a menet összehasonlításai és mozgatásai, a végén\n"
                         "az összesen.\n"
                         "\n"
                         "Az adatok (vagy az --adatok, vagy a program kitöltése):\n"
                         "  --adatok 5,3,8,1,9  legfeljebb 50 egész szám vesszővel elválasztva,\n"
                         "                      negatív is\n"
                         "  --elemszam N        a program kitöltése N elemmel, 1 … 50 (alapból 10)\n"
                         "  --alak ALAK         veletlen, novekvo, csokkeno vagy majdnem\n"
                         "                      (alapból veletlen)\n"
                         "  --mag SZÁM          a véletlenszám-generátor magja, 0 … 4294967295\n"
                         "                      (alapból 1); azonos mag azonos adatot ad: ugyanazt,\n"
                         "                      amelyen az osszevetes is számol\n"
                         "\n"
                         "Mit mutasson:\n"
                         "  --rendezes NÉV      csak ezt a rendezést (alapból mind a hatot, sorban):\n"
                         "                      egyszerucseres, minimumkivalasztasos, buborekos,\n"
                         "                      javitottbuborekos, beilleszteses vagy\n"
                         "                      javitottbeilleszteses; jó a rutin neve is (buborek),\n"
                         "                      ékezettel is (buborékos)\n"
                         "  --lepesenkent       minden összehasonlítás és mozgatás sorszámmal,\n"
                         "                      menetenként; minden mozgatás után a tömb, a mozgatás\n"
                         "                      célja [zárójelben]\n"
                         "  --csv               egy CSV-sor minden összehasonlításról és mozgatásról\n"
                         "  -h, --help          ez a súgó\n"
                         "\n"
                         "Összehasonlítás: két elem összevetése a rendezés relációjával (< vagy >).\n"
                         "Mozgatás: egy elem beírása a tömb egy helyére vagy a félretett értékbe,\n"
                         "amelyet a program seged-nek, a javított beillesztésesben y-nak hív.\n"
                         "Egy csere 3 mozgatás.\n"
                         "\n"
                         "Mi egy menet (k = 1, 2, …; n elemen legfeljebb n − 1 menet, egy elemen\n"
                         "egy sem):\n";

// After the CSV header, which comes from menetek.h.
const char sugovege[] = "  rendezes    a rutin neve: egyszerucseres, minimumkivalsztasos, buborek,\n"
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
                        "              összehasonlításnál üresek\n"
                        "Egy hely a tömb egy helye (1 … n), vagy a félretett érték neve: seged,\n"
                        "illetve y. A mozgatásokat sorban végrehajtva a kiinduló tömbön\n"
                        "(a menettáblázat kezdet sora, --adatok esetén a megadott számok)\n"
                        "a rendezett tömb adódik. Egy elemen nincs egyetlen sor sem, csak a fejléc.\n"
                        "\n"
                        "Hibás kapcsoló vagy érték esetén egy sor a hibakimeneten, a kilépési kód 2.\n";

std::string sugo() { return sugoeleje + menetleirasok() + "\nA CSV fejléce:\n" + csvfejlec + sugovege; }

// ------------------------------------------------------------- options ----

struct Beallitasok {
    std::vector<int> adatok; // --adatok, when given
    bool adottertekek = false;
    int elemszam = 10; // the fill's data otherwise
    int alak = 0;
    unsigned mag = 1;
    bool kitoltes = false; // --elemszam, --alak or --mag given
    int rendezes = -1;     // -1: all six
    bool lepesenkent = false, csv = false, sugo = false;
};

// One line on standard error; the caller then exits with status 2.
bool hiba(const std::string &uzenet) {
    std::fprintf(stderr, "lepesek: %s\n", uzenet.c_str());
    return false;
}

std::string idezve(const std::string &s) { return "„" + s + "”"; }

// A whole number from `also` to `felso`, or false after its message.
bool szamertek(const std::string &megnevezes, const std::string &ertek, long long also, long long felso,
               long long &ide) {
    const size_t elojel = !ertek.empty() && (ertek[0] == '-' || ertek[0] == '+');
    if (ertek.size() == elojel || ertek.find_first_not_of("0123456789", elojel) != std::string::npos)
        return hiba(megnevezes + " csak egész szám lehet, nem " + idezve(ertek));
    ide = 0;
    for (size_t i = elojel; i < ertek.size(); i++)
        ide = std::min(ide * 10 + (ertek[i] - '0'), 100000000000LL); // past every range, and no overflow
    if (ertek[0] == '-')
        ide = -ide;
    if (ide < also || ide > felso)
        return hiba(megnevezes + " " + std::to_string(also) + " és " + std::to_string(felso) + " között lehet, nem " +
                    idezve(ertek));
    return true;
}

// --opt value and --opt=value alike. False, after its message, at the first
// option or value that is wrong.
bool ertelmez(int argc, char **argv, Beallitasok &b) {
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i], kapcsolo = arg, ertek;
        bool egyenlo = false;
        size_t e = arg.find('=');
        if (arg.rfind("--", 0) == 0 && e != std::string::npos) {
            kapcsolo = arg.substr(0, e);
            ertek = arg.substr(e + 1);
            egyenlo = true;
        }
        if (kapcsolo == "--csv" || kapcsolo == "--lepesenkent" || kapcsolo == "--help" || kapcsolo == "-h") {
            if (egyenlo)
                return hiba("ez a kapcsoló nem kap értéket: " + idezve(arg));
            (kapcsolo == "--csv" ? b.csv : kapcsolo == "--lepesenkent" ? b.lepesenkent : b.sugo) = true;
            continue;
        }
        if (kapcsolo != "--adatok" && kapcsolo != "--elemszam" && kapcsolo != "--alak" && kapcsolo != "--mag" &&
            kapcsolo != "--rendezes")
            return hiba((arg.rfind("-", 0) == 0 ? "ismeretlen kapcsoló: " : "váratlan argumentum: ") + idezve(arg) +
                        " (a --help megmutatja a kapcsolókat)");
        if (!egyenlo) {
            if (i + 1 >= argc)
                return hiba("hiányzik a kapcsoló értéke: " + kapcsolo);
            ertek = argv[++i];
        }
        long long v = 0;
        std::string uzenet;
        if (kapcsolo == "--adatok") {
            if (!ertekek(ertek, b.adatok, uzenet))
                return hiba(uzenet);
            b.adottertekek = true;
        } else if (kapcsolo == "--rendezes") {
            b.rendezes = rendezeskeres(ertek);
            if (b.rendezes < 0)
                return hiba("ismeretlen rendezés (--rendezes): " + idezve(ertek) + " (lehet: " + rendezesnevlista() +
                            ")");
        } else if (kapcsolo == "--alak") {
            b.alak = -1;
            for (int a = 0; a < alakszam; a++)
                if (ertek == alaknevek[a])
                    b.alak = a;
            if (b.alak < 0)
                return hiba("ismeretlen alak (--alak): " + idezve(ertek) +
                            " (lehet: veletlen, novekvo, csokkeno, majdnem)");
            b.kitoltes = true;
        } else if (kapcsolo == "--elemszam") {
            if (!szamertek("az elemszám (--elemszam)", ertek, 1, legtobbertek, v))
                return false;
            b.elemszam = static_cast<int>(v);
            b.kitoltes = true;
        } else {
            if (!szamertek("a mag (--mag)", ertek, 0, 4294967295LL, v))
                return false;
            b.mag = static_cast<unsigned>(v);
            b.kitoltes = true;
        }
    }
    if (b.adottertekek && b.kitoltes)
        return hiba("az --adatok mellett nincs kitöltés: az --elemszam, --alak és --mag nem adható meg vele");
    if (b.csv && b.lepesenkent)
        return hiba("a --csv és a --lepesenkent közül csak az egyik adható meg");
    return true;
}

// A full disk or a closed pipe must not pass for a text written: one line
// on standard error, and a status that says so.
int kiir(const std::string &szoveg) {
    std::fwrite(szoveg.data(), 1, szoveg.size(), stdout);
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    const int hibakod = errno;
    std::fprintf(stderr, "lepesek: nem sikerült a szabványos kimenetre írni: %s\n", std::strerror(hibakod));
    return 1;
}

} // namespace

// ---------------------------------------------------------------- main ----

int main(int argc, char **argv) {
    Beallitasok b;
    if (!ertelmez(argc, argv, b))
        return 2;
    if (b.sugo)
        return kiir(sugo());
    const std::vector<int> adatok = b.adottertekek ? b.adatok : feltoltott(b.alak, b.elemszam, b.mag);
    std::string ki = b.csv ? csvfejlec : "";
    if (!b.csv && !b.adottertekek)
        ki += std::to_string(b.elemszam) + " elem a program kitöltésével, alak: " + alakcimek[b.alak] +
              ", mag: " + std::to_string(b.mag) + "\n\n";
    bool elso = true;
    for (int k = 0; k < rendezesszam; k++) {
        if (b.rendezes >= 0 && k != b.rendezes)
            continue;
        const Lefutas f = lefuttat(k, adatok);
        if (b.csv)
            ki += csvsorok(f);
        else
            ki += (elso ? "" : "\n") + (b.lepesenkent ? lepeslista(f) : menettablazat(f));
        elso = false;
    }
    return kiir(ki);
}
