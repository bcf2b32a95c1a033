// The tools' one option convention and one way of saying what is wrong.
//
// An option is --name value or --name=value; a switch (no value) is --name
// alone. -h and --help are every tool's. The first thing wrong stops the
// parse with one Hungarian line that names the option and the value as
// typed: the tool writes it to standard error after its own name and exits
// with 2, having written nothing to standard output. The parse and the
// conversions are pure: they return the line, hibauzenet prints it.
//
// Each option is declared once, in its tool's table: name, kind, range,
// default, help line, the options it cannot go with or needs one of, and
// the field of the tool's settings it sets. ertelmez reads a whole command
// line by that table into a Beallitas, kitolt writes its values into the
// tool's own settings struct, and sugo writes the same ranges and defaults
// into the help. Options several tools take are declared here, so that
// their ranges agree.
//
// Layout: the kinds, the tables of names a domain gives and the value
// read; the declaration; the fields; the shared options; the parse; the
// values; the help and the error line.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

// What an option's value is, which says how it is read and how its range
// reads in the help.
enum class Fajta {
    jelzo,      // a switch, no value
    egesz,      // a whole number from also to felso
    pozitiv,    // a decimal number above 0, at most felso
    valasztas,  // one of nevek
    egeszlista, // whole numbers from also to felso, comma separated, none twice; in increasing order
    szamsor,    // whole numbers from also to felso, comma separated, as typed, at most `legfeljebb` of them
    nevlista,   // names from nevtar, comma separated, none twice, at most `legfeljebb`; in the table's order
    szoveg,     // any text (a file's name)
};

// Names an option takes from a table its domain keeps (the sorts, the
// experiment's variants): the domain gives the names, the option layer
// reads and refuses them.
struct Nevtar {
    int (*keres)(const std::string &nev); // the index of the name typed, -1 when none
    std::string (*felsorolas)();          // the names as a refusal offers them; nullptr: `ismeretlen` alone
    const char *ismeretlen = nullptr;     // the refusal of a name not found, %s for it: "ismeretlen változat: %s"
};

// An option's value as the parse read it: the default, or what was given.
struct Ertek {
    bool megadott = false;  // given on the command line
    std::string nev;        // the name it was given by, as typed
    std::string szoveg;     // as typed, or the default; empty when neither
    long long egesz = 0;    // egesz, valasztas
    double szam = 0;        // pozitiv
    std::vector<int> lista; // egeszlista, szamsor, nevlista
};

struct Megadott {
    std::string nev, ertek; // ertek is empty for a switch
};

// One option, declared once: everything its parse, its messages, its line
// in the help and its field need.
struct Kapcsolo {
    const char *nev;        // "--elemszam"
    const char *ertek;      // the value's name in the help ("N"), or nullptr for a switch
    const char *megnevezes; // what it sets, with its article, to open a message: "az elemszám"
    const char *sugo; // its line in the help, after the name and value; %t stands for its range, %a for its default
    Fajta fajta = Fajta::jelzo;
    long long also = 0, felso = 0;      // egesz, egeszlista, szamsor; pozitiv: felso
    const char *alap = nullptr;         // the default as a user would type it; nullptr: none, or the tool's to work out
    const char *const *nevek = nullptr; // valasztas: the names it takes, in order
    int nevszam = 0;
    const Nevtar *nevtar = nullptr; // nevlista
    int legfeljebb = 0;             // szamsor, nevlista: items at most; nevlista 1: one name, commas and all
    const char *kizar = nullptr;    // options it cannot go with, comma separated: "--csv-hu"
    const char *kell = nullptr;     // options one of which must come with it: "--idok,--bigo"
    const char *regi = nullptr;     // an old name it still answers to, left out of the help
    // Writes the value read into its field of the tool's settings (kotve).
    std::function<void(void *beallitas, const Ertek &e)> beir = nullptr;
    const void *tipus = nullptr; // the settings struct beir writes into, as tipusjel<T>
};

// One address per settings struct, which kitoltve checks a table against:
// a declaration copied from another tool names a field of that tool's
// struct, and writing it into this one would go past its end.
template <class T> inline const char tipusjel = 0;

// The declarations, one kind each, bound to no field.
Kapcsolo jelzo(const char *nev, const char *sugo, const char *kizar = nullptr);
Kapcsolo egeszkapcsolo(const char *nev, const char *ertek, const char *megnevezes, const char *sugo, long long also,
                       long long felso, const char *alap);
Kapcsolo pozitivkapcsolo(const char *nev, const char *ertek, const char *megnevezes, const char *sugo, double felso,
                         const char *alap);
Kapcsolo valasztokapcsolo(const char *nev, const char *ertek, const char *megnevezes, const char *sugo,
                          const char *const *nevek, int nevszam, const char *alap);
