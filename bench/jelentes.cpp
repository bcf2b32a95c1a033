// The tools' output as text (jelentes.h).
//
// Layout: CSV columns; shared pieces; the comparison; the measurement; the
// counts.
#include "jelentes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

// ------------------------------------------------------- CSV columns ----

namespace {

// Pairs of a plain column name and a Hungarian title, in the order osszevetescsv fills its rows.
// That function pushes its cells by position, so a column added, dropped or moved here has to
// change at the same place there, or values end up under the wrong heading.
const Oszlop osszevetes[] = {
    {"alak", "Alak"},
    {"rendezes", "Rendezés"},
    {"n", "Elemszám"},
    {"mag", "Mag"},
    {"adatsorok", "Adatsorok"},
    {"ismetles", "Ismétlések"},
    {"helyezes", "Hely"},
    {"ido_us", "Idő (µs)"},
    {"median_us", "Medián (µs)"},
    {"korlat", "Felső korlát"},
    {"arany", "Arány"},
    {"osszehasonlitas", "Összehasonlítások"},
    {"mozgatas", "Mozgatások"},
    {"processzormag", "Processzormag"},
};

// The four pairs to a line are layout only: the column order runs left to right, then down.
const Oszlop lepes[] = {
    {"rendezes", "Rendezés"},     {"sorszam", "Sorszám"},     {"muvelet", "Művelet"}, {"menet", "Menet"},
    {"bal_hely", "Bal hely"},     {"bal_ertek", "Bal érték"}, {"jel", "Jel"},         {"jobb_hely", "Jobb hely"},
    {"jobb_ertek", "Jobb érték"}, {"eredmeny", "Eredmény"},   {"honnan", "Honnan"},   {"hova", "Hová"},
    {"ertek", "Érték"},
};

} // namespace

// The bounds are taken from the arrays themselves, so a new column needs no count kept anywhere.
const Oszloptabla osszevetesoszlopok = {std::begin(osszevetes), std::end(osszevetes)};
const Oszloptabla lepesoszlopok = {std::begin(lepes), std::end(lepes)};

// Forma::magyar selects the Hungarian titles; any other form gets the plain names.
std::vector<std::string> fejlecsor(const Oszloptabla &oszlopok, Forma f) {
    std::vector<std::string> sor;
    for (const Oszlop &o : oszlopok)
        sor.push_back(f == Forma::magyar ? o.cim : o.nev);
    return sor;
}

namespace {

// ----------------------------------------------------- shared pieces ----

const size_t sorhossz = 100; // where the notes under a table break

// A time as the tables show it: three significant figures, decimal comma,
// "<" before a bound.
std::string idoszoveg(const Eredmeny &e, double us) { return (e.korlat ? "<" : "") + ertekesen(us, 3, ','); }

// A time in a CSV cell: five significant figures; a bound is a number too,
// its own column says that it is one.
std::string csvido(double us, Forma f) { return ertekesen(us, 5, tizedesjel(f)); }

// A first place of 0 means the row was given no place. Otherwise elso and utolso are the ends of a
// shared place: 2 and 2 give "2.", 2 and 3 give "2–3.".
std::string helyszoveg(const Helyezes &h) {
    if (h.elso == 0)
        return "–";
    if (h.elso == h.utolso)
        return std::to_string(h.elso) + ".";
    return std::to_string(h.elso) + "–" + std::to_string(h.utolso) + ".";
}

// What took the times, as a line of its own: "Processzor: Intel(R) Xeon(R)
// Processor, processzormag: 0"; nothing where neither is known.
std::string gepsor(const std::string &processzor, int processzormag) {
    std::string s = processzor.empty() ? "" : "Processzor: " + processzor;
    // Core 0 is a real core, so only a negative number counts as not known. The label starts with
    // a capital when no processor name stands before it: an empty name and core 3 give
    // "Processzormag: 3".
    if (processzormag >= 0)
        s += (s.empty() ? "Processzormag: " : ", processzormag: ") + std::to_string(processzormag);
    // The line break is added only to a line that has text, so callers can join the result
    // unconditionally without leaving an empty line.
    return s.empty() ? s : s + "\n";
}

// What one time is, to open the note under a table's heading.
std::string idofajta(const Ora &ora) {
    return ora.processzorido ? "egy rendezés processzorideje" : "egy rendezés ideje (eltelt idő, nem processzoridő)";
}

// For a sentence on the times: ", végig ugyanazon a processzormagon", or
// nothing where that is not known.
std::string helyszinen(int processzormag) {
    return processzormag < 0 ? std::string() : ", végig ugyanazon a processzormagon";
}

// An optional number in a CSV cell: empty when not known.
std::string csvszam(int x) { return x < 0 ? std::string() : std::to_string(x); }

} // namespace

