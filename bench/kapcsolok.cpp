// Options, their values and their messages (kapcsolok.h).
#include "kapcsolok.h"

#include "formazas.h"
#include "kiiras.h"
#include "rutinok.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Kept out of the tools' own tables: sugo appends it to the help, and the parse falls back to it,
// so hanyadik finds no index for it and ertelmez sets segitseg instead. The nullptr value name
// makes it a switch.
const Kapcsolo sugokapcsolo = {"--help", nullptr, "a súgó", "ez a súgó (-h is)"};

// A whole decimal number with an optional sign and nothing after it; false
// when it is not one. Past the int range it is clamped, which every range
// check then rejects.
bool szam(const std::string &s, long long &ertek) {
    // Skips one sign. A lone "-" or "+" leaves no digit behind it and is refused by the size
    // check. Reading s[0] of an empty string gives '\0', so "" ends in the same check.
    size_t i = s[0] == '-' || s[0] == '+' ? 1 : 0;
    if (i >= s.size())
        return false;
    ertek = 0;
    for (; i < s.size(); i++) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        // The clamp keeps the next multiplication inside long long however many digits follow. It
        // stands at 100000000000, above the largest seed 4294967295, so a clamped seed is still
        // out of range. "-12" goes 0, 1, 12 and is negated after the loop.
        ertek = std::min(ertek * 10 + (s[i] - '0'), 100000000000LL);
    }
    if (s[0] == '-')
        ertek = -ertek;
    return true;
}

// Opens a message with both what is set and the option's name: "az elemszám (--elemszam)". The
// name is whatever k.nev holds, which ertelmez replaces with the one typed.
std::string nevvel(const Kapcsolo &k) { return std::string(k.megnevezes) + " (" + k.nev + ")"; }

// Whether `nev` stands in the comma-separated list.
bool listaban(const char *lista, const std::string &nev) {
    // Walks the list item by item without copying; a null or empty list holds nothing. Spaces are
    // not skipped, so a declaration must write "--idok,--bigo" with bare commas.
    for (const char *p = lista; p && *p;) {
        const char *vege = std::strchr(p, ',');
        const size_t hossz = vege ? static_cast<size_t>(vege - p) : std::strlen(p);
        // The lengths are compared first, so that "--csv" does not match the beginning of
        // "--csv-hu".
        if (nev.size() == hossz && nev.compare(0, hossz, p, hossz) == 0)
            return true;
        p = vege ? vege + 1 : nullptr;
    }
    return false;
}

// An exclusion counts from either side, so one declaration is enough: csvkapcsolo names --csv-hu,
// csvhukapcsolo names nothing, and the pair is refused in both orders.
bool kizarjak(const Kapcsolo &a, const Kapcsolo &b) { return listaban(a.kizar, b.nev) || listaban(b.kizar, a.nev); }

// The range as the help writes it: "1 … 5000", "legfeljebb 10000",
// "veletlen, novekvo, csokkeno vagy majdnem".
std::string tartomany(const Kapcsolo &k) {
    // A kind with no range to show gives an empty text, so %t in its help line would vanish. A new
    // kind with a range needs a case here as well as in olvas.
    switch (k.fajta) {
    case Fajta::egesz:
    case Fajta::egeszlista:
    case Fajta::szamsor:
        return std::to_string(k.also) + " … " + std::to_string(k.felso);
    case Fajta::pozitiv:
        return "legfeljebb " + ertekesen(static_cast<double>(k.felso), 1, ',');
    case Fajta::valasztas: {
        std::string s;
        // No separator before the first name, " vagy " before the last and ", " between the
        // others; a single name stands alone because i == 0 is tested first.
        for (int i = 0; i < k.nevszam; i++)
            s += std::string(i == 0 ? "" : i + 1 == k.nevszam ? " vagy " : ", ") + k.nevek[i];
        return s;
    }
    default:
        return "";
    }
}