Kapcsolo egeszlistakapcsolo(const char *nev, const char *ertek, const char *megnevezes, const char *sugo,
                            long long also, long long felso, const char *alap);
Kapcsolo szamsorkapcsolo(const char *nev, const char *ertek, const char *megnevezes, const char *sugo, long long also,
                         long long felso, int legfeljebb);
Kapcsolo nevlistakapcsolo(const char *nev, const char *ertek, const char *megnevezes, const char *sugo,
                          const Nevtar &nevtar, int legfeljebb);
Kapcsolo szovegkapcsolo(const char *nev, const char *ertek, const char *megnevezes, const char *sugo);

// ------------------------------------------------------- the fields ----
// A tool's options set the fields of its own settings struct, named by
// member pointers: a misspelt field does not compile, and the tool's work
// takes the struct, never a value looked up by the option's name.

// How a value goes into a field of each type the kinds give.
inline void beir(bool &mezo, const Ertek &e) { mezo = e.megadott; }
inline void beir(int &mezo, const Ertek &e) { mezo = static_cast<int>(e.egesz); }
inline void beir(unsigned &mezo, const Ertek &e) { mezo = static_cast<unsigned>(e.egesz); }
inline void beir(double &mezo, const Ertek &e) { mezo = e.szam; }
inline void beir(std::vector<int> &mezo, const Ertek &e) { mezo = e.lista; }
inline void beir(std::string &mezo, const Ertek &e) { mezo = e.szoveg; }
inline void beir(Megadott &mezo, const Ertek &e) { mezo = {e.nev, e.szoveg}; } // a file, and the name it came by

// k, writing into the field `mezo` of a T.
template <class T, class M> Kapcsolo kotve(Kapcsolo k, M T::*mezo) {
    k.beir = [mezo](void *beallitas, const Ertek &e) { beir(static_cast<T *>(beallitas)->*mezo, e); };
    k.tipus = &tipusjel<T>;
    return k;
}

// The declarations with their fields, by the same names: a switch sets a
// bool, a whole number an int (or unsigned), a list a vector, a text a
// string (or a Megadott, with the name it was given by).
template <class T> Kapcsolo jelzo(bool T::*mezo, const char *nev, const char *sugo, const char *kizar = nullptr) {
    return kotve(jelzo(nev, sugo, kizar), mezo);
}
template <class T, class M>
Kapcsolo egeszkapcsolo(M T::*mezo, const char *nev, const char *ertek, const char *megnevezes, const char *sugo,
                       long long also, long long felso, const char *alap) {
    static_assert(std::is_same<M, int>::value || std::is_same<M, unsigned>::value, "a whole number's field");
    return kotve(egeszkapcsolo(nev, ertek, megnevezes, sugo, also, felso, alap), mezo);
}
template <class T>
Kapcsolo egeszlistakapcsolo(std::vector<int> T::*mezo, const char *nev, const char *ertek, const char *megnevezes,
                            const char *sugo, long long also, long long felso, const char *alap) {
    return kotve(egeszlistakapcsolo(nev, ertek, megnevezes, sugo, also, felso, alap), mezo);
}
template <class T>
Kapcsolo szamsorkapcsolo(std::vector<int> T::*mezo, const char *nev, const char *ertek, const char *megnevezes,
                         const char *sugo, long long also, long long felso, int legfeljebb) {
    return kotve(szamsorkapcsolo(nev, ertek, megnevezes, sugo, also, felso, legfeljebb), mezo);
}
template <class T>
Kapcsolo nevlistakapcsolo(std::vector<int> T::*mezo, const char *nev, const char *ertek, const char *megnevezes,
                          const char *sugo, const Nevtar &nevtar, int legfeljebb) {
    return kotve(nevlistakapcsolo(nev, ertek, megnevezes, sugo, nevtar, legfeljebb), mezo);
}
template <class T, class M>
Kapcsolo szovegkapcsolo(M T::*mezo, const char *nev, const char *ertek, const char *megnevezes, const char *sugo) {
    static_assert(std::is_same<M, std::string>::value || std::is_same<M, Megadott>::value, "a text's field");
    return kotve(szovegkapcsolo(nev, ertek, megnevezes, sugo), mezo);
}

// The values read written into the fields of `beallitas`, the settings
// struct the table's declarations name (kitoltve, below, with its type).
struct Beallitas;
// A declaration bound to another struct than `tipus` stops the tool: a
// fault of its table, which its first run shows.
void kitolt(const std::vector<Kapcsolo> &kapcsolok, const Beallitas &b, void *beallitas, const void *tipus);

// ------------------------------------------- options the tools share ----
// Declared here, so that each has one range in every tool; the help line
// is the tool's own.

