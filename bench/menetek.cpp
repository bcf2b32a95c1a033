// A sort's run as people read it (menetek.h); the run itself, its passes
// and their replay come from lefutas.cpp. This file is UTF-8, and its
// Hungarian texts go out as they stand.
//
// Layout: helpers for aligned text; the pass table; the step list; the
// CSV.
#include "menetek.h"

#include "jelentes.h"

#include <algorithm>

// ------------------------------------------------------- aligned text ----

namespace {

std::string jobbra(const std::string &s, size_t szeles) {
    return std::string(szeles > szelesseg(s) ? szeles - szelesseg(s) : 0, ' ') + s;
}

// A paragraph after `eleje`, in lines of at most `szeles` characters, the
// later ones indented as far as `eleje` reaches.
std::string bekezdes(const std::string &eleje, const std::string &szoveg, size_t szeles) {
    const std::string sorok = tordelve(szoveg, szeles - szelesseg(eleje) - 1);
    std::string ki;
    for (size_t i = 0; i < sorok.size();) {
        const size_t vege = sorok.find('\n', i);
        ki += (i ? std::string(szelesseg(eleje), ' ') : eleje) + " " + sorok.substr(i, vege - i + 1);
        i = vege + 1;
    }
    return ki;
}

// The width of a value in its cell: the widest value, or a position
// number, which may reach into the cell's left bracket column.
size_t cellaszelesseg(const std::vector<int> &adatok) {
    size_t w = szelesseg(std::to_string(adatok.size()));
    w = w > 1 ? w - 1 : 1;
    for (int v : adatok)
        w = std::max(w, szelesseg(std::to_string(v)));
    return w;
}

// One value in its cell: [v] where a move wrote it, v between spaces
// otherwise, so that the mark survives copying as plain text.
std::string cella(const std::string &ertek, size_t w, bool jelolt) {
    return (jelolt ? "[" : " ") + jobbra(ertek, w) + (jelolt ? "]" : " ");
}

// The array as one table cell, its values in cells of equal width.
std::string tombsor(const std::vector<int> &tomb, size_t w, const std::vector<bool> &jelolt) {
    std::string ki;
    for (size_t i = 0; i < tomb.size(); i++)
        ki += (i ? " " : "") + cella(std::to_string(tomb[i]), w, !jelolt.empty() && jelolt[i]);
    return ki;
}

// The positions 1 .. n over the array's cells, each number's last digit
// above its values' last.
std::string helysor(size_t n, size_t w) {
    std::string ki;
    for (size_t i = 1; i <= n; i++)
        ki += (i > 1 ? " " : "") + jobbra(std::to_string(i), w + 1) + " ";
    return ki;
}

std::string felsorolas(const std::vector<int> &v) {
    std::string ki;
    for (size_t i = 0; i < v.size(); i++)
        ki += (i ? " " : "") + std::to_string(v[i]);
    return ki;
}

const size_t sorhossz = 78; // where the descriptions break

// The title and what a pass is; with no pass, what the input is instead.
std::string fejlec(const Lefutas &f) {
    const std::string cim = std::string(rendezescimek[f.rendezes]) + ", " + std::to_string(f.adatok.size()) + " elem";
    if (f.adatok.size() >= 2)
        return cim + "\n" + bekezdes("Menet:", menetleiras(f.rendezes), sorhossz);
    return cim + (f.adatok.empty() ? "" : ": " + felsorolas(f.adatok)) + "\n" +
           (f.adatok.empty() ? "Üres tömböt" : "Egyetlen elemet") +
           " nem kell rendezni: nincs menet, összehasonlítás és mozgatás sem.\n";
}

const char osszehasonlitasszo[] = "összehasonlítás";
const char mozgatasszo[] = "mozgatás";

} // namespace

std::string menetleirasok() {
    std::string ki;
    for (int k = 0; k < rendezesszam; k++)
        ki += "  " + std::string(rendezescimek[k]) + ":\n" + bekezdes("   ", menetleiras(k), sorhossz);
    return ki;
}

// ---------------------------------------------------------- the table ----

std::string menettablazat(const Lefutas &f) {
    std::string ki = fejlec(f);
    if (f.adatok.size() < 2)
        return ki;
    const std::vector<Menet> m = menetek(f);
    const size_t w = cellaszelesseg(f.adatok);
    std::vector<std::vector<std::string>> sorok = {
        {"menet", helysor(f.adatok.size(), w), osszehasonlitasszo, mozgatasszo},
        {"kezdet", tombsor(f.adatok, w, {})},
    };
    long long o = 0, mo = 0;
    for (size_t k = 0; k < m.size(); k++) {
        sorok.push_back({std::to_string(k + 1) + ".", tombsor(m[k].tomb, w, m[k].mozgatott),
                         std::to_string(m[k].osszehasonlitas), std::to_string(m[k].mozgatas)});
        o += m[k].osszehasonlitas;
        mo += m[k].mozgatas;
    }
    sorok.push_back({"összesen", "", std::to_string(o), std::to_string(mo)});
    return ki + "\n" + tablazat(sorok, {false, false, true, true}) +
           bekezdes(
               "[ ]:", "azok a helyek, ahová a menetben mozgatás írt (akkor is, ha ugyanaz az érték került vissza).",
               sorhossz);
}

