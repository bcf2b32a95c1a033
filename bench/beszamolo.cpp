// The experiment's tables and CSV (beszamolo.h).
#include "beszamolo.h"

#include <cmath>
#include <cstring>

#include "rutinok.h"

namespace {

const size_t sorhossz = 100; // where the notes under a table break

std::string kotojel = "\xE2\x80\x93";

bool lejatszas(const Valtozat *v) { return std::strncmp(v->nev, "lejatszas_", 10) == 0; }

// The median of the named variant at size n, or NaN.
double mediannak(const Kiserlet &k, const char *nev, int n) {
    for (const Kiserletsor &s : k.sorok)
        if (s.n == n && std::strcmp(s.valtozat->nev, nev) == 0)
            return s.median_us;
    return std::nan("");
}

// The mispredictions of a replay row, or NaN where none is estimated.
double becsles(const Kiserlet &k, const Kiserletsor &s) {
    if (!lejatszas(s.valtozat))
        return std::nan("");
    const long long parok = static_cast<long long>(s.n) * (s.n - 1) / 2;
    return tevesztesek(s.median_us, mediannak(k, "lejatszas_nullak", s.n), mediannak(k, "lejatszas_penzfeldobas", s.n),
                       parok);
}

// A whole count, rounded to thousands above 10 000: an estimate, not a count.
std::string becslesszoveg(double x) {
    if (std::isnan(x))
        return kotojel;
    long long k = std::llround(x);
    if (std::fabs(x) >= 10000)
        k = std::llround(x / 1000) * 1000;
    return (k < 0 ? "\xE2\x88\x92" : "") + csoportos(std::llabs(k));
}

std::string aranyszoveg(double x) { return std::isnan(x) ? kotojel : tizedes(x, 2, ',') + "\xC3\x97"; }

} // namespace

double tevesztesek(double ido_us, double nullak_us, double penz_us, long long osszehasonlitas) {
    if (osszehasonlitas <= 0)
        return std::nan("");
    const double ar = (penz_us - nullak_us) / (static_cast<double>(osszehasonlitas) / 2);
    if (!(ar > 0))
        return std::nan("");
    return (ido_us - nullak_us) / ar;
}

double buborekhoz(const Kiserlet &k, const Kiserletsor &s) { return s.median_us / mediannak(k, "buborek_a", s.n); }

