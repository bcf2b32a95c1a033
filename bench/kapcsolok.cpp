// Options, their values and their messages (kapcsolok.h).
#include "kapcsolok.h"

#include "formazas.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const Kapcsolo sugokapcsolo = {"--help", nullptr, "a s\xC3\xBAg\xC3\xB3", "ez a s\xC3\xBAg\xC3\xB3 (-h is)"};

// A whole decimal number with an optional sign and nothing after it; false
// when it is not one. Past the int range it is clamped, which every range
// check then rejects.
bool szam(const std::string &s, long long &ertek) {
    size_t i = s[0] == '-' || s[0] == '+' ? 1 : 0;
    if (i >= s.size())
        return false;
    ertek = 0;
    for (; i < s.size(); i++) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        ertek = std::min(ertek * 10 + (s[i] - '0'), 100000000000LL);
    }
    if (s[0] == '-')
        ertek = -ertek;
    return true;
}

std::string nevvel(const Kapcsolo &k) { return std::string(k.megnevezes) + " (" + k.nev + ")"; }

} // namespace

const Kapcsolo &kapcsolo(const std::vector<Kapcsolo> &kapcsolok, const std::string &nev) {
    for (const Kapcsolo &k : kapcsolok)
        if (nev == k.nev)
            return k;
    return sugokapcsolo;
}

std::string idezve(const std::string &s) { return "\xE2\x80\x9E" + s + "\xE2\x80\x9D"; }

bool ertelmez(int argc, const char *const *argv, const std::vector<Kapcsolo> &kapcsolok,
              std::vector<Megadott> &megadott, std::string &hiba) {
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i], nev = arg, ertek;
        size_t e = arg.find('=');
        bool egyenlo = arg.rfind("--", 0) == 0 && e != std::string::npos;
        if (egyenlo) {
            nev = arg.substr(0, e);
            ertek = arg.substr(e + 1);
        }
        if (nev == "-h")
            nev = "--help";
        const Kapcsolo *k = nev == sugokapcsolo.nev ? &sugokapcsolo : nullptr;
        for (const Kapcsolo &j : kapcsolok)
            if (nev == j.nev)
                k = &j;
        if (!k) {
            hiba = (arg.rfind("-", 0) == 0 ? "ismeretlen kapcsol\xC3\xB3: " : "v\xC3\xA1ratlan argumentum: ") +
                   idezve(arg) + " (a --help megmutatja a kapcsol\xC3\xB3kat)";
            return false;
        }
        if (!k->ertek) {
            if (egyenlo) {
                hiba = "a " + nev + " kapcsol\xC3\xB3 nem kap \xC3\xA9rt\xC3\xA9ket, nem " + idezve(arg);
                return false;
            }
        } else if (!egyenlo) {
            if (i + 1 >= argc) {
                hiba = "hi\xC3\xA1nyzik " + nevvel(*k) + " \xC3\xA9rt\xC3\xA9ke";
                return false;
            }
            ertek = argv[++i];
        }
        if (k->ertek && ertek.empty()) {
            hiba = nevvel(*k) + " nem lehet \xC3\xBCres: " + idezve(ertek);
            return false;
        }
        megadott.push_back({nev, ertek});
    }
    return true;
}

bool egesz(const Kapcsolo &k, const std::string &ertek, long long also, long long felso, long long &ide,
           std::string &hiba) {
    if (ertek.empty() || !szam(ertek, ide)) {
        hiba = nevvel(k) + " csak eg\xC3\xA9sz sz\xC3\xA1m lehet, nem " + idezve(ertek);
        return false;
    }
    if (ide < also || ide > felso) {
        hiba = nevvel(k) + " " + std::to_string(also) + " \xC3\xA9s " + std::to_string(felso) +
               " k\xC3\xB6z\xC3\xB6tt lehet, nem " + idezve(ertek);
        return false;
    }
    return true;
}

