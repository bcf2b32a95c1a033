// Fuzz target: the step recorder (lefutas.h) and every text of a run
// (menetek.h), on any sort and any handful of values. What the step-by-step
// tool and the browser edition show rests on the recording being the sort's
// own work, so each run is checked against what must hold, and a violation
// aborts, which libFuzzer keeps as a reproducer.
//
// The input: the first byte picks the sort, the second how many bytes make
// a value (1, 2 or 4, signed, so that small inputs give ties and large ones
// reach INT_MIN and INT_MAX), the rest the values, at most 50.
//
// Layout: reading the input; the checks; the target.
#include "menetek.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// ------------------------------------------------- reading the input ----

const size_t legtobb = 50; // values a pass table on the board still holds, as the tools allow

// The values the rest of the input gives, `szeles` bytes each.
std::vector<int> ertekek(const uint8_t *adat, size_t meret, size_t szeles) {
    std::vector<int> ki;
    for (size_t i = 0; i + szeles <= meret && ki.size() < legtobb; i += szeles) {
        if (szeles == 1)
            ki.push_back(static_cast<int8_t>(adat[i]));
        else if (szeles == 2)
            ki.push_back(static_cast<int16_t>(static_cast<uint16_t>(adat[i] | adat[i + 1] << 8)));
        else {
            int32_t v = 0;
            std::memcpy(&v, adat + i, 4);
            ki.push_back(v);
        }
    }
    return ki;
}

// ---------------------------------------------------------- the checks ----

// Stops the run with what failed: libFuzzer takes the abort for a crash and
// saves the input.
void kell(bool feltetel, const char *mi) {
    if (feltetel)
        return;
    std::fprintf(stderr, "violated: %s\n", mi);
    std::abort();
}

// Whether `s` is well-formed UTF-8: the texts go to terminals and to the
// page as they stand.
bool utf8(const std::string &s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t hossz = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (hossz == 0 || i + hossz > s.size())
            return false;
        for (size_t j = 1; j < hossz; j++)
            if ((static_cast<unsigned char>(s[i + j]) & 0xC0) != 0x80)
                return false;
        i += hossz;
    }
    return true;
}

// The lines of a text, without their ends.
std::vector<std::string> sorai(const std::string &s, const std::string &vege) {
    std::vector<std::string> ki;
    for (size_t eleje = 0; eleje < s.size();) {
        const size_t v = s.find(vege, eleje);
        kell(v != std::string::npos, "a text's last line ends");
        ki.push_back(s.substr(eleje, v - eleje));
        eleje = v + vege.size();
    }
    return ki;
}

// The value at a place while the run is replayed.
int helyen(const Visszajatszas &a, int hely) {
    return hely == felretett ? a.felretettertek : a.tomb.at(static_cast<size_t>(hely - 1));
}

// A comparison's result, worked out from its operator and values.
bool igaz(const char *jel, int a, int b) {
    const std::string j = jel;
    kell(j == "<" || j == ">" || j == "<=" || j == ">=", "a comparison's operator is one the sorts use");
    return j == "<" ? a < b : j == ">" ? a > b : j == "<=" ? a <= b : a >= b;
}

// The recording is the sort's own work: every operation reads and writes
// the array as it stands, the moves sort the input exactly as std::sort
// does, and the passes run 1, 2, ... without a gap or a step back.
void felvetel(const Lefutas &f) {
    kell(f.menet.size() == f.lepesek.size(), "each step has its pass");
    kell(f.adatok.size() >= 2 || f.lepesek.empty(), "fewer than two values take no step");
    Visszajatszas a{f.adatok};
    for (size_t i = 0; i < f.lepesek.size(); i++) {
        const Lepes &l = f.lepesek[i];
        if (l.osszehasonlitas) {
            kell(helyen(a, l.o.hely_a) == l.o.ertek_a && helyen(a, l.o.hely_b) == l.o.ertek_b,
                 "a comparison reads the values standing at its places");
            kell(igaz(l.o.jel, l.o.ertek_a, l.o.ertek_b) == l.o.eredmeny, "a comparison's result follows its values");
        } else {
            kell(helyen(a, l.m.honnan) == l.m.ertek, "a move carries the value standing where it comes from");
            a.mozgat(l.m);
        }
        kell(f.menet[i] == (i ? f.menet[i - 1] : 1) || (i && f.menet[i] == f.menet[i - 1] + 1),
             "passes start at 1 and go up by one at a time");
    }
    std::vector<int> rendezett = f.adatok;
    std::sort(rendezett.begin(), rendezett.end());
    kell(a.tomb == rendezett, "the recorded moves sort the input as std::sort does");

    const std::vector<Menet> m = menetek(f);
    kell(m.size() == static_cast<size_t>(f.menet.empty() ? 0 : f.menet.back()), "one replayed pass per pass number");
    kell(m.empty() || m.back().tomb == rendezett, "the last pass leaves the array sorted");
}

// The texts render: well-formed UTF-8, whole lines, one table row per pass,
// one heading per pass in the step list, one CSV row of 13 fields per step.
void szovegek(const Lefutas &f) {
    const size_t menetszam = menetek(f).size();
    const std::string tabla = menettablazat(f);
    kell(utf8(tabla), "the pass table is UTF-8");
    size_t sorok = 0;
    bool tobb = false; // a row past the last pass
    for (const std::string &s : sorai(tabla, "\n")) {
        for (size_t k = 1; k <= menetszam; k++)
            sorok += s.rfind(std::to_string(k) + ". ", 0) == 0;
        tobb = tobb || s.rfind(std::to_string(menetszam + 1) + ". ", 0) == 0;
    }
    kell(sorok == menetszam && !tobb, "the pass table has a row for each pass");

    const std::string lista = lepeslista(f);
    kell(utf8(lista), "the step list is UTF-8");
    size_t kovetkezo = 1; // the pass whose heading comes next
    for (const std::string &s : sorai(lista, "\n"))
        kovetkezo += s == std::to_string(kovetkezo) + ". menet";
    kell(kovetkezo - 1 == menetszam, "the step list has a heading for each pass, in order");

    for (Forma forma : {Forma::sima, Forma::magyar}) {
        const bool hu = forma == Forma::magyar;
        std::string csv = lepescsv({f}, forma);
        kell(utf8(csv), "the CSV is UTF-8");
        if (hu) {
            kell(csv.rfind("\uFEFF", 0) == 0, "the Hungarian CSV opens with its byte order mark");
            csv.erase(0, 3);
        }
        const std::vector<std::string> s = sorai(csv, hu ? "\r\n" : "\n");
        kell(s.size() == f.lepesek.size() + 1, "the CSV has its header and a row per step");
        for (const std::string &sor : s)
            kell(std::count(sor.begin(), sor.end(), hu ? ';' : ',') == 12, "every CSV row has 13 fields");
    }
}

} // namespace

// ---------------------------------------------------------- the target ----

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *adat, size_t meret) {
    if (meret < 2)
        return 0;
    const int rendezes = adat[0] % rendezesszam;
    const size_t szeles[] = {1, 2, 4};
    const Lefutas f = lefuttat(rendezes, ertekek(adat + 2, meret - 2, szeles[adat[1] % 3]));
    felvetel(f);
    szovegek(f);
    return 0;
}
