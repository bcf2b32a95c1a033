// The tools' one option convention and one way of saying what is wrong.
//
// An option is --name value or --name=value; a switch (no value) is --name
// alone. -h and --help are every tool's. The first thing wrong stops the
// parse with one Hungarian line that names the option and the value as
// typed: the tool writes it to standard error after its own name and exits
// with 2, having written nothing to standard output. The parse and the
// conversions are pure: they return the line, hibauzenet prints it.
#pragma once

#include <string>
#include <vector>

struct Kapcsolo {
    const char *nev;        // "--elemszam"
    const char *ertek;      // the value's name in the help ("N"), or nullptr for a switch
    const char *megnevezes; // what it sets, with its article, to open a message: "az elemszám"
    const char *sugo;       // its line in the help, after the name and value
};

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
