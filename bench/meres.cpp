// meres: the program's six sorts timed on its four input shapes over growing
// sizes, and each sort's complexity per shape fitted twice: from the times,
// and from the exact counts of comparisons and moves. tools/bench runs it
// and draws its charts.
//
// A front end: the options here, the measuring in ido.h, the counts in
// szamlalas.h, the summary and the files in jelentes.h.
#include "ido.h"
#include "jelentes.h"
#include "kapcsolok.h"
#include "kiiras.h"
#include "rendszer.h"
#include "szamlalas.h"

namespace {

// Runs the measurement in a fixed order: options, output files, timing, counting, report. One list
// of points, a sort on a shape at a size, carries the state: merd times it, then each point
// becomes a result row that joins its times to operation counts over as many data sets. The
// summary and both optional CSV files are written from those same rows, so they cannot disagree.
// The exit code is 0 only if every output closes without failure.
const char program[] = "meres";

// Some literals are cut in mid-word because a \x escape takes every hex digit after it: \xB3
// followed directly by "dnak" would be read as \xB3d, which does not fit a char. Keep the cuts
// when editing the texts. A nullptr in the second place marks an option without a value.
const std::vector<Kapcsolo> kapcsolok = {
    {"--meretek", "N,N,...", "a m\xC3\xA9retek",
     "az elemsz\xC3\xA1mok, vessz\xC5\x91vel, 1 \xE2\x80\xA6 5000 (alapb\xC3\xB3l 250,500,1000,2000,3000,4000,5000); "
     "oszt\xC3\xA1lyt csak h\xC3\xA1rom m\xC3\xA9rett\xC5\x91l illeszt"},
    {"--ismetles", "K", "az ism\xC3\xA9tl\xC3\xA9sek sz\xC3\xA1ma",
     "ism\xC3\xA9tl\xC3\xA9sek pontonk\xC3\xA9nt, 1 \xE2\x80\xA6 1000 (alapb\xC3\xB3l 9; ahol sz\xC3\xB3r\xC3\xB3"
     "dnak, "
     "m\xC3\xA9g ennyi)"},
    {"--mintaido", "MS", "a mintaid\xC5\x91",
     "egy ism\xC3\xA9tl\xC3\xA9sben legal\xC3\xA1"
     "bb ennyi ms rendez\xC3\xA9s, legfeljebb 10000 (alapb\xC3\xB3l 6)"},
    {"--idok", "F\xC3\x81JL", "az id\xC5\x91k f\xC3\xA1jlja", "minden id\xC5\x91 CSV-ben ebbe a f\xC3\xA1jlba"},
    {"--bigo", "F\xC3\x81JL", "az oszt\xC3\xA1lyok f\xC3\xA1jlja",
     "mindk\xC3\xA9t illesztett oszt\xC3\xA1ly CSV-ben ebbe a f\xC3\xA1jlba"},
    {"--csv-hu", nullptr, "",
     "a CSV-f\xC3\xA1jlok magyar t\xC3\xA1"
     "bl\xC3\xA1zatkezel\xC5\x91nek: pontosvessz\xC5\x91, "
     "tizedesvessz\xC5\x91"},
};

const char leiras[] =
    "A hat rendez\xC3\xA9s ideje a n\xC3\xA9gy alakon, n\xC3\xB6vekv\xC5\x91 m\xC3\xA9reteken, \xC3\xA9s a "
    "bonyolults\xC3\xA1guk k\xC3\xA9tszer illesztve: az id\xC5\x91kb\xC5\x91l \xC3\xA9s az "
    "\xC3\xB6sszehasonl\xC3\xADt\xC3\xA1sok \xC3\xA9s mozgat\xC3\xA1sok pontos sz\xC3\xA1m\xC3\xA1"
    "b\xC3\xB3l.";

// The two paragraphs are wrapped separately, so the break between them survives. The column names
// are plain text here: a change to what idokcsv or bigocsv writes has to be repeated by hand.
std::string megjegyzes() {
    return tordelve("Az id\xC5\x91ket ugyan\xC3\xBAgy m\xC3\xA9ri, mint az osszevetes: a rendez\xC3\xA9s saj\xC3\xA1t "
                    "stopperje, friss adat minden h\xC3\xADv\xC3\xA1sn\xC3\xA1l (a mag 1-t\xC5\x91l kezdve "
                    "t\xC3\xB6"
                    "bb adatsor felv\xC3\xA1ltva), az ism\xC3\xA9tl\xC3\xA9sek als\xC3\xB3 tizede. Az "
                    "oszt\xC3\xA1lyt a m\xC5\xB1veletek ugyanezen adatsorokra vett \xC3\xA1tlag\xC3\xA1ra is "
                    "illeszti.",
                    80) +
           "\n" +
           tordelve("Az --idok oszlopai: alak, rendezes, n, mag (az els\xC5\x91 adatsor magja), adatsorok, "
                    "ismetles, hivas (h\xC3\xADv\xC3\xA1s ism\xC3\xA9tl\xC3\xA9senk\xC3\xA9nt), ido_us, median_us, "
                    "korlat (1: az id\xC5\x91k csak fels\xC5\x91 korl\xC3\xA1tok), processzormag (amelyiken az "
                    "id\xC5\x91k k\xC3\xA9sz\xC3\xBCltek). A --bigo oszlopai: alak, "
                    "rendezes, bigo_ido, bigo_muveletek (\xC3\xBCres, ha nem d\xC3\xB6nthet\xC5\x91 el), "
                    "kulonbseg_ido, kulonbseg_muveletek (a m\xC3\xA1sodik legjobb oszt\xC3\xA1ly "
                    "marad\xC3\xA9ka a v\xC3\xA1lasztott\xC3\xA9nak h\xC3\xA1nyszorosa).",
                    80);
}

// The tool itself; main ends it through befejez.
int eszkoz(int argc, char **argv) {
    std::vector<Megadott> megadott;
    std::string hiba;
    if (!ertelmez(argc, argv, kapcsolok, megadott, hiba))
        return hibauzenet(program, hiba);
    // Used when --meretek is not given. The list must hold at least one size, since front() and
    // back() are taken from it later.
    std::vector<int> meretek = {250, 500, 1000, 2000, 3000, 4000, 5000};
    Modszer modszer;
    std::string idoknev, bigonev;
    Forma forma = Forma::sima;
    bool segitseg = false;
    for (const Megadott &m : megadott) {
        const Kapcsolo &k = kapcsolo(kapcsolok, m.nev);
        long long v = 0;
        bool jo = true;
        // The last branch tests no name: it takes what the others leave, which is --ismetles. A
        // new option therefore needs its own branch before it. A value that fails its check leaves
        // jo false and its message in hiba.
        if (m.nev == "--help")
            segitseg = true;
        else if (m.nev == "--csv-hu")
            forma = Forma::magyar;
        else if (m.nev == "--idok")
            idoknev = m.ertek;
        else if (m.nev == "--bigo")
            bigonev = m.ertek;
        else if (m.nev == "--meretek")
            jo = egeszlista(k, m.ertek, 1, legtobbelem, meretek, hiba);
        else if (m.nev == "--mintaido")
            jo = pozitiv(k, m.ertek, 10000, modszer.mintaido_ms, hiba);
        else if ((jo = egesz(k, m.ertek, 1, 1000, v, hiba)))
            modszer.ismetles = static_cast<int>(v);
        if (!jo)
            return hibauzenet(program, hiba);
    }
    if (!kimenetvan(program))
        return kiirasihiba;
    Kimenet ki;
    if (segitseg) {
        ki.ir(sugo(program, leiras, kapcsolok, megjegyzes().c_str()));
        return ki.lezar(program) ? 0 : kiirasihiba;
    }
    // The files are made before anything is measured, so that a wrong name
    // costs no minutes.
    Kimenet idok, bigo;
    // An option not given leaves its Kimenet unopened, so the writes and closes at the end repeat
    // the same empty() tests.
    if ((!idoknev.empty() && !idok.megnyit(program, idoknev)) || (!bigonev.empty() && !bigo.megnyit(program, bigonev)))
        return kiirasihiba;

    std::vector<Pont> pontok;
    // Sizes vary fastest, then sorts, then shapes, so one sort's sizes on one shape stand side by
    // side. With the 7 default sizes, shape 1, sort 2, size index 3 is point (1 * 6 + 2) * 7 + 3 =
    // 59 of 168.
    for (int a = 0; a < alakszam; a++)
        for (int r = 0; r < rendezesszam; r++)
            for (int n : meretek) {
                Pont p;
                p.rendezes = r;
                p.alak = a;
                p.n = n;
                pontok.push_back(p);
            }
    ki.ir("M\xC3\xA9r\xC3\xA9s: " + std::to_string(rendezesszam) + " rendez\xC3\xA9s \xC3\x97 " +
          std::to_string(alakszam) + " alak \xC3\x97 " + std::to_string(meretek.size()) + " m\xC3\xA9ret = " +
          std::to_string(pontok.size()) + " pont, pontonk\xC3\xA9nt " + std::to_string(modszer.ismetles) +
          " ism\xC3\xA9tl\xC3\xA9s, ahol sz\xC3\xB3r\xC3\xB3"
          "dnak, m\xC3\xA9g ugyanennyi.\n");
    // Without this the line announcing the run could sit in the buffer until the long measurement
    // is over.
    ki.kiurit();
    const int processzormag = merd(pontok, modszer);

    // The method's own check: the span that holds nothing, at both ends of
    // the sizes.
    std::vector<Pont> uresek(meretek.size() > 1 ? 2 : 1);
    // With a single size both lines set the same point; with the default sizes the two points get
    // 250 and 5000.
    uresek.front().n = meretek.front();
    uresek.back().n = meretek.back();
    for (Pont &p : uresek)
        p.rendezes = ures;
    uresmeres(uresek, pontok, modszer);

    std::vector<Meresipont> eredmeny;
    for (const Pont &p : pontok) {
        // The number of data sets depends on the size alone. szamlal gets it along with the
        // point's first seed, and its counts are sums over all those sets.
        const int keszletek = adatsorok(p.n);
        Muveletek m = szamlal(p.rendezes, p.alak, p.n, p.mag, keszletek);
        const double db = keszletek;
        // Filled by position, with several integers side by side, so a swapped pair could still
        // compile. The last two values are means per data set, comparisons alone and then
        // comparisons plus moves; the casts keep the fraction, as 30 comparisons over 4 sets give
        // 7.5.
        eredmeny.push_back({p.rendezes, p.alak, p.n, p.mag, keszletek, p.hivas, processzormag, osszegez(p),
                            static_cast<double>(m.osszehasonlitas) / db,
                            static_cast<double>(m.osszehasonlitas + m.mozgatas) / db});
    }
    std::vector<Uresmeres> ellenorzes;
    for (const Pont &p : uresek) {
        std::vector<double> v;
        for (const Minta &m : p.mintak)
            v.push_back(m.us);
        // The lower tenth, as for the sorts' times, so that the empty span can be compared with
        // them.
        ellenorzes.push_back({p.n, kvantilis(v, 0.1)});
    }

    // --csv-hu does not reach the summary; forma goes to the two files only.
    ki.ir(osszefoglalo(eredmeny, ellenorzes, processzornev(), ora()));
    if (!idoknev.empty())
        idok.ir(idokcsv(eredmeny, forma));
    if (!bigonev.empty())
        bigo.ir(bigocsv(eredmeny, forma));
    bool jo = ki.lezar(program);
    // lezar stands to the left of jo so that it runs even after an earlier failure; the other way
    // round, && would skip closing this file.
    jo = (idoknev.empty() || idok.lezar(program)) && jo;
    jo = (bigonev.empty() || bigo.lezar(program)) && jo;
    return jo ? 0 : kiirasihiba;
}

} // namespace

// eszkoz has returned, and its Kimenet objects are gone, before befejez receives the exit code.
int main(int argc, char **argv) { return befejez(eszkoz(argc, argv)); }