// What the calls sorted, for the sentence on the times. Seeds that differ
// can give data whose values stand in the same order (at a few elements
// they must), and a sort does the same on those: the sentence says how many
// orders there were, where that is fewer than the data sets.
std::string adatsorszoveg(const Osszevetes &o) {
    // A single data set is settled first, as it makes the number of orders irrelevant. The
    // remaining cases, for 8 data sets: 8 orders take the plain sentence, 1 order says that all
    // are alike, 6 orders say that only 6 of them differ.
    if (o.adatsorok == 1)
        return "mindig ugyanazt az adatsort rendezik (mag: " + std::to_string(o.mag) +
               "), így a processzor meg is tanulhatja";
    const std::string hany = csoportos(o.adatsorok), mely = " (magok: " + magok(o.mag, o.adatsorok) + ")";
    // Zero or a negative number of orders also ends here, so the sentence then says nothing of
    // orders that coincide.
    if (o.sorrendek <= 0 || o.sorrendek >= o.adatsorok)
        return "felváltva " + hany + " különböző adatsort rendeznek" + mely +
               ", hogy a processzor egyiket se tanulhassa meg";
    const std::string n = csoportos(o.n) + " elemnél ";
    if (o.sorrendek == 1)
        return "felváltva " + hany + " adatsort rendeznek" + mely + ", de " + n +
               "ezek mind egyformák: az értékek sorrendje, amelyen a rendezés munkája múlik, mindegyikben ugyanaz, így a processzor meg is tanulhatja";
    return "felváltva " + hany + " adatsort rendeznek" + mely + ", de " + n + "ezek közül csak " +
           csoportos(o.sorrendek) +
           " különböző: a többiben ugyanabban a sorrendben állnak az értékek, mint egy másikban, és a rendezés munkája csak ezen a sorrenden múlik";
}

// ---------------------------------------------------- the comparison ----

std::vector<Helyezettsor> helyezettsorok(const Osszevetes &o) {
    // Filled in the order of o.sorok, so the index that rangsor returns in each Helyezes leads
    // back to the row it came from.
    std::vector<Eredmeny> e;
    for (const Osszevetessor &s : o.sorok)
        e.push_back(s.ido);
    const std::vector<Helyezes> rang = rangsor(e);
    // The first ranked row is the yardstick for the ratios, but only if it has a place. With no
    // rows, or with a first row that has no place, the pointer stays null and no row gets a ratio.
    const Eredmeny *leggyorsabb = !rang.empty() && rang[0].elso ? &o.sorok[rang[0].index].ido : nullptr;
    std::vector<Helyezettsor> sorok;
    for (const Helyezes &h : rang) {
        const Osszevetessor &sor = o.sorok[h.index];
        // A bound is not a measured time, so no ratio is made from it. The 0 stored in that case
        // is a filler: readers must look at aranyvan first, as sorszovegek and osszevetescsv do.
        const bool aranyvan = leggyorsabb && !sor.ido.korlat;
        sorok.push_back({sor.rendezes, h, sor.ido, aranyvan, aranyvan ? arany(sor.ido.ido_us, leggyorsabb->ido_us) : 0,
                         sor.muveletek});
    }
    return sorok;
}

