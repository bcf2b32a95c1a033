// Results written so that a failed write never passes for a result: a full
// disk, a closed pipe, a file that cannot be made. Each failure is one line
// on standard error naming where the write went, and the tool then exits
// with kiirasihiba.
//
// Every byte a tool writes, to standard output, standard error or a file,
// passes through here. The tools' texts are UTF-8: a file or a pipe gets
// those bytes, the same on every system; a Windows console gets the same
// letters in its own way, whatever its code page (rendszer.h).
//
// Every tool that writes also checks that its result files are different
// files (kulonfajlok.h) and ends through the wait at a tool's end
// (befejezes.h): both come with this header.
#pragma once

#include "befejezes.h"
#include "ideiglenes.h"
#include "kulonfajlok.h"

#include <cstdio>
#include <string>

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

// Whether standard output is open; false, after the line, when it is closed.
// Checked before any file is opened, so that no file takes its place.
bool kimenetvan(const char *program);

// A line or part of one for a person, on standard error: a message or the
// progress of a measurement.
void hibakimenetre(const std::string &s);
