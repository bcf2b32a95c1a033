// What the measuring core needs of the operating system, and nothing else:
// standard input at its end while a routine waits for a key, one processor
// core for the whole measurement, whether a stream goes to a person, and
// whether standard output is open at all; on Windows also the command line
// and file names as typed, the console's own way of writing text, and
// whether the tool has its console to itself. The rest of the core is
// standard C++; a port fills in rendszer.cpp alone.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The command line as typed, argv[0] first, each argument in UTF-8 as the
// tools' own texts are. On Windows the C library hands main its arguments
// in the ANSI code page (1250 on a Hungarian Windows): an accented sort's
// name typed in cmd would match none of the tools' names, and a refusal
// would echo it garbled. So there they come from the wide command line;
// elsewhere they are argv as it is.
std::vector<std::string> parancssor(int argc, const char *const *argv);

// Standard input at its end, so that every wait for a key ends at once;
// the value given back undoes it with bemenetvissza.
int bemenetvege();
void bemenetvissza(int mentett);

// Keeps this thread on one processor core from now on, the first of those
// it may run on (taskset chooses another), and gives its number; -1 where it
// cannot. Two cores of one machine, or of a virtual machine, can run the
// same sort at different speeds, and a process left to the scheduler moves
// between them.
int egymagon();

// The processor's name, for every table of times to say what took them:
// its own brand string where it offers one (on Linux and Windows alike),
// else Linux's "model name"; empty where it is not known.
std::string processzornev();

// Whether standard error goes to a terminal, where progress may be shown.
bool hibakimenetterminal();

// Descriptors 0, 1 and 2 found closed at start are opened on the null
// device, before the tool opens anything: a file it makes would otherwise
// take their place and receive its messages or its output. Called first
// thing in every tool (futtat, kiiras.h).
void szabvanyosak();

// Whether standard output was open at start (szabvanyosak) and still is.
// A tool started with it closed says so rather than print into nothing.
bool kimenetnyitva();

// Whether the names a and b lead to one file, through whatever paths: the
// same device and file number where the file exists, the same folder and
// name where it is still to be made.
bool ugyanazafajl(const std::string &a, const std::string &b);

// A result file: where `nev` is a regular file or is still to be made, a
// new file beside it, its name and 7 characters more (in `ideiglenes`),
// which csere puts in its place only when it is whole, so that a run that
// fails or is cut short leaves the old file as it was. Elsewhere (a device
// such as /dev/null, a pipe) `nev` itself, and `ideiglenes` empty. nullptr,
// with errno set, where it cannot be made.
std::FILE *eredmenyfajl(const std::string &nev, std::string &ideiglenes);

// Whether the name leads to the regular file standard output goes to.
bool kimenetbe(const std::string &nev);

// The whole file `ideiglenes` from eredmenyfajl in the place of the file it
// was made for, in one step; false, with errno set, where it cannot be.
bool csere(const std::string &ideiglenes);

// Removes the file of that name. Names here, as the command line gives
// them, are UTF-8, which Windows' narrow file calls would read in the ANSI
// code page; eredmenyfajl, csere, ugyanazafajl and kimenetbe take them the
// same way. Called from a signal handler too: on POSIX it is remove(), on
// Windows the handler runs on a thread of its own.
void fajltorles(const char *nev);

// Whether standard input is a terminal (a console), where a person can
// press Enter.
bool bemenetterminal();

// The stream as bytes, unchanged: on Windows no \n turns into \r\n, so that
// a file gets the same bytes as on Linux. Elsewhere nothing to do.
void bajtonkent(std::FILE *f);

// Writes UTF-8 text to the console the stream f shows in, as the console's
// own characters: a Windows console shows bytes in its code page (852 on a
// Hungarian Windows), so the text goes to it as UTF-16. Gives 1 when
// written, -1 with errno set when the console refused it, and 0 when f goes
// to no such console (a file, a pipe, and everywhere but Windows, where a
// terminal takes the UTF-8 bytes as they are): the caller writes the bytes.
int konzolra(std::FILE *f, const std::string &s);

// How many processes share this one's console: 1 when the console was made
// for it alone and closes with it, as when it was started by double-click;
// 0 where there is no console or no such count (everywhere but Windows).
int konzolfolyamatok();

// The finest clock the system has, where the C library's clock() is too
// coarse for a short sort (Windows): its reading, and its ticks per second.
// QueryPerformanceCounter on Windows, CLOCK_MONOTONIC elsewhere.
long long pontosora();
long long pontosorafrekvencia();