// An option's help line with its range and default written in.
// The options of a comma-separated list, each with its article, joined by
// "vagy": "az --idok vagy a --bigo".
std::string vagylista(const char *lista) {
    std::string s;
    for (const char *p = lista; p && *p;) {
        // Without a further comma the rest of the list is the last item, and the null pointer then
        // ends the loop.
        const char *vege = std::strchr(p, ',');
        const std::string egy = vege ? std::string(p, vege) : std::string(p);
        s += (s.empty() ? "" : " vagy ") + nevelo(egy) + egy;
        p = vege ? vege + 1 : nullptr;
    }
    return s;
}

// Its line in the help, the options it needs said there as well as in the
// refusal.
std::string sugosor(const Kapcsolo &k) {
    std::string s = k.sugo;
    if (k.kell)
        s += " (csak " + vagylista(k.kell) + " mellett)";
    // Replaces two characters at a time: %t by the range, %a by the default, and any other pair by
    // one percent sign, so "%%" prints "%". A %a without a default also leaves just "%".
    for (size_t i = 0; (i = s.find('%', i)) != std::string::npos;) {
        const std::string mit = s[i + 1] == 't' ? tartomany(k) : s[i + 1] == 'a' && k.alap ? k.alap : "%";
        s.replace(i, 2, mit);
        // Steps over the text put in, so that a percent sign inside a range or a default is not
        // expanded again.
        i += mit.size();
    }
    return s;
}

} // namespace

// The kind stays at its default, Fajta::jelzo, and the nullptr value name is what tells the parse
// to take no value. Here and in the declarations below the texts are kept as pointers, so they
// must outlive the option, as literals do.
Kapcsolo jelzo(const char *nev, const char *sugo, const char *kizar) {
    Kapcsolo k{nev, nullptr, "", sugo};
    k.kizar = kizar;
    return k;
}

// The base of the other kinds with a numeric range. The bounds are long long because a seed's
// upper end does not fit an int. The default is text that olvas reads like a typed value, so it
// must itself lie within the range.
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
    // The bound is kept as a whole number, so a fraction in felso is dropped: 2.5 would become 2.
    // The 0 given as lower bound is not used in reading; pozitiv itself demands a value above 0.
    Kapcsolo k = egeszkapcsolo(nev, ertek, megnevezes, sugo, 0, static_cast<long long>(felso), alap);
    k.fajta = Fajta::pozitiv;
    return k;
}

// The array of names is not copied and must outlive the option. What is read is an index into it,
// so its order is part of the meaning of the stored value.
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
    // Only the kind differs from a single whole number: the same bounds apply to each item, and
    // the default may be a list, "100,200".
    Kapcsolo k = egeszkapcsolo(nev, ertek, megnevezes, sugo, also, felso, alap);
    k.fajta = Fajta::egeszlista;
    return k;
}

Kapcsolo szamsorkapcsolo(const char *nev, const char *ertek, const char *megnevezes, const char *sugo, long long also,
                         long long felso, int legfeljebb) {
    // Takes no default, so the list stays empty when the option is not given.
    Kapcsolo k = egeszkapcsolo(nev, ertek, megnevezes, sugo, also, felso, nullptr);
    k.fajta = Fajta::szamsor;
    k.legfeljebb = legfeljebb;
    return k;
}

