// What the tools print, made from their results as pure functions: the
// comparison's table and CSV, the measurement's summary and CSV files, the
// counts' CSV. Every figure a user reads is put into words here, and the
// tests read it from here with fixed results.
//
// Layout: CSV columns; the comparison; the measurement; the counts.
#pragma once

#include "formazas.h"
#include "ido.h"
#include "statisztika.h"
#include "szamlalas.h"

#include <string>
#include <vector>

// ------------------------------------------------------- CSV columns ----

// A CSV column by both its names: the plain one (ido_us) and the Hungarian
// header a spreadsheet shows (Idő (µs), UTF-8). The comparison's and the
// steps' CSV take their headers from the tables below and from nowhere
// else, and so does the browser's page, which gets them from the core.
struct Oszlop {
    const char *nev, *cim;
};

// A fixed table of columns. Arrays, not vectors: nothing of the core
// allocates before main, where memory running out could not be the
// tools' one line.
struct Oszloptabla {
    const Oszlop *eleje, *vege;
    const Oszlop *begin() const { return eleje; }
    const Oszlop *end() const { return vege; }
};

extern const Oszloptabla osszevetesoszlopok; // the comparison's CSV, in its order
extern const Oszloptabla lepesoszlopok;      // the steps' CSV (lepescsv, menetek.h), in its order

// A CSV's header row in form f: the plain names or the Hungarian ones.
std::vector<std::string> fejlecsor(const Oszloptabla &oszlopok, Forma f);

// ---------------------------------------------------- the comparison ----

struct Osszevetessor {
    int rendezes;
    Eredmeny ido;
    Muveletek muveletek; // on the data of seed `mag` itself
};

struct Osszevetes {
    int n = 0, alak = 0;
    unsigned mag = 1;
    int adatsorok = 8; // the times sorted the data of seeds mag .. mag + adatsorok - 1 (wrapping past 4294967295)
    int sorrendek = 0; // how many different orders of values those hold (sorrendek, szamlalas.h); 0: not counted
    int ismetles = 0;
    int processzormag = -1;           // the core every time was taken on; -1: not known
    std::string processzor;           // the processor's name; empty: not known
    Ora ora;                          // the clock that took the times; no name: not known
    std::vector<Osszevetessor> sorok; // in the program's run order
};

// One row of the comparison as every form of it shows it (the table, both
// CSVs, the browser's page): the sort's place, its figure and median, whether
// the figure is only a bound, its ratio to the fastest or none, its counts.
struct Helyezettsor {
    int rendezes;
    Helyezes hely;       // elso 0: no place (a bound)
    Eredmeny ido;        // figure, median, bound, samples
    bool aranyvan;       // false for a bound, and where nothing was measured
    double arany;        // the figure over the fastest's
    Muveletek muveletek; // on the data of seed `mag` itself
};

// The rows fastest first, with places and ratios by the core's ranking.
std::vector<Helyezettsor> helyezettsorok(const Osszevetes &o);

// What the calls sorted, for the sentence under a comparison: "felváltva 40
// különböző adatsort rendeznek (magok: 1 … 40), hogy …", saying where the
// seeds wrap and where fewer orders of values than data sets were sorted.
std::string adatsorszoveg(const Osszevetes &o);

// A row's cells as people read them, on the console and in the page alike:
// "2–3.", "<0,350", "4,65×", "12 497 500"; "–" for no place or ratio.
struct Sorszovegek {
    std::string hely, ido, median, arany, osszehasonlitas, mozgatas;
};
Sorszovegek sorszovegek(const Helyezettsor &s);

// The table, fastest first, with places (ties as 2–3.), ratios and what each
// column means; and the same as CSV, one row per sort in the same order.
std::string osszevetestablazat(const Osszevetes &o);
std::string osszevetescsv(const Osszevetes &o, Forma f);

// The tie rule as the help and the table state it.
extern const char *const holtversenyszabaly;

// --------------------------------------------------- the measurement ----

struct Meresipont {
    int rendezes, alak, n;
    unsigned mag;
    int adatsorok;
    long hivas;        // calls per sample
    int processzormag; // the core it was timed on; -1: not known
    Eredmeny ido;
    double osszehasonlitas; // the mean over the data sets the times sorted
    double muveletek;       // comparisons plus moves, the same mean
};

struct Osztalyok {
    Osztaly ido, muveletek;
};

// The classes of one sort on one shape over all the sizes measured, from the
// figures and from the counts.
Osztalyok illeszt(const std::vector<Meresipont> &pontok, int rendezes, int alak);

// Every time; both classes of each sort and shape.
std::string idokcsv(const std::vector<Meresipont> &pontok, Forma f);
std::string bigocsv(const std::vector<Meresipont> &pontok, Forma f);

// The empty-span check at one size: the figure (tenth percentile of the
// samples, as a sort's) of a routine whose span holds nothing, zero or below
// included, as measured.
struct Uresmeres {
    int n;
    double us;
};

// What a user reads at the end: the times at the largest size, both classes
// and whether they agree (called only from three sizes on), the time per
// operation, and the empty-span check.
std::string osszefoglalo(const std::vector<Meresipont> &pontok, const std::vector<Uresmeres> &uresek,
                         const std::string &processzor, const Ora &ora = Ora());

// The line that names the clock and its measured step, as the table and the
// summary show it: "Óra: clock() (processzoridő), mért lépése 1,0 µs";
// nothing for a clock not known.
std::string orasor(const Ora &ora);

// --------------------------------------------------------- the counts ----

struct Szamlalt {
    int rendezes, alak, n;
    unsigned mag;
    Muveletek muveletek;
};

std::string muveletekcsv(const std::vector<Szamlalt> &sorok, Forma f);
