// The tools' output as text (jelentes.h).
//
// Layout: shared pieces; the comparison; the measurement; the counts.
#include "jelentes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// ----------------------------------------------------- shared pieces ----

const size_t sorhossz = 100; // where the notes under a table break

// A time as the tables show it: three significant figures, decimal comma,
// "<" before a bound.
std::string idoszoveg(const Eredmeny &e, double us) { return (e.korlat ? "<" : "") + ertekesen(us, 3, ','); }

// A time in a CSV cell: five significant figures; a bound is a number too,
// its own column says that it is one.
std::string csvido(double us, Forma f) { return ertekesen(us, 5, tizedesjel(f)); }

std::string helyszoveg(const Helyezes &h) {
    if (h.elso == 0)
        return "\xE2\x80\x93";
    if (h.elso == h.utolso)
        return std::to_string(h.elso) + ".";
    return std::to_string(h.elso) + "\xE2\x80\x93" + std::to_string(h.utolso) + ".";
}

// The data sets' seeds as the notes name them: "1 … 8".
std::string magok(unsigned mag, int db) {
    return std::to_string(mag) + " \xE2\x80\xA6 " + std::to_string(mag + static_cast<unsigned>(db - 1));
}

// What took the times, as a line of its own: "Processzor: Intel(R) Xeon(R)
// Processor, processzormag: 0"; nothing where neither is known.
std::string gepsor(const std::string &processzor, int processzormag) {
    std::string s = processzor.empty() ? "" : "Processzor: " + processzor;
    if (processzormag >= 0)
        s += (s.empty() ? "Processzormag: " : ", processzormag: ") + std::to_string(processzormag);
    return s.empty() ? s : s + "\n";
}

// What one time is, to open the note under a table's heading.
std::string idofajta(const Ora &ora) {
    return ora.processzorido ? "egy rendez\xC3\xA9s processzorideje"
                             : "egy rendez\xC3\xA9s ideje (eltelt id\xC5\x91, nem processzorid\xC5\x91)";
}

// For a sentence on the times: ", végig ugyanazon a processzormagon", or
// nothing where that is not known.
std::string helyszinen(int processzormag) {
    return processzormag < 0 ? std::string() : ", v\xC3\xA9gig ugyanazon a processzormagon";
}

// An optional number in a CSV cell: empty when not known.
std::string csvszam(int x) { return x < 0 ? std::string() : std::to_string(x); }

std::vector<Eredmeny> eredmenyek(const Osszevetes &o) {
    std::vector<Eredmeny> e;
    for (const Osszevetessor &s : o.sorok)
        e.push_back(s.ido);
    return e;
}

} // namespace

// ---------------------------------------------------- the comparison ----

const char *const holtversenyszabaly =
    "Holtverseny (p\xC3\xA9ld\xC3\xA1ul 2\xE2\x80\x93"
    "3.): egy rendez\xC3\xA9s a f\xC3\xB6l\xC3\xB6tte \xC3\xA1ll\xC3\xB3 holtverseny hely\xC3\xA9t kapja, ha a "
    "m\xC3\xA9r\xC3\xA9s nem tudja sz\xC3\xA9tv\xC3\xA1lasztani a holtverseny els\xC5\x91, leggyorsabb "
    "rendez\xC3\xA9s\xC3\xA9t\xC5\x91l: ha annak ism\xC3\xA9tl\xC3\xA9seinek medi\xC3\xA1nja nincs ennek "
    "legjobb ism\xC3\xA9tl\xC3\xA9se alatt, vagy csak a m\xC3\xA9r\xC3\xA9s felbont\xC3\xA1s\xC3\xA1n\xC3\xA1l "
    "kisebb k\xC3\xBCl\xC3\xB6nbs\xC3\xA9ggel.";

