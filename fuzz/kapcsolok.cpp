// Fuzz target: the option layer's readers of one value (kapcsolok.h) on any
// text a user could type, over fixed options of each kind. A value is
// either taken, and then lies in its option's range, or refused with the
// one Hungarian line the tool prints: not empty, naming the option as the
// messages do, and free of the system's English words for an error. A
// violation aborts, which libFuzzer keeps as a reproducer.
//
// The input: the first byte picks the option, the rest is its value.
//
// Layout: the options; the checks; the target.
#include "ellenorzes.h"
#include "kapcsolok.h"
#include "rutinok.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// --------------------------------------------------------- the options ----

// One of each kind that takes a value by itself, with the ranges the tools
// use: the smallest (--ismetles), the widest (--mag), the decimal one
// (--mintaido), names with accents in the help (--alak) and a list.
const Kapcsolo ismetles = ismetleskapcsolo("ismétlések");
const Kapcsolo mag = magkapcsolo("a véletlen mag");
const Kapcsolo mintaido = mintaidokapcsolo();
const Kapcsolo alak = alakkapcsolo("a bemenet alakja");
const Kapcsolo elemszamok = egeszlistakapcsolo("--elemszamok", "N,…", "az elemszámok", "a tömbök mérete, %t",
                                                1, legtobbelem, nullptr);

// ---------------------------------------------------------- the checks ----

// A refusal comes with its line: not empty, naming the option, in the
// tools' words only. The line quotes the value as typed, so the system's
// words count only where the value itself does not hold them.
void elutasitas(const Kapcsolo &k, const std::string &ertek, const std::string &hiba) {
    static const std::vector<std::string> angol = rendszerszovegek();
    kell(!hiba.empty(), "a refused value comes with a line", hiba);
    kell(hiba.find(k.megnevezes) != std::string::npos, "the line names the option", hiba);
    for (const std::string &s : angol)
        kell(hiba.find(s) == std::string::npos || ertek.find(s) != std::string::npos,
             "the line holds no English system message", hiba);
}

} // namespace

// ---------------------------------------------------------- the target ----

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *adat, size_t meret) {
    if (meret < 1)
        return 0;
    const std::string ertek(reinterpret_cast<const char *>(adat + 1), meret - 1);
    std::string hiba;
    switch (adat[0] % 5) {
    case 0:
    case 1: {
        const Kapcsolo &k = adat[0] % 5 ? mag : ismetles;
        long long v = 0;
        if (egesz(k, ertek, k.also, k.felso, v, hiba))
            kell(v >= k.also && v <= k.felso, "a whole number taken lies in its range", ertek);
        else
            elutasitas(k, ertek, hiba);
        break;
    }
    case 2: {
        double v = 0;
        if (pozitiv(mintaido, ertek, static_cast<double>(mintaido.felso), v, hiba))
            kell(std::isfinite(v) && v > 0 && v <= mintaido.felso, "a decimal taken is above 0 and in range", ertek);
        else
            elutasitas(mintaido, ertek, hiba);
        break;
    }
    case 3: {
        int v = -1;
        if (valasztas(alak, ertek, alak.nevek, alak.nevszam, v, hiba))
            kell(v >= 0 && v < alak.nevszam && ertek == alak.nevek[v], "a name taken is the one typed", ertek);
        else
            elutasitas(alak, ertek, hiba);
        break;
    }
    default: {
        std::vector<int> v;
        if (egeszlista(elemszamok, ertek, elemszamok.also, elemszamok.felso, v, hiba)) {
            kell(!v.empty(), "a list taken holds a number", ertek);
            for (size_t i = 0; i < v.size(); i++)
                kell(v[i] >= elemszamok.also && v[i] <= elemszamok.felso && (i == 0 || v[i - 1] < v[i]),
                     "a list taken is in range, increasing, none twice", ertek);
        } else
            elutasitas(elemszamok, ertek, hiba);
        break;
    }
    }
    return 0;
}
