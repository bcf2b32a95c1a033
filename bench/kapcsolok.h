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
// default, help line and the options it cannot go with. ertelmez reads a
// whole command line by that table into a Beallitas, and sugo writes the
// same ranges and defaults into the help. Options several tools take are
// declared here, so that their ranges agree.
//
// Layout: the declaration; the shared options; the parse; the values; the
// help and the error line.
#pragma once

#include <string>
#include <vector>

// What an option's value is, which says how it is read and how its range
// reads in the help.
enum class Fajta {
    jelzo,      // a switch, no value
    egesz,      // a whole number from also to felso
    pozitiv,    // a decimal number above 0, at most felso
    valasztas,  // one of nevek
    egeszlista, // whole numbers from also to felso, comma separated, none twice
    lista,      // numbers as olvaso reads them (the sorts' names, values)
    szoveg,     // any text (a file's name)
};

struct Kapcsolo;
// Reads a list's text as the option takes it; false with the line in hiba.
using Listaolvaso = bool (*)(const Kapcsolo &k, const std::string &ertek, std::vector<int> &ide, std::string &hiba);

// One option, declared once: everything its parse, its messages and its
// line in the help need.
struct Kapcsolo {
    const char *nev;        // "--elemszam"
    const char *ertek;      // the value's name in the help ("N"), or nullptr for a switch
    const char *megnevezes; // what it sets, with its article, to open a message: "az elemszám"
    const char *sugo; // its line in the help, after the name and value; %t stands for its range, %a for its default
    Fajta fajta = Fajta::jelzo;
    long long also = 0, felso = 0;      // egesz, egeszlista; pozitiv: felso
    const char *alap = nullptr;         // the default as a user would type it; nullptr: none, or the tool's to work out
    const char *const *nevek = nullptr; // valasztas: the names it takes, in order
    int nevszam = 0;
    Listaolvaso olvaso = nullptr; // lista
    const char *kizar = nullptr;  // options it cannot go with, comma separated: "--csv-hu"
};

// The declarations, one kind each.
Kapcsolo jelzo(const char *nev, const char *sugo, const char *kizar = nullptr);
Kapcsolo egeszkapcsolo(const char *nev, const char *ertek, const char *megnevezes, const char *sugo, long long also,
                       long long felso, const char *alap);
Kapcsolo pozitivkapcsolo(const char *nev, const char *ertek, const char *megnevezes, const char *sugo, double felso,
                         const char *alap);
Kapcsolo valasztokapcsolo(const char *nev, const char *ertek, const char *megnevezes, const char *sugo,
                          const char *const *nevek, int nevszam, const char *alap);
Kapcsolo egeszlistakapcsolo(const char *nev, const char *ertek, const char *megnevezes, const char *sugo,
                            long long also, long long felso, const char *alap);
Kapcsolo listakapcsolo(const char *nev, const char *ertek, const char *megnevezes, const char *sugo, Listaolvaso olvaso,
                       const char *kizar = nullptr);
Kapcsolo szovegkapcsolo(const char *nev, const char *ertek, const char *megnevezes, const char *sugo);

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

struct Megadott {
    std::string nev, ertek; // ertek is empty for a switch
};

// The option of that name in the table (the tools look theirs up by name).
const Kapcsolo &kapcsolo(const std::vector<Kapcsolo> &kapcsolok, const std::string &nev);

// The options given, in order, with --help (or -h) as "--help"; false with
// `hiba` set at the first unknown option, missing or empty value, value
// given to a switch, or argument that is no option.
bool ertelmez(int argc, const char *const *argv, const std::vector<Kapcsolo> &kapcsolok,
              std::vector<Megadott> &megadott, std::string &hiba);

// Every option of a tool read at once: each value checked and converted in
// the order given, the first thing wrong stopping the read with its line;
// two options that exclude each other refused by one rule, naming both as
// given. An option given twice keeps the last value. What was not given has
// its declared default.
class Beallitas {
  public:
    bool segitseg = false;           // --help or -h given
    bool van(const char *nev) const; // given on the command line
    long long egesz(const char *nev) const;
    double szam(const char *nev) const;
    int valasztas(const char *nev) const;
    const std::vector<int> &lista(const char *nev) const; // egeszlista, lista
    const std::string &szoveg(const char *nev) const;     // as given; empty when not

  private:
    friend bool ertelmez(int, const char *const *, const std::vector<Kapcsolo> &, Beallitas &, std::string &);
    bool olvas(const Kapcsolo &k, const std::string &ertek, bool megadott, std::string &hiba);
    struct Ertek {
        std::string nev, szoveg;
        bool megadott = false;
        long long egesz = 0;
        double szam = 0;
        std::vector<int> lista;
    };
    std::vector<Ertek> ertekek;
    const Ertek *keres(const char *nev) const;
};

// The command line read into b by the tool's declarations; false with the
// line in hiba.
bool ertelmez(int argc, const char *const *argv, const std::vector<Kapcsolo> &kapcsolok, Beallitas &b,
              std::string &hiba);

// Two options that exclude each other, named as the user typed them.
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
