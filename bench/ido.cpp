// The stopwatch method (ido.h). This is the one place where the program's
// plain routines are compiled into the tools: every time any tool shows
// comes from here.
//
// Layout: the clock; the routines; one sample; the calibration; the
// rounds, with the progress shown meanwhile; the clock's step.
#include "ido.h"

#include "csend.h"
#include "kiiras.h"
#include "rendszer.h"
#include "rutinok.h"
#include "veletlen.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <random>
#include <string>
#ifndef _WIN32
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#endif

// --------------------------------------------------------- the clock ----
//
// The routines time themselves with the C library's clock(). Glibc's counts
// the process's processor time in microseconds. Msvcrt's counts the time
// passed in milliseconds, longer than a sort of a few hundred elements
// takes, so on Windows the routines built here read the finest clock the
// system has instead, its performance counter (rendszer.h); MinGW's
// std::chrono::steady_clock is no finer, as it reads the system time. The
// routines live in a namespace of their own, where `clock` and `clock_t`
// declared first come before the C library's; the program itself keeps
// clock().
namespace program {
#ifdef _WIN32
using clock_t = long long;
clock_t clock() { return pontosora(); }
const double tickus = 1e6 / static_cast<double>(pontosorafrekvencia()); // microseconds per tick
const Ora oraneve = {"QueryPerformanceCounter", false, 0};
#else
const double tickus = 1e6 / CLOCKS_PER_SEC;
const Ora oraneve = {"clock()", true, 0};
#endif
} // namespace program

// ------------------------------------------------------ the routines ----
//
// Everything the program includes is included above, outside the
// namespace, so that its own includes find their headers done. Their fills
// draw from the tools' one generator (veletlen.h), found in the namespace
// before the C library's rand(), so that a seed names the same data on every
// platform.

namespace program {
using veletlen::rand;
#define RENDEZESEK_BEAGYAZVA
#include "../src/main.cpp"
} // namespace program

using program::elemszam;
using program::elteltido;
using program::oraall;
using program::oraindul;
using program::tickus;
using orajel = decltype(program::elteltido); // a reading, or a span, of the routines' clock

static_assert(program::maxn - 1 == legtobbelem, "rutinok.h must say how many elements the program holds");

// Where the routines sit in memory changes how fast their loops run (how
// their jumps fall on the processor's fetch and decode boundaries), and every
// tool links this same object at another offset: meres and osszevetes timed
// bubble sort at n = 250 10 % apart, its code at 48 and at 16 modulo 64. One
// function aligned to a page gives this object's code that alignment, so the
// linker starts it on a page and every routine lies at the same offset within
// a page in every tool; one byte does the same for the arrays r and s.
#ifdef __GNUC__
__attribute__((aligned(4096), used)) void lapeleje() {}
__attribute__((aligned(4096), used)) static char adatlapeleje;
#endif

