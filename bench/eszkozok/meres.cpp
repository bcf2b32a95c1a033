// meres: the program's six sorts timed on its four input shapes over growing
// sizes, and each sort's complexity per shape fitted twice: from the times,
// and from the exact counts of comparisons and moves. tools/bench runs it
// and draws its charts.
//
// A front end: the options here, the measuring in ido.h, the counts in
// szamlalas.h, the summary and the files in jelentes.h, the tool's frame
// in eszkoz.h.
#include "eszkozok.h"
#include "ido.h"
#include "jelentes.h"
#include "rendszer.h"
#include "szamlalas.h"

namespace {

const char program[] = "meres";

// What the command line asks for.
struct Beallitasok {
    std::vector<int> meretek;
    int ismetles = 0;
    double mintaido = 0;
    std::string idok, bigo; // the files' names; empty: none
    bool csvhu = false;
};
using B = Beallitasok; // short, for the table

std::vector<Kapcsolo> kapcsolok() {
    Kapcsolo csvhu = csvhukapcsolo(&B::csvhu, "a CSV-fájlok magyar táblázatkezelőnek: pontosvessző, tizedesvessző");
    csvhu.kell = "--idok,--bigo"; // without a file it would format nothing
    return {
        egeszlistakapcsolo(&B::meretek, "--meretek", "N,N,...", "a méretek",
                           "az elemszámok, vesszővel, %t (alapból %a); osztályt csak három mérettől illeszt", 1,
                           legtobbelem, "250,500,1000,2000,3000,4000,5000"),
        ismetleskapcsolo(&B::ismetles, "ismétlések pontonként, %t (alapból %a; ahol szóródnak, még ennyi)"),
        mintaidokapcsolo(&B::mintaido),
        szovegkapcsolo(&B::idok, "--idok", "FÁJL", "az idők fájlja", "minden idő CSV-ben ebbe a fájlba"),
        szovegkapcsolo(&B::bigo, "--bigo", "FÁJL", "az osztályok fájlja",
                       "mindkét illesztett osztály CSV-ben ebbe a fájlba"),
        csvhu,
    };
}

const char leiras[] = "A hat rendezés ideje a négy alakon, növekvő méreteken, és a "
                      "bonyolultságuk kétszer illesztve: az időkből és az "
                      "összehasonlítások és mozgatások pontos számából.";

std::string megjegyzes() {
    return tordelve("Az időket ugyanúgy méri, mint az osszevetes: a rendezés saját "
                    "stopperje, friss adat minden hívásnál (a mag 1-től kezdve "
                    "több adatsor felváltva), az ismétlések alsó tizede. Az "
                    "osztályt a műveletek ugyanezen adatsorokra vett átlagára is "
                    "illeszti.",
                    80) +
           "\n" +
           tordelve("Az --idok oszlopai: alak, rendezes, n, mag (az első adatsor magja), adatsorok, "
                    "ismetles, hivas (hívás ismétlésenként), ido_us, median_us, "
                    "korlat (1: az idők csak felső korlátok), processzormag (amelyiken az "
                    "idők készültek). A --bigo oszlopai: alak, "
                    "rendezes, bigo_ido, bigo_muveletek (üres, ha nem dönthető el), "
                    "kulonbseg_ido, kulonbseg_muveletek (a második legjobb osztály "
                    "maradéka a választotténak hányszorosa).",
                    80);
}

// The measuring, its summary and its files.
int munka(const Beallitasok &b, Kimenet &ki) {
    const std::vector<int> &meretek = b.meretek;
    Modszer modszer;
    modszer.ismetles = b.ismetles;
    modszer.mintaido_ms = b.mintaido;
    const std::string &idoknev = b.idok, &bigonev = b.bigo;
    const Forma forma = b.csvhu ? Forma::magyar : Forma::sima;
    std::vector<Megadott> fajlok;
    if (!idoknev.empty())
        fajlok.push_back({"--idok", idoknev});
    if (!bigonev.empty())
        fajlok.push_back({"--bigo", bigonev});
    std::string hiba;
    if (!kulonfajlok(fajlok, hiba))
        return hibauzenet(program, hiba);
    // The files are made before anything is measured, so that a wrong name
    // costs no minutes.
    Kimenet idok, bigo;
    if ((!idoknev.empty() && !idok.megnyit(program, idoknev)) || (!bigonev.empty() && !bigo.megnyit(program, bigonev)))
        return kiirasihiba;

    std::vector<Pont> pontok;
    for (int a = 0; a < alakszam; a++)
        for (int r = 0; r < rendezesszam; r++)
            for (int n : meretek) {
                Pont p;
                p.rendezes = r;
                p.alak = a;
                p.n = n;
                pontok.push_back(p);
            }
    ki.ir("Mérés: " + std::to_string(rendezesszam) + " rendezés × " + std::to_string(alakszam) + " alak × " +
          std::to_string(meretek.size()) + " méret = " + std::to_string(pontok.size()) + " pont, pontonként " +
          std::to_string(modszer.ismetles) + " ismétlés, ahol szóródnak, még ugyanennyi.\n");
    ki.kiurit();
    const int processzormag = merd(pontok, modszer);

    // The method's own check: the span that holds nothing, at both ends of
    // the sizes.
    std::vector<Pont> uresek(meretek.size() > 1 ? 2 : 1);
    uresek.front().n = meretek.front();
    uresek.back().n = meretek.back();
    for (Pont &p : uresek)
        p.rendezes = ures;
    uresmeres(uresek, pontok, modszer);

    std::vector<Meresipont> eredmeny;
    for (const Pont &p : pontok) {
        const int keszletek = adatsorok(p.n);
        Muveletek m = szamlal(p.rendezes, p.alak, p.n, p.mag, keszletek);
        const double db = keszletek;
        eredmeny.push_back({p.rendezes, p.alak, p.n, p.mag, keszletek, p.hivas, processzormag, osszegez(p),
                            static_cast<double>(m.osszehasonlitas) / db,
                            static_cast<double>(m.osszehasonlitas + m.mozgatas) / db});
    }
    std::vector<Uresmeres> ellenorzes;
    for (const Pont &p : uresek) {
        std::vector<double> v;
        for (const Minta &m : p.mintak)
            v.push_back(m.us);
        ellenorzes.push_back({p.n, kvantilis(v, 0.1)});
    }

    ki.ir(osszefoglalo(eredmeny, ellenorzes, processzornev(), ora()));
    if (!idoknev.empty())
        idok.ir(idokcsv(eredmeny, forma));
    if (!bigonev.empty())
        bigo.ir(bigocsv(eredmeny, forma));
    bool jo = idoknev.empty() || idok.lezar(program);
    jo = (bigonev.empty() || bigo.lezar(program)) && jo;
    return jo ? 0 : kiirasihiba;
}

} // namespace

const Eszkoz eszkozok::meres = {program, leiras, kapcsolok, megjegyzes, munkaja<Beallitasok, munka>};
