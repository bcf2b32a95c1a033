// Options, their values and their messages (kapcsolok.h).
#include "kapcsolok.h"

#include "formazas.h"
#include "kiiras.h"
#include "rutinok.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

const Kapcsolo sugokapcsolo = {"--help", nullptr, "a súgó", "ez a súgó (-h is)"};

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

// Whether `nev` stands in the comma-separated list.
bool listaban(const char *lista, const std::string &nev) {
    for (const char *p = lista; p && *p;) {
        const char *vege = std::strchr(p, ',');
        const size_t hossz = vege ? static_cast<size_t>(vege - p) : std::strlen(p);
        if (nev.size() == hossz && nev.compare(0, hossz, p, hossz) == 0)
            return true;
        p = vege ? vege + 1 : nullptr;
    }
    return false;
}

bool kizarjak(const Kapcsolo &a, const Kapcsolo &b) { return listaban(a.kizar, b.nev) || listaban(b.kizar, a.nev); }

// The range as the help writes it: "1 … 5000", "legfeljebb 10000",
// "veletlen, novekvo, csokkeno vagy majdnem".
std::string tartomany(const Kapcsolo &k) {
    switch (k.fajta) {
    case Fajta::egesz:
    case Fajta::egeszlista:
        return std::to_string(k.also) + " … " + std::to_string(k.felso);
    case Fajta::pozitiv:
        return "legfeljebb " + ertekesen(static_cast<double>(k.felso), 1, ',');
    case Fajta::valasztas: {
        std::string s;
        for (int i = 0; i < k.nevszam; i++)
            s += std::string(i == 0 ? "" : i + 1 == k.nevszam ? " vagy " : ", ") + k.nevek[i];
        return s;
    }
    default:
        return "";
    }
}

// An option's help line with its range and default written in.
std::string sugosor(const Kapcsolo &k) {
    std::string s = k.sugo;
    for (size_t i = 0; (i = s.find('%', i)) != std::string::npos;) {
        const std::string mit = s[i + 1] == 't' ? tartomany(k) : s[i + 1] == 'a' && k.alap ? k.alap : "%";
        s.replace(i, 2, mit);
        i += mit.size();
    }
    return s;
}

} // namespace

Kapcsolo jelzo(const char *nev, const char *sugo, const char *kizar) {
    Kapcsolo k{nev, nullptr, "", sugo};
    k.kizar = kizar;
    return k;
}

Kapcsolo egeszkapcsolo(const char *nev, const char *ertek, const char *megnevezes, const char *sugo, long long also,
                       long long felso, const char *alap) {
    Kapcsolo k{nev, ertek, megnevezes, sugo};
    k.fajta = Fajta::egesz;
    k.also = also;
    k.felso = felso;
    k.alap = alap;
    return k;
}

Kapcsolo pozitivkapcsolo(const char *nev, const char *ertek, const char *megnevezes, const char *sugo, double felso,
                         const char *alap) {
    Kapcsolo k = egeszkapcsolo(nev, ertek, megnevezes, sugo, 0, static_cast<long long>(felso), alap);
    k.fajta = Fajta::pozitiv;
    return k;
}

Kapcsolo valasztokapcsolo(const char *nev, const char *ertek, const char *megnevezes, const char *sugo,
                          const char *const *nevek, int nevszam, const char *alap) {
    Kapcsolo k{nev, ertek, megnevezes, sugo};
    k.fajta = Fajta::valasztas;
    k.nevek = nevek;
    k.nevszam = nevszam;
    k.alap = alap;
    return k;
}

Kapcsolo egeszlistakapcsolo(const char *nev, const char *ertek, const char *megnevezes, const char *sugo,
                            long long also, long long felso, const char *alap) {
    Kapcsolo k = egeszkapcsolo(nev, ertek, megnevezes, sugo, also, felso, alap);
    k.fajta = Fajta::egeszlista;
    return k;
}

Kapcsolo listakapcsolo(const char *nev, const char *ertek, const char *megnevezes, const char *sugo, Listaolvaso olvaso,
                       const char *kizar) {
    Kapcsolo k{nev, ertek, megnevezes, sugo};
    k.fajta = Fajta::lista;
    k.olvaso = olvaso;
    k.kizar = kizar;
    return k;
}

