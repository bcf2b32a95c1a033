// The stopwatch method (ido.h): the program's plain routines (program.h)
// timed one way for every tool.
//
// Layout: one sample; the calibration; the rounds, with the progress shown
// meanwhile; the clock's step.
#include "ido.h"

#include "csend.h"
#include "haladas.h"
#include "oralepes.h"
#include "program.h"
#include "rendszer.h"
#include "rutinok.h"
#include "veletlen.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

using orajel = decltype(program::elteltido); // a reading, or a span, of the routines' clock

namespace {

#define SAJAT(f) program::f,
void (*const rendezesek[rendezesszam])() = {RENDEZESEK_RUTINOK(SAJAT)};
void (*const feltoltesek[alakszam])() = {RENDEZESEK_FELTOLTESEK(SAJAT)};
#undef SAJAT

// A span that holds nothing, framed as a sort is.
void semmi() {
    program::oraindul();
    program::oraall();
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
// the usual empty one, is left out with its pair (szurt and hivasatlag in
// statisztika.h).
std::minstd_rand keslelteto(1); // the length of the pause before each call's spans

// The least step of the routines' clock, in ticks, measured once.
double oralepes() {
    static const double lepes = static_cast<double>(legkisebblepes(program::orajelzes, 10));
    return lepes;
}

Minta minta(Pont &p) {
    auto kezd = std::chrono::steady_clock::now();
    void (*const rendezes)() = p.rutin ? p.rutin : p.rendezes == ures ? semmi : rendezesek[p.rendezes];
    void (*const feltoltes)() = feltoltesek[p.alak];
    const unsigned long keszletek = static_cast<unsigned long>(p.adatsorok ? p.adatsorok : adatsorok(p.n));
    program::elemszam = p.n;
    std::vector<double> idok(static_cast<size_t>(p.hivas)), uresek(idok.size());
    for (size_t k = 0; k < idok.size(); k++) {
        veletlen::srand(p.mag + static_cast<unsigned>(p.kovetkezo++ % keszletek));
        feltoltes();
        for (volatile unsigned i = keslelteto() % 1024; i > 0;)
            i = i - 1;
        program::oraindul();
        program::oraall();
        program::oraindul();
        program::oraall();
        uresek[k] = static_cast<double>(program::elteltido);
        rendezes();
        idok[k] = static_cast<double>(program::elteltido);
    }
    const Minta m = hivasatlag(idok, uresek, szurt(idok, uresek, csoportok, oralepes()), csoportok, oralepes());
    p.falido = std::chrono::duration<double>(std::chrono::steady_clock::now() - kezd).count();
    p.eltelt_mp += p.falido;
    return {m.us * program::tickus, m.hiba_us * program::tickus};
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
    const double cel = m.mintaido_ms * 1000 / program::tickus, falhatar = m.mintaido_ms / 1000 * 10;
    p.hivas = csoportok;
    for (;;) {
        Minta x = minta(p);
        double t = x.us / program::tickus * static_cast<double>(p.hivas);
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
    Haladas haladas(m.haladas);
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
    haladas.mutat(kesz, osszes, legfeljebb(hatra(pontok, m.ismetles)));
    for (int kor = 0; kor < m.ismetles; kor++) {
        std::shuffle(sorrend.begin(), sorrend.end(), keveres);
        for (Pont *p : sorrend) {
            if (kor == 0)
                kalibral(*p, m);
            else if (!mintat(p))
                p->elfogyott = true;
            haladas.mutat(++kesz, osszes, legfeljebb(hatra(pontok, m.ismetles)));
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
            haladas.mutat(++kesz, osszes, legfeljebb(std::max(0.0, mp)));
        }
    }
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

// The routines' clock: its name, its kind and its least step (oralepes).
Ora ora() {
    Ora o = {program::oranev, program::oraprocesszorido, 0};
    o.lepes_us = oralepes() * program::tickus;
    return o;
}