std::string osszevetestablazat(const Osszevetes &o) {
    const std::vector<Helyezes> rang = rangsor(eredmenyek(o));
    std::string s = std::to_string(o.n) + " elem, alak: " + alakcimek[o.alak] + ", mag: " + std::to_string(o.mag) +
                    ", " + std::to_string(o.ismetles) + " ism\xC3\xA9tl\xC3\xA9s\n" +
                    gepsor(o.processzor, o.processzormag) + orasor(o.ora);
    const std::string adat = o.adatsorok == 1
                                 ? "mindig ugyanazt az adatsort rendezik (mag: " + std::to_string(o.mag) +
                                       "), \xC3\xADgy a processzor meg is tanulhatja"
                                 : "felv\xC3\xA1ltva " + csoportos(o.adatsorok) +
                                       " k\xC3\xBCl\xC3\xB6nb\xC3\xB6z\xC5\x91 adatsort "
                                       "rendeznek (magok: " +
                                       magok(o.mag, o.adatsorok) + "), hogy a processzor egyiket se tanulhassa meg";
    s += tordelve("Id\xC5\x91: " + idofajta(o.ora) +
                      ", a rendez\xC3\xA9s saj\xC3\xA1t stopperj\xC3\xA9vel "
                      "m\xC3\xA9rve" +
                      helyszinen(o.processzormag) + "; a h\xC3\xADv\xC3\xA1sok " + adat +
                      ". Az \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1sok "
                      "\xC3\xA9s a mozgat\xC3\xA1sok sz\xC3\xA1ma a mag " +
                      std::to_string(o.mag) + " adatsor\xC3\xA1ra vonatkozik.",
                  sorhossz) +
         "\n";

    std::vector<std::vector<std::string>> cellak = {
        {"Hely", "Rendez\xC3\xA9s", "Id\xC5\x91 (\xC2\xB5s)", "Medi\xC3\xA1n (\xC2\xB5s)",
         "\xC3\x96sszehasonl\xC3\xADt\xC3\xA1s", "Mozgat\xC3\xA1s", "Ar\xC3\xA1ny"}};
    const Eredmeny *leggyorsabb = !rang.empty() && rang[0].elso ? &o.sorok[rang[0].index].ido : nullptr;
    bool korlatvolt = false;
    for (const Helyezes &h : rang) {
        const Osszevetessor &sor = o.sorok[h.index];
        korlatvolt = korlatvolt || sor.ido.korlat;
        cellak.push_back({helyszoveg(h), rendezescimek[sor.rendezes], idoszoveg(sor.ido, sor.ido.ido_us),
                          idoszoveg(sor.ido, sor.ido.median_us), csoportos(sor.muveletek.osszehasonlitas),
                          csoportos(sor.muveletek.mozgatas),
                          sor.ido.korlat || !leggyorsabb
                              ? "\xE2\x80\x93"
                              : tizedes(arany(sor.ido.ido_us, leggyorsabb->ido_us), 2, ',') + "\xC3\x97"});
    }
    s += tablazat(cellak, {false, false, true, true, true, true, true}) + "\n";
    s += tordelve("Id\xC5\x91: az ism\xC3\xA9tl\xC3\xA9sek als\xC3\xB3 tizede (10. percentilis): a g\xC3\xA9p "
                  "m\xC3\xA1s munk\xC3\xA1ja csak lass\xC3\xADtani tud, ez\xC3\xA9rt a gyorsabb "
                  "ism\xC3\xA9tl\xC3\xA9sek mutatj\xC3\xA1k mag\xC3\xA1t a rendez\xC3\xA9st. Medi\xC3\xA1n: az "
                  "ism\xC3\xA9tl\xC3\xA9sek k\xC3\xB6z\xC3\xA9ps\xC5\x91 \xC3\xA9rt\xC3\xA9ke. Ar\xC3\xA1ny: az "
                  "id\xC5\x91 a leggyorsabb rendez\xC3\xA9s\xC3\xA9hez m\xC3\xA9rve.",
                  sorhossz);
    s += tordelve(holtversenyszabaly, sorhossz);
    if (korlatvolt)
        s += tordelve("A < jel: ez a rendez\xC3\xA9s r\xC3\xB6videbb, mint amit az \xC3\xB3ra m\xC3\xA9rni "
                      "tud, vagy a m\xC3\xA9r\xC3\xA9se nem f\xC3\xA9rt bele az id\xC5\x91keretbe, "
                      "az ideje csak fels\xC5\x91 korl\xC3\xA1t; ez\xC3\xA9rt nincs helye \xC3\xA9s "
                      "ar\xC3\xA1nya (\xE2\x80\x93), \xC3\xA9s a m\xC3\xA9rt rendez\xC3\xA9sek ut\xC3\xA1n "
                      "\xC3\xA1ll, a program saj\xC3\xA1t sorrendj\xC3\xA9"
                      "ben.",
                      sorhossz);
    return s;
}

