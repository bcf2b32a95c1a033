// Figures as people and spreadsheets read them, as pure functions: decimal
// numbers without exponents, counts in groups of three, CSV in two forms,
// and tables aligned by the characters on the screen.
#pragma once

#include <string>
#include <vector>

// The two forms of CSV. `sima`: comma between cells, decimal point, UTF-8,
// line ends \n, for programs (gnuplot, awk, a spreadsheet in an English
// locale). `magyar`: what a spreadsheet in a Hungarian locale opens by
// double-click into numeric columns: semicolon between cells, decimal comma,
// a UTF-8 byte order mark before the header, line ends \r\n.
enum class Forma { sima, magyar };

char tizedesjel(Forma f);

// x with `jegyek` decimals, the decimal mark given.
std::string tizedes(double x, int jegyek, char jel);

// How many decimals show at least `ertekes` significant figures of x, and x
// written so: 2057 → "2057", 6.88 → "6.880", 0.0123 → "0.01230" for 4.
int jegyekhez(double x, int ertekes);
std::string ertekesen(double x, int ertekes, char jel);

// A count in groups of three, as Hungarian text writes it: "6 249 168".
std::string csoportos(long long x);

// Rows of cells as CSV of the given form; a cell holding the separator, a
// quote or a line end is quoted.
std::string csv(const std::vector<std::vector<std::string>> &sorok, Forma f);

// Characters on the screen, not bytes: a UTF-8 continuation byte adds none.
size_t szelesseg(const std::string &s);

// A paragraph broken at spaces into lines of at most `szeles` characters.
// Formulas and ranges stay whole (n − k + 1, r[2] → y, 1 … 50): the spaces
// around −, +, → and … never break. Nor does a no-break space (U+00A0), as
// in (> eredmeny.csv); it goes out as a plain space, so that what a reader
// copies from the screen still works in a shell.
std::string tordelve(const std::string &bekezdes, size_t szeles);

// Rows of cells as lines of text, each column as wide as its widest cell,
// two spaces apart, a column aligned right where `jobbra` says so; no space
// at a line's end.
std::string tablazat(const std::vector<std::vector<std::string>> &sorok, const std::vector<bool> &jobbra);

// The seeds of `db` data sets from `mag` on, as the notes name them:
// "1 … 8". Past 4294967295 the seeds wrap to 0, and the text says so.
std::string magok(unsigned mag, int db);