Kapcsolo szovegkapcsolo(const char *nev, const char *ertek, const char *megnevezes, const char *sugo) {
    Kapcsolo k{nev, ertek, megnevezes, sugo};
    k.fajta = Fajta::szoveg;
    return k;
}

// ------------------------------------------- options the tools share ----

Kapcsolo ismetleskapcsolo(const char *sugo) {
    return egeszkapcsolo("--ismetles", "K", "az ismétlések száma", sugo, 1, legtobbismetles, "9");
}

Kapcsolo mintaidokapcsolo() {
    return pozitivkapcsolo("--mintaido", "MS", "a mintaidő",
                           "egy ismétlésben legalább ennyi ms rendezés, %t (alapból %a)", 10000, "6");
}

Kapcsolo magkapcsolo(const char *sugo) { return egeszkapcsolo("--mag", "SZÁM", "a mag", sugo, 0, 4294967295LL, "1"); }

Kapcsolo alakkapcsolo(const char *sugo) {
    return valasztokapcsolo("--alak", "ALAK", "az alak", sugo, alaknevek, alakszam, "veletlen");
}

Kapcsolo csvkapcsolo(const char *sugo) { return jelzo("--csv", sugo, "--csv-hu"); }

Kapcsolo csvhukapcsolo(const char *sugo) { return jelzo("--csv-hu", sugo); }

// ---------------------------------------------------- reading them ----

namespace {

// "az" before a name that sounds a vowel first: az --adatok, a --csv.
std::string nevelo(const std::string &nev) {
    const size_t i = nev.find_first_not_of('-');
    return i != std::string::npos && std::strchr("aeiou", nev[i]) ? "az " : "a ";
}

} // namespace

std::string egyikkell(const std::string &egyik, const std::string &masik) {
    return nevelo(egyik) + egyik + " és " + nevelo(masik) + masik + " közül csak az egyik adható meg";
}

// Given twice, an option would have one of its values dropped unseen.
std::string egyszerkell(const std::string &nev) {
    return nevelo(nev) + nev + " csak egyszer adható meg";
}

const Beallitas::Ertek *Beallitas::keres(const char *nev) const {
    for (const Ertek &e : ertekek)
        if (e.nev == nev)
            return &e;
    return nullptr;
}

bool Beallitas::van(const char *nev) const {
    const Ertek *e = keres(nev);
    return e && e->megadott;
}

long long Beallitas::egesz(const char *nev) const {
    const Ertek *e = keres(nev);
    return e ? e->egesz : 0;
}

double Beallitas::szam(const char *nev) const {
    const Ertek *e = keres(nev);
    return e ? e->szam : 0;
}

int Beallitas::valasztas(const char *nev) const { return static_cast<int>(egesz(nev)); }

const std::vector<int> &Beallitas::lista(const char *nev) const {
    static const std::vector<int> ures;
    const Ertek *e = keres(nev);
    return e ? e->lista : ures;
}

const std::string &Beallitas::szoveg(const char *nev) const {
    static const std::string ures;
    const Ertek *e = keres(nev);
    return e ? e->szoveg : ures;
}

bool Beallitas::olvas(const Kapcsolo &k, const std::string &ertek, bool megadott, std::string &hiba) {
    Ertek e;
    e.nev = k.nev;
    e.szoveg = ertek;
    e.megadott = megadott;
    int i = 0;
    bool jo = true;
    switch (k.fajta) {
    case Fajta::jelzo:
    case Fajta::szoveg:
        break;
    case Fajta::egesz:
        jo = ::egesz(k, ertek, k.also, k.felso, e.egesz, hiba);
        break;
    case Fajta::pozitiv:
        jo = pozitiv(k, ertek, static_cast<double>(k.felso), e.szam, hiba);
        break;
    case Fajta::valasztas:
        jo = ::valasztas(k, ertek, k.nevek, k.nevszam, i, hiba);
        e.egesz = i;
        break;
    case Fajta::egeszlista:
        jo = egeszlista(k, ertek, k.also, k.felso, e.lista, hiba);
        break;
    case Fajta::lista:
        jo = k.olvaso(k, ertek, e.lista, hiba);
        break;
    }
    if (!jo)
        return false;
    for (Ertek &regi : ertekek)
        if (regi.nev == e.nev) {
            regi = e;
            return true;
        }
    ertekek.push_back(e);
    return true;
}

