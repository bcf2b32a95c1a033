// Results written so that a failed write never passes for a result: a full
// disk, a closed pipe, a file that cannot be made. Each failure is one line
// on standard error naming where the write went, and the tool then exits
// with kiirasihiba.
//
// Every byte a tool writes, to standard output, standard error or a file,
// passes through here. The tools' texts are UTF-8: a file or a pipe gets
// those bytes, the same on every system; a Windows console gets the same
// letters in its own way, whatever its code page (rendszer.h).
#pragma once

#include "ideiglenes.h"

#include <cstdio>
#include <string>
#include <vector>

const int kiirasihiba = 1; // the exit status of a tool whose result could not be written

// Standard output, or a file. Writes are buffered; a failure shows at the
// latest when lezar flushes.
class Kimenet {
  public:
    Kimenet(); // standard output
    ~Kimenet();
    Kimenet(const Kimenet &) = delete;
    Kimenet &operator=(const Kimenet &) = delete;

    // Makes the file `nev`: a new file that takes its place only when lezar
    // finds every write whole (ideiglenes.h), so that a failed or
    // interrupted run leaves the old one as it was. False, after the line,
    // when it cannot.
    bool megnyit(const char *program, const std::string &nev);
    void ir(const std::string &s);
    // Sends what is written so far on its way, for a line to show at once.
    void kiurit();
    // Flushes and closes; false, after the line, when any write failed.
    bool lezar(const char *program);

  private:
    std::FILE *f;
    std::string nev;     // empty for standard output
    Eredmenyfajl fajl;   // the file f writes, when it is not standard output
    int hibakod = 0;     // the first failed write's errno
};

// Whether the result files named by the options in `fajlok` (name and
// value) are all different files, and none is where standard output goes,
// through whatever paths they are named; false, with `hiba` set for
// hibauzenet, at the first two that are one.
struct Megadott;
bool kulonfajlok(const std::vector<Megadott> &fajlok, std::string &hiba);

// Whether standard output is open; false, after the line, when it is closed.
// Checked before any file is opened, so that no file takes its place.
bool kimenetvan(const char *program);

// A line or part of one for a person, on standard error: a message or the
// progress of a measurement.
void hibakimenetre(const std::string &s);

// ------------------------------------------------------ the tool's end ----

// Whether a tool waits for Enter before it ends: only when it is alone on
// its console (a Windows console made for it, which closes with it, as
// when it was started by double-click; konzolfolyamatok is 1) and someone
// can press Enter there (standard input and standard error are that
// console). Started from cmd, it shares cmd's console and ends at once.
bool vegenvar(int konzolfolyamatok, bool bemenetkonzol, bool hibakimenetkonzol);

extern const char *const zarasiszoveg; // what it says while it waits

// Every tool ends through here with its exit status: it waits first if
// vegenvar says so, and gives the status back.
int befejez(int allapot);