Kapcsolo nevlistakapcsolo(const char *nev, const char *ertek, const char *megnevezes, const char *sugo,
                          const Nevtar &nevtar, int legfeljebb) {
    Kapcsolo k{nev, ertek, megnevezes, sugo};
    k.fajta = Fajta::nevlista;
    // Keeps the table's address, not a copy, so nevtar must live as long as the option does; a
    // temporary passed here would leave the pointer dangling.
    k.nevtar = &nevtar;
    k.legfeljebb = legfeljebb;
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

// The upper end is the largest 32-bit unsigned value, and the field it is written into is an
// unsigned.
Kapcsolo magkapcsolo(const char *sugo) { return egeszkapcsolo("--mag", "SZÁM", "a mag", sugo, 0, 4294967295LL, "1"); }

Kapcsolo alakkapcsolo(const char *sugo) {
    // The default must stay one of alaknevek: defaults are read before the typed options, so a
    // name missing there would fail every command line.
    return valasztokapcsolo("--alak", "ALAK", "az alak", sugo, alaknevek, alakszam, "veletlen");
}

// Needs no matching entry in csvhukapcsolo, since kizarjak looks at both lists.
Kapcsolo csvkapcsolo(const char *sugo) { return jelzo("--csv", sugo, "--csv-hu"); }

Kapcsolo csvhukapcsolo(const char *sugo) { return jelzo("--csv-hu", sugo); }

// Leaves ismeretlen null, which nincsilyen allows because the list of names is there to build the
// refusal from.
const Nevtar rendezesnevtar = {rendezeskeres, rendezesnevlista};

// ---------------------------------------------------- reading them ----

std::string nevelo(const std::string &nev) {
    // Looks at the first letter after the dashes. Only the unaccented lower-case vowels count, and
    // a name of nothing but dashes gets "a ".
    const size_t i = nev.find_first_not_of('-');
    return i != std::string::npos && std::strchr("aeiou", nev[i]) ? "az " : "a ";
}

std::string egyikkell(const std::string &egyik, const std::string &masik) {
    return nevelo(egyik) + egyik + " és " + nevelo(masik) + masik + " közül csak az egyik adható meg";
}

// Given twice, an option would have one of its values dropped unseen.
std::string egyszerkell(const std::string &nev) { return nevelo(nev) + nev + " csak egyszer adható meg"; }

namespace {

// "a --csv-hu csak az --idok vagy a --bigo mellett adható meg": an option
// that does nothing without one of those it needs.
std::string mellettkell(const std::string &nev, const char *kell) {
    return nevelo(nev) + nev + " csak " + vagylista(kell) + " mellett adható meg";
}

// Whether an option of the table was given, by its name or its old one.
bool megadva(const std::vector<Kapcsolo> &kapcsolok, const Beallitas &b, const std::string &nev) {
    for (size_t i = 0; i < kapcsolok.size(); i++)
        if (nev == kapcsolok[i].nev && b.ertekek[i].megadott)
            return true;
    return false;
}

// The index in the table of the option a name given means; -1: none.
int hanyadik(const std::vector<Kapcsolo> &kapcsolok, const std::string &nev) {
    // Both the current and the old name lead to the same index, so the two share one slot in
    // Beallitas::ertekek.
    for (size_t i = 0; i < kapcsolok.size(); i++)
        if (nev == kapcsolok[i].nev || (kapcsolok[i].regi && nev == kapcsolok[i].regi))
            return static_cast<int>(i);
    return -1;
}

// "5,3,-8": whole numbers as typed, spaces around them allowed, each item
// named in its message by its place.
bool szamsor(const Kapcsolo &k, const std::string &szoveg, std::vector<int> &ide, std::string &hiba) {
    // Split first, so that the number of items is checked before any of them is read. The empty
    // text still gives one item, and "5,,3" gives three with the middle one empty.
    std::vector<std::string> elemek;
    for (size_t eleje = 0;;) {
        const size_t vege = szoveg.find(',', eleje);
        elemek.push_back(szoveg.substr(eleje, vege == std::string::npos ? std::string::npos : vege - eleje));
        if (vege == std::string::npos)
            break;
        eleje = vege + 1;
    }
    if (elemek.size() > static_cast<size_t>(k.legfeljebb)) {
        hiba = nevvel(k) + " közt legfeljebb " + std::to_string(k.legfeljebb) + " szám lehet, itt " +
               std::to_string(elemek.size()) + " van";
        return false;
    }
    std::vector<int> v;
    for (size_t i = 0; i < elemek.size(); i++) {
        const std::string &e = elemek[i];
        const size_t eleje = e.find_first_not_of(" \t");
        // The item named as the option's own message would name the option.
        const std::string megnevezes = std::string(k.megnevezes) + " " + std::to_string(i + 1) + ". eleme";
        const Kapcsolo elem = {k.nev, k.ertek, megnevezes.c_str(), k.sugo};
        if (eleje == std::string::npos) {
            hiba = megnevezes + " (" + k.nev + ") üres: " + idezve(szoveg);
            return false;
        }
        long long ertek = 0;
        // Passes the item without the blanks around it: in " 3 " the first non-blank is at 1 and
        // the last at 1, so the length is 1 + 1 - 1 = 1. A blank inside, as in "3 4", is still
        // refused by egesz.
        if (!egesz(elem, e.substr(eleje, e.find_last_not_of(" \t") + 1 - eleje), k.also, k.felso, ertek, hiba))
            return false;
        // The narrowing loses nothing as long as the option's bounds lie within int.
        v.push_back(static_cast<int>(ertek));
    }
    // Handed over only once every item is good, so a refused list leaves `ide` as it was. Order
    // and repeats are kept as typed.
    ide = v;
    return true;
}

// A name the table does not hold, refused as the table has it refused.
std::string nincsilyen(const Kapcsolo &k, const std::string &kinek, const std::string &nev) {
    if (k.nevtar->felsorolas)
        return kinek + " ezek egyike lehet: " + k.nevtar->felsorolas() + "; nem " + idezve(nev);
    // Reached only by a table without felsorolas, which must therefore set ismeretlen. The first
    // %s becomes the quoted name; a text without %s goes out unchanged, without the name.
    std::string s = k.nevtar->ismeretlen;
    const size_t i = s.find("%s");
    return i == std::string::npos ? s : s.replace(i, 2, idezve(nev));
}

// "buborekos,beilleszteses": names from the option's table, none twice,
// given back in the table's order; an option that takes one name reads the
// whole value as that name.
bool nevlista(const Kapcsolo &k, const std::string &szoveg, std::vector<int> &ide, std::string &hiba) {
    // With a single name allowed, a comma belongs to the name and the text is not split.
    if (k.legfeljebb == 1) {
        const int r = k.nevtar->keres(szoveg);
        if (r < 0)
            hiba = nincsilyen(k, nevvel(k), szoveg);
        else
            ide = {r};
        return r >= 0;
    }
    std::vector<int> v;
    for (size_t eleje = 0, i = 1;; i++) {
        const size_t vege = szoveg.find(',', eleje);
        const std::string nev = szoveg.substr(eleje, vege == std::string::npos ? std::string::npos : vege - eleje);
        const std::string elem = std::string(k.megnevezes) + " " + std::to_string(i) + ". eleme (" + k.nev + ")";
        const int r = k.nevtar->keres(nev);
        // Tested before the result of the lookup, so that a blank item is reported as empty and
        // not as an unknown name.
        if (nev.find_first_not_of(" \t") == std::string::npos) {
            hiba = elem + " üres: " + idezve(szoveg);
            return false;
        }
        if (r < 0) {
            hiba = nincsilyen(k, elem, nev);
            return false;
        }
        // Compares indexes, not texts, so two different names the table resolves to the same entry
        // also count as a repeat.
        if (std::find(v.begin(), v.end(), r) != v.end()) {
            hiba = nevvel(k) + " kétszer adja meg ezt: " + idezve(nev);
            return false;
        }
        // Checked before adding: with a limit of 2, the third different name is refused.
        if (v.size() == static_cast<size_t>(k.legfeljebb)) {
            hiba = nevvel(k) + " közt legfeljebb " + std::to_string(k.legfeljebb) + " név lehet";
            return false;
        }
        v.push_back(r);
        if (vege == std::string::npos)
            break;
        eleje = vege + 1;
    }
    // The indexes are positions in the name table, so sorting them gives the table's order
    // whatever order was typed.
    std::sort(v.begin(), v.end());
    ide = v;
    return true;
}

} // namespace

bool olvas(const Kapcsolo &k, const std::string &ertek, Ertek &e, std::string &hiba) {
    // Stored before the conversion and for every kind, since text and file fields are filled from
    // it. For a switch it is empty, and megadott carries the meaning.
    e.szoveg = ertek;
    int i = 0;
    switch (k.fajta) {
    case Fajta::jelzo:
    case Fajta::szoveg:
        return true;
    case Fajta::egesz:
        return egesz(k, ertek, k.also, k.felso, e.egesz, hiba);
    case Fajta::pozitiv:
        return pozitiv(k, ertek, static_cast<double>(k.felso), e.szam, hiba);
    case Fajta::valasztas:
        // Read into a local index, because valasztas counts in an int while Ertek keeps a long
        // long, and a failed search leaves the index past the last name.
        if (!valasztas(k, ertek, k.nevek, k.nevszam, i, hiba))
            return false;
        e.egesz = i;
        return true;
    case Fajta::egeszlista:
        return egeszlista(k, ertek, k.also, k.felso, e.lista, hiba);
    case Fajta::szamsor:
        return szamsor(k, ertek, e.lista, hiba);
    case Fajta::nevlista:
        return nevlista(k, ertek, e.lista, hiba);
    }
    return false;
}

bool ertelmez(int argc, const char *const *argv, const std::vector<Kapcsolo> &kapcsolok, Beallitas &b,
              std::string &hiba) {
    // Two passes: the overload called here only pairs names with values, and the rest of this
    // function checks and converts them. An unknown option anywhere on the line is thus reported
    // before a bad value that stands earlier.
    std::vector<Megadott> megadott;
    if (!ertelmez(argc, argv, kapcsolok, megadott, hiba))
        return false;
    b = Beallitas();
    b.ertekek.resize(kapcsolok.size());
    // Defaults go in first, through the same reading as typed values, so a default outside its own
    // range stops the parse, even with --help. An option without a default keeps an empty Ertek.
    for (size_t i = 0; i < kapcsolok.size(); i++)
        if (kapcsolok[i].alap && !olvas(kapcsolok[i], kapcsolok[i].alap, b.ertekek[i], hiba))
            return false;
    std::vector<std::pair<int, std::string>> eddig; // the options given so far, by the names given
    for (const Megadott &m : megadott) {
        const int i = hanyadik(kapcsolok, m.nev);
        // The first pass let through only names of the table and --help, so no index means help.
        // The loop goes on, and a later mistake is still refused.
        if (i < 0) {
            b.segitseg = true;
            continue;
        }
        // Named as typed, an old name too, in every message about it.
        Kapcsolo k = kapcsolok[static_cast<size_t>(i)];
        // Points into `megadott`, which outlives the copy. The exclusion test below uses the
        // table's own entry instead, since the kizar lists hold declared names and an old name
        // would not match them.
        k.nev = m.nev.c_str();
        for (const auto &e : eddig) {
            const Kapcsolo &elobb = kapcsolok[static_cast<size_t>(e.first)];
            // The same name twice gives "csak egyszer"; the same option once by its old and once
            // by its new name, or two that exclude each other, gives "közül csak az egyik" with
            // both names as typed.
            if (e.first == i && e.second == m.nev) {
                hiba = egyszerkell(m.nev);
                return false;
            } else if (e.first == i || kizarjak(elobb, kapcsolok[static_cast<size_t>(i)])) {
                hiba = egyikkell(e.second, m.nev);
                return false;
            }
        }
        eddig.push_back({i, m.nev});
        // A fresh value replaces the default as a whole, so nothing of the default remains in it.
        Ertek e;
        e.megadott = true;
        e.nev = m.nev;
        if (!olvas(k, m.ertek, e, hiba))
            return false;
        b.ertekek[static_cast<size_t>(i)] = e;
    }
    // Checked after all options are read, so the needed one may stand later on the line. Only
    // given options are examined, and one item of the list is enough. A default does not count:
    // megadva looks for an option actually typed.
    for (const auto &e : eddig) {
        const char *kell = kapcsolok[static_cast<size_t>(e.first)].kell;
        bool van = !kell;
        for (const char *p = kell; p && *p && !van;) {
            const char *vege = std::strchr(p, ',');
            van = megadva(kapcsolok, b, vege ? std::string(p, vege) : std::string(p));
            p = vege ? vege + 1 : nullptr;
        }
        if (!van) {
            hiba = mellettkell(e.second, kell);
            return false;
        }
    }
    return true;
}

void kitolt(const std::vector<Kapcsolo> &kapcsolok, const Beallitas &b, void *beallitas, const void *tipus) {
    // The whole table is checked before anything is written, so a field of a foreign struct is
    // never touched. Options bound to no field are passed over.
    for (const Kapcsolo &k : kapcsolok)
        if (k.beir && k.tipus != tipus) {
            std::fprintf(stderr, "%s: declared for another tool's settings\n", k.nev);
            std::abort();
        }
    // Options not given are written too. One without a default writes its empty value, 0, false or
    // an empty text or list, over whatever initialiser the settings struct gives that field.
    for (size_t i = 0; i < kapcsolok.size() && i < b.ertekek.size(); i++)
        if (kapcsolok[i].beir)
            kapcsolok[i].beir(beallitas, b.ertekek[i]);
}

std::string idezve(const std::string &s) { return "„" + s + "”"; }

bool ertelmez(int argc, const char *const *argv, const std::vector<Kapcsolo> &kapcsolok,
              std::vector<Megadott> &megadott, std::string &hiba) {
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i], nev = arg, ertek;
        size_t e = arg.find('=');
        // Only a name with two dashes can carry its value after "="; the split is at the first
        // one, so "--ki=a=b" gives the value "a=b".
        bool egyenlo = arg.rfind("--", 0) == 0 && e != std::string::npos;
        if (egyenlo) {
            nev = arg.substr(0, e);
            ertek = arg.substr(e + 1);
        }
        if (nev == "-h")
            nev = "--help";
        // Points at the declaration itself, in the table or the constant above, so nothing is
        // copied. The name goes on as typed, old or new, and hanyadik resolves it later.
        const Kapcsolo *k = nev == sugokapcsolo.nev ? &sugokapcsolo : nullptr;
        for (const Kapcsolo &j : kapcsolok)
            if (nev == j.nev || (j.regi && nev == j.regi))
                k = &j;
        if (!k) {
            hiba = (arg.rfind("-", 0) == 0 ? "ismeretlen kapcsoló: " : "váratlan argumentum: ") + idezve(arg) +
                   " (a --help megmutatja a kapcsolókat)";
            return false;
        }
        if (!k->ertek) {
            if (egyenlo) {
                hiba = nevelo(nev) + nev + " kapcsoló nem kap értéket, nem " + idezve(arg);
                return false;
            }
        } else if (!egyenlo) {
            // The next argument is taken for the value, unless it looks
            // like an option: `--idok --csv-hu` forgot the file's name, and
            // would otherwise write a file called --csv-hu, whichever tool
            // it is. Such a name can still be given as --idok=--csv-hu; a
            // negative number has one dash.
            const std::string kovetkezo = i + 1 < argc ? argv[i + 1] : "";
            // A missing argument and one that looks like an option get the same message. "-5"
            // passes this test and is left to the option's range.
            if (i + 1 >= argc || kovetkezo.rfind("--", 0) == 0 || kovetkezo == "-h") {
                hiba = "hiányzik " + std::string(k->megnevezes) + " (" + nev + ") értéke";
                return false;
            }
            // Moves the loop's own index, so the value is not read again as an argument.
            ertek = argv[++i];
        }
        // Catches both "--name=" and a separate empty argument, for text options as well, so no
        // file name can be empty.
        if (k->ertek && ertek.empty()) {
            hiba = std::string(k->megnevezes) + " (" + nev + ") nem lehet üres: " + idezve(ertek);
            return false;
        }
        megadott.push_back({nev, ertek});
    }
    return true;
}

