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
// (more where they spread), --mintaido=MS the least sort time in one sample.
#define RENDEZESEK_BEAGYAZVA
#include "../src/main.cpp"

#include "szamlalas.h"

#include <fcntl.h>

#include <algorithm>
#include <chrono>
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
double mintaido = 1000;     // least sort time of one sample, in clock ticks (microseconds here)
const double szoras = 0.05; // the spread, lowest quarter to median, above which a point gets more samples

// One sort, one shape, one size: its samples, and how many calls of the
// routine make one sample.
struct Pont {
    int rendezes = 0, alak = 0, n = 0;
    long hivasok = 1;
    std::vector<double> mintak; // microseconds per call of the sort alone
    double falido = 0;          // wall seconds the last sample took, for the time left
    Muveletek muveletek;
};

// ------------------------------------------------------- one sample ----
//
// A sort shorter than `mintaido` runs several times, each time on fresh
// data: call k sorts what the shape's fill makes right after srand(k), so a
// sort long enough for one call sorts exactly the data that the counts
// count (srand(1)). Never the same data twice in a row: a branch predictor
// that sees one input over and over learns its comparisons by heart, and
// the time is then not the sort's but the predictor's (at n = 250 simple
// exchange on random data ran seven times faster per comparison).
//
// clock() is a system call and part of its two calls falls inside every
// span, so an empty span taken just before each call, in the same state of
// the machine, is taken off. Each span is read to the whole tick, up or down
// by where the tick falls; over many calls that evens out, so a sort much
// shorter than the tick still gets its right share. An interrupt, or a
// switch to another program, that falls into a span adds tens of ticks to
// it, more than a short sort takes in all: a call whose sort span or empty
// span lies well above the usual one of the sample is left out, with its
// pair, so that the rare long span neither adds to the sort nor is taken
// off it.
double minta(Pont &p) {
    auto kezd = std::chrono::steady_clock::now();
    void (*const rendezes)() = rendezesek[p.rendezes];
    elemszam = p.n;
    std::vector<clock_t> idok(static_cast<size_t>(p.hivasok)), uresek(idok.size());
    for (size_t k = 0; k < idok.size(); k++) {
        srand(static_cast<unsigned>(k + 1));
        feltoltesek[p.alak]();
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
    const double idohatar = hatar(idok), ureshatar = hatar(uresek);
    long long ido = 0, ures = 0, db = 0;
    for (size_t k = 0; k < idok.size(); k++)
        if (idok[k] <= idohatar && uresek[k] <= ureshatar) {
            ido += idok[k];
            ures += uresek[k];
            db++;
        }
    p.falido = std::chrono::duration<double>(std::chrono::steady_clock::now() - kezd).count();
    return static_cast<double>(ido - ures) / static_cast<double>(db) * 1e6 / CLOCKS_PER_SEC;
}

// Enough calls per sample for at least `mintaido` ticks of sorting.
void kalibral(Pont &p) {
    for (;;) {
        double t = minta(p) * CLOCKS_PER_SEC / 1e6 * static_cast<double>(p.hivasok);
        if (t >= mintaido)
            return;
        p.hivasok = t > mintaido / 64 ? static_cast<long>(std::ceil(p.hivasok * mintaido * 1.2 / t)) : p.hivasok * 64;
    }
}

// ---------------------------------------------------- the statistics ----

double kvantilis(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    double h = q * static_cast<double>(v.size() - 1);
    size_t a = static_cast<size_t>(h);
    size_t b = std::min(a + 1, v.size() - 1);
    return v[a] + (v[b] - v[a]) * (h - static_cast<double>(a));
}

// The figure of a point: the lower quartile of its samples. A busy
// neighbour only ever slows a sample, so the upper part is no measure of
// the sort; the empty-span correction scatters the shortest sorts both
// ways, so not the single fastest either.
double ertek(const Pont &p) { return kvantilis(p.mintak, 0.25); }

bool szorodik(const Pont &p) { return kvantilis(p.mintak, 0.5) > ertek(p) * (1 + szoras); }

// ------------------------------------------------------ fitting a class ----
//
// On log-log axes a power of n is a line whose slope is the power. The
// slope of a series is the median of the slopes between every two of its
// points (Theil and Sen): one or two points bent by noise cannot move it.
// The class is the candidate whose own curve, taken at the same sizes, has
// the nearest slope.

struct Gorbe {
    const char *nev;
    double (*g)(double);
};
const Gorbe gorbek[] = {
    {"1", [](double) { return 1.0; }},       {"lgN", [](double n) { return std::log2(n); }},
    {"N", [](double n) { return n; }},       {"NlgN", [](double n) { return n * std::log2(n); }},
    {"N^2", [](double n) { return n * n; }}, {"N^3", [](double n) { return n * n * n; }},
};

double meredekseg(const std::vector<double> &n, const std::vector<double> &y) {
    std::vector<double> m;
    for (size_t i = 0; i < n.size(); i++)
        for (size_t j = i + 1; j < n.size(); j++)
            m.push_back((std::log(y[j]) - std::log(y[i])) / (std::log(n[j]) - std::log(n[i])));
    return kvantilis(m, 0.5);
}

const char *osztaly(const std::vector<double> &n, const std::vector<double> &y, double *lejtes) {
    *lejtes = meredekseg(n, y);
    const char *legjobb = "?";
    double legkozelebb = INFINITY;
    for (const Gorbe &gorbe : gorbek) {
        std::vector<double> g;
        for (double x : n)
            g.push_back(gorbe.g(x));
        double tav = std::fabs(meredekseg(n, g) - *lejtes);
        if (tav < legkozelebb) {
            legkozelebb = tav;
            legjobb = gorbe.nev;
        }
    }
    return legjobb;
}

// ------------------------------------------------------- the schedule ----

bool terminalon = false; // progress is shown only to a person watching

std::string perc(double mp) {
    char b[32];
    long s = std::lround(mp);
    std::snprintf(b, sizeof b, "%ld:%02ld", s / 60, s % 60);
    return b;
}

void haladas(long kesz, long osszes, double hatra) {
    if (terminalon)
        std::fprintf(stderr, "\r  %ld of %ld samples, about %s left   ", kesz, osszes, perc(hatra).c_str());
}

// Samples are taken in rounds, each round over its points in a new random
// order, so that a slow spell of the machine falls on scattered points of
// many series, not on the top of one.
void meres(std::vector<Pont> &pontok) {
    std::mt19937 keveres(1);
    std::vector<Pont *> sorrend;
    for (Pont &p : pontok)
        sorrend.push_back(&p);

    long kesz = 0, osszes = static_cast<long>(pontok.size()) * (alapmintak + 1);
    auto hatra = [&](int korbol) {
        double mp = 0;
        for (Pont &p : pontok)
            mp += p.falido * std::max(0, korbol - static_cast<int>(p.mintak.size()));
        return mp;
    };

    std::shuffle(sorrend.begin(), sorrend.end(), keveres);
    for (Pont *p : sorrend) {
        kalibral(*p);
        haladas(++kesz, osszes, 0);
    }
    for (int kor = 0; kor < alapmintak; kor++) {
        std::shuffle(sorrend.begin(), sorrend.end(), keveres);
        for (Pont *p : sorrend) {
            p->mintak.push_back(minta(*p));
            haladas(++kesz, osszes, hatra(alapmintak));
        }
    }
    for (int kor = 0; kor < alapmintak; kor++) {
        std::vector<Pont *> tovabb;
        for (Pont *p : sorrend)
            if (szorodik(*p))
                tovabb.push_back(p);
        if (tovabb.empty())
            break;
        osszes = kesz + static_cast<long>(tovabb.size());
        std::shuffle(tovabb.begin(), tovabb.end(), keveres);
        double mp = 0;
        for (Pont *p : tovabb)
            mp += p->falido;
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
    const char *ido, *muveletek;
    double idolejtes, muvelejtes;
};

Osztalyok illeszt(const std::vector<Pont> &pontok, int rendezes, int alak) {
    std::vector<double> n, ido, muv;
    for (int m : meretek) {
        const Pont &p = pont(pontok, rendezes, alak, m);
        n.push_back(m);
        ido.push_back(ertek(p));
        muv.push_back(static_cast<double>(p.muveletek.osszehasonlitas + p.muveletek.mozgatas));
    }
    Osztalyok o;
    o.ido = osztaly(n, ido, &o.idolejtes);
    o.muveletek = osztaly(n, muv, &o.muvelejtes);
    return o;
}

void fejlec(std::ostream &ki, const char *cim) {
    ki << '\n' << cim << '\n' << std::left << std::setw(22) << "";
    for (int a = 0; a < alakszam; a++)
        ki << std::right << std::setw(a == 0 ? 12 : 14) << alaknevek[a];
    ki << '\n';
}

// What a user needs on the console: the times at the largest size, both
// classes with the slopes they come from, and the time per operation.
void jelentes(const std::vector<Pont> &pontok, std::ostream &ki, std::ostream *csv, std::ostream *bigocsv) {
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
    fejlec(ki, "Complexity from the times / from the comparisons and moves (log-log slopes)");
    for (int r = 0; r < rendezesszam; r++) {
        ki << std::left << std::setw(22) << rendezesnevek[r];
        for (int a = 0; a < alakszam; a++) {
            Osztalyok o = illeszt(pontok, r, a);
            std::ostringstream cella;
            cella << o.ido << '/' << o.muveletek << std::setprecision(1) << std::fixed << ' ' << o.idolejtes;
            ki << std::right << std::setw(a == 0 ? 12 : 14) << cella.str();
            if (bigocsv)
                *bigocsv << rendezesnevek[r] << ',' << alaknevek[a] << ',' << o.ido << ',' << o.muveletek << '\n';
            if (std::strcmp(o.ido, o.muveletek) != 0)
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
           << ns / static_cast<double>(p.muveletek.osszehasonlitas) << std::setw(8)
           << ns / static_cast<double>(p.muveletek.osszehasonlitas + p.muveletek.mozgatas) << '\n';
    }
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

} // namespace

int main(int argc, char **argv) {
    std::string csvnev, bigonev, arg;
    for (int i = 1; i < argc; i++) {
        if (kapcsolo(argv[i], "--csv=", &arg)) {
            csvnev = arg;
        } else if (kapcsolo(argv[i], "--bigo=", &arg)) {
            bigonev = arg;
        } else if (kapcsolo(argv[i], "--meretek=", &arg)) {
            meretek.clear();
            std::istringstream be(arg);
            for (std::string m; std::getline(be, m, ',');)
                meretek.push_back(std::stoi(m));
        } else if (kapcsolo(argv[i], "--mintak=", &arg)) {
            alapmintak = std::stoi(arg);
        } else if (kapcsolo(argv[i], "--mintaido=", &arg)) {
            mintaido = std::stod(arg) * CLOCKS_PER_SEC / 1000;
        } else {
            std::fprintf(stderr, "usage: %s [--csv=FILE] [--bigo=FILE] [--meretek=N,N,...] [--mintak=K] "
                                 "[--mintaido=MS]\n", argv[0]);
            return 2;
        }
    }
    for (int m : meretek)
        if (m < 2 || m >= maxn) {
            std::fprintf(stderr, "sizes must lie between 2 and %d\n", maxn - 1);
            return 2;
        }
    if (meretek.size() < 2 || alapmintak < 1 || !(mintaido > 0)) {
        std::fprintf(stderr, "at least two sizes, one sample and a sample time above zero\n");
        return 2;
    }
    terminalon = isatty(STDERR_FILENO);

    std::vector<Pont> pontok;
    for (int r = 0; r < rendezesszam; r++)
        for (int a = 0; a < alakszam; a++)
            for (int m : meretek) {
                Pont p;
                p.rendezes = r;
                p.alak = a;
                p.n = m;
                p.muveletek = szamlal(r, a, m, 1);
                pontok.push_back(p);
            }
    std::printf("Measuring %d sorts x %d shapes x %zu sizes: %zu points, %d samples each, more where they "
                "spread.\n",
                rendezesszam, alakszam, meretek.size(), pontok.size(), alapmintak);
    std::fflush(stdout);

    Semmi semmi;
    std::streambuf *kepernyo = std::cout.rdbuf(&semmi);
    int ures = open("/dev/null", O_RDONLY);
    dup2(ures, STDIN_FILENO);
    close(ures);
    meres(pontok);
    std::cout.rdbuf(kepernyo); // semmi ends with main, and cout is flushed after that

    std::ofstream csv, bigocsv;
    if (!csvnev.empty())
        csv.open(csvnev);
    if (!bigonev.empty())
        bigocsv.open(bigonev);
    jelentes(pontok, std::cout, csvnev.empty() ? nullptr : &csv, bigonev.empty() ? nullptr : &bigocsv);
    return 0;
}