bool ertelmez(int argc, const char *const *argv, const std::vector<Kapcsolo> &kapcsolok, Beallitas &b,
              std::string &hiba) {
    std::vector<Megadott> megadott;
    if (!ertelmez(argc, argv, kapcsolok, megadott, hiba))
        return false;
    b = Beallitas();
    for (const Kapcsolo &k : kapcsolok)
        if (k.alap && !b.olvas(k, k.alap, false, hiba))
            return false;
    std::vector<const Kapcsolo *> eddig; // the options given so far, as given
    for (const Megadott &m : megadott) {
        if (m.nev == sugokapcsolo.nev) {
            b.segitseg = true;
            continue;
        }
        const Kapcsolo &k = kapcsolo(kapcsolok, m.nev);
        for (const Kapcsolo *e : eddig)
            if (e == &k) {
                hiba = egyszerkell(k.nev);
                return false;
            } else if (kizarjak(*e, k)) {
                hiba = egyikkell(e->nev, k.nev);
                return false;
            }
        eddig.push_back(&k);
        if (!b.olvas(k, m.ertek, true, hiba))
            return false;
    }
    return true;
}

const Kapcsolo &kapcsolo(const std::vector<Kapcsolo> &kapcsolok, const std::string &nev) {
    for (const Kapcsolo &k : kapcsolok)
        if (nev == k.nev)
            return k;
    return sugokapcsolo;
}

std::string idezve(const std::string &s) { return "„" + s + "”"; }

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
            hiba = (arg.rfind("-", 0) == 0 ? "ismeretlen kapcsoló: " : "váratlan argumentum: ") + idezve(arg) +
                   " (a --help megmutatja a kapcsolókat)";
            return false;
        }
        if (!k->ertek) {
            if (egyenlo) {
                hiba = "a " + nev + " kapcsoló nem kap értéket, nem " + idezve(arg);
                return false;
            }
        } else if (!egyenlo) {
            if (i + 1 >= argc) {
                hiba = "hiányzik " + nevvel(*k) + " értéke";
                return false;
            }
            ertek = argv[++i];
        }
        if (k->ertek && ertek.empty()) {
            hiba = nevvel(*k) + " nem lehet üres: " + idezve(ertek);
            return false;
        }
        megadott.push_back({nev, ertek});
    }
    return true;
}

bool egesz(const Kapcsolo &k, const std::string &ertek, long long also, long long felso, long long &ide,
           std::string &hiba) {
    if (ertek.empty() || !szam(ertek, ide)) {
        hiba = nevvel(k) + " csak egész szám lehet, nem " + idezve(ertek);
        return false;
    }
    if (ide < also || ide > felso) {
        hiba = nevvel(k) + " " + std::to_string(also) + " és " + std::to_string(felso) + " között lehet, nem " +
               idezve(ertek);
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
        hiba =
            nevvel(k) + " 0-nál nagyobb szám lehet, legfeljebb " + ertekesen(felso, 1, ',') + ", nem " + idezve(ertek);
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
            hiba = nevvel(k) + " kétszer adja meg ezt: " + idezve(resz);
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
        const std::string leiras = tordelve(sugosor(mind[i]), leirasszeles);
        for (size_t eleje = 0; eleje < leiras.size();) {
            const size_t vege = leiras.find('\n', eleje);
            sorok.push_back({eleje ? "" : nevek[i], leiras.substr(eleje, vege - eleje)});
            eleje = vege + 1;
        }
    }
    std::string s = std::string("Használat: ") + program + " [kapcsolók]\n";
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
    hibakimenetre(std::string(program) + ": " + uzenet + "\n");
    return 2;
}
