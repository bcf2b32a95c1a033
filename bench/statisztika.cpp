// Samples to figures, ranks and classes (statisztika.h).
#include "statisztika.h"

#include <algorithm>
#include <cmath>

double kvantilis(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    double h = q * static_cast<double>(v.size() - 1);
    size_t a = static_cast<size_t>(h);
    size_t b = std::min(a + 1, v.size() - 1);
    return v[a] + (v[b] - v[a]) * (h - static_cast<double>(a));
}

double median(const std::vector<double> &v) { return kvantilis(v, 0.5); }

// ---------------------------------------------------- one sample's calls ----

double rangertek(std::vector<double> v, double q) {
    const size_t k = std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
    return v[k];
}

double kiugrashatar(const std::vector<double> &spanok, double lepes) { return rangertek(spanok, 0.5) * 1.05 + 5 * lepes; }

std::vector<bool> szurt(const std::vector<double> &idok, const std::vector<double> &uresek, int csoportok,
                        double lepes) {
    const size_t g = static_cast<size_t>(csoportok);
    const double ureshatar = kiugrashatar(uresek, lepes);
    std::vector<double> idohatar(g);
    for (size_t c = 0; c < g && c < idok.size(); c++) {
        std::vector<double> sajat;
        for (size_t k = c; k < idok.size(); k += g)
            sajat.push_back(idok[k]);
        idohatar[c] = kiugrashatar(sajat, lepes);
    }
    std::vector<bool> szamit(idok.size());
    for (size_t k = 0; k < idok.size(); k++)
        szamit[k] = idok[k] <= idohatar[k % g] && uresek[k] <= ureshatar;
    return szamit;
}

Minta hivasatlag(const std::vector<double> &idok, const std::vector<double> &uresek, const std::vector<bool> &szamit,
                 int csoportok, double lepes) {
    const size_t g = static_cast<size_t>(csoportok);
    std::vector<double> db(g), osszeg(g), negyzet(g);
    for (size_t k = 0; k < idok.size(); k++)
        if (szamit[k]) {
            double d = idok[k] - uresek[k];
            db[k % g]++, osszeg[k % g] += d, negyzet[k % g] += d * d;
        }
    double n = 0, s = 0, belso = 0, csoport = 0;
    for (size_t c = 0; c < g; c++)
        if (db[c] > 0) {
            n += db[c], s += osszeg[c], csoport++;
            belso += negyzet[c] - osszeg[c] * osszeg[c] / db[c];
        }
    double hiba = std::sqrt(2.0 / 12 / n) * lepes;
    if (n > csoport)
        hiba = std::max(hiba, std::sqrt(std::max(belso, 0.0) / (n - csoport) / n));
    return {s / n, hiba};
}

namespace {

std::vector<double> idok(const std::vector<Minta> &mintak) {
    std::vector<double> v;
    for (const Minta &m : mintak)
        v.push_back(m.us);
    return v;
}

const double also = 0.1;   // the figure's quantile
const double szoras = 0.1; // median above the figure by more than this share: more samples

} // namespace

Eredmeny osszegez(const std::vector<Minta> &mintak) {
    Eredmeny e;
    if (mintak.empty())
        return e;
    std::vector<double> v = idok(mintak), hibak;
    for (const Minta &m : mintak)
        hibak.push_back(m.hiba_us);
    e.ido_us = kvantilis(v, also);
    e.median_us = median(v);
    e.legjobb_us = *std::min_element(v.begin(), v.end());
    e.felbontas_us = 3 * median(hibak);
    e.mintak = static_cast<int>(mintak.size());
    e.korlat = e.ido_us <= 0 || e.ido_us < e.felbontas_us;
    if (e.korlat) {
        e.ido_us = std::max(e.ido_us, 0.0) + e.felbontas_us;
        e.median_us = std::max(e.median_us, 0.0) + e.felbontas_us;
    }
    return e;
}

bool szorodik(const std::vector<Minta> &mintak) {
    Eredmeny e = osszegez(mintak);
    return !e.korlat && e.median_us > e.ido_us * (1 + szoras);
}

bool szetvalik(const Eredmeny &a, const Eredmeny &b) {
    return !a.korlat && !b.korlat && b.legjobb_us - a.median_us > std::hypot(a.felbontas_us, b.felbontas_us);
}

std::vector<Helyezes> rangsor(const std::vector<Eredmeny> &eredmenyek) {
    std::vector<size_t> mert, korlatok;
    for (size_t i = 0; i < eredmenyek.size(); i++)
        (eredmenyek[i].korlat ? korlatok : mert).push_back(i);
    std::stable_sort(mert.begin(), mert.end(),
                     [&](size_t a, size_t b) { return eredmenyek[a].ido_us < eredmenyek[b].ido_us; });
    std::vector<Helyezes> sorok;
    size_t csoport = 0; // where the current tie began, in sorok
    for (size_t k = 0; k < mert.size(); k++) {
        // Against the tie's first sort, not the one just before: otherwise
        // small steps chain sorts far apart into one place.
        if (k > 0 && szetvalik(eredmenyek[mert[csoport]], eredmenyek[mert[k]]))
            csoport = k;
        sorok.push_back({mert[k], static_cast<int>(csoport) + 1, static_cast<int>(k) + 1});
        for (size_t j = csoport; j < k; j++)
            sorok[j].utolso = static_cast<int>(k) + 1;
    }
    for (size_t i : korlatok)
        sorok.push_back({i, 0, 0});
    return sorok;
}

double arany(double ido_us, double leggyorsabb_us) { return ido_us / leggyorsabb_us; }

// ------------------------------------------------- complexity classes ----
//
// A sort's time is its work plus a fixed cost per call, and only the work
// grows with n, hence a + b·g(n). Relative errors, because noise scales with
// the figure. What tells N from NlgN over 250…5000 is not the log-log slope
// (1.00 against 1.14, and a fixed cost per call lowers both) but the shape:
// a + b·n is straight, n·lg n bends upward, and the best a + b·n leaves 5.3 %
// of relative residual on n·lg n itself at those sizes.

namespace {

struct Gorbe {
    const char *nev;
    double (*g)(double);
};
const Gorbe gorbek[] = {
    {"1", [](double) { return 1.0; }},       {"lgN", [](double n) { return std::log2(n); }},
    {"N", [](double n) { return n; }},       {"NlgN", [](double n) { return n * std::log2(n); }},
    {"N^2", [](double n) { return n * n; }}, {"N^3", [](double n) { return n * n * n; }},
};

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

} // namespace

Osztaly osztaly(const std::vector<double> &n, const std::vector<double> &y) {
    if (n.size() < 3) // two sizes fit every a + b·g(n) exactly
        return {"", 0, 0};
    for (double v : y)
        if (!(v > 0)) // a relative error needs a figure above zero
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
    // Below 1e-9 the fit is exact (counts of one class): a ratio of rounding
    // errors would mean nothing.
    double kulonbseg = elso > 1e-9 ? masodik / elso : INFINITY;
    return {kulonbseg >= biztos && legjobb ? legjobb->nev : "?", elso, kulonbseg};
}
