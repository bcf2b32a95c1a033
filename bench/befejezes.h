// A tool's end: on Windows, a console window made for the tool alone (as
// when it was started by double-click) closes with it and takes the result
// with it, so there the tool waits for Enter first. Everywhere else, and
// from cmd, it ends at once.
#pragma once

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