// ------------------------------------------------------ the step list ----

std::string helynev(int rendezes, int hely) {
    return hely == felretett ? felretettnev(rendezes) : "r[" + std::to_string(hely) + "]";
}

std::string lepeslista(const Lefutas &f) {
    std::string ki = fejlec(f);
    if (f.lepesek.empty())
        return ki;
    // A step's columns: number, kind, places, values, then the result of a
    // comparison or the array after a move. The first row, the input, puts
    // its label where the numbers go, so that they stand indented under
    // their pass.
    const size_t w = cellaszelesseg(f.adatok);
    const std::string felretettszo = felretettnev(f.rendezes);
    std::vector<std::vector<std::string>> sorok = {{"kezdet", "", "", "", tombsor(f.adatok, w, {})}};
    Visszajatszas a{f.adatok};
    long long o = 0;
    for (size_t i = 0; i < f.lepesek.size(); i++) {
        const Lepes &l = f.lepesek[i];
        const std::string szam = std::to_string(i + 1) + ".";
        if (l.osszehasonlitas) {
            o++;
            sorok.push_back({szam, osszehasonlitasszo,
                             helynev(f.rendezes, l.o.hely_a) + " " + l.o.jel + " " + helynev(f.rendezes, l.o.hely_b),
                             std::to_string(l.o.ertek_a) + " " + l.o.jel + " " + std::to_string(l.o.ertek_b),
                             l.o.eredmeny ? "igaz" : "hamis"});
            continue;
        }
        a.mozgat(l.m);
        std::vector<bool> jelolt(f.adatok.size());
        if (l.m.hova != felretett)
            jelolt.at(static_cast<size_t>(l.m.hova - 1)) = true;
        sorok.push_back({szam, mozgatasszo, helynev(f.rendezes, l.m.honnan) + " → " + helynev(f.rendezes, l.m.hova),
                         std::to_string(l.m.ertek),
                         tombsor(a.tomb, w, jelolt) + "   " + felretettszo + " = " +
                             cella(std::to_string(a.felretettertek), w, l.m.hova == felretett)});
    }
    const std::string tabla = tablazat(sorok, {true, false, false, false, false});
    size_t eleje = tabla.find('\n') + 1;
    ki += "\n" + tabla.substr(0, eleje);
    for (size_t i = 0; i < f.lepesek.size(); i++) {
        if (i == 0 || f.menet[i] != f.menet[i - 1])
            ki += std::to_string(f.menet[i]) + ". menet\n";
        const size_t vege = tabla.find('\n', eleje) + 1;
        ki += tabla.substr(eleje, vege - eleje);
        eleje = vege;
    }
    const long long mo = static_cast<long long>(f.lepesek.size()) - o;
    return ki + "Összesen: " + std::to_string(o) + " " + osszehasonlitasszo + ", " + std::to_string(mo) + " " +
           mozgatasszo + ".\n[ ]: a hely, ahová a mozgatás írt.\n";
}

// ------------------------------------------------------------- the CSV ----

namespace {

std::string csvhely(int rendezes, int hely) {
    return hely == felretett ? felretettnev(rendezes) : std::to_string(hely);
}

} // namespace

std::string lepescsv(const std::vector<Lefutas> &futasok, Forma forma) {
    const bool hu = forma == Forma::magyar;
    std::vector<std::vector<std::string>> sorok = {fejlecsor(lepesoszlopok, forma)};
    for (const Lefutas &f : futasok)
        for (size_t i = 0; i < f.lepesek.size(); i++) {
            const Lepes &l = f.lepesek[i];
            std::vector<std::string> s = {
                hu ? rendezescimek[f.rendezes] : rendezesnevek[f.rendezes], std::to_string(i + 1),
                l.osszehasonlitas ? (hu ? osszehasonlitasszo : "osszehasonlitas") : (hu ? mozgatasszo : "mozgatas"),
                std::to_string(f.menet[i])};
            if (l.osszehasonlitas)
                s.insert(s.end(), {csvhely(f.rendezes, l.o.hely_a), std::to_string(l.o.ertek_a), l.o.jel,
                                   csvhely(f.rendezes, l.o.hely_b), std::to_string(l.o.ertek_b),
                                   l.o.eredmeny ? "1" : "0", "", "", ""});
            else
                s.insert(s.end(), {"", "", "", "", "", "", csvhely(f.rendezes, l.m.honnan),
                                   csvhely(f.rendezes, l.m.hova), std::to_string(l.m.ertek)});
            sorok.push_back(s);
        }
    return csv(sorok, forma);
}