bool egesz(const Kapcsolo &k, const std::string &ertek, long long also, long long felso, long long &ide,
           std::string &hiba) {
    // `ide` is written before the range is checked, so after a refusal it may hold the value out
    // of range; callers must go by the result.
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
    // Letting through only digits and points keeps out signs, exponents, "inf" and hexadecimal,
    // which strtod would accept. In that case strtod is not called and `vege` stays null, which
    // the next line tests before following it.
    ide = s.empty() || s.find_first_not_of("0123456789.") != std::string::npos ? -1 : std::strtod(s.c_str(), &vege);
    // "1.2.3" stops at the second point, and a lone "." converts nothing, so both leave text at
    // `vege`. "0" fails the > 0 test, and "0,5" has become 0.5 and passes.
    if (!vege || *vege != '\0' || !(ide > 0) || ide > felso) {
        hiba =
            nevvel(k) + " 0-nál nagyobb szám lehet, legfeljebb " + ertekesen(felso, 1, ',') + ", nem " + idezve(ertek);
        return false;
    }
    return true;
}

bool valasztas(const Kapcsolo &k, const std::string &ertek, const char *const *nevek, int db, int &ide,
               std::string &hiba) {
    // The match is exact, case included. The caller's `ide` is the loop counter, so it equals db
    // after a refusal.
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
    for (size_t i = 1;; i++) {
        size_t vege = ertek.find(',', eleje);
        std::string resz = ertek.substr(eleje, vege == std::string::npos ? std::string::npos : vege - eleje);
        // "200," names a second item that is not there: said so, not as „”.
        if (ertek.find(',') != std::string::npos && resz.find_first_not_of(" \t") == std::string::npos) {
            hiba = std::string(k.megnevezes) + " " + std::to_string(i) + ". eleme (" + k.nev + ") üres: " + idezve(ertek);
            return false;
        }
        long long v = 0;
        // Blanks are not trimmed here, unlike in szamsor: "100, 200" is refused for its second
        // item " 200".
        if (!egesz(k, resz, also, felso, v, hiba))
            return false;
        // Compared as numbers, so "5,+5" and "5,05" are repeats as well.
        if (std::find(ide.begin(), ide.end(), v) != ide.end()) {
            hiba = nevvel(k) + " kétszer adja meg ezt: " + idezve(resz);
            return false;
        }
        ide.push_back(static_cast<int>(v));
        if (vege == std::string::npos)
            break;
        eleje = vege + 1;
    }
    // "500,100,200" comes back as 100, 200, 500. On a refusal `ide` holds the items read so far,
    // as it was cleared at the start.
    std::sort(ide.begin(), ide.end());
    return true;
}