namespace {

#define SAJAT(f) program::f,
void (*const rendezesek[rendezesszam])() = {RENDEZESEK_RUTINOK(SAJAT)};
void (*const feltoltesek[alakszam])() = {RENDEZESEK_FELTOLTESEK(SAJAT)};
#undef SAJAT

// A span that holds nothing, framed as a sort is.
void semmi() {
    oraindul();
    oraall();
}

const int csoportok = 8;           // calls judged against their own group: k mod 8
const long leghosszabb = 1L << 20; // calls in one sample at most, so memory stays bounded

// ------------------------------------------------------- one sample ----
//
// A sample calls the routine p.hivas times, each time on fresh data: call k
// sorts what the shape's fill makes right after srand(mag + j), j running
// through the point's adatsorok(n) data sets in turn, so that every sample
// measures one thing (the mean over those sets) and no processor sees one
// input often enough to learn its comparisons by heart: with the same data
// over and over, or only 8 sets of 10 or 30 elements, the sorts ran 3 to 4
// times faster than on fresh data (bubble sort, n = 30: 0.43 µs on 8 sets
// against 1.9 µs on new data each call, on an Intel Xeon).
//
// clock() is a system call and part of its two calls falls inside every
// span, so an empty span is taken off each call's. The first clock() after
// the fill runs slower than the ones that follow it, and the sort's first
// reading follows the empty span's last one at once: a pair of readings
// thrown away before the empty span puts both spans in the same state. Each
// span is read to the whole tick, up or down by where the tick falls; over
// many calls that evens out, so a sort much shorter than a tick still gets
// its share, but only if the spans start anywhere within the tick: a pause
// of random length before each call's spans, outside them, spreads where
// they start. An interrupt that falls into a span adds tens of ticks to it:
// a call whose sort span lies well above the usual one of its group (the
// calls k mod 8, the same data sets), or whose empty span lies well above
// the usual empty one, is left out with its pair.
//
// A clock may step by more than one tick: a browser's clock() counts
// microseconds but steps by 100 or 1000 of them. "Well above" is then five
// of its steps, not five ticks, or every span that reads one step more than
// the usual would be left out, and short sorts would come out too fast.
std::minstd_rand keslelteto(1); // the length of the pause before each call's spans

// The smallest step the routines' stopwatch takes, in ticks, seen over a
// few steps once.
orajel oralepes() {
    static orajel lepes = 0;
    if (lepes == 0)
        for (int i = 0; i < 5; i++) {
            oraindul();
            do
                oraall();
            while (elteltido == 0);
            if (lepes == 0 || elteltido < lepes)
                lepes = elteltido;
        }
    return lepes;
}

double hatar(std::vector<orajel> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return static_cast<double>(v[v.size() / 2]) * 1.05 + 5 * static_cast<double>(oralepes());
}

Minta minta(Pont &p) {
    auto kezd = std::chrono::steady_clock::now();
    void (*const rendezes)() = p.rutin ? p.rutin : p.rendezes == ures ? semmi : rendezesek[p.rendezes];
    void (*const feltoltes)() = feltoltesek[p.alak];
    const unsigned long keszletek = static_cast<unsigned long>(p.adatsorok ? p.adatsorok : adatsorok(p.n));
    elemszam = p.n;
    std::vector<orajel> idok(static_cast<size_t>(p.hivas)), uresek(idok.size());
    for (size_t k = 0; k < idok.size(); k++) {
        veletlen::srand(p.mag + static_cast<unsigned>(p.kovetkezo++ % keszletek));
        feltoltes();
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

    const double ureshatar = hatar(uresek);
    double idohatar[csoportok];
    for (size_t g = 0; g < csoportok; g++) {
        std::vector<orajel> sajat;
        for (size_t k = g; k < idok.size(); k += csoportok)
            sajat.push_back(idok[k]);
        idohatar[g] = hatar(sajat);
    }
    // The net time per call, and its standard error from the scatter of the
    // calls within their groups (a group's data sets differ from another's).
    double db[csoportok] = {}, osszeg[csoportok] = {}, negyzet[csoportok] = {};
    for (size_t k = 0; k < idok.size(); k++)
        if (idok[k] <= idohatar[k % csoportok] && uresek[k] <= ureshatar) {
            double d = static_cast<double>(idok[k] - uresek[k]);
            db[k % csoportok]++, osszeg[k % csoportok] += d, negyzet[k % csoportok] += d * d;
        }
    double n = 0, s = 0, belso = 0, csoport = 0;
    for (int g = 0; g < csoportok; g++)
        if (db[g] > 0) {
            n += db[g], s += osszeg[g], csoport++;
            belso += negyzet[g] - osszeg[g] * osszeg[g] / db[g];
        }
    // Two spans, each rounded to the clock's step: at least this much error
    // however alike the calls are.
    double hiba = std::sqrt(2.0 / 12 / n) * static_cast<double>(oralepes());
    if (n > csoport)
        hiba = std::max(hiba, std::sqrt(std::max(belso, 0.0) / (n - csoport) / n));
    p.falido = std::chrono::duration<double>(std::chrono::steady_clock::now() - kezd).count();
    p.eltelt_mp += p.falido;
    return {s / n * tickus, hiba * tickus};
}

// ------------------------------------------------------ calibration ----
//
// Enough calls per sample, a whole number of rounds over the groups, for
// m.mintaido_ms of sorting; but a sample never grows past ten times that in
// wall time, nor past `leghosszabb` calls: a sort too short for the clock
// (its net time at or below zero) gets a long sample, not an endless one, and
// the statistics then call it below resolution. The sample that shows it is
// enough is the point's first.
void kalibral(Pont &p, const Modszer &m) {
    const double cel = m.mintaido_ms * 1000 / tickus, falhatar = m.mintaido_ms / 1000 * 10;
    p.hivas = csoportok;
    for (;;) {
        Minta x = minta(p);
        double t = x.us / tickus * static_cast<double>(p.hivas);
        if (t >= cel || p.falido >= falhatar || p.hivas >= leghosszabb) {
            p.mintak.push_back(x);
            return;
        }
        double szorzo = t > cel / 64 ? 1.2 * cel / t : 64;
        szorzo = std::max(2.0, std::min(szorzo, falhatar / std::max(p.falido, 1e-6)));
        long kell = static_cast<long>(std::ceil(static_cast<double>(p.hivas) * szorzo));
        p.hivas = std::min(leghosszabb, (kell + csoportok - 1) / csoportok * csoportok);
    }
}

// ------------------------------------------------------- the rounds ----

bool terminalon = false;                        // progress is shown only to a person watching
void (*tovabbit)(long, long, double) = nullptr; // and passed on to the front end that asked for it

std::string perc(double mp) {
    char b[32];
    long s = std::lround(mp);
    std::snprintf(b, sizeof b, "%ld:%02ld", s / 60, s % 60);
    return b;
}

// Before its samples show whether it spreads, a point is expected to need
// more with this chance: the share of the points known so far that did, or
// a third before any is known.
double kettozes(const std::vector<Pont> &pontok, int ismetles) {
    long ismert = 0, szorodo = 0;
    for (const Pont &p : pontok)
        if (static_cast<int>(p.mintak.size()) >= std::min(3, ismetles)) {
            ismert++;
            szorodo += szorodik(p.mintak);
        }
    return ismert ? static_cast<double>(szorodo) / static_cast<double>(ismert) : 1.0 / 3;
}

// The time left: every sample still to come, at the wall time its point's
// last sample took (a point not yet calibrated at the mean of those that
// are, and its calibration at about one sample more); the extra samples of a
// point that spreads counted in full, of a point not yet known to by the
// chance above, while the extra rounds are still to come.
double hatra(const std::vector<Pont> &pontok, int ismetles) {
    double osszes = 0, db = 0;
    for (const Pont &p : pontok)
        if (!p.mintak.empty())
            osszes += p.falido, db++;
    const double atlag = db ? osszes / db : 0, esely = kettozes(pontok, ismetles);
    double mp = 0;
    for (const Pont &p : pontok) {
        double w = p.mintak.empty() ? atlag : p.falido;
        double hatralevo = std::max(0, ismetles - static_cast<int>(p.mintak.size())) + (p.mintak.empty() ? 1 : 0);
        hatralevo += (p.mintak.size() >= 3 ? (szorodik(p.mintak) ? 1.0 : 0.0) : esely) * ismetles;
        mp += w * hatralevo;
    }
    return mp;
}

void haladas(long kesz, long osszes, double mp) {
    if (tovabbit)
        tovabbit(kesz, osszes, mp);
    if (terminalon)
        hibakimenetre("\r  " + std::to_string(kesz) + " / " + std::to_string(osszes) + " minta, m\xC3\xA9g kb. " +
                      perc(mp) + "   ");
}

} // namespace

int adatsorok(int n) {
    const double parok = std::max(1.0, static_cast<double>(n) * (n - 1) / 2);
    const double kell = std::ceil((1 << 20) / parok / csoportok) * csoportok;
    return static_cast<int>(std::min(32768.0, std::max(static_cast<double>(csoportok), kell)));
}

// Rounds over all points in a new random order each, so that a slow spell of
// a shared machine falls on scattered points of many series, not on one. All
// on one core, so that every sort of a run is timed under the same
// conditions: on the 2-core virtual machine this was written on (an Intel
// Xeon), insertion by exchanges at n = 250 once took 11.4 µs on core 0 and
// 23 µs on core 1 (taskset -c 0, then -c 1, osszevetes --elemszam 250),
// bubble sort 62 and 52 µs; an hour later both cores gave 21 to 25 µs.
int merd(std::vector<Pont> &pontok, const Modszer &m) {
    const int processzormag = egymagon();
    terminalon = hibakimenetterminal();
    tovabbit = m.haladas;
    Csend csend;
    std::mt19937 keveres(1);
    std::vector<Pont *> sorrend;
    for (Pont &p : pontok)
        sorrend.push_back(&p);

    // The budget's seconds left, as the time left can be no more.
    const auto kezdet = std::chrono::steady_clock::now();
    auto legfeljebb = [&](double mp) {
        if (m.keret_mp <= 0)
            return mp;
        const double eltelt = std::chrono::duration<double>(std::chrono::steady_clock::now() - kezdet).count();
        return std::max(0.0, std::min(mp, m.keret_mp - eltelt));
    };
    // The next sample of p, if its budget holds one more.
    auto mintat = [&](Pont *p) {
        if (!belefer(p->eltelt_mp, p->falido, p->keret_mp))
            return false;
        p->mintak.push_back(minta(*p));
        return true;
    };

    long kesz = 0, osszes = static_cast<long>(pontok.size()) * m.ismetles;
    haladas(kesz, osszes, legfeljebb(hatra(pontok, m.ismetles)));
    for (int kor = 0; kor < m.ismetles; kor++) {
        std::shuffle(sorrend.begin(), sorrend.end(), keveres);
        for (Pont *p : sorrend) {
            if (kor == 0)
                kalibral(*p, m);
            else if (!mintat(p))
                p->elfogyott = true;
            haladas(++kesz, osszes, legfeljebb(hatra(pontok, m.ismetles)));
        }
        if (kor == 0) {
            std::vector<double> eddig, mintaido;
            std::vector<int> kell;
            for (const Pont &p : pontok) {
                eddig.push_back(p.eltelt_mp), mintaido.push_back(p.falido);
                kell.push_back(m.ismetles - static_cast<int>(p.mintak.size()));
            }
            const std::vector<double> keretek = pontkeretek(eddig, mintaido, kell, m.keret_mp);
            for (size_t i = 0; i < pontok.size(); i++)
                pontok[i].keret_mp = keretek[i];
        }
    }
    // The extra samples of points that spread sharpen them; a point whose
    // budget holds none of them keeps its figure from the samples it has.
    std::vector<Pont *> tovabb;
    for (Pont *p : sorrend)
        if (!p->elfogyott && szorodik(p->mintak))
            tovabb.push_back(p);
    osszes = kesz + static_cast<long>(tovabb.size()) * m.ismetles;
    double mp = 0;
    for (Pont *p : tovabb)
        mp += p->falido * m.ismetles;
    for (int kor = 0; kor < m.ismetles; kor++) {
        std::shuffle(tovabb.begin(), tovabb.end(), keveres);
        for (Pont *p : tovabb) {
            mp -= p->falido;
            mintat(p);
            haladas(++kesz, osszes, legfeljebb(std::max(0.0, mp)));
        }
    }
    if (terminalon)
        hibakimenetre("\r" + std::string(60, ' ') + "\r");
    return processzormag;
}

void uresmeres(std::vector<Pont> &uresek, const std::vector<Pont> &pontok, const Modszer &m) {
    Csend csend;
    for (Pont &p : uresek) {
        p.hivas = csoportok;
        for (const Pont &q : pontok)
            if (q.n == p.n)
                p.hivas = std::max(p.hivas, q.hivas);
        while (static_cast<int>(p.mintak.size()) < m.ismetles)
            p.mintak.push_back(minta(p));
    }
}

// ------------------------------------------------------ the clock's step ----

// From a reading, the routines' stopwatch is read until it shows another:
// the least difference over a few tries is one tick of the clock, or the
// time one reading takes when that is longer.
Ora ora() {
    Ora o = program::oraneve;
    orajel legkisebb = 0;
    for (int i = 0; i < 10; i++) {
        oraindul();
        do
            oraall();
        while (elteltido == 0);
        if (legkisebb == 0 || elteltido < legkisebb)
            legkisebb = elteltido;
    }
    o.lepes_us = static_cast<double>(legkisebb) * tickus;
    return o;
}
