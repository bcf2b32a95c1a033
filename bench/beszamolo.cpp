// The experiment's tables and CSV (beszamolo.h).
#include "beszamolo.h"

#include <cmath>
#include <cstring>

#include "rutinok.h"

namespace {

const size_t sorhossz = 100; // where the notes under a table break

std::string kotojel = "–";

// The 10 characters compared are the whole prefix with its underscore, so the name alone makes a
// variant a replay; one named otherwise gets no estimate.
bool lejatszas(const Valtozat *v) { return std::strncmp(v->nev, "lejatszas_", 10) == 0; }

// The median of the named variant at size n, or NaN.
double mediannak(const Kiserlet &k, const char *nev, int n) {
    for (const Kiserletsor &s : k.sorok)
        if (s.n == n && std::strcmp(s.valtozat->nev, nev) == 0)
            return s.median_us;
    // NaN carries a missing reference through the callers' arithmetic: buborekhoz's quotient
    // becomes NaN, and tevesztesek gives NaN too.
    return std::nan("");
}

// The mispredictions of a replay row, or NaN where none is estimated.
double becsles(const Kiserlet &k, const Kiserletsor &s) {
    if (!lejatszas(s.valtozat))
        return std::nan("");
    // The pairs of n elements, n(n - 1)/2: 12 497 500 at n = 5000. Widened before multiplying,
    // because the product no longer fits a 32-bit int from n = 46 342 on.
    const long long parok = static_cast<long long>(s.n) * (s.n - 1) / 2;
    return tevesztesek(s.median_us, mediannak(k, "lejatszas_nullak", s.n), mediannak(k, "lejatszas_penzfeldobas", s.n),
                       parok);
}

// A whole count, rounded to thousands above 10 000: an estimate, not a count.
std::string becslesszoveg(double x) {
    // Must come before the rounding: llround has no defined result for NaN.
    if (std::isnan(x))
        return kotojel;
    long long k = std::llround(x);
    // Tested on the absolute value, so negative estimates are rounded alike: 12 345 678 becomes 12
    // 346 000, and -12 345 becomes -12 000.
    if (std::fabs(x) >= 10000)
        k = std::llround(x / 1000) * 1000;
    // The sign is taken from the rounded k, so -0.3 shows as 0 without a minus; csoportos gets the
    // absolute value because the minus is put in front here.
    return (k < 0 ? "−" : "") + csoportos(std::llabs(k));
}

std::string aranyszoveg(double x) { return std::isnan(x) ? kotojel : tizedes(x, 2, ',') + "×"; }

} // namespace

// Example: zeros 100 µs, coin flips 600 µs, 1000 outcomes. The 500 µs between them pay for 500
// mispredictions, so one costs 1 µs, and a replay of 350 µs comes to 250.
double tevesztesek(double ido_us, double nullak_us, double penz_us, long long osszehasonlitas) {
    if (osszehasonlitas <= 0)
        return std::nan("");
    const double ar = (penz_us - nullak_us) / (static_cast<double>(osszehasonlitas) / 2);
    // Written as a negation so that a NaN price, from a missing reference replay, is caught along
    // with zero and negative ones.
    if (!(ar > 0))
        return std::nan("");
    return (ido_us - nullak_us) / ar;
}

double buborekhoz(const Kiserlet &k, const Kiserletsor &s) { return s.median_us / mediannak(k, "buborek_a", s.n); }

