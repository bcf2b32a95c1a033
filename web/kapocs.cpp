// The browser edition's measuring module: the calls the page's worker makes
// into the measuring core (bench/), each giving its results as one JSON
// text, and nothing that sorts, fills, counts, times, ranks or infers a
// pass by itself. The program's own seven screens run in a module of their
// own (src/main.cpp as it stands, with ora.cpp); this one is the core.
//
// Layout: JSON; progress and the method's settings; the calls: what the
// core knows, the clock, the comparison, growth, step by step, the data;
// and, built natively only, a driver that runs the comparison the same way
// outside the browser, so that the browser's times have a native match on
// the very same data sets (or, built as rendezesek_ismeretek, prints what
// the core knows, for the page's tests).
//
// Built with Emscripten, clock() here reads performance.now() (finomora.js),
// the finest clock a page gets, as in the program's module.
#include "ido.h"
#include "jelentes.h"
#include "kapcsolok.h"
#include "menetek.h"
#include "rendszer.h"
#include "rutinok.h"
#include "statisztika.h"
#include "szamlalas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define KIFELE EMSCRIPTEN_KEEPALIVE
#else
#define KIFELE
#endif

namespace {

// --------------------------------------------------------------- JSON ----

std::string json(const std::string &s) {
    std::string ki = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            ki += '\\';
            ki += static_cast<char>(c);
        } else if (c < 0x20) {
            char b[8];
            std::snprintf(b, sizeof b, "\\u%04x", c);
            ki += b;
        } else {
            ki += static_cast<char>(c);
        }
    }
    return ki + "\"";
}

// A number exactly as the core holds it; a figure that is none as null.
std::string json(double x) {
    if (!std::isfinite(x))
        return "null";
    char b[32];
    std::snprintf(b, sizeof b, "%.17g", x);
    return b;
}

std::string json(long long x) { return std::to_string(x); }
std::string json(int x) { return std::to_string(x); }
std::string json(unsigned x) { return std::to_string(x); }
std::string json(bool x) { return x ? "true" : "false"; }
std::string json(const char *s) { return json(std::string(s)); }

// "name":value
template <class T> std::string mezo(const char *nev, const T &ertek) {
    return json(std::string(nev)) + ":" + json(ertek);
}

std::string valasz; // the last result; the page copies it before its next call

const char *ad(const std::string &s) {
    valasz = s;
    return valasz.c_str();
}

// [{"nev":..,"cim":..}, ...] of n names and titles.
std::string nevek(const char *const *nev, const char *const *cim, int n) {
    std::string s = "[";
    for (int i = 0; i < n; i++)
        s += std::string(i ? "," : "") + "{" + mezo("nev", nev[i]) + "," + mezo("cim", cim[i]) + "}";
    return s + "]";
}

// The same of CSV columns.
std::string oszlopok(const Oszloptabla &o) {
    std::string s;
    for (const Oszlop &c : o)
        s += std::string(s.empty() ? "" : ",") + "{" + mezo("nev", c.nev) + "," + mezo("cim", c.cim) + "}";
    return "[" + s + "]";
}

// A place as the page's player names it: a position from 1, or "mentett",
// the sort's saved value (seged, y: felretettnev).
std::string helyjson(int hely) { return hely == felretett ? json("mentett") : json(hely); }

// A run's steps as the page's player takes them, in order: a comparison
// {muvelet, menet, bal, balErtek, jel, jobb, jobbErtek, eredmeny} or a move
// {muvelet, menet, honnan, hova, ertek}; the same steps as its CSV.
std::string lepesekjson(const Lefutas &f) {
    std::string s = "[";
    for (size_t i = 0; i < f.lepesek.size(); i++) {
        const Lepes &l = f.lepesek[i];
        s += std::string(i ? "," : "") + "{" + mezo("muvelet", l.osszehasonlitas ? "osszehasonlitas" : "mozgatas") +
             "," + mezo("menet", f.menet[i]) + ",";
        if (l.osszehasonlitas)
            s += "\"bal\":" + helyjson(l.o.hely_a) + "," + mezo("balErtek", l.o.ertek_a) + "," + mezo("jel", l.o.jel) +
                 ",\"jobb\":" + helyjson(l.o.hely_b) + "," + mezo("jobbErtek", l.o.ertek_b) + "," +
                 mezo("eredmeny", l.o.eredmeny) + "}";
        else
            s += "\"honnan\":" + helyjson(l.m.honnan) + ",\"hova\":" + helyjson(l.m.hova) + "," +
                 mezo("ertek", l.m.ertek) + "}";
    }
    return s + "]";
}