// Turns one ranked row into its display texts, in the field order of Sorszovegek, which the braces
// fill by position. A bound puts "<" before both the time and the median, and a row without a
// ratio shows a dash in its place.
Sorszovegek sorszovegek(const Helyezettsor &s) {
    return {helyszoveg(s.hely),
            idoszoveg(s.ido, s.ido.ido_us),
            idoszoveg(s.ido, s.ido.median_us),
            s.aranyvan ? tizedes(s.arany, 2, ',') + "×" : "–",
            csoportos(s.muveletek.osszehasonlitas),
            csoportos(s.muveletek.mozgatas)};
}

// This is the wording of the rule only; the places themselves come from rangsor. If the way ties
// are decided there changes, this text has to follow.
const char *const holtversenyszabaly =
    "Holtverseny (például 2–3.): egy rendezés közös helyet kap a fölötte állóval, ha a legjobb "
    "ismétlése sem lassabb, mint a közös hely első (leggyorsabb) rendezésének középső ismétlése "
    "(mediánja), vagy csak annyival lassabb, amennyit az óra már nem tud megmérni.";

// The rows come ranked from helyezettsorok, are turned to text by sorszovegek and laid out by
// tablazat; the heading goes before them and the explanatory notes after.
std::string osszevetestablazat(const Osszevetes &o) {
    const std::vector<Helyezettsor> sorok = helyezettsorok(o);
    std::string s = std::to_string(o.n) + " elem, alak: " + alakcimek[o.alak] + ", mag: " + std::to_string(o.mag) +
                    ", " + std::to_string(o.ismetles) + " ismétlés\n" + gepsor(o.processzor, o.processzormag) +
                    orasor(o.ora);
    // The sentence is joined in full before tordelve sees it, so the breaks fall by the length of
    // the finished text, whatever adatsorszoveg and helyszinen contribute. The times cover all the
    // data sets, the operation counts just the one of seed mag, hence the closing remark.
    s += tordelve("Idő: " + idofajta(o.ora) +
                      ", a rendezés saját stopperjével "
                      "mérve" +
                      helyszinen(o.processzormag) + "; a hívások " + adatsorszoveg(o) +
                      ". Az összehasonlítások "
                      "és a mozgatások száma a mag " +
                      std::to_string(o.mag) + " adatsorára vonatkozik.",
                  sorhossz) +
         "\n";

    std::vector<std::vector<std::string>> cellak = {
        {"Hely", "Rendezés", "Idő (µs)", "Medián (µs)", "Összehasonlítás", "Mozgatás", "Arány"}};
    // Remembers whether some row holds a bound, so that the note on the "<" sign is printed only
    // under a table that shows one.
    bool korlatvolt = false;
    for (const Helyezettsor &sor : sorok) {
        korlatvolt = korlatvolt || sor.ido.korlat;
        const Sorszovegek sz = sorszovegek(sor);
        cellak.push_back(
            {sz.hely, rendezescimek[sor.rendezes], sz.ido, sz.median, sz.osszehasonlitas, sz.mozgatas, sz.arany});
    }
    // One flag per column, in the order of the header row: false for the two text columns, true
    // for the five with figures. A new column needs its flag here as well as its heading and cell.
    s += tablazat(cellak, {false, false, true, true, true, true, true}) + "\n";
    s += tordelve("Idő: az ismétlések alsó tizede (10. percentilis): a gép "
                  "más munkája csak lassítani tud, ezért a gyorsabb "
                  "ismétlések mutatják magát a rendezést. Medián: az "
                  "ismétlések középső értéke. Arány: az "
                  "idő a leggyorsabb rendezéséhez mérve.",
                  sorhossz);
    s += tordelve(holtversenyszabaly, sorhossz);
    if (korlatvolt)
        s += tordelve("A < jel: ez a rendezés rövidebb, mint amit az óra mérni "
                      "tud, vagy a mérése nem fért bele az időkeretbe, "
                      "az ideje csak felső korlát; ezért nincs helye és "
                      "aránya (–), és a mért rendezések után "
                      "áll, a program saját sorrendjében.",
                      sorhossz);
    return s;
}

