// Measures the program's six sorts on its four input shapes over growing
// sizes, and fits each sort's complexity per shape twice: from the times,
// and from the exact counts of comparisons and moves (szamlalas.h).
//
// It runs the program's own routines: each fill makes the data, each sort
// times itself with its own stopwatch, and that span, which holds nothing
// but the sort, is the figure. The screens go nowhere and every wait ends at
// once, also when started from a terminal.
//
// Options: --csv=FILE writes every time as "rendezes,alak,n,ido_us",
// --bigo=FILE both fitted classes as "rendezes,alak,bigo_ido,bigo_muveletek",
// --meretek=250,500,... the sizes, --mintak=K the samples of each point
// (as many more where they spread), --mintaido=MS the least sort time in one
// sample.
#define RENDEZESEK_BEAGYAZVA
#include "../src/main.cpp"

#include "szamlalas.h"

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <random>
#include <sstream>
#include <vector>

namespace {

// ------------------------------------------------- what is measured ----

void (*const rendezesek[rendezesszam])() = {egyszerucseres,  minimumkivalsztasos, buborek,
                                            javitottbuborek, beilleszteses,       javitottbeilleszteses};
void (*const feltoltesek[alakszam])() = {feltoltveletlennel, feltoltnovekedve, feltoltcsokkenve,
                                         feltoltmajdnemrendezve};

std::vector<int> meretek = {250, 500, 1000, 2000, 3000, 4000, 5000}; // the sizes measured
int alapmintak = 9;         // samples of every point; a point that spreads gets as many more
double mintaido = 6000;     // least sort time of one sample, in clock ticks (microseconds here)
const int magok = 8;        // every sample sorts the data of seeds 1..magok, each as often
const double szoras = 0.10; // the spread, tenth percentile to median, above which a point gets more samples

// One sort, one shape, one size: its samples, and how many calls of the
// routine make one sample.
struct Pont {
    int rendezes = 0, alak = 0, n = 0;
    void (*rutin)() = nullptr; // timed instead of the sort, for the empty-span check
    long hivasok = magok;
    std::vector<double> mintak; // microseconds per call of the sort alone
    double falido = 0;          // wall seconds the last sample took, for the time left
    double muveletek = 0;       // comparisons plus moves, mean over the seeds the samples sort
    double osszehasonlitas = 0; // comparisons alone, the same mean
};

// ------------------------------------------------------- one sample ----
//
// A sample calls the sort many times, each time on fresh data: call k sorts
// what the shape's fill makes right after srand(k % magok + 1), so every
// sample, long sort or short, sorts the data of the same seeds equally often
// and all samples of a point measure one thing: the mean over those seeds,
// whose counts are the ones the classes are fitted to. Never the same data
// twice in a row: a branch predictor that sees one input over and over
// learns its comparisons by heart, and the time is then not the sort's but
// the predictor's (at n = 250 simple exchange on random data ran seven
// times faster per comparison).
//
// clock() is a system call and part of its two calls falls inside every
// span, so an empty span is taken off each call's. The first clock() after
// the fill runs slower than the ones that follow it (the fill has pushed
// the kernel's path out of the caches), and the sort's first reading
// follows the empty span's last one at once: a pair of readings thrown away
// before the empty span puts both spans in the same state. Each span is read
// to the whole tick, up or down by where the tick falls; over many calls
// that evens out, so a sort much shorter than the tick still gets its right
// share, but only if the spans start anywhere within the tick: clock() counts
// this process's own time, a call takes almost the same time each time, and
// a run of calls whose length sits near a whole number of ticks rounds every
// span the same way (up to half a tick, more than a whole short sort). A
// pause of random length before each call's spans, outside them, spreads
// where they start. An interrupt, or a switch to another program, that falls into a
// span adds tens of ticks to it, more than a short sort takes in all: a
// call whose sort span lies well above the usual one of its own seed in the
// sample, or whose empty span lies well above the usual empty one, is left
// out with its pair. A seed's span is only judged against the same seed's,
// so a seed whose data take longer to sort is never the one left out.
std::minstd_rand keslelteto(1); // the length of the pause before each call's spans

double minta(Pont &p) {
    auto kezd = std::chrono::steady_clock::now();
    void (*const rendezes)() = p.rutin ? p.rutin : rendezesek[p.rendezes];
    elemszam = p.n;
    std::vector<clock_t> idok(static_cast<size_t>(p.hivasok)), uresek(idok.size());
    for (size_t k = 0; k < idok.size(); k++) {
        srand(static_cast<unsigned>(k % magok + 1));
        feltoltesek[p.alak]();
        for (volatile unsigned i = keslelteto() % 1024; i > 0;)
            i = i - 1;
        oraindul();
        oraall();
        oraindul();
        oraall();
        uresek[k] = elteltido;
        rendezes();
        idok[k] = elteltido;
    }
    auto hatar = [](std::vector<clock_t> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
        return static_cast<double>(v[v.size() / 2]) * 1.05 + 5;
    };
    const double ureshatar = hatar(uresek);
    double idohatar[magok];
    for (size_t m = 0; m < magok; m++) {
        std::vector<clock_t> sajat;
        for (size_t k = m; k < idok.size(); k += magok)
            sajat.push_back(idok[k]);
        idohatar[m] = hatar(sajat);
    }
    long long ido = 0, ures = 0, db = 0;
    for (size_t k = 0; k < idok.size(); k++)
        if (idok[k] <= idohatar[k % magok] && uresek[k] <= ureshatar) {
            ido += idok[k];
            ures += uresek[k];
            db++;
        }
    p.falido = std::chrono::duration<double>(std::chrono::steady_clock::now() - kezd).count();
    return static_cast<double>(ido - ures) / static_cast<double>(db) * 1e6 / CLOCKS_PER_SEC;
}

// Enough calls per sample, a whole number of rounds over the seeds, for at
// least `mintaido` ticks of sorting. The sample that shows it is enough is
// the point's first.
void kalibral(Pont &p) {
    for (;;) {
        double m = minta(p);
        double t = m * CLOCKS_PER_SEC / 1e6 * static_cast<double>(p.hivasok);
        if (t >= mintaido) {
            p.mintak.push_back(m);
            return;
        }
        long kell = t > mintaido / 64 ? static_cast<long>(std::ceil(p.hivasok * mintaido * 1.2 / t)) : p.hivasok * 64;
        p.hivasok = (kell + magok - 1) / magok * magok;
    }
}

// A routine whose span holds nothing, measured as a sort is: the figure the
// method gives it is its own error, and should be about zero.
void semmi() {
    oraindul();
    oraall();
}

// ---------------------------------------------------- the statistics ----

double kvantilis(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    double h = q * static_cast<double>(v.size() - 1);
    size_t a = static_cast<size_t>(h);
    size_t b = std::min(a + 1, v.size() - 1);
    return v[a] + (v[b] - v[a]) * (h - static_cast<double>(a));
}

// The figure of a point: the tenth percentile of its samples. A busy
// neighbour only ever slows a sample, and on a shared machine whose cores
// share their caches it does so for seconds at a time, often in more than
// half the rounds: only the fastest samples show the sort alone. With
// milliseconds of sorting in each, the empty-span correction scatters them
// by far less than a neighbour slows them, so the figure is one of the
// fastest, not the median.
double ertek(const Pont &p) { return kvantilis(p.mintak, 0.1); }

bool szorodik(const Pont &p) { return kvantilis(p.mintak, 0.5) > ertek(p) * (1 + szoras); }

// ------------------------------------------------------ fitting a class ----
//
// Each candidate g is fitted as a + b·g(n), b > 0: a sort's time is its work
// plus a fixed cost per call, and only the work grows with n. The fit is
// least squares on relative errors (every point weighs by its own size, the
// way noise scales), and the class is the candidate whose fit leaves the
// smallest relative residual. What tells N from NlgN over 250…5000 is not
// the log-log slope (1.00 against 1.14, and a fixed cost per call lowers
// both) but the shape: a + b·n is straight, n·lg n curves upward, and the
// best a + b·n leaves 5.3% of relative residual on n·lg n itself at these
// sizes. A class is called only when the next best candidate leaves at
// least `biztos` times its residual; a closer call is written as "?", never
// guessed.

struct Gorbe {
    const char *nev;
    double (*g)(double);
};
const Gorbe gorbek[] = {
    {"1", [](double) { return 1.0; }},       {"lgN", [](double n) { return std::log2(n); }},
    {"N", [](double n) { return n; }},       {"NlgN", [](double n) { return n * std::log2(n); }},
    {"N^2", [](double n) { return n * n; }}, {"N^3", [](double n) { return n * n * n; }},
};
const double biztos = 1.5; // how many times the next candidate's residual the chosen one's must be below

// The relative residual (root mean square) of the best a + b·g(n).
double maradek(const std::vector<double> &n, const std::vector<double> &y, double (*g)(double)) {
    double s = 0, sf = 0, sy = 0, sff = 0, sfy = 0;
    for (size_t i = 0; i < n.size(); i++) {
        double w = 1 / (y[i] * y[i]), f = g(n[i]);
        s += w, sf += w * f, sy += w * y[i], sff += w * f * f, sfy += w * f * y[i];
    }
    double d = s * sff - sf * sf, a = sy / s, b = 0;
    if (d > 1e-12 * s * sff) { // not the constant
        b = (s * sfy - sf * sy) / d;
        a = (sy - b * sf) / s;
        if (b <= 0)
            return INFINITY;
    }
    double e = 0;
    for (size_t i = 0; i < n.size(); i++)
        e += std::pow((a + b * g(n[i]) - y[i]) / y[i], 2);
    return std::sqrt(e / static_cast<double>(n.size()));
}

struct Osztaly {
    const char *nev;      // the class, or "?" when the fits are too close to call
    double maradek;       // its relative residual
    double kulonbseg;     // the next best candidate's residual over its own
};

Osztaly osztaly(const std::vector<double> &n, const std::vector<double> &y) {
    if (n.size() < 3) // two sizes fit every a + b·g(n) exactly
        return {"?", 0, 0};
    const Gorbe *legjobb = nullptr;
    double elso = INFINITY, masodik = INFINITY;
    for (const Gorbe &gorbe : gorbek) {
        double e = maradek(n, y, gorbe.g);
        if (e < elso) {
            masodik = elso;
            elso = e;
            legjobb = &gorbe;
        } else if (e < masodik) {
            masodik = e;
        }
    }
    double kulonbseg = elso > 0 ? masodik / elso : INFINITY;
    return {kulonbseg >= biztos ? legjobb->nev : "?", elso, kulonbseg};
}

// ------------------------------------------------------- the schedule ----

bool terminalon = false; // progress is shown only to a person watching

std::string perc(double mp) {
    char b[32];
    long s = std::lround(mp);
    std::snprintf(b, sizeof b, "%ld:%02ld", s / 60, s % 60);
    return b;
}

// Before its samples spread or not, a point is expected to need more with
// this chance: the share of the points known so far that did, or a third
// before any is known.
double kettozes(const std::vector<Pont> &pontok) {
    long ismert = 0, szorodo = 0;
    for (const Pont &p : pontok)
        if (p.mintak.size() >= 3) {
            ismert++;
            szorodo += szorodik(p);
        }
    return ismert ? static_cast<double>(szorodo) / static_cast<double>(ismert) : 1.0 / 3;
}

// The time left: every sample still to come, at the wall time its point's
// last sample took (a point not yet calibrated at the mean of those that
// are, and its calibration at about one sample more); the extra samples of a
// point that spreads counted in full, of a point not yet known to spread by
// the chance above. `tobb` tells whether the extra rounds are still to come.
double hatra(const std::vector<Pont> &pontok, bool tobb) {
    double osszes = 0, db = 0;
    for (const Pont &p : pontok)
        if (!p.mintak.empty())
            osszes += p.falido, db++;
    const double atlag = db ? osszes / db : 0, esely = kettozes(pontok);
    double mp = 0;
    for (const Pont &p : pontok) {
        double w = p.mintak.empty() ? atlag : p.falido;
        double hatralevo = std::max(0, alapmintak - static_cast<int>(p.mintak.size())) + (p.mintak.empty() ? 1 : 0);
        if (tobb)
            hatralevo += (p.mintak.size() >= 3 ? (szorodik(p) ? 1.0 : 0.0) : esely) * alapmintak;
        mp += w * hatralevo;
    }
    return mp;
}

void haladas(long kesz, long osszes, double mp) {
    if (terminalon)
        std::fprintf(stderr, "\r  %ld of %ld samples, about %s left   ", kesz, osszes, perc(mp).c_str());
}

// Samples are taken in rounds, each round over its points in a new random
// order, so that a slow spell of the machine falls on scattered points of
// many series, not on the top of one. A point whose samples spread after
// the base rounds gets as many again, in rounds of their own.
void meres(std::vector<Pont> &pontok) {
    std::mt19937 keveres(1);
    std::vector<Pont *> sorrend;
    for (Pont &p : pontok)
        sorrend.push_back(&p);

    long kesz = 0, osszes = static_cast<long>(pontok.size()) * alapmintak;
    haladas(kesz, osszes, hatra(pontok, true));
    std::shuffle(sorrend.begin(), sorrend.end(), keveres);
    for (Pont *p : sorrend) {
        kalibral(*p);
        haladas(++kesz, osszes, hatra(pontok, true));
    }
    for (int kor = 1; kor < alapmintak; kor++) {
        std::shuffle(sorrend.begin(), sorrend.end(), keveres);
        for (Pont *p : sorrend) {
            p->mintak.push_back(minta(*p));
            haladas(++kesz, osszes, hatra(pontok, true));
        }
    }
    std::vector<Pont *> tovabb;
    for (Pont *p : sorrend)
        if (szorodik(*p))
            tovabb.push_back(p);
    osszes = kesz + static_cast<long>(tovabb.size()) * alapmintak;
    double mp = 0;
    for (Pont *p : tovabb)
        mp += p->falido * alapmintak;
    for (int kor = 0; kor < alapmintak; kor++) {
        std::shuffle(tovabb.begin(), tovabb.end(), keveres);
        for (Pont *p : tovabb) {
            mp -= p->falido;
            p->mintak.push_back(minta(*p));
            haladas(++kesz, osszes, std::max(0.0, mp));
        }
    }
    if (terminalon)
        std::fprintf(stderr, "\r%60s\r", "");
}

// ------------------------------------------------------------ output ----

const Pont &pont(const std::vector<Pont> &pontok, int rendezes, int alak, int n) {
    for (const Pont &p : pontok)
        if (p.rendezes == rendezes && p.alak == alak && p.n == n)
            return p;
    throw std::logic_error("no such point");
}

struct Osztalyok {
    Osztaly ido, muveletek;
};

Osztalyok illeszt(const std::vector<Pont> &pontok, int rendezes, int alak) {
    std::vector<double> n, ido, muv;
    for (int m : meretek) {
        const Pont &p = pont(pontok, rendezes, alak, m);
        n.push_back(m);
        ido.push_back(ertek(p));
        muv.push_back(p.muveletek);
    }
    return {osztaly(n, ido), osztaly(n, muv)};
}

void fejlec(std::ostream &ki, const char *cim) {
    ki << '\n' << cim << '\n' << std::left << std::setw(22) << "";
    for (int a = 0; a < alakszam; a++)
        ki << std::right << std::setw(a == 0 ? 12 : 14) << alaknevek[a];
    ki << '\n';
}

// What a user needs on the console: the times at the largest size, both
// classes with how clearly the times' one was called, the time per
// operation, and the method's error on a span that holds nothing.
void jelentes(const std::vector<Pont> &pontok, const std::vector<Pont> &uresek, std::ostream &ki, std::ostream *csv,
              std::ostream *bigocsv) {
    const int nmax = meretek.back();
    if (csv) {
        *csv << "rendezes,alak,n,ido_us\n";
        for (int r = 0; r < rendezesszam; r++)
            for (int a = 0; a < alakszam; a++)
                for (int m : meretek)
                    *csv << rendezesnevek[r] << ',' << alaknevek[a] << ',' << m << ',' << std::setprecision(6)
                         << ertek(pont(pontok, r, a, m)) << '\n';
    }
    if (bigocsv)
        *bigocsv << "rendezes,alak,bigo_ido,bigo_muveletek\n";

    ki << std::fixed;
    fejlec(ki, ("Time of each sort at n = " + std::to_string(nmax) + ", microseconds").c_str());
    for (int r = 0; r < rendezesszam; r++) {
        ki << std::left << std::setw(22) << rendezesnevek[r] << std::right << std::setprecision(1);
        for (int a = 0; a < alakszam; a++)
            ki << std::setw(a == 0 ? 12 : 14) << ertek(pont(pontok, r, a, nmax));
        ki << '\n';
    }

    std::vector<std::string> elteresek;
    fejlec(ki, "Complexity from the times / from the comparisons and moves, and how many times\n"
               "the next best class's residual the times' fit leaves");
    for (int r = 0; r < rendezesszam; r++) {
        ki << std::left << std::setw(22) << rendezesnevek[r];
        for (int a = 0; a < alakszam; a++) {
            Osztalyok o = illeszt(pontok, r, a);
            std::ostringstream cella;
            cella << o.ido.nev << '/' << o.muveletek.nev << std::setprecision(1) << std::fixed << ' '
                  << std::min(o.ido.kulonbseg, 99.9);
            ki << std::right << std::setw(a == 0 ? 12 : 14) << cella.str();
            if (bigocsv)
                *bigocsv << rendezesnevek[r] << ',' << alaknevek[a] << ',' << o.ido.nev << ',' << o.muveletek.nev
                         << '\n';
            if (std::strcmp(o.ido.nev, o.muveletek.nev) != 0)
                elteresek.push_back(std::string(rendezesnevek[r]) + "/" + alaknevek[a]);
        }
        ki << '\n';
    }
    if (elteresek.empty()) {
        ki << "The two classes agree in all " << rendezesszam * alakszam << " cells.\n";
    } else {
        ki << "The classes differ in:";
        for (const std::string &e : elteresek)
            ki << ' ' << e;
        ki << "\n";
    }

    ki << "\nRandom data, n = " << nmax << ": nanoseconds per comparison and per operation (comparison or move)\n";
    for (int r = 0; r < rendezesszam; r++) {
        const Pont &p = pont(pontok, r, 0, nmax);
        double ns = ertek(p) * 1000;
        ki << std::left << std::setw(22) << rendezesnevek[r] << std::right << std::setprecision(2) << std::setw(8)
           << ns / p.osszehasonlitas << std::setw(8) << ns / p.muveletek << '\n';
    }

    ki << "\nEmpty-span check, a routine whose span holds nothing, measured as the sorts are:";
    for (const Pont &p : uresek)
        ki << (&p == &uresek.front() ? " " : ", ") << std::showpos << std::setprecision(4) << ertek(p)
           << std::noshowpos << " us at n = " << p.n;
    ki << " (about 0 when the empty span is right)\n";
}

// The screens go to a buffer that drops them.
class Semmi : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char *, std::streamsize n) override { return n; }
};

