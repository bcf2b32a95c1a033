// The check that a tool's result files are different files: two options
// naming one file, or a file where standard output already goes, would
// have one result overwrite the other. Asked before any file is opened.
#pragma once

#include <string>
#include <vector>

struct Megadott; // an option as given: its name and value (kapcsolok.h)

// Whether the result files named by the options in `fajlok` (name and
// value) are all different files, and none is where standard output goes,
// through whatever paths they are named; false, with `hiba` set for
// hibauzenet, at the first two that are one.
bool kulonfajlok(const std::vector<Megadott> &fajlok, std::string &hiba);