// Starts from the same ranked rows as osszevetestablazat, so both outputs agree on order, places
// and ratios. The numbers are written without digit grouping, and what has no value becomes an
// empty cell instead of a dash.
std::string osszevetescsv(const Osszevetes &o, Forma f) {
    const bool hu = f == Forma::magyar;
    const char jel = tizedesjel(f);
    std::vector<std::vector<std::string>> sorok = {fejlecsor(osszevetesoszlopok, f)};
    // The cells follow the order of the osszevetes array. The repetition cell holds
    // sor.ido.mintak, the samples behind that row's figure, not the number asked for in
    // o.ismetles, since a point whose samples spread gets more. A shared place is reduced to its
    // first number: 2–3 is written as 2.
    for (const Helyezettsor &sor : helyezettsorok(o))
        sorok.push_back({hu ? alakcimek[o.alak] : alaknevek[o.alak],
                         hu ? rendezescimek[sor.rendezes] : rendezesnevek[sor.rendezes], std::to_string(o.n),
                         std::to_string(o.mag), std::to_string(o.adatsorok), std::to_string(sor.ido.mintak),
                         sor.hely.elso ? std::to_string(sor.hely.elso) : "", csvido(sor.ido.ido_us, f),
                         csvido(sor.ido.median_us, f), sor.ido.korlat ? "1" : "0",
                         sor.aranyvan ? tizedes(sor.arany, 3, jel) : "", std::to_string(sor.muveletek.osszehasonlitas),
                         std::to_string(sor.muveletek.mozgatas), csvszam(o.processzormag)});
    return csv(sorok, f);
}

// --------------------------------------------------- the measurement ----

namespace {

// The distinct sizes in ascending order: points of 1000, 10 and 1000 elements give 10, 1000.
// osszefoglalo relies on the order when it takes the last one as the largest, and on the absence
// of duplicates when it counts the sizes.
std::vector<int> meretek(const std::vector<Meresipont> &pontok) {
    std::vector<int> m;
    for (const Meresipont &p : pontok)
        if (std::find(m.begin(), m.end(), p.n) == m.end())
            m.push_back(p.n);
    std::sort(m.begin(), m.end());
    return m;
}

// Returns the first match, or nullptr where that combination was not measured, which callers must
// check. The pointer leads into the caller's vector and is good only while that vector stays
// unchanged.
const Meresipont *pont(const std::vector<Meresipont> &pontok, int rendezes, int alak, int n) {
    for (const Meresipont &p : pontok)
        if (p.rendezes == rendezes && p.alak == alak && p.n == n)
            return &p;
    return nullptr;
}

// A class as the console shows it: "?" too close to call, "–" none called.
std::string osztalyszoveg(const Osztaly &o) {
    // An empty name stands for no class called. The name is dereferenced at once, so it must not
    // be null.
    if (!*o.nev)
        return "–";
    std::string s = o.nev;
    // Swaps the caret and the digit after it for one raised digit: in "n^2" the caret is at 1, the
    // digit at 2, and the result is "n²". A digit other than 2 is shown as a cube. Names without a
    // caret pass unchanged.
    size_t hat = s.find('^');
    if (hat != std::string::npos)
        s.replace(hat, 2, s[hat + 1] == '2' ? "²" : "³");
    return s;
}

// The header for tables with one column per shape; elso is the text of the corner cell above the
// sort names. The tables using it pass tablazat one flag for the names and four for shapes, which
// have to match alakszam.
std::vector<std::string> alakfejlec(const char *elso) {
    std::vector<std::string> sor = {elso};
    for (int a = 0; a < alakszam; a++)
        sor.push_back(alakcimek[a]);
    return sor;
}

} // namespace

