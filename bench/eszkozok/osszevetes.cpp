// osszevetes: the program's six sorts (or those the user names) side by side
// on data the user chooses, one table, fastest first: place, time, median,
// comparisons, moves, and time relative to the fastest. Made for a class:
// the same seed gives every student the same data and the same counts (with
// the same C library's rand).
//
// A front end: the options here, the measuring in ido.h, the counts in
// szamlalas.h, the sorts' names as lepesek takes them in rutinok.h, the
// table and the CSV in jelentes.h, the tool's frame in eszkoz.h.
#include "eszkozok.h"
#include "ido.h"
#include "jelentes.h"
#include "rendszer.h"
#include "szamlalas.h"

namespace {

// Every chosen sort becomes one Pont, all with the same shape, size and seed, and merd times them
// together, so the sorts differ in nothing but their routine. The counts come from separate runs
// of szamlal after the timing, so counting adds nothing to the measured spans. munka gathers both
// in one Osszevetes, along with the processor, the clock and the core, and hands it to the table
// writer or the CSV writer. No results go out until the measuring is over.
const char program[] = "osszevetes";

// What the command line asks for.
struct Beallitasok {
    // The zeros are only starting values: the default size, 5000, stands as text in the option
    // table below.
    int elemszam = 0, alak = 0;
    unsigned mag = 0;
    int ismetles = 0;
    double mintaido = 0;
    std::vector<int> rendezesek; // none named: all six
    int adatsorok = 0;           // 0: as many as adatsorok(n)
    // Either flag replaces the table. munka asks for csv first, so with both set the comma form
    // would come out.
    bool csv = false, csvhu = false;
};
using B = Beallitasok; // short, for the table

// Each row ties an option to a member of Beallitasok by a pointer to that member, so a new setting
// needs its field above and its row here. --adatsorok alone among the numbers here is given
// nullptr where --elemszam has its default text: the field then stays 0, which munka reads as a
// choice left to the size. Its upper limit, 32768, is also the most that adatsorok(n) itself
// returns.
std::vector<Kapcsolo> kapcsolok() {
    return {
        egeszkapcsolo(&B::elemszam, "--elemszam", "N", "az elemszám", "az elemek száma, %t (alapból %a)", 1,
                      legtobbelem, "5000"),
        alakkapcsolo(&B::alak, "%t (alapból %a)"),
        magkapcsolo(&B::mag, "a véletlenszám-generátor magja, %t (alapból %a); azonos mag azonos adatot ad"),
        ismetleskapcsolo(&B::ismetles, "ismétlések száma, %t (alapból %a)"),
        mintaidokapcsolo(&B::mintaido),
        nevlistakapcsolo(&B::rendezesek, "--rendezes", "NÉV,NÉV", "a rendezések",
                         "csak ezek a rendezések, vesszővel elválasztva, például buborekos,beilleszteses (alapból "
                         "mind a hat)",
                         rendezesnevtar, rendezesszam),
        egeszkapcsolo(&B::adatsorok, "--adatsorok", "M", "az adatsorok száma",
                      "hány adatsort (egymást követő magot) rendezzenek felváltva a hívások, %t (alapból az "
                      "elemszámtól függ); 1: mindig ugyanazt; kevés elemnél több is lehet ugyanolyan, ezt a "
                      "táblázat megmondja",
                      1, 32768, nullptr),
        csvkapcsolo(&B::csv, "táblázat helyett CSV: vessző, tizedespont"),
        csvhukapcsolo(&B::csvhu, "táblázat helyett CSV magyar táblázatkezelőnek: pontosvessző, tizedesvessző"),
    };
}

const char leiras[] = "A hat rendezés (vagy a --rendezes után megadottak) ugyanazon az adaton, egy "
                      "táblázatban, a leggyorsabbal "
                      "kezdve: hely, idő (µs), összehasonlítások, "
                      "mozgatások, és az idő a leggyorsabbéhoz mérve.";

// Each call of tordelve already ends its paragraph with a line end, so the "\n" between two calls
// makes an empty line. The sorts' names are fetched from rendezesnevlista, not written out here,
// while the column names of the CSV are plain text and have to be kept in step with osszevetescsv
// by hand.
std::string megjegyzes() {
    return tordelve("A rendezések neve: " + rendezesnevlista() +
                        "; jó a rutin neve is (buborek), és ékezettel is "
                        "(buborékos), ahogy a lepesek is elfogadja.",
                    80) +
           "\n" +
           tordelve("Az idő a rendezés saját stopperjével mért idő, "
                    "egy rendezésre: Linuxon a clock() processzorideje, Windowson a "
                    "QueryPerformanceCounter szerint eltelt idő (a táblázat meg is mondja, és "
                    "az óra mért lépését is). Egy ismétlés annyiszor "
                    "hívja "
                    "a rendezést, hogy az idők összege elérje a mintaidőt; minden "
                    "hívás friss adatot rendez (a megadott magtól kezdve több adatsort "
                    "felváltva, kis elemszámnál többet), hogy a processzor ne "
                    "tanulhassa meg az adatot. Az összehasonlítások és a mozgatások "
                    "száma pontosan a megadott mag adatára vonatkozik. A táblázat "
                    "ideje az ismétlések alsó tizede (10. percentilis), mellette a "
                    "medián.",
                    80) +
           "\n" + tordelve(holtversenyszabaly, 80) + "\n" +
           tordelve("Ha egy rendezés rövidebb, mint amit az óra mérni tud (néhány elemnél), az ideje csak "
                    "felső korlát: előtte < áll, a CSV-ben a korlat oszlop 1; az ilyen sornak nincs helye "
                    "és aránya. Egy összevetés legfeljebb körülbelül 15 másodpercig mér (9 vagy kevesebb "
                    "ismétlésnél; többnél arányosan tovább): amelyik rendezés ennyi idő alatt nem kapja "
                    "meg minden ismétlését, annak az ideje is csak felső korlát.",
                    80) +
           "\n" +
           tordelve("A --csv oszlopai: alak, rendezes, n, mag, adatsorok (hány adatsoron mért "
                    "felváltva, a magtól kezdve), ismetles, helyezes (holtversenyben "
                    "azonos, korlátnál üres), ido_us, median_us, korlat (1: az idők "
                    "csak felső korlátok), arany, osszehasonlitas, mozgatas, processzormag (amelyiken az "
                    "idők készültek); az idők "
                    "µs-ban. A --csv-hu ugyanez magyar fejléccel, pontosvesszővel és "
                    "tizedesvesszővel: fájlba irányítva (>\u00A0eredmeny.csv) egy magyar "
                    "beállítású táblázatkezelő dupla "
                    "kattintással számoszlopokba nyitja meg.",
                    80);
}

// The measuring and its table or CSV.
int munka(const Beallitasok &b, Kimenet &ki) {
    const int n = b.elemszam, alak = b.alak;
    const unsigned mag = b.mag;
    // This may still be 0. The points take it as it is, because minta puts adatsorok(n) in its
    // place for each sample; the report needs the real number and works it out below.
    const int keszletek = b.adatsorok;
    Modszer modszer;
    modszer.ismetles = b.ismetles;
    modszer.mintaido_ms = b.mintaido;
    // A copy, since b is const and an empty list is filled with all the sorts' indices in the next
    // step.
    std::vector<int> rendezesek = b.rendezesek;
    if (rendezesek.empty())
        for (int r = 0; r < rendezesszam; r++)
            rendezesek.push_back(r);
    // One point for each sort, in the order of the list. merd shuffles pointers to the points, not
    // the points themselves, so this order still holds when the rows are made.
    std::vector<Pont> pontok(rendezesek.size());
    for (size_t i = 0; i < rendezesek.size(); i++) {
        pontok[i].rendezes = rendezesek[i];
        pontok[i].alak = alak;
        pontok[i].n = n;
        pontok[i].mag = mag;
        pontok[i].adatsorok = keszletek;
    }
    // The time budget has to be set before merd starts: after the first round merd divides it
    // among the points, and a point whose share holds no further sample stops early.
    modszer.keret_mp = osszevetesikeret(modszer.ismetles);
    const int processzormag = merd(pontok, modszer);

    Osszevetes o;
    o.n = n;
    o.alak = alak;
    o.mag = mag;
    // The same choice as in minta, so that the report names the number of data sets really used.
    // For n = 5000 there are 12497500 pairs, 2^20 divided by that is below 1, and the result is
    // rounded up to one group of 8; for n = 10, with 45 pairs, it is 23304.
    o.adatsorok = keszletek ? keszletek : adatsorok(n);
    // Needs the number settled on the line above, not the 0 that may stand in keszletek.
    o.sorrendek = sorrendek(alak, n, mag, o.adatsorok);
    o.ismetles = modszer.ismetles;
    o.processzormag = processzormag;
    o.processzor = processzornev();
    o.ora = ora();
    // A row joins two different measures: the times are taken over all the data sets in turn, but
    // szamlal is given no number of sets here and counts for the data of the given seed. meres, by
    // contrast, passes the number of sets and divides by it.
    for (const Pont &p : pontok)
        o.sorok.push_back({p.rendezes, osszegez(p), szamlal(p.rendezes, alak, n, mag)});
    if (b.csv || b.csvhu)
        ki.ir(osszevetescsv(o, b.csv ? Forma::sima : Forma::magyar));
    else
        ki.ir(osszevetestablazat(o));
    return 0;
}

} // namespace

// The fields go by position. munkaja is given the same Beallitasok that the pointers in kapcsolok
// point into, so the options and munka must go on sharing that one type.
const Eszkoz eszkozok::osszevetes = {program, leiras, kapcsolok, megjegyzes, munkaja<Beallitasok, munka>};
