// osszevetes: the program's six sorts (or those the user names) side by side
// on data the user chooses, one table, fastest first: place, time, median,
// comparisons, moves, and time relative to the fastest. Made for a class:
// the same seed gives every student the same data and the same counts (with
// the same C library's rand).
//
// A front end: the options here, the measuring in ido.h, the counts in
// szamlalas.h, the sorts' names as lepesek takes them in menetek.h, the
// table and the CSV in jelentes.h.
#include "ido.h"
#include "jelentes.h"
#include "kapcsolok.h"
#include "kiiras.h"
#include "menetek.h"
#include "rendszer.h"
#include "szamlalas.h"

namespace {

// Control runs one way through eszkoz. ertelmez splits argv into name and value pairs, a loop over
// them fills a few locals and a Modszer, merd measures a vector of Pont, and each Pont becomes one
// row of an Osszevetes, printed as a table or as CSV. The option table serves three steps: the
// parsing, the lookup of the option a value belongs to, and the help text. Option errors end the
// run before standard output is looked at, and output is checked before any measuring.
const char program[] = "osszevetes";

// The limits and defaults in these texts are written again as numbers in eszkoz, so a change to
// one needs the other. Some literals are cut in two on purpose: a \x escape takes in every hex
// digit after it, so "\xA1" followed directly by "bb" would be read as one oversized escape.
const std::vector<Kapcsolo> kapcsolok = {
    {"--elemszam", "N", "az elemsz\xC3\xA1m", "az elemek sz\xC3\xA1ma, 1 \xE2\x80\xA6 5000 (alapb\xC3\xB3l 5000)"},
    {"--alak", "ALAK", "az alak", "veletlen, novekvo, csokkeno vagy majdnem (alapb\xC3\xB3l veletlen)"},
    {"--mag", "SZ\xC3\x81M", "a mag",
     "a v\xC3\xA9letlensz\xC3\xA1m-gener\xC3\xA1tor magja, 0 \xE2\x80\xA6 4294967295 (alapb\xC3\xB3l 1); azonos mag "
     "azonos adatot ad"},
    {"--ismetles", "K", "az ism\xC3\xA9tl\xC3\xA9sek sz\xC3\xA1ma",
     "ism\xC3\xA9tl\xC3\xA9sek sz\xC3\xA1ma, 1 \xE2\x80\xA6 100 (alapb\xC3\xB3l 9)"},
    {"--mintaido", "MS", "a mintaid\xC5\x91",
     "egy ism\xC3\xA9tl\xC3\xA9sben legal\xC3\xA1"
     "bb ennyi ms rendez\xC3\xA9s, legfeljebb 10000 (alapb\xC3\xB3l 6)"},
    {"--rendezes", "N\xC3\x89V,N\xC3\x89V", "a rendez\xC3\xA9sek",
     "csak ezek a rendez\xC3\xA9sek, vessz\xC5\x91vel elv\xC3\xA1lasztva, p\xC3\xA9ld\xC3\xA1ul "
     "buborekos,beilleszteses (alapb\xC3\xB3l mind a hat)"},
    {"--adatsorok", "M", "az adatsorok sz\xC3\xA1ma",
     "h\xC3\xA1ny k\xC3\xBCl\xC3\xB6nb\xC3\xB6z\xC5\x91 adatsort rendezzenek felv\xC3\xA1ltva a h\xC3\xADv\xC3\xA1sok, "
     "1 \xE2\x80\xA6 32768 (alapb\xC3\xB3l az elemsz\xC3\xA1mt\xC3\xB3l f\xC3\xBCgg); 1: mindig ugyanazt"},
    {"--csv", nullptr, "",
     "t\xC3\xA1"
     "bl\xC3\xA1zat helyett CSV: vessz\xC5\x91, tizedespont"},
    {"--csv-hu", nullptr, "",
     "t\xC3\xA1"
     "bl\xC3\xA1zat helyett CSV magyar t\xC3\xA1"
     "bl\xC3\xA1zatkezel\xC5\x91nek: pontosvessz\xC5\x91, "
     "tizedesvessz\xC5\x91"},
};

const char leiras[] = "A hat rendez\xC3\xA9s (vagy a --rendezes ut\xC3\xA1n megadottak) ugyanazon az adaton, egy "
                      "t\xC3\xA1"
                      "bl\xC3\xA1zatban, a leggyorsabbal "
                      "kezdve: hely, id\xC5\x91 (\xC2\xB5s), \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1sok, "
                      "mozgat\xC3\xA1sok, \xC3\xA9s az id\xC5\x91 a leggyorsabb\xC3\xA9hoz m\xC3\xA9rve.";

// Five paragraphs, each wrapped on its own to 80 columns. The last two describe the time limit and
// the CSV columns in words, so they have to follow osszevetesikeret and osszevetescsv when those
// change.
std::string megjegyzes() {
    return tordelve("A rendez\xC3\xA9sek neve: " + rendezesnevlista() +
                        "; j\xC3\xB3 a rutin neve is (buborek), \xC3\xA9s \xC3\xA9kezettel is "
                        "(bubor\xC3\xA9kos), ahogy a lepesek is elfogadja.",
                    80) +
           "\n" +
           tordelve("Az id\xC5\x91 a rendez\xC3\xA9s saj\xC3\xA1t stopperj\xC3\xA9vel m\xC3\xA9rt id\xC5\x91, "
                    "egy rendez\xC3\xA9sre: Linuxon a clock() processzorideje, Windowson a "
                    "QueryPerformanceCounter szerint eltelt id\xC5\x91 (a t\xC3\xA1"
                    "bl\xC3\xA1zat meg is mondja, \xC3\xA9s "
                    "az \xC3\xB3ra m\xC3\xA9rt l\xC3\xA9p\xC3\xA9s\xC3\xA9t is). Egy ism\xC3\xA9tl\xC3\xA9s annyiszor "
                    "h\xC3\xADvja "
                    "a rendez\xC3\xA9st, hogy az id\xC5\x91k \xC3\xB6sszege el\xC3\xA9rje a mintaid\xC5\x91t; minden "
                    "h\xC3\xADv\xC3\xA1s friss adatot rendez (a megadott magt\xC3\xB3l kezdve t\xC3\xB6"
                    "bb adatsort "
                    "felv\xC3\xA1ltva, kis elemsz\xC3\xA1mn\xC3\xA1l t\xC3\xB6"
                    "bbet), hogy a processzor ne "
                    "tanulhassa meg az adatot. Az \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1sok \xC3\xA9s a mozgat\xC3\xA1sok "
                    "sz\xC3\xA1ma pontosan a megadott mag adat\xC3\xA1ra vonatkozik. A t\xC3\xA1"
                    "bl\xC3\xA1zat "
                    "ideje az ism\xC3\xA9tl\xC3\xA9sek als\xC3\xB3 tizede (10. percentilis), mellette a "
                    "medi\xC3\xA1n.",
                    80) +
           "\n" + tordelve(holtversenyszabaly, 80) + "\n" +
           tordelve(
               "Ha egy rendez\xC3\xA9s r\xC3\xB6videbb, mint amit az \xC3\xB3ra m\xC3\xA9rni tud (n\xC3\xA9h\xC3\xA1"
               "ny elemn\xC3\xA9l), az ideje csak fels\xC5\x91 korl\xC3\xA1t: el\xC5\x91tte < \xC3\xA1ll, a "
               "CSV-ben a korlat oszlop 1; az ilyen sornak nincs helye \xC3\xA9s ar\xC3\xA1nya. Egy "
               "\xC3\xB6sszevet\xC3\xA9s legfeljebb k\xC3\xB6r\xC3\xBClbel\xC3\xBCl 15 m\xC3\xA1sodpercig "
               "m\xC3\xA9r (9 vagy kevesebb ism\xC3\xA9tl\xC3\xA9sn\xC3\xA9l; t\xC3\xB6"
               "bbn\xC3\xA9l "
               "ar\xC3\xA1nyosan tov\xC3\xA1"
               "bb): amelyik rendez\xC3\xA9s ennyi id\xC5\x91 alatt nem kapja "
               "meg minden ism\xC3\xA9tl\xC3\xA9s\xC3\xA9t, annak az ideje is csak fels\xC5\x91 korl\xC3\xA1t.",
               80) +
           "\n" +
           tordelve(
               "A --csv oszlopai: alak, rendezes, n, mag, adatsorok (h\xC3\xA1ny k\xC3\xBCl\xC3\xB6nb\xC3\xB6z\xC5\x91 "
               "adatsoron m\xC3\xA9rt, a magt\xC3\xB3l kezdve), ismetles, helyezes (holtversenyben "
               "azonos, korl\xC3\xA1tn\xC3\xA1l \xC3\xBCres), ido_us, median_us, korlat (1: az id\xC5\x91k "
               "csak fels\xC5\x91 korl\xC3\xA1tok), arany, osszehasonlitas, mozgatas, processzormag (amelyiken az "
               "id\xC5\x91k k\xC3\xA9sz\xC3\xBCltek); az id\xC5\x91k "
               "\xC2\xB5s-ban. A --csv-hu ugyanez magyar fejl\xC3\xA9"
               "ccel, pontosvessz\xC5\x91vel \xC3\xA9s "
               "tizedesvessz\xC5\x91vel: f\xC3\xA1jlba ir\xC3\xA1ny\xC3\xADtva (>\xC2\xA0"
               "eredmeny.csv) egy magyar "
               "be\xC3\xA1ll\xC3\xADt\xC3\xA1s\xC3\xBA t\xC3\xA1"
               "bl\xC3\xA1zatkezel\xC5\x91 dupla "
               "kattint\xC3\xA1ssal sz\xC3\xA1moszlopokba nyitja meg.",
               80);
}

// The tool itself; main ends it through befejez.
int eszkoz(int argc, char **argv) {
    std::vector<Megadott> megadott;
    std::string hiba;
    if (!ertelmez(argc, argv, kapcsolok, megadott, hiba))
        return hibauzenet(program, hiba);
    // Options not given leave these values as they are, and the help texts in kapcsolok name the
    // same defaults. alak is an index into alaknevek.
    int n = 5000, alak = 0, kimenet = 0; // kimenet: 0 table, 1 CSV, 2 Hungarian CSV
    unsigned mag = 1;
    int keszletek = 0;           // data sets; 0: as many as adatsorok(n)
    std::vector<int> rendezesek; // the sorts named by --rendezes; none named: all six
    Modszer modszer;
    bool segitseg = false;
    // Values are applied in the order of megadott, so a later one overwrites an earlier one: --csv
    // followed by --csv-hu leaves kimenet at 2.
    for (const Megadott &m : megadott) {
        // This lookup runs for --help too, which has no row in kapcsolok, so kapcsolo has to cope
        // with that name.
        const Kapcsolo &k = kapcsolo(kapcsolok, m.nev);
        // Wide enough for the largest seed, 4294967295, on systems where long has 32 bits. The
        // bounds given to egesz are what make the narrowing casts below lossless.
        long long v = 0;
        bool jo = true;
        // In the numeric branches the name is tested first, so jo changes just for the option at
        // hand. When egesz refuses a value the condition is false and the chain runs on, but no
        // later name matches: --ismetles 101 sets jo to false, fails the --adatsorok name test and
        // reaches the check below with jo still false.
        if (m.nev == "--help")
            segitseg = true;
        else if (m.nev == "--csv" || m.nev == "--csv-hu")
            kimenet = m.nev == "--csv" ? 1 : 2;
        else if (m.nev == "--rendezes")
            jo = rendezeslista(k, m.ertek, rendezesek, hiba);
        else if (m.nev == "--alak")
            jo = valasztas(k, m.ertek, alaknevek, alakszam, alak, hiba);
        else if (m.nev == "--mintaido")
            jo = pozitiv(k, m.ertek, 10000, modszer.mintaido_ms, hiba);
        else if (m.nev == "--elemszam" && (jo = egesz(k, m.ertek, 1, legtobbelem, v, hiba)))
            n = static_cast<int>(v);
        else if (m.nev == "--mag" && (jo = egesz(k, m.ertek, 0, 4294967295LL, v, hiba)))
            mag = static_cast<unsigned>(v);
        else if (m.nev == "--ismetles" && (jo = egesz(k, m.ertek, 1, 100, v, hiba)))
            modszer.ismetles = static_cast<int>(v);
        else if (m.nev == "--adatsorok" && (jo = egesz(k, m.ertek, 1, 32768, v, hiba)))
            keszletek = static_cast<int>(v);
        // The first bad value ends the run, even when --help was also given, as segitseg is looked
        // at after the loop.
        if (!jo)
            return hibauzenet(program, hiba);
    }
    // Tested before measuring, which can take many seconds, so that a run whose result has nowhere
    // to go stops at once.
    if (!kimenetvan(program))
        return kiirasihiba;
    Kimenet ki;
    if (segitseg) {
        // The string megjegyzes returns is a temporary that lives to the end of this statement, so
        // its c_str() stays valid while sugo reads it.
        ki.ir(sugo(program, leiras, kapcsolok, megjegyzes().c_str()));
        return ki.lezar(program) ? 0 : kiirasihiba;
    }

    if (rendezesek.empty())
        for (int r = 0; r < rendezesszam; r++)
            rendezesek.push_back(r);
    // One Pont for each sort, in the order of rendezesek, all with the same shape, size and seed,
    // so that the times can be compared.
    std::vector<Pont> pontok(rendezesek.size());
    for (size_t i = 0; i < rendezesek.size(); i++) {
        pontok[i].rendezes = rendezesek[i];
        pontok[i].alak = alak;
        pontok[i].n = n;
        pontok[i].mag = mag;
        // Passed on as it stands, with 0 still meaning that the number depends on n.
        pontok[i].adatsorok = keszletek;
    }
    // This has to come after the option loop, as the time limit depends on the final number of
    // repetitions, and before merd, which receives it in modszer. By the help text, 18 repetitions
    // would get about 30 seconds, twice the 15 of 9.
    modszer.keret_mp = osszevetesikeret(modszer.ismetles);
    const int processzormag = merd(pontok, modszer);

    Osszevetes o;
    o.n = n;
    o.alak = alak;
    o.mag = mag;
    // The 0 is resolved here, so that the output shows the number of data sets and not the marker.
    o.adatsorok = keszletek ? keszletek : adatsorok(n);
    o.ismetles = modszer.ismetles;
    o.processzormag = processzormag;
    o.processzor = processzornev();
    o.ora = ora();
    // The counting runs after all timing is over, so it cannot disturb the times. It gets the seed
    // but not keszletek, so the counts belong to the one data set of that seed. Rows enter in the
    // order of rendezesek; nothing here orders them by time.
    for (const Pont &p : pontok)
        o.sorok.push_back({p.rendezes, osszegez(p), szamlal(p.rendezes, alak, n, mag)});
    // Any kimenet other than 0 and 1 ends in the Hungarian form, so a new format needs its own
    // case here.
    ki.ir(kimenet == 0 ? osszevetestablazat(o) : osszevetescsv(o, kimenet == 1 ? Forma::sima : Forma::magyar));
    // A result that could not be written out gives kiirasihiba, so a script does not take a lost
    // table for success.
    return ki.lezar(program) ? 0 : kiirasihiba;
}

} // namespace

// eszkoz has returned before befejez starts, so its locals, the Kimenet among them, are already
// destroyed by then.
int main(int argc, char **argv) { return befejez(eszkoz(argc, argv)); }