// Collects the points of one sort and shape by growing size and has osztaly fit them twice: to the
// times and to the operation counts.
Osztalyok illeszt(const std::vector<Meresipont> &pontok, int rendezes, int alak) {
    std::vector<double> n, ido, muv;
    bool korlat = false; // a bound's figure says nothing of how the time grows
    for (int m : meretek(pontok)) {
        const Meresipont *p = pont(pontok, rendezes, alak, m);
        // A size not measured for this pair is left out of the three vectors together, so that the
        // same index keeps meaning the same point in each.
        if (!p)
            continue;
        n.push_back(m);
        ido.push_back(p->ido.ido_us);
        muv.push_back(p->muveletek);
        korlat = korlat || p->ido.korlat;
    }
    // One bound among the sizes is enough to drop the class of the times, marked by the empty
    // name. The counts do not depend on the clock, so their class is still fitted: with sizes 10,
    // 100, 1000 and a bound at 10, the counts use all three and the times none.
    return {korlat ? Osztaly{"", 0, 0} : osztaly(n, ido), osztaly(n, muv)};
}

// Writes a row for each point in the order given, unranked. The two headings and the cells below
// are matched by position, so a column has to be changed in all three lists.
std::string idokcsv(const std::vector<Meresipont> &pontok, Forma f) {
    const bool hu = f == Forma::magyar;
    std::vector<std::vector<std::string>> sorok;
    if (hu)
        sorok.push_back({"Alak", "Rendezés", "Elemszám", "Mag", "Adatsorok", "Ismétlések", "Hívások ismétlésenként",
                         "Idő (µs)", "Medián (µs)", "Felső korlát", "Processzormag"});
    else
        sorok.push_back({"alak", "rendezes", "n", "mag", "adatsorok", "ismetles", "hivas", "ido_us", "median_us",
                         "korlat", "processzormag"});
    for (const Meresipont &p : pontok)
        sorok.push_back({hu ? alakcimek[p.alak] : alaknevek[p.alak],
                         hu ? rendezescimek[p.rendezes] : rendezesnevek[p.rendezes], std::to_string(p.n),
                         std::to_string(p.mag), std::to_string(p.adatsorok), std::to_string(p.ido.mintak),
                         std::to_string(p.hivas), csvido(p.ido.ido_us, f), csvido(p.ido.median_us, f),
                         p.ido.korlat ? "1" : "0", csvszam(p.processzormag)});
    return csv(sorok, f);
}

// Goes through every pair of shape and sort, not through the points, so the number of rows depends
// only on the two tables. The classes are fitted anew by illeszt for each row.
std::string bigocsv(const std::vector<Meresipont> &pontok, Forma f) {
    const bool hu = f == Forma::magyar;
    std::vector<std::vector<std::string>> sorok;
    if (hu)
        sorok.push_back({"Alak", "Rendezés", "Osztály az időkből", "Osztály a műveletekből", "Különbség az időknél",
                         "Különbség a műveleteknél"});
    else
        sorok.push_back({"alak", "rendezes", "bigo_ido", "bigo_muveletek", "kulonbseg_ido", "kulonbseg_muveletek"});
    // The cell stays empty where no class was called, and where the margin is infinite because no
    // other curve fits, which is no number a CSV reader could use. A "?" does not empty it: the
    // margin shows how close the call was.
    auto kulonbseg = [&](const Osztaly &o) {
        return *o.nev && std::isfinite(o.kulonbseg) ? tizedes(o.kulonbseg, 2, tizedesjel(f)) : std::string();
    };
    // "?" becomes an empty cell, the same as no class at all. For the two to be told apart, the
    // margin column has to be read: a "?" with a finite margin still has its figure there.
    auto nev = [](const Osztaly &o) { return std::strcmp(o.nev, "?") == 0 ? std::string() : std::string(o.nev); };
    for (int a = 0; a < alakszam; a++)
        for (int r = 0; r < rendezesszam; r++) {
            Osztalyok o = illeszt(pontok, r, a);
            sorok.push_back({hu ? alakcimek[a] : alaknevek[a], hu ? rendezescimek[r] : rendezesnevek[r], nev(o.ido),
                             nev(o.muveletek), kulonbseg(o.ido), kulonbseg(o.muveletek)});
        }
    return csv(sorok, f);
}

// A clock without a name is one not known. Returning early also keeps the null pointer out of the
// string being built.
std::string orasor(const Ora &ora) {
    if (!ora.nev)
        return "";
    return std::string("Óra: ") + ora.nev + (ora.processzorido ? " (processzoridő)" : " (eltelt idő)") +
           ", mért lépése " + ertekesen(ora.lepes_us, 2, ',') + " µs\n";
}