std::string osszevetescsv(const Osszevetes &o, Forma f) {
    const std::vector<Helyezes> rang = rangsor(eredmenyek(o));
    const bool hu = f == Forma::magyar;
    const char jel = tizedesjel(f);
    std::vector<std::vector<std::string>> sorok;
    if (hu)
        sorok.push_back({"Alak", "Rendez\xC3\xA9s", "Elemsz\xC3\xA1m", "Mag", "Adatsorok", "Ism\xC3\xA9tl\xC3\xA9sek",
                         "Hely", "Id\xC5\x91 (\xC2\xB5s)", "Medi\xC3\xA1n (\xC2\xB5s)", "Fels\xC5\x91 korl\xC3\xA1t",
                         "Ar\xC3\xA1ny", "\xC3\x96sszehasonl\xC3\xADt\xC3\xA1sok", "Mozgat\xC3\xA1sok",
                         "Processzormag"});
    else
        sorok.push_back({"alak", "rendezes", "n", "mag", "adatsorok", "ismetles", "helyezes", "ido_us", "median_us",
                         "korlat", "arany", "osszehasonlitas", "mozgatas", "processzormag"});
    const Eredmeny *leggyorsabb = !rang.empty() && rang[0].elso ? &o.sorok[rang[0].index].ido : nullptr;
    for (const Helyezes &h : rang) {
        const Osszevetessor &sor = o.sorok[h.index];
        sorok.push_back(
            {hu ? alakcimek[o.alak] : alaknevek[o.alak], hu ? rendezescimek[sor.rendezes] : rendezesnevek[sor.rendezes],
             std::to_string(o.n), std::to_string(o.mag), std::to_string(o.adatsorok), std::to_string(sor.ido.mintak),
             h.elso ? std::to_string(h.elso) : "", csvido(sor.ido.ido_us, f), csvido(sor.ido.median_us, f),
             sor.ido.korlat ? "1" : "0",
             sor.ido.korlat || !leggyorsabb ? "" : tizedes(arany(sor.ido.ido_us, leggyorsabb->ido_us), 3, jel),
             std::to_string(sor.muveletek.osszehasonlitas), std::to_string(sor.muveletek.mozgatas),
             csvszam(o.processzormag)});
    }
    return csv(sorok, f);
}

// --------------------------------------------------- the measurement ----

namespace {

std::vector<int> meretek(const std::vector<Meresipont> &pontok) {
    std::vector<int> m;
    for (const Meresipont &p : pontok)
        if (std::find(m.begin(), m.end(), p.n) == m.end())
            m.push_back(p.n);
    std::sort(m.begin(), m.end());
    return m;
}

const Meresipont *pont(const std::vector<Meresipont> &pontok, int rendezes, int alak, int n) {
    for (const Meresipont &p : pontok)
        if (p.rendezes == rendezes && p.alak == alak && p.n == n)
            return &p;
    return nullptr;
}

// A class as the console shows it: "?" too close to call, "–" none called.
std::string osztalyszoveg(const Osztaly &o) {
    if (!*o.nev)
        return "\xE2\x80\x93";
    std::string s = o.nev;
    size_t hat = s.find('^');
    if (hat != std::string::npos)
        s.replace(hat, 2, s[hat + 1] == '2' ? "\xC2\xB2" : "\xC2\xB3");
    return s;
}

std::vector<std::string> alakfejlec(const char *elso) {
    std::vector<std::string> sor = {elso};
    for (int a = 0; a < alakszam; a++)
        sor.push_back(alakcimek[a]);
    return sor;
}

} // namespace