const int legtobbismetles = 100;             // samples a point may ask for, in every tool and the page
Kapcsolo ismetleskapcsolo(const char *sugo); // --ismetles K, 1 … legtobbismetles, 9
Kapcsolo mintaidokapcsolo();                 // --mintaido MS, at most 10000, 6
Kapcsolo magkapcsolo(const char *sugo);      // --mag SZÁM, 0 … 4294967295, 1
Kapcsolo alakkapcsolo(const char *sugo);     // --alak ALAK, the program's four fills, veletlen
Kapcsolo csvkapcsolo(const char *sugo);      // --csv, which --csv-hu excludes
Kapcsolo csvhukapcsolo(const char *sugo);    // --csv-hu
extern const Nevtar rendezesnevtar;          // the sorts, by any name rendezeskeres (rutinok.h) takes

// The same with their fields.
template <class T> Kapcsolo ismetleskapcsolo(int T::*mezo, const char *sugo) {
    return kotve(ismetleskapcsolo(sugo), mezo);
}
template <class T> Kapcsolo mintaidokapcsolo(double T::*mezo) { return kotve(mintaidokapcsolo(), mezo); }
template <class T> Kapcsolo magkapcsolo(unsigned T::*mezo, const char *sugo) { return kotve(magkapcsolo(sugo), mezo); }
template <class T> Kapcsolo alakkapcsolo(int T::*mezo, const char *sugo) { return kotve(alakkapcsolo(sugo), mezo); }
template <class T> Kapcsolo csvkapcsolo(bool T::*mezo, const char *sugo) { return kotve(csvkapcsolo(sugo), mezo); }
template <class T> Kapcsolo csvhukapcsolo(bool T::*mezo, const char *sugo) { return kotve(csvhukapcsolo(sugo), mezo); }

// The options given, in order, with --help (or -h) as "--help"; false with
// `hiba` set at the first unknown option, missing or empty value, value
// given to a switch, or argument that is no option.
bool ertelmez(int argc, const char *const *argv, const std::vector<Kapcsolo> &kapcsolok,
              std::vector<Megadott> &megadott, std::string &hiba);

// Every option of a tool read at once: each value checked and converted in
// the order given, the first thing wrong stopping the read with its line;
// two options that exclude each other refused by one rule, naming both as
// given, and so is an option given without any of those it needs. An
// option given twice is refused. What was not given has its declared
// default.
struct Beallitas {
    bool segitseg = false;      // --help or -h given
    std::vector<Ertek> ertekek; // one for each option of the table, in its order
};

// The command line read into b by the tool's declarations; false with the
// line in hiba.
bool ertelmez(int argc, const char *const *argv, const std::vector<Kapcsolo> &kapcsolok, Beallitas &b,
              std::string &hiba);

// The value of option k as its kind reads it; false with the line in hiba.
bool olvas(const Kapcsolo &k, const std::string &ertek, Ertek &ide, std::string &hiba);

// The values read into a T, the struct whose fields the table names.
template <class T> T kitoltve(const std::vector<Kapcsolo> &kapcsolok, const Beallitas &b) {
    T t{};
    kitolt(kapcsolok, b, &t, &tipusjel<T>);
    return t;
}

// Two options that exclude each other, named as the user typed them.
// The article before an option's name as it sounds: "az " --idok, "a " --csv.
std::string nevelo(const std::string &nev);

std::string egyikkell(const std::string &egyik, const std::string &masik);

// A value as the user typed it, in Hungarian quotes, so that an empty one
// or a trailing space shows: „5000 ”.
std::string idezve(const std::string &s);

// The value of option k as a whole number from `also` to `felso`.
bool egesz(const Kapcsolo &k, const std::string &ertek, long long also, long long felso, long long &ide,
           std::string &hiba);

// As a decimal number above 0 and at most `felso`; a decimal comma is taken
// as well as a point.
bool pozitiv(const Kapcsolo &k, const std::string &ertek, double felso, double &ide, std::string &hiba);

// As one of `nevek`, given by its index.
bool valasztas(const Kapcsolo &k, const std::string &ertek, const char *const *nevek, int db, int &ide,
               std::string &hiba);

// As whole numbers from `also` to `felso`, separated by commas, none twice;
// given back in increasing order.
bool egeszlista(const Kapcsolo &k, const std::string &ertek, long long also, long long felso, std::vector<int> &ide,
                std::string &hiba);

// The help: the usage line, what the tool does, the options with their
// lines, then what else a user needs to read it. `mit` is paragraphs, one
// a line, and the help breaks them and each option's line to fit
// `sugoszeles` columns; `megjegyzes` goes out as it stands, so it is the
// tool's to break (tordelve).
const size_t sugoszeles = 80;
std::string sugo(const char *program, const char *mit, const std::vector<Kapcsolo> &kapcsolok, const char *megjegyzes);

// The error line on standard error, "program: uzenet"; gives 2, the status
// for a wrong command line.
int hibauzenet(const char *program, const std::string &uzenet);