std::string kiserlettablazat(const Kiserlet &k) {
    std::string gep = k.processzor.empty() ? "" : "Processzor: " + k.processzor;
    if (k.processzormag >= 0)
        gep += (gep.empty() ? "Processzormag: " : ", processzormag: ") + std::to_string(k.processzormag);
    std::string s = gep.empty() ? "" : gep + "\n";
    s +=
        tordelve(
            "Id\xC5\x91: egy h\xC3\xADv\xC3\xA1s processzorideje \xC2\xB5s-ban, a v\xC3\xA1ltozat saj\xC3\xA1t "
            "stopperj\xC3\xA9vel (clock()) m\xC3\xA9rve" +
                std::string(k.processzormag >= 0 ? ", v\xC3\xA9gig ugyanazon a processzormagon" : "") +
                ". Minden h\xC3\xADv\xC3\xA1s friss adatot rendez, t\xC3\xB6"
                "bb adatsort felv\xC3\xA1ltva; egy minta t\xC3\xB6"
                "bb h\xC3\xADv\xC3\xA1s "
                "\xC3\xA1tlaga, \xC3\xA9s a v\xC3\xA1ltozatok minden k\xC3\xB6rben \xC3\xBAj sorrendben k\xC3\xB6vetik "
                "egym\xC3\xA1st. A t\xC3\xA1"
                "bl\xC3\xA1zat a "
                "mint\xC3\xA1k medi\xC3\xA1nj\xC3\xA1t \xC3\xA9s a legkisebb\xE2\x80\x93legnagyobb mint\xC3\xA1t adja.",
            sorhossz) +
        "\n";
    std::vector<std::vector<std::string>> jelentes;
    for (const Valtozat &v : valtozatok)
        jelentes.push_back({std::string(v.nev) + ":", v.mit});
    s += "\n" + tablazat(jelentes, {false, false});

    std::vector<std::vector<std::string>> cellak;
    auto lezar = [&] {
        if (!cellak.empty())
            s += tablazat(cellak, {false, true, true, true, true, true});
        cellak.clear();
    };
    for (size_t i = 0; i < k.sorok.size(); i++) {
        const Kiserletsor &sor = k.sorok[i];
        if (i == 0 || sor.n != k.sorok[i - 1].n) {
            lezar();
            s += "\nn = " + std::to_string(sor.n) + ", magok: " + magok(k.mag, sor.adatsorok) + "\n\n";
            cellak.push_back({"V\xC3\xA1ltozat", "Minta", "Medi\xC3\xA1n", "Tartom\xC3\xA1ny",
                              "A bubor\xC3\xA9kos ciklus\xC3\xA1hoz",
                              "Becs\xC3\xBClt t\xC3\xA9ves j\xC3\xB3sl\xC3\xA1s"});
        }
        cellak.push_back({sor.valtozat->nev, std::to_string(sor.mintak), ertekesen(sor.median_us, 3, ','),
                          ertekesen(sor.legkisebb_us, 3, ',') + "\xE2\x80\x93" + ertekesen(sor.legnagyobb_us, 3, ','),
                          aranyszoveg(buborekhoz(k, sor)), becslesszoveg(becsles(k, sor))});
    }
    lezar();
    s += "\n" +
         tordelve("Becs\xC3\xBClt t\xC3\xA9ves j\xC3\xB3sl\xC3\xA1s: a lej\xC3\xA1tsz\xC3\xA1s ideje a csupa nulla "
                  "lej\xC3\xA1tsz\xC3\xA1s\xC3\xA1\xC3\xA9 f\xC3\xB6l\xC3\xB6tt, egy t\xC3\xA9ves j\xC3\xB3sl\xC3\xA1s "
                  "\xC3\xA1r\xC3\xA1\xC3\xA9rt; az \xC3\xA1rat a p\xC3\xA9nzfeldob\xC3\xA1s adja, ahol a kimenetek "
                  "fele t\xC3\xA9ves j\xC3\xB3sl\xC3\xA1s.",
                  sorhossz);

    std::vector<std::vector<std::string>> d = {
        {"Rendez\xC3\xA9s", "n", "\xC3\x96sszehasonl\xC3\xADt\xC3\xA1s", "Csere", "V\xC3\xA1lt\xC3\xA1s",
         "Elt\xC3\xA9r az el\xC5\x91z\xC5\x91 menett\xC5\x91l", "Ugyanez kevert menetekkel"}};
    for (const Dontessor &x : k.dontesek)
        d.push_back({x.rendezes, std::to_string(x.n), csoportos(x.osszehasonlitas), csoportos(x.csere),
                     csoportos(x.valtas), csoportos(x.elteres), csoportos(x.kevert_elteres)});
    s += "\nA d\xC3\xB6nt\xC3\xA9sek (az \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1sok kimenetei) a mag " +
         std::to_string(k.mag) + " adat\xC3\xA1n\n\n" + tablazat(d, {false, true, true, true, true, true, true}) +
         "\n" +
         tordelve("V\xC3\xA1lt\xC3\xA1s: k\xC3\xA9t egym\xC3\xA1s ut\xC3\xA1ni d\xC3\xB6nt\xC3\xA9s "
                  "k\xC3\xBCl\xC3\xB6nb\xC3\xB6zik. Elt\xC3\xA9r az el\xC5\x91z\xC5\x91 menett\xC5\x91l: a "
                  "d\xC3\xB6nt\xC3\xA9s nem az, ami az "
                  "el\xC5\x91z\xC5\x91 menetben ugyanilyen messze volt a menet v\xC3\xA9g\xC3\xA9t\xC5\x91l.",
                  sorhossz);
    return s;
}

std::string kiserletcsv(const Kiserlet &k, Forma f) {
    const char jel = tizedesjel(f);
    std::vector<std::vector<std::string>> sorok = {{"valtozat", "n", "alak", "mag", "adatsorok", "mintak", "median_us",
                                                    "legkisebb_us", "legnagyobb_us", "arany", "tevesztes",
                                                    "processzormag"}};
    for (const Kiserletsor &s : k.sorok) {
        const double a = buborekhoz(k, s), t = becsles(k, s);
        sorok.push_back({s.valtozat->nev, std::to_string(s.n), alaknevek[s.valtozat->alak], std::to_string(k.mag),
                         std::to_string(s.adatsorok), std::to_string(s.mintak), ertekesen(s.median_us, 5, jel),
                         ertekesen(s.legkisebb_us, 5, jel), ertekesen(s.legnagyobb_us, 5, jel),
                         std::isnan(a) ? "" : tizedes(a, 3, jel), std::isnan(t) ? "" : std::to_string(std::llround(t)),
                         k.processzormag < 0 ? "" : std::to_string(k.processzormag)});
    }
    return csv(sorok, f);
}