bool ervenyes(int alak, int n) { return alak >= 0 && alak < alakszam && n >= 1 && n <= legtobbelem; }

// ------------------------------------------- progress and the method ----

#ifdef __EMSCRIPTEN__
// Straight to the page: the worker is busy in the call until it ends.
EM_JS(void, halad_js, (double kesz, double osszes, double mp),
      { postMessage({fajta : 'halad', kesz : kesz, osszes : osszes, mp : mp}); });
void halad(long kesz, long osszes, double mp) { halad_js(static_cast<double>(kesz), static_cast<double>(osszes), mp); }
#endif

// The smallest step the stopwatch's clock takes, in microseconds, as every
// tool measures it.
double felbontas_us() { return ora().lepes_us; }

// The console's method with ismetles samples. A sample's sorting lasts at
// least 6 ms, as on the console, and at least 600 of the clock's steps: each
// span is read to the step, and a coarse clock (100 µs in Chromium, 1 ms in
// some browsers) needs longer samples for that to even out.
Modszer modszer(int ismetles) {
    Modszer m;
    m.ismetles = ismetles;
    m.mintaido_ms = std::max(m.mintaido_ms, 600 * felbontas_us() / 1000);
#ifdef __EMSCRIPTEN__
    m.haladas = halad;
#endif
    return m;
}

// The growth chart's budget with times, all its 42 points together: above
// what the whole chart takes on an idle machine (14.4 s in Chromium on an
// AMD EPYC, docs/bongeszo-meresek.txt), so that only a slow
// or busy one meets it. Past it a point's time is a bound, a missing
// marker on its line, and the chart is drawn all the same.
const double novekedesikeret_mp = 30;

} // namespace