std::string sugo(const char *program, const char *mit, const std::vector<Kapcsolo> &kapcsolok, const char *megjegyzes) {
    std::vector<Kapcsolo> mind = kapcsolok;
    // Added to a copy, so --help comes last in every tool's list and the tool's table stays as it
    // was.
    mind.push_back(sugokapcsolo);
    std::vector<std::string> nevek;
    size_t nevszeles = 0;
    for (const Kapcsolo &k : mind) {
        nevek.push_back(std::string("  ") + k.nev + (k.ertek ? std::string(" ") + k.ertek : ""));
        // Measured by szelesseg, not by the string's size, because value names such as SZÁM hold
        // letters of more than one byte.
        nevszeles = std::max(nevszeles, szelesseg(nevek.back()));
    }
    // A long description breaks under its own column, so that the names
    // stand alone at the left and no line passes the terminal's width.
    const size_t leirasszeles = sugoszeles > nevszeles + 2 + 20 ? sugoszeles - nevszeles - 2 : 20;
    std::vector<std::vector<std::string>> sorok;
    for (size_t i = 0; i < mind.size(); i++) {
        const std::string leiras = tordelve(sugosor(mind[i]), leirasszeles);
        // Cuts the broken text into table rows, with the option's name on the first and an empty
        // cell on the rest. It relies on tordelve ending its text with a newline: without one,
        // vege + 1 would wrap to 0 and the loop would start over.
        for (size_t eleje = 0; eleje < leiras.size();) {
            const size_t vege = leiras.find('\n', eleje);
            sorok.push_back({eleje ? "" : nevek[i], leiras.substr(eleje, vege - eleje)});
            eleje = vege + 1;
        }
    }
    std::string s = std::string("Használat: ") + program + " [kapcsolók]\n";
    const std::string bekezdesek = mit;
    // The last paragraph needs no newline, since vege then falls back to the text's size and the
    // next start lies past it. For "A\nB" the starts are 0, 2 and 4, and 4 > 3 ends it. An empty
    // `mit` still makes one pass.
    for (size_t eleje = 0; eleje <= bekezdesek.size();) {
        const size_t vege = std::min(bekezdesek.find('\n', eleje), bekezdesek.size());
        s += tordelve(bekezdesek.substr(eleje, vege - eleje), sugoszeles);
        eleje = vege + 1;
    }
    s += "\n" + tablazat(sorok, {});
    // May be null or empty, and then neither it nor the blank line before it is written.
    if (megjegyzes && *megjegyzes)
        s += std::string("\n") + megjegyzes;
    return s;
}

int hibauzenet(const char *program, const std::string &uzenet) {
    // Returns the exit status, so a tool can report the error and leave in one statement: return
    // hibauzenet(…).
    hibakimenetre(std::string(program) + ": " + uzenet + "\n");
    return 2;
}
