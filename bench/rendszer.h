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
// name where it is still to be made. A symbolic link stands for the name it
// leads to, as ujfajl writes through it, whether or not that exists yet.
bool ugyanazafajl(const std::string &a, const std::string &b);

// Whether the name leads to the regular file standard output goes to.
bool kimenetbe(const std::string &nev);

// ------------------------------------------------------ result files ----
// The system's part of a result file; ideiglenes.h keeps its course.
// Names here, as the command line gives them, are UTF-8, which Windows'
// narrow file calls would read in the ANSI code page: there they go to the
// wide calls, as in ugyanazafajl and kimenetbe.

// A result file on its way to the place of the file it is named after.
struct Ujfajl {
    std::FILE *f = nullptr; // where its bytes go
    int mappa = -1;         // POSIX: the folder it goes into, held open; cel and iker are names in it
    std::string cel;        // the file it is for: its name in mappa, or its path (Windows); empty when f writes to it directly
    std::string iker;       // the named twin f writes until it takes cel's place; empty for none
    int nevtelen = -1;      // Linux: the unnamed file f writes, by a descriptor that outlasts f
};

// Opens a result file for `nev`. A symbolic link is followed to the name it
// leads to, whether or not a file is there yet, so that the link stays and
// what it names gets the results. Where that is a device or a pipe (also
// through /dev/stderr or /dev/fd/3), f writes to it directly; a pipe's
// opening waits for its reader with the signals let through, even between
// jelektart and jelekenged. Otherwise f writes a new file that is nobody's yet:
// on Linux an unnamed one (O_TMPFILE) where the filesystem has them, which
// goes with the process however it ends, even by SIGKILL; elsewhere, or
// with `nevvel`, a twin in the same folder under a short name of its own
// (.rdz and six letters), which fits wherever `nev` fits. The new file
// gets the old one's permissions, or a new file's (0666 less the umask).
// False, with errno set, where it cannot be made.
bool ujfajl(const std::string &nev, bool nevvel, Ujfajl &u);

// With f closed: the whole new file in cel's place in one step, any old
// file there replaced; false, with errno set, where it cannot be, and the
// old file stays. Either way u is done with.
bool ujfajlhelyere(Ujfajl &u);

// With f closed: the new file thrown away, the old one left as it was.
void ujfajleldob(Ujfajl &u);

// Removes a twin, as Ujfajl names it: on POSIX the name iker in the folder
// mappa, on Windows the path iker. Safe in a signal handler (on Windows the
// handler runs on a thread of its own).
void ikertorles(int mappa, const char *iker);

// Gives kezelo every signal whose default action ends the process and
// which a handler can catch (SIGPIPE, SIGXFSZ and the real-time ones too),
// where that action is still in force: an ignored one, as under nohup,
// stays ignored, and a handler someone else set stays.
void halalosjelekre(void (*kezelo)(int));

// In such a handler: the signal's own default action, as though the
// handler had not been there.
void jelujra(int jel);

// The signals of halalosjelekre that come from outside held back while a
// twin is made, named or removed, so that a handler never finds one half
// recorded; jelekenged lets them through, a held one at once. Nothing on
// Windows, whose handlers run on a thread of their own.
void jelektart();
void jelekenged();

// ------------------------------------------------------------------------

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