std::string osszefoglalo(const std::vector<Meresipont> &pontok, const std::vector<Uresmeres> &uresek,
                         const std::string &processzor, const Ora &ora) {
    const std::vector<int> m = meretek(pontok);
    // Must come before m.back() and pontok.front(), neither of which may be called on an empty
    // vector.
    if (m.empty())
        return "";
    const int nmax = m.back();
    // The core is taken from the first point and stands for the whole table, which holds because
    // merd keeps a measurement on one core.
    std::string s = "\n" + gepsor(processzor, pontok.front().processzormag) + orasor(ora) +
                    "Az egyes rendezések ideje n = " + std::to_string(nmax) + " elemnél, µs" +
                    helyszinen(pontok.front().processzormag) + "\n";
    std::vector<std::vector<std::string>> cellak = {alakfejlec("")};
    bool korlatvolt = false;
    for (int r = 0; r < rendezesszam; r++) {
        cellak.push_back({rendezescimek[r]});
        for (int a = 0; a < alakszam; a++) {
            // A combination not measured at the largest size gives an empty cell rather than none,
            // so the columns after it stay under their own headings.
            const Meresipont *p = pont(pontok, r, a, nmax);
            cellak.back().push_back(p ? idoszoveg(p->ido, p->ido.ido_us) : "");
            korlatvolt = korlatvolt || (p && p->ido.korlat);
        }
    }
    s += tablazat(cellak, {false, true, true, true, true});
    if (korlatvolt)
        s += "(A < jel felső korlát: ilyen rövid rendezést az óra nem tud "
             "mérni.)\n";

    if (m.size() < 3) {
        s += "\nBonyolultsági osztály nincs: háromnál kevesebb méretre "
             "bármely "
             "görbe pontosan illeszkedik.\n";
    } else {
        s += "\n" + tordelve("Bonyolultság az időkből / az összehasonlítások "
                             "és mozgatások számából, és hányszor akkora maradékot hagy az időkre "
                             "a második legjobb osztály, mint a választott (? = túl "
                             "közel vannak, nem dönthető el)",
                             sorhossz);
        // cellak is used again: the assignment discards the rows of the table before, which is
        // already in s.
        cellak = {alakfejlec("")};
        std::vector<std::string> elteresek;
        int osszevetett = 0; // cells where both classes are called from figures
        for (int r = 0; r < rendezesszam; r++) {
            cellak.push_back({rendezescimek[r]});
            for (int a = 0; a < alakszam; a++) {
                Osztalyok o = illeszt(pontok, r, a);
                // No margin where the times call no class, nor where no
                // other curve fits at all (a margin without end).
                const bool kulonbseg = *o.ido.nev && std::isfinite(o.ido.kulonbseg);
                // A cell reads like "n² / n²  3,4": class from the times, class from the counts,
                // margin of the times. The margin is capped to keep the column narrow, so 250 is
                // shown as 99,9.
                cellak.back().push_back(
                    osztalyszoveg(o.ido) + " / " + osztalyszoveg(o.muveletek) + "  " +
                    (kulonbseg ? tizedes(std::min(o.ido.kulonbseg, 99.9), 1, ',') : std::string("–")));
                if (!*o.ido.nev)
                    continue; // nothing to compare
                // Counted only past the test above, so this is the number of cells that have a
                // class from the times. The sentences under the table take their figures from it.
                osszevetett++;
                // Compares the names as osztaly gave them, not their display texts. A "?" on one
                // side against a named class on the other therefore counts as a difference.
                if (std::strcmp(o.ido.nev, o.muveletek.nev) != 0)
                    elteresek.push_back(std::string(rendezescimek[r]) + " (" + alakcimek[a] + ")");
            }
        }
        s += tablazat(cellak, {false, true, true, true, true});
        // The cells skipped by the continue above: of 40 cells with 37 compared, 3 are left.
        const int kihagyott = rendezesszam * alakszam - osszevetett;
        if (kihagyott > 0)
            s += tordelve("– az időknél: " + std::to_string(kihagyott) +
                              " cellában van olyan idő, amely csak felső korlát, ezért "
                              "ott nincs osztály az időkből, és nincs mit "
                              "összevetni.",
                          sorhossz);
        if (elteresek.empty()) {
            // Without this test a table with nothing compared would claim that the classes agree
            // in all 0 cells.
            if (osszevetett > 0)
                s += "A két osztály mind a " + std::to_string(osszevetett) + " cellában egyezik.\n";
        } else {
            std::string lista;
            for (const std::string &e : elteresek)
                lista += (lista.empty() ? "" : ", ") + e;
            s += tordelve("A két osztály " + std::to_string(elteresek.size()) +
                              " cellában "
                              "eltér: " +
                              lista + ".",
                          sorhossz);
        }
    }

    s += "\nVéletlen adat, n = " + std::to_string(nmax) +
         ": ns összehasonlításonként és műveletenként "
         "(összehasonlítás vagy mozgatás)\n";
    cellak = {{"", "ns / összehasonlítás", "ns / művelet"}};
    for (int r = 0; r < rendezesszam; r++) {
        // Shape 0 is the random data that the heading names. A sort not measured there gets no
        // row, unlike in the first table, where it keeps its row with an empty cell.
        const Meresipont *p = pont(pontok, r, 0, nmax);
        if (!p)
            continue;
        // The times are in microseconds, the table in nanoseconds: 12 µs with 4000 comparisons is
        // 12000 / 4000, shown as 3,00.
        double ns = p->ido.ido_us * 1000;
        // Gives a dash for a count of zero, which cannot be divided by, and for a bound, whose
        // quotient would look like a measured figure.
        auto hanyados = [&](double oszto) {
            return oszto > 0 && !p->ido.korlat ? tizedes(ns / oszto, 2, ',') : std::string("–");
        };
        cellak.push_back({rendezescimek[r], hanyados(p->osszehasonlitas), hanyados(p->muveletek)});
    }
    s += tablazat(cellak, {false, true, true});

    if (!uresek.empty()) {
        std::string lista;
        // The sign is written separately from the absolute value, so that a plus is shown too and
        // the minus is the typographic one: -0.0012 becomes "−0,0012 µs". Zero counts as plus.
        for (const Uresmeres &u : uresek)
            lista += (lista.empty() ? "" : ", ") + std::string(u.us >= 0 ? "+" : "−") +
                     tizedes(std::fabs(u.us), 4, ',') + " µs n = " + std::to_string(u.n) + " elemnél";
        s += "\n" + tordelve("Üres mérés: egy rutin, amelynek a stopperideje semmit sem "
                             "tartalmaz, ugyanúgy mérve, mint a rendezések: " +
                                 lista + " (közel 0, ha az üres idő levonása helyes).",
                             sorhossz);
    }
    return s;
}

// --------------------------------------------------------- the counts ----

std::string muveletekcsv(const std::vector<Szamlalt> &sorok, Forma f) {
    // The same pattern as in idokcsv: headings and cells are matched by position, and the rows
    // keep the order of the input. No decimal figure occurs here, so f decides just the wording
    // and what csv makes of it.
    const bool hu = f == Forma::magyar;
    std::vector<std::vector<std::string>> cellak;
    if (hu)
        cellak.push_back({"Alak", "Rendezés", "Elemszám", "Mag", "Összehasonlítások", "Mozgatások"});
    else
        cellak.push_back({"alak", "rendezes", "n", "mag", "osszehasonlitas", "mozgatas"});
    for (const Szamlalt &s : sorok)
        cellak.push_back({hu ? alakcimek[s.alak] : alaknevek[s.alak],
                          hu ? rendezescimek[s.rendezes] : rendezesnevek[s.rendezes], std::to_string(s.n),
                          std::to_string(s.mag), std::to_string(s.muveletek.osszehasonlitas),
                          std::to_string(s.muveletek.mozgatas)});
    return csv(cellak, f);
}