extern "C" {

// --------------------------------------------------- what the core knows ----

// Everything the page names or checks that the core decides: the sorts and
// the shapes (routine or file name and Hungarian title, in the program's
// order), the columns of the comparison's and the steps' CSV, and the
// limits of what the calls below take: elements, values in the step view,
// repetitions, the largest seed, and the range of a value (the program's
// int). The page asks once, before its forms are
// enabled, and states no name or limit of its own.
KIFELE const char *kapocs_ismeretek() {
    const std::string hatarok = "{" + mezo("elem", legtobbelem) + "," + mezo("ertek", legtobbertek) + "," +
                                mezo("ismetles", legtobbismetles) + "," +
                                mezo("mag", std::numeric_limits<unsigned>::max()) + "," +
                                mezo("szam_also", std::numeric_limits<int>::min()) + "," +
                                mezo("szam_felso", std::numeric_limits<int>::max()) + "}";
    return ad("{\"rendezesek\":" + nevek(rendezesnevek, rendezescimek, rendezesszam) +
              ",\"alakok\":" + nevek(alaknevek, alakcimek, alakszam) + ",\"hatarok\":" + hatarok +
              ",\"oszlopok\":{\"osszevetes\":" + oszlopok(osszevetesoszlopok) +
              ",\"lepesek\":" + oszlopok(lepesoszlopok) + "}}");
}

// ----------------------------------------------------------- the clock ----

// The smallest step the stopwatch's clock() takes, in microseconds.
KIFELE double kapocs_felbontas() { return felbontas_us(); }

// ------------------------------------------------------ the comparison ----

// The sorts whose bits are set in `valasztott` (bit r: sort r; 0 or a
// value past the six: none valid), as osszevetes --rendezes chooses them,
// on shape alak, n elements, seed mag, measured as osszevetes measures them
// (ismetles samples each): the rows in the core's ranking, fastest first,
// with places, figures, ratios and counts; the same as the core's CSV in
// both forms; the tie rule in words. Null for a shape, size or choice that
// does not exist.
KIFELE const char *kapocs_osszevetes(int alak, int n, unsigned mag, int ismetles, int valasztott) {
    if (!ervenyes(alak, n) || ismetles < 1 || ismetles > legtobbismetles || valasztott < 1 || valasztott >= (1 << rendezesszam))
        return nullptr;
    std::vector<Pont> pontok;
    for (int r = 0; r < rendezesszam; r++) {
        if (!(valasztott & (1 << r)))
            continue;
        Pont p;
        p.rendezes = r, p.alak = alak, p.n = n, p.mag = mag;
        pontok.push_back(p);
    }
    Osszevetes o;
    Modszer m = modszer(ismetles);
    m.keret_mp = osszevetesikeret(ismetles);
    o.processzormag = merd(pontok, m);
    o.n = n, o.alak = alak, o.mag = mag, o.adatsorok = adatsorok(n), o.ismetles = ismetles;
    o.sorrendek = sorrendek(alak, n, mag, o.adatsorok);
    o.processzor = processzornev();
    for (const Pont &p : pontok)
        o.sorok.push_back({p.rendezes, osszegez(p), szamlal(p.rendezes, alak, n, mag)});
    std::string s = "{" + mezo("processzor", o.processzor) + "," + mezo("adatsorok", o.adatsorok) + "," +
                    mezo("adatsorszoveg", adatsorszoveg(o)) + "," +
                    mezo("mintaido_ms", m.mintaido_ms) + "," +
                    mezo("holtverseny", std::string(holtversenyszabaly)) + "," +
                    mezo("csv", osszevetescsv(o, Forma::sima)) + "," + mezo("csv_hu", osszevetescsv(o, Forma::magyar)) +
                    ",\"sorok\":[";
    // Each row as the core's row model has it, with the texts the console
    // table shows in its cells, for the page to show as they are.
    const std::vector<Helyezettsor> sorok = helyezettsorok(o);
    for (size_t i = 0; i < sorok.size(); i++) {
        const Helyezettsor &sor = sorok[i];
        const Sorszovegek sz = sorszovegek(sor);
        s += std::string(i ? "," : "") + "{" + mezo("rendezes", std::string(rendezesnevek[sor.rendezes])) + "," +
             mezo("elso", sor.hely.elso) + "," + mezo("utolso", sor.hely.utolso) + "," +
             mezo("ido_us", sor.ido.ido_us) + "," + mezo("median_us", sor.ido.median_us) + "," +
             mezo("korlat", sor.ido.korlat) + "," + mezo("mintak", sor.ido.mintak) + "," +
             mezo("arany", sor.aranyvan ? sor.arany : NAN) + "," +
             mezo("osszehasonlitas", sor.muveletek.osszehasonlitas) + "," + mezo("mozgatas", sor.muveletek.mozgatas) +
             "," + mezo("hely_szoveg", sz.hely) + "," + mezo("ido_szoveg", sz.ido) + "," +
             mezo("median_szoveg", sz.median) + "," + mezo("arany_szoveg", sz.arany) + "," +
             mezo("osszehasonlitas_szoveg", sz.osszehasonlitas) + "," + mezo("mozgatas_szoveg", sz.mozgatas) + "}";
    }
    return ad(s + "]}");
}

// -------------------------------------------------------------- growth ----

// Counts of every sort at every one of the db sizes (on the data of seed
// mag), and with idovel their times as well, all points in one measurement
// of ismetles samples each within the chart's budget (keret_mp); the
// complexity class the core fits to each sort's counts and times (from
// three sizes on; no time class for a sort with a bound among its points).
KIFELE const char *kapocs_novekedes(int alak, unsigned mag, int idovel, int ismetles, const int *meretek, int db) {
    if (db < 1 || ismetles < 1 || ismetles > legtobbismetles)
        return nullptr;
    for (int i = 0; i < db; i++)
        if (!ervenyes(alak, meretek[i]))
            return nullptr;
    std::vector<Pont> pontok;
    for (int i = 0; i < db; i++)
        for (int r = 0; r < rendezesszam; r++) {
            Pont p;
            p.rendezes = r, p.alak = alak, p.n = meretek[i], p.mag = mag;
            pontok.push_back(p);
        }
    if (idovel) {
        Modszer m = modszer(ismetles);
        m.keret_mp = novekedesikeret_mp;
        merd(pontok, m);
    }
    std::string s = "{" + mezo("keret_mp", novekedesikeret_mp) + ",\"pontok\":[";
    std::vector<std::vector<double>> nek(rendezesszam), muveletek(rendezesszam), idok(rendezesszam);
    for (size_t i = 0; i < pontok.size(); i++) {
        const Pont &p = pontok[i];
        const Muveletek m = szamlal(p.rendezes, alak, p.n, mag);
        const Eredmeny e = idovel ? osszegez(p) : Eredmeny{};
        s += std::string(i ? "," : "") + "{" + mezo("rendezes", p.rendezes) + "," + mezo("n", p.n) + "," +
             mezo("osszehasonlitas", m.osszehasonlitas) + "," + mezo("mozgatas", m.mozgatas) + "," +
             mezo("ido_us", idovel ? e.ido_us : NAN) + "," + mezo("korlat", e.korlat) + "}";
        nek[static_cast<size_t>(p.rendezes)].push_back(p.n);
        muveletek[static_cast<size_t>(p.rendezes)].push_back(static_cast<double>(m.osszehasonlitas + m.mozgatas));
        if (!e.korlat)
            idok[static_cast<size_t>(p.rendezes)].push_back(e.ido_us);
    }
    s += "],\"osztalyok\":[";
    for (size_t r = 0; r < rendezesszam; r++) {
        const bool idoosztaly = idovel && idok[r].size() == nek[r].size();
        s += std::string(r ? "," : "") + "{" + mezo("muveletek", std::string(osztaly(nek[r], muveletek[r]).nev)) + "," +
             mezo("ido", std::string(idoosztaly ? osztaly(nek[r], idok[r]).nev : "")) + "}";
    }
    return ad(s + "]}");
}

// ------------------------------------------------------- step by step ----

// Each of the six sorts on the db values at ertekek (1 .. legtobbertek of
// them), as the console tool lepesek shows it: its pass table, every
// comparison and move (lepesekjson), the name of its saved value, its
// counts; and the CSV of all six in both forms, as lepesek --csv and
// --csv-hu write it, for the page to offer as they are.
// Null for no values or too many.
KIFELE const char *kapocs_lepesek(const int *ertekek, int db) {
    if (db < 1 || db > legtobbertek)
        return nullptr;
    const std::vector<int> adatok(ertekek, ertekek + db);
    std::vector<Lefutas> futasok;
    for (int r = 0; r < rendezesszam; r++)
        futasok.push_back(lefuttat(r, adatok));
    std::string s = "{" + mezo("csv", lepescsv(futasok, Forma::sima)) + "," +
                    mezo("csv_hu", lepescsv(futasok, Forma::magyar)) + ",\"futasok\":[";
    for (int r = 0; r < rendezesszam; r++) {
        const Lefutas &f = futasok[static_cast<size_t>(r)];
        long long o = 0;
        for (const Lepes &l : f.lepesek)
            o += l.osszehasonlitas;
        const long long mo = static_cast<long long>(f.lepesek.size()) - o;
        s += std::string(r ? "," : "") + "{" + mezo("rendezes", std::string(rendezesnevek[r])) + "," +
             mezo("felretett", std::string(felretettnev(r))) + "," + mezo("menettabla", menettablazat(f)) + "," +
             "\"lepesek\":" + lepesekjson(f) + "," + mezo("osszehasonlitas", o) + "," + mezo("mozgatas", mo) + "}";
    }
    return ad(s + "]}");
}

// ---------------------------------------------------------------- data ----

// The n values the fill of shape alak makes after srand(mag), as JSON.
KIFELE const char *kapocs_adatok(int alak, int n, unsigned mag) {
    if (!ervenyes(alak, n))
        return nullptr;
    std::string s = "[";
    for (int x : feltoltott(alak, n, mag))
        s += (s.size() > 1 ? "," : "") + std::to_string(x);
    return ad(s + "]");
}

} // extern "C"

