// Progress and the time left (haladas.h).
#include "haladas.h"

#include "kiiras.h"
#include "rendszer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// The time left is summed point by point from the samples each one has and the wall time of its
// last, and Haladas only shows the figure it is given. hatra takes the chance of extra samples
// from kettozes for points with fewer than three.
std::string perc(double mp) {
    char b[32];
    long s = std::lround(mp);
    std::snprintf(b, sizeof b, "%ld:%02ld", s / 60, s % 60);
    return b;
}

double kettozes(const std::vector<Pont> &pontok, int ismetles) {
    long ismert = 0, szorodo = 0;
    // With fewer than three repetitions asked for, a point counts as known once it has them all.
    for (const Pont &p : pontok)
        if (static_cast<int>(p.mintak.size()) >= std::min(3, ismetles)) {
            ismert++;
            szorodo += szorodik(p.mintak);
        }
    return ismert ? static_cast<double>(szorodo) / static_cast<double>(ismert) : 1.0 / 3;
}

double hatra(const std::vector<Pont> &pontok, int ismetles) {
    double osszes = 0, db = 0;
    for (const Pont &p : pontok)
        if (!p.mintak.empty())
            osszes += p.falido, db++;
    const double atlag = db ? osszes / db : 0, esely = kettozes(pontok, ismetles);
    double mp = 0;
    for (const Pont &p : pontok) {
        double w = p.mintak.empty() ? atlag : p.falido;
        // With 10 repetitions, a spreading point with 4 samples of 2 s has 6 + 10 to come, so 32
        // s.
        double hatralevo = std::max(0, ismetles - static_cast<int>(p.mintak.size())) + (p.mintak.empty() ? 1 : 0);
        hatralevo += (p.mintak.size() >= 3 ? (szorodik(p.mintak) ? 1.0 : 0.0) : esely) * ismetles;
        mp += w * hatralevo;
    }
    return mp;
}

Haladas::Haladas(void (*tovabbit)(long, long, double)) : terminalon(hibakimenetterminal()), tovabbit(tovabbit) {}

Haladas::~Haladas() {
    if (terminalon)
        hibakimenetre("\r" + std::string(60, ' ') + "\r");
}

void Haladas::mutat(long kesz, long osszes, double mp) {
    if (tovabbit)
        tovabbit(kesz, osszes, mp);
    // The spaces at the end cover what a longer line left behind.
    if (terminalon)
        hibakimenetre("\r  " + std::to_string(kesz) + " / " + std::to_string(osszes) + " minta, még kb. " +
                      perc(mp) + "   ");
}