bool pozitiv(const Kapcsolo &k, const std::string &ertek, double felso, double &ide, std::string &hiba) {
    std::string s = ertek;
    std::replace(s.begin(), s.end(), ',', '.');
    char *vege = nullptr;
    ide = s.empty() || s.find_first_not_of("0123456789.") != std::string::npos ? -1 : std::strtod(s.c_str(), &vege);
    if (!vege || *vege != '\0' || !(ide > 0) || ide > felso) {
        hiba = nevvel(k) + " 0-n\xC3\xA1l nagyobb sz\xC3\xA1m lehet, legfeljebb " + ertekesen(felso, 1, ',') +
               ", nem " + idezve(ertek);
        return false;
    }
    return true;
}

bool valasztas(const Kapcsolo &k, const std::string &ertek, const char *const *nevek, int db, int &ide,
               std::string &hiba) {
    for (ide = 0; ide < db; ide++)
        if (ertek == nevek[ide])
            return true;
    std::string lehet;
    for (int i = 0; i < db; i++)
        lehet += std::string(i ? ", " : "") + nevek[i];
    hiba = nevvel(k) + " ezek egyike lehet: " + lehet + "; nem " + idezve(ertek);
    return false;
}

bool egeszlista(const Kapcsolo &k, const std::string &ertek, long long also, long long felso, std::vector<int> &ide,
                std::string &hiba) {
    ide.clear();
    size_t eleje = 0;
    for (;;) {
        size_t vege = ertek.find(',', eleje);
        std::string resz = ertek.substr(eleje, vege == std::string::npos ? std::string::npos : vege - eleje);
        long long v = 0;
        if (!egesz(k, resz, also, felso, v, hiba))
            return false;
        if (std::find(ide.begin(), ide.end(), v) != ide.end()) {
            hiba = nevvel(k) + " k\xC3\xA9tszer adja meg ezt: " + idezve(resz);
            return false;
        }
        ide.push_back(static_cast<int>(v));
        if (vege == std::string::npos)
            break;
        eleje = vege + 1;
    }
    std::sort(ide.begin(), ide.end());
    return true;
}

std::string sugo(const char *program, const char *mit, const std::vector<Kapcsolo> &kapcsolok, const char *megjegyzes) {
    std::vector<Kapcsolo> mind = kapcsolok;
    mind.push_back(sugokapcsolo);
    std::vector<std::string> nevek;
    size_t nevszeles = 0;
    for (const Kapcsolo &k : mind) {
        nevek.push_back(std::string("  ") + k.nev + (k.ertek ? std::string(" ") + k.ertek : ""));
        nevszeles = std::max(nevszeles, szelesseg(nevek.back()));
    }
    // A long description breaks under its own column, so that the names
    // stand alone at the left and no line passes the terminal's width.
    const size_t leirasszeles = sugoszeles > nevszeles + 2 + 20 ? sugoszeles - nevszeles - 2 : 20;
    std::vector<std::vector<std::string>> sorok;
    for (size_t i = 0; i < mind.size(); i++) {
        const std::string leiras = tordelve(mind[i].sugo, leirasszeles);
        for (size_t eleje = 0; eleje < leiras.size();) {
            const size_t vege = leiras.find('\n', eleje);
            sorok.push_back({eleje ? "" : nevek[i], leiras.substr(eleje, vege - eleje)});
            eleje = vege + 1;
        }
    }
    std::string s = std::string("Haszn\xC3\xA1lat: ") + program + " [kapcsol\xC3\xB3k]\n";
    const std::string bekezdesek = mit;
    for (size_t eleje = 0; eleje <= bekezdesek.size();) {
        const size_t vege = std::min(bekezdesek.find('\n', eleje), bekezdesek.size());
        s += tordelve(bekezdesek.substr(eleje, vege - eleje), sugoszeles);
        eleje = vege + 1;
    }
    s += "\n" + tablazat(sorok, {});
    if (megjegyzes && *megjegyzes)
        s += std::string("\n") + megjegyzes;
    return s;
}

int hibauzenet(const char *program, const std::string &uzenet) {
    std::fprintf(stderr, "%s: %s\n", program, uzenet.c_str());
    return 2;
}