// -------------------------------------------------- the native driver ----

#if defined(KAPOCS_ISMERETEK)
// rendezesek_ismeretek: what the core tells the page (kapocs_ismeretek), for
// the page's tests to take its names and limits from the same source.
int main() {
    std::puts(kapocs_ismeretek());
    return 0;
}
#elif !defined(__EMSCRIPTEN__)
#include "eszkoz.h"

namespace {

// What the command line asks for.
struct Beallitasok {
    int alak = 0, elemszam = 0;
    unsigned mag = 0;
    int ismetles = 0;
};

std::vector<Kapcsolo> kapcsolok() {
    return {
        alakkapcsolo(&Beallitasok::alak, "%t"),
        egeszkapcsolo(&Beallitasok::elemszam, "--elemszam", "N", "az elemszám", "%t", 1, legtobbelem, "5000"),
        magkapcsolo(&Beallitasok::mag, "%t"),
        ismetleskapcsolo(&Beallitasok::ismetles, "%t"),
    };
}

int munka(const Beallitasok &b, Kimenet &ki) {
    ki.ir(std::string(kapocs_osszevetes(b.alak, b.elemszam, b.mag, b.ismetles, (1 << rendezesszam) - 1)) + "\n");
    return 0;
}

} // namespace

// rendezesek_web_nativ --alak ALAK --elemszam N --mag SZÁM --ismetles K:
// the comparison's JSON as the page gets it, measured here, on the very
// data sets the page sorts for the same seed (the core's one generator,
// veletlen.h, in both).
int main(int argc, char **argv) {
    return futtat({"rendezesek_web_nativ", "Az összevetés JSON-ja, ahogy a böngészős változat kapja, itt mérve.",
                   kapcsolok, nullptr, munkaja<Beallitasok, munka>},
                  argc, argv);
}
#endif