bool kapcsolo(const char *arg, const char *elotag, std::string *ertek) {
    if (std::strncmp(arg, elotag, std::strlen(elotag)) != 0)
        return false;
    *ertek = arg + std::strlen(elotag);
    return true;
}


// A whole number from all of `s`, or false.
bool szam(const std::string &s, long *ertek) {
    char *vege = nullptr;
    errno = 0;
    *ertek = std::strtol(s.c_str(), &vege, 10);
    return !s.empty() && *vege == '\0' && errno == 0;
}

int hiba(const char *uzenet, const std::string &mi) {
    std::fprintf(stderr, "meres: %s: %s\n", uzenet, mi.c_str());
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    std::string csvnev, bigonev, arg;
    long l;
    for (int i = 1; i < argc; i++) {
        if (kapcsolo(argv[i], "--csv=", &arg)) {
            csvnev = arg;
        } else if (kapcsolo(argv[i], "--bigo=", &arg)) {
            bigonev = arg;
        } else if (kapcsolo(argv[i], "--meretek=", &arg)) {
            meretek.clear();
            std::istringstream be(arg);
            for (std::string m; std::getline(be, m, ',');) {
                if (!szam(m, &l) || l < 2 || l >= maxn)
                    return hiba(("sizes are whole numbers from 2 to " + std::to_string(maxn - 1)).c_str(), m);
                if (std::find(meretek.begin(), meretek.end(), l) != meretek.end())
                    return hiba("a size given twice", m);
                meretek.push_back(static_cast<int>(l));
            }
            if (meretek.size() < 2)
                return hiba("at least two sizes", arg);
            std::sort(meretek.begin(), meretek.end());
        } else if (kapcsolo(argv[i], "--mintak=", &arg)) {
            if (!szam(arg, &l) || l < 1 || l > 1000)
                return hiba("samples are a whole number from 1 to 1000", arg);
            alapmintak = static_cast<int>(l);
        } else if (kapcsolo(argv[i], "--mintaido=", &arg)) {
            char *vege = nullptr;
            double ms = std::strtod(arg.c_str(), &vege);
            if (arg.empty() || *vege != '\0' || !(ms > 0) || ms > 10000)
                return hiba("the sample time is milliseconds above 0, at most 10000", arg);
            mintaido = ms * CLOCKS_PER_SEC / 1000;
        } else {
            std::fprintf(stderr, "usage: %s [--csv=FILE] [--bigo=FILE] [--meretek=N,N,...] [--mintak=K] "
                                 "[--mintaido=MS]\n", argv[0]);
            return 2;
        }
    }
    // The files are opened before anything is measured, so that a wrong
    // name costs no minutes.
    std::ofstream csv, bigocsv;
    if (!csvnev.empty() && (csv.open(csvnev), !csv))
        return hiba("cannot write", csvnev);
    if (!bigonev.empty() && (bigocsv.open(bigonev), !bigocsv))
        return hiba("cannot write", bigonev);
    terminalon = isatty(STDERR_FILENO);

    std::vector<Pont> pontok;
    for (int r = 0; r < rendezesszam; r++)
        for (int a = 0; a < alakszam; a++)
            for (int m : meretek) {
                Pont p;
                p.rendezes = r;
                p.alak = a;
                p.n = m;
                for (unsigned mag = 1; mag <= magok; mag++) {
                    Muveletek c = szamlal(r, a, m, mag);
                    p.osszehasonlitas += static_cast<double>(c.osszehasonlitas) / magok;
                    p.muveletek += static_cast<double>(c.osszehasonlitas + c.mozgatas) / magok;
                }
                pontok.push_back(p);
            }
    // The method's own check: the span that holds nothing, at both ends of
    // the sizes, on the fill whose calls take longest.
    std::vector<Pont> uresek(2);
    uresek[0].n = meretek.front();
    uresek[1].n = meretek.back();
    for (Pont &p : uresek)
        p.rutin = semmi;
    std::printf("Measuring %d sorts x %d shapes x %zu sizes: %zu points, %d samples each, as many more where they "
                "spread.\n",
                rendezesszam, alakszam, meretek.size(), pontok.size(), alapmintak);
    std::fflush(stdout);

    Semmi elnyelo;
    std::streambuf *kepernyo = std::cout.rdbuf(&elnyelo);
    int ures = open("/dev/null", O_RDONLY);
    if (ures != STDIN_FILENO) { // with standard input closed, open took its place
        dup2(ures, STDIN_FILENO);
        close(ures);
    }
    meres(pontok);
    for (Pont &p : uresek) { // as many calls as the shortest sort of its size gets
        for (const Pont &q : pontok)
            if (q.n == p.n)
                p.hivasok = std::max(p.hivasok, q.hivasok);
        while (static_cast<int>(p.mintak.size()) < alapmintak)
            p.mintak.push_back(minta(p));
    }
    std::cout.rdbuf(kepernyo); // elnyelo ends with main, and cout is flushed after that

    jelentes(pontok, uresek, std::cout, csvnev.empty() ? nullptr : &csv, bigonev.empty() ? nullptr : &bigocsv);
    return 0;
}