std::string kiserlettablazat(const Kiserlet &k) {
    std::string gep = k.processzor.empty() ? "" : "Processzor: " + k.processzor;
    if (k.processzormag >= 0)
        gep += (gep.empty() ? "Processzormag: " : ", processzormag: ") + std::to_string(k.processzormag);
    // With neither the processor nor the core known, the line is left out altogether.
    std::string s = gep.empty() ? "" : gep + "\n";
    s += tordelve("Idő: egy hívás processzorideje µs-ban, a változat saját "
                  "stopperjével (clock()) mérve" +
                      std::string(k.processzormag >= 0 ? ", végig ugyanazon a processzormagon" : "") +
                      ". Minden hívás friss adatot rendez, több adatsort felváltva; egy minta több hívás "
                      "átlaga, és a változatok minden körben új sorrendben követik "
                      "egymást. A táblázat a "
                      "minták mediánját és a legkisebb–legnagyobb mintát adja.",
                  sorhossz) +
         "\n";
    std::vector<std::vector<std::string>> jelentes;
    for (const Valtozat &v : valtozatok)
        jelentes.push_back({std::string(v.nev) + ":", v.mit});
    s += "\n" + tablazat(jelentes, {false, false});

    std::vector<std::vector<std::string>> cellak;
    // Appends the rows collected so far as one table and empties the collection. With nothing
    // collected it does nothing, so the call before the first heading is harmless.
    auto lezar = [&] {
        if (!cellak.empty())
            s += tablazat(cellak, {false, true, true, true, true, true});
        cellak.clear();
    };
    for (size_t i = 0; i < k.sorok.size(); i++) {
        const Kiserletsor &sor = k.sorok[i];
        // A change of n opens a new table, so the rows must come grouped by size; a size returning
        // later would get a second heading. The previous table has to be written before this
        // heading. The seeds named are those of the group's first row.
        if (i == 0 || sor.n != k.sorok[i - 1].n) {
            lezar();
            s += "\nn = " + std::to_string(sor.n) + ", magok: " + magok(k.mag, sor.adatsorok) + "\n\n";
                        cellak.push_back(
                {"Változat", "Minta", "Medián", "Tartomány", "A buborékos ciklusához", "Becsült téves jóslás"});
        }
        // A row without a ratio or an estimate still fills all six columns, with a dash in place
        // of the NaN.
        cellak.push_back({sor.valtozat->nev, std::to_string(sor.mintak), ertekesen(sor.median_us, 3, ','),
                          ertekesen(sor.legkisebb_us, 3, ',') + "–" + ertekesen(sor.legnagyobb_us, 3, ','),
                          aranyszoveg(buborekhoz(k, sor)), becslesszoveg(becsles(k, sor))});
    }
    // No change of n follows the last size, so its table is written here.
    lezar();
    s += "\n" + tordelve("Becsült téves jóslás: a lejátszás ideje a csupa nulla "
                         "lejátszásáé fölött, egy téves jóslás "
                         "áráért; az árat a pénzfeldobás adja, ahol a kimenetek "
                         "fele téves jóslás.",
                         sorhossz);

    std::vector<std::vector<std::string>> d = {{"Rendezés", "n", "Összehasonlítás", "Csere", "Váltás",
                                                "Eltér az előző menettől", "Ugyanez kevert menetekkel"}};
    for (const Dontessor &x : k.dontesek)
        d.push_back({x.rendezes, std::to_string(x.n), csoportos(x.osszehasonlitas), csoportos(x.csere),
                     csoportos(x.valtas), csoportos(x.elteres), csoportos(x.kevert_elteres)});
    s += "\nA döntések (az összehasonlítások kimenetei) a mag " + std::to_string(k.mag) + " adatán\n\n" +
         tablazat(d, {false, true, true, true, true, true, true}) + "\n" +
         tordelve("Váltás: két egymás utáni döntés "
                  "különbözik. Eltér az előző menettől: a "
                  "döntés nem az, ami az "
                  "előző menetben ugyanilyen messze volt a menet végétől.",
                  sorhossz);
    return s;
}

std::string kiserletcsv(const Kiserlet &k, Forma f) {
    const char jel = tizedesjel(f);
    std::vector<std::vector<std::string>> sorok = {{"valtozat", "n", "alak", "mag", "adatsorok", "mintak", "median_us",
                                                    "legkisebb_us", "legnagyobb_us", "arany", "tevesztes",
                                                    "processzormag"}};
    for (const Kiserletsor &s : k.sorok) {
        // Either may be NaN, which becomes an empty field below instead of the table's dash.
        const double a = buborekhoz(k, s), t = becsles(k, s);
        // The fields follow the header's order. The estimate is rounded to a whole number here,
        // not to thousands as in the table.
        sorok.push_back({s.valtozat->nev, std::to_string(s.n), alaknevek[s.valtozat->alak], std::to_string(k.mag),
                         std::to_string(s.adatsorok), std::to_string(s.mintak), ertekesen(s.median_us, 5, jel),
                         ertekesen(s.legkisebb_us, 5, jel), ertekesen(s.legnagyobb_us, 5, jel),
                         std::isnan(a) ? "" : tizedes(a, 3, jel), std::isnan(t) ? "" : std::to_string(std::llround(t)),
                         k.processzormag < 0 ? "" : std::to_string(k.processzormag)});
    }
    return csv(sorok, f);
}