Osztalyok illeszt(const std::vector<Meresipont> &pontok, int rendezes, int alak) {
    std::vector<double> n, ido, muv;
    bool korlat = false; // a bound's figure says nothing of how the time grows
    for (int m : meretek(pontok)) {
        const Meresipont *p = pont(pontok, rendezes, alak, m);
        if (!p)
            continue;
        n.push_back(m);
        ido.push_back(p->ido.ido_us);
        muv.push_back(p->muveletek);
        korlat = korlat || p->ido.korlat;
    }
    return {korlat ? Osztaly{"", 0, 0} : osztaly(n, ido), osztaly(n, muv)};
}

std::string idokcsv(const std::vector<Meresipont> &pontok, Forma f) {
    const bool hu = f == Forma::magyar;
    std::vector<std::vector<std::string>> sorok;
    if (hu)
        sorok.push_back({"Alak", "Rendez\xC3\xA9s", "Elemsz\xC3\xA1m", "Mag", "Adatsorok", "Ism\xC3\xA9tl\xC3\xA9sek",
                         "H\xC3\xADv\xC3\xA1sok ism\xC3\xA9tl\xC3\xA9senk\xC3\xA9nt", "Id\xC5\x91 (\xC2\xB5s)",
                         "Medi\xC3\xA1n (\xC2\xB5s)", "Fels\xC5\x91 korl\xC3\xA1t", "Processzormag"});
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

std::string bigocsv(const std::vector<Meresipont> &pontok, Forma f) {
    const bool hu = f == Forma::magyar;
    std::vector<std::vector<std::string>> sorok;
    if (hu)
        sorok.push_back({"Alak", "Rendez\xC3\xA9s", "Oszt\xC3\xA1ly az id\xC5\x91kb\xC5\x91l",
                         "Oszt\xC3\xA1ly a m\xC5\xB1veletekb\xC5\x91l",
                         "K\xC3\xBCl\xC3\xB6nbs\xC3\xA9g az id\xC5\x91kn\xC3\xA9l",
                         "K\xC3\xBCl\xC3\xB6nbs\xC3\xA9g a m\xC5\xB1veletekn\xC3\xA9l"});
    else
        sorok.push_back({"alak", "rendezes", "bigo_ido", "bigo_muveletek", "kulonbseg_ido", "kulonbseg_muveletek"});
    auto kulonbseg = [&](const Osztaly &o) {
        return *o.nev && std::isfinite(o.kulonbseg) ? tizedes(o.kulonbseg, 2, tizedesjel(f)) : std::string();
    };
    auto nev = [](const Osztaly &o) { return std::strcmp(o.nev, "?") == 0 ? std::string() : std::string(o.nev); };
    for (int a = 0; a < alakszam; a++)
        for (int r = 0; r < rendezesszam; r++) {
            Osztalyok o = illeszt(pontok, r, a);
            sorok.push_back({hu ? alakcimek[a] : alaknevek[a], hu ? rendezescimek[r] : rendezesnevek[r], nev(o.ido),
                             nev(o.muveletek), kulonbseg(o.ido), kulonbseg(o.muveletek)});
        }
    return csv(sorok, f);
}

std::string orasor(const Ora &ora) {
    if (!ora.nev)
        return "";
    return std::string("\xC3\x93ra: ") + ora.nev +
           (ora.processzorido ? " (processzorid\xC5\x91)" : " (eltelt id\xC5\x91)") +
           ", m\xC3\xA9rt l\xC3\xA9p\xC3\xA9se " + ertekesen(ora.lepes_us, 2, ',') + " \xC2\xB5s\n";
}

std::string osszefoglalo(const std::vector<Meresipont> &pontok, const std::vector<Uresmeres> &uresek,
                         const std::string &processzor, const Ora &ora) {
    const std::vector<int> m = meretek(pontok);
    if (m.empty())
        return "";
    const int nmax = m.back();
    std::string s = "\n" + gepsor(processzor, pontok.front().processzormag) + orasor(ora) +
                    "Az egyes rendez\xC3\xA9sek ideje n = " + std::to_string(nmax) + " elemn\xC3\xA9l, \xC2\xB5s" +
                    helyszinen(pontok.front().processzormag) + "\n";
    std::vector<std::vector<std::string>> cellak = {alakfejlec("")};
    bool korlatvolt = false;
    for (int r = 0; r < rendezesszam; r++) {
        cellak.push_back({rendezescimek[r]});
        for (int a = 0; a < alakszam; a++) {
            const Meresipont *p = pont(pontok, r, a, nmax);
            cellak.back().push_back(p ? idoszoveg(p->ido, p->ido.ido_us) : "");
            korlatvolt = korlatvolt || (p && p->ido.korlat);
        }
    }
    s += tablazat(cellak, {false, true, true, true, true});
    if (korlatvolt)
        s += "(A < jel fels\xC5\x91 korl\xC3\xA1t: ilyen r\xC3\xB6vid rendez\xC3\xA9st az \xC3\xB3ra nem tud "
             "m\xC3\xA9rni.)\n";

    if (m.size() < 3) {
        s += "\nBonyolults\xC3\xA1gi oszt\xC3\xA1ly nincs: h\xC3\xA1romn\xC3\xA1l kevesebb m\xC3\xA9retre "
             "b\xC3\xA1rmely "
             "g\xC3\xB6rbe pontosan illeszkedik.\n";
    } else {
        s += "\n" + tordelve("Bonyolults\xC3\xA1g az id\xC5\x91kb\xC5\x91l / az \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1sok "
                             "\xC3\xA9s mozgat\xC3\xA1sok sz\xC3\xA1m\xC3\xA1"
                             "b\xC3\xB3l, \xC3\xA9s h\xC3\xA1nyszor akkora marad\xC3\xA9kot hagy az id\xC5\x91kre "
                             "a m\xC3\xA1sodik legjobb oszt\xC3\xA1ly, mint a v\xC3\xA1lasztott (? = t\xC3\xBAl "
                             "k\xC3\xB6zel vannak, nem d\xC3\xB6nthet\xC5\x91 el)",
                             sorhossz);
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
                cellak.back().push_back(
                    osztalyszoveg(o.ido) + " / " + osztalyszoveg(o.muveletek) + "  " +
                    (kulonbseg ? tizedes(std::min(o.ido.kulonbseg, 99.9), 1, ',') : std::string("\xE2\x80\x93")));
                if (!*o.ido.nev)
                    continue; // nothing to compare
                osszevetett++;
                if (std::strcmp(o.ido.nev, o.muveletek.nev) != 0)
                    elteresek.push_back(std::string(rendezescimek[r]) + " (" + alakcimek[a] + ")");
            }
        }
        s += tablazat(cellak, {false, true, true, true, true});
        const int kihagyott = rendezesszam * alakszam - osszevetett;
        if (kihagyott > 0)
            s += tordelve("\xE2\x80\x93 az id\xC5\x91kn\xC3\xA9l: " + std::to_string(kihagyott) +
                              " cell\xC3\xA1"
                              "ban van olyan id\xC5\x91, amely csak fels\xC5\x91 korl\xC3\xA1t, ez\xC3\xA9rt "
                              "ott nincs oszt\xC3\xA1ly az id\xC5\x91kb\xC5\x91l, \xC3\xA9s nincs mit "
                              "\xC3\xB6sszevetni.",
                          sorhossz);
        if (elteresek.empty()) {
            if (osszevetett > 0)
                s += "A k\xC3\xA9t oszt\xC3\xA1ly mind a " + std::to_string(osszevetett) +
                     " cell\xC3\xA1"
                     "ban egyezik.\n";
        } else {
            std::string lista;
            for (const std::string &e : elteresek)
                lista += (lista.empty() ? "" : ", ") + e;
            s += tordelve("A k\xC3\xA9t oszt\xC3\xA1ly " + std::to_string(elteresek.size()) +
                              " cell\xC3\xA1"
                              "ban "
                              "elt\xC3\xA9r: " +
                              lista + ".",
                          sorhossz);
        }
    }

    s += "\nV\xC3\xA9letlen adat, n = " + std::to_string(nmax) +
         ": ns \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1sonk\xC3\xA9nt \xC3\xA9s m\xC5\xB1veletenk\xC3\xA9nt "
         "(\xC3\xB6sszehasonl\xC3\xADt\xC3\xA1s vagy mozgat\xC3\xA1s)\n";
    cellak = {{"", "ns / \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1s", "ns / m\xC5\xB1velet"}};
    for (int r = 0; r < rendezesszam; r++) {
        const Meresipont *p = pont(pontok, r, 0, nmax);
        if (!p)
            continue;
        double ns = p->ido.ido_us * 1000;
        auto hanyados = [&](double oszto) {
            return oszto > 0 && !p->ido.korlat ? tizedes(ns / oszto, 2, ',') : std::string("\xE2\x80\x93");
        };
        cellak.push_back({rendezescimek[r], hanyados(p->osszehasonlitas), hanyados(p->muveletek)});
    }
    s += tablazat(cellak, {false, true, true});

    if (!uresek.empty()) {
        std::string lista;
        for (const Uresmeres &u : uresek)
            lista += (lista.empty() ? "" : ", ") + std::string(u.us >= 0 ? "+" : "\xE2\x88\x92") +
                     tizedes(std::fabs(u.us), 4, ',') + " \xC2\xB5s n = " + std::to_string(u.n) + " elemn\xC3\xA9l";
        s += "\n" + tordelve("\xC3\x9Cres m\xC3\xA9r\xC3\xA9s: egy rutin, amelynek a stopperideje semmit sem "
                             "tartalmaz, ugyan\xC3\xBAgy m\xC3\xA9rve, mint a rendez\xC3\xA9sek: " +
                                 lista + " (k\xC3\xB6zel 0, ha az \xC3\xBCres id\xC5\x91 levon\xC3\xA1sa helyes).",
                             sorhossz);
    }
    return s;
}

// --------------------------------------------------------- the counts ----

std::string muveletekcsv(const std::vector<Szamlalt> &sorok, Forma f) {
    const bool hu = f == Forma::magyar;
    std::vector<std::vector<std::string>> cellak;
    if (hu)
        cellak.push_back({"Alak", "Rendez\xC3\xA9s", "Elemsz\xC3\xA1m", "Mag", "\xC3\x96sszehasonl\xC3\xADt\xC3\xA1sok",
                          "Mozgat\xC3\xA1sok"});
    else
        cellak.push_back({"alak", "rendezes", "n", "mag", "osszehasonlitas", "mozgatas"});
    for (const Szamlalt &s : sorok)
        cellak.push_back({hu ? alakcimek[s.alak] : alaknevek[s.alak],
                          hu ? rendezescimek[s.rendezes] : rendezesnevek[s.rendezes], std::to_string(s.n),
                          std::to_string(s.mag), std::to_string(s.muveletek.osszehasonlitas),
                          std::to_string(s.muveletek.mozgatas)});
    return csv(cellak, f);
}
