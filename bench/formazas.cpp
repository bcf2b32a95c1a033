// Figures, CSV and tables as text (formazas.h).
#include "formazas.h"

#include <limits>

#include <algorithm>
#include <cmath>
#include <cstdio>

// Numbers are first written with a decimal point and get the wanted mark afterwards, so one path
// serves both forms of CSV and the tables. ertekesen joins two steps, jegyekhez for the number of
// decimals and tizedes for the text. Line breaking and column padding both measure with szelesseg,
// since a byte count would set accented letters too wide. Nothing is kept between calls.
char tizedesjel(Forma f) { return f == Forma::magyar ? ',' : '.'; }

std::string tizedes(double x, int jegyek, char jel) {
    // Room for 63 characters; snprintf cuts a longer number short and does not write past the end.
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.*f", jegyek, x);
    std::string s = puffer;
    std::replace(s.begin(), s.end(), '.', jel);
    return s;
}

// Starts from one digit before the mark and corrects by powers of ten. For 23.5 and 4 figures, d
// goes from 3 to 2, giving 23.50; for 0.05 and 3 figures, from 2 up to 4, giving 0.0500. Zero
// passes both loops, and the test d > 0 also ends the first one for an infinite x.
int jegyekhez(double x, int ertekes) {
    x = std::fabs(x);
    int d = ertekes - 1;
    for (; x >= 10 && d > 0; x /= 10)
        d--;
    for (; x > 0 && x < 1; x *= 10)
        d++;
    return d;
}

std::string ertekesen(double x, int ertekes, char jel) { return tizedes(x, jegyekhez(x, ertekes), jel); }

std::string csoportos(long long x) {
    std::string s = std::to_string(x);
    int eleje = x < 0 ? 1 : 0;
    // Going from the right keeps the positions still to come valid. The sign is no digit: -123456
    // gets its space at 4, and the loop stops at 1, so none follows the minus.
    for (int i = static_cast<int>(s.size()) - 3; i > eleje; i -= 3)
        s.insert(static_cast<size_t>(i), " ");
    return s;
}

std::string csv(const std::vector<std::vector<std::string>> &sorok, Forma f) {
    const char elvalaszto = f == Forma::magyar ? ';' : ',';
    const char *sorvege = f == Forma::magyar ? "\r\n" : "\n";
    std::string ki = f == Forma::magyar ? "\uFEFF" : "";
    for (const auto &sor : sorok) {
        for (size_t i = 0; i < sor.size(); i++) {
            const std::string &c = sor[i];
            if (i)
                ki += elvalaszto;
            // Only the form's own separator counts: 1,5 is quoted in the plain form but stays bare
            // in the Hungarian one.
            if (c.find_first_of(std::string(1, elvalaszto) + "\"\r\n") == std::string::npos) {
                ki += c;
                continue;
            }
            ki += '"';
            for (char b : c)
                ki += b == '"' ? std::string("\"\"") : std::string(1, b);
            ki += '"';
        }
        ki += sorvege;
    }
    return ki;
}

size_t szelesseg(const std::string &s) {
    return static_cast<size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

namespace {

std::string mindcsere(std::string s, const std::string &mit, const std::string &mire) {
    // The search goes on behind the inserted text, so a replacement is never replaced again. mit
    // must not be empty, or the loop would not end.
    for (size_t i = s.find(mit); i != std::string::npos; i = s.find(mit, i + mire.size()))
        s.replace(i, mit.size(), mire);
    return s;
}

const char kotott[] = "\u00A0"; // U+00A0, the no-break space

} // namespace

std::string tordelve(const std::string &bekezdes, size_t szeles) {
    std::string egyben = bekezdes;
    for (const char *jel : {"−", "+", "→", "…"}) // − + → …
        egyben = mindcsere(egyben, std::string(" ") + jel + " ", kotott + std::string(jel) + kotott);
    std::string ki, sor;
    size_t eleje = 0;
    while (eleje < egyben.size()) {
        size_t vege = egyben.find(' ', eleje);
        std::string szo = egyben.substr(eleje, vege == std::string::npos ? std::string::npos : vege - eleje);
        // A word longer than the whole width is not cut: it stands alone on a line that is too
        // long.
        if (!sor.empty() && szelesseg(sor) + 1 + szelesseg(szo) > szeles) {
            ki += sor + '\n';
            sor.clear();
        }
        sor += (sor.empty() ? "" : " ") + szo;
        eleje = vege == std::string::npos ? egyben.size() : vege + 1;
    }
    return mindcsere(ki + sor + '\n', kotott, " ");
}

std::string tablazat(const std::vector<std::vector<std::string>> &sorok, const std::vector<bool> &jobbra) {
    std::vector<size_t> szeles;
    for (const auto &sor : sorok)
        for (size_t i = 0; i < sor.size(); i++) {
            // Rows may differ in length; the list of widths only ever grows.
            szeles.resize(std::max(szeles.size(), i + 1), 0);
            szeles[i] = std::max(szeles[i], szelesseg(sor[i]));
        }
    std::string ki;
    for (const auto &sor : sorok) {
        std::string s;
        for (size_t i = 0; i < sor.size(); i++) {
            std::string ter(szeles[i] - szelesseg(sor[i]), ' ');
            bool jobb = i < jobbra.size() && jobbra[i];
            s += (i ? "  " : "") + (jobb ? ter + sor[i] : sor[i] + ter);
        }
        // For a line of spaces alone the search gives npos, and npos + 1 is 0, so the whole line
        // is erased.
        s.erase(s.find_last_not_of(' ') + 1);
        ki += s + '\n';
    }
    return ki;
}

std::string magok(unsigned mag, int db) {
    const unsigned utolso = mag + static_cast<unsigned>(db - 1);
    // Unsigned addition wraps, so a last seed below the first shows the turn: 4294967294 with db =
    // 4 ends at 1. db must be at least 1.
    if (utolso >= mag)
        return std::to_string(mag) + " … " + std::to_string(utolso);
    const std::string vege = std::to_string(std::numeric_limits<unsigned>::max());
    return (mag == std::numeric_limits<unsigned>::max() ? vege : std::to_string(mag) + " … " + vege) +
           " és " + (utolso == 0 ? "0" : "0 … " + std::to_string(utolso)) + "; a " + vege +
           " után a mag 0-ra fordul át";
}
