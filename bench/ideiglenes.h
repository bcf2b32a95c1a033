// A result file's course from its first byte to its place: the new results
// go into a file of their own that takes the old file's place only when it
// is whole, so that a run that fails, or is cut short by any signal, leaves
// the old file as it was and nothing beside it. What the system does for
// each step is in rendszer.cpp (Ujfajl).
#pragma once

#include "rendszer.h"

#include <cstdio>
#include <string>

class Eredmenyfajl {
  public:
    Eredmenyfajl() = default;
    ~Eredmenyfajl(); // throws the file away if it was never put in place
    Eredmenyfajl(const Eredmenyfajl &) = delete;
    Eredmenyfajl &operator=(const Eredmenyfajl &) = delete;

    // The stream to write the results for `nev` to; nullptr, with errno
    // set, where no file can be made. `nevvel` asks for a named twin where
    // the system would give an unnamed file, for the twins' own test. While
    // a named twin is there, any signal that would end the tool removes it
    // first.
    std::FILE *megnyit(const std::string &nev, bool nevvel = false);

    // Closes the stream and puts the whole file in its place; false, with
    // errno set, where either fails, and the old file stays.
    bool helyere();

    // Closes the stream and throws the new file away; the old one stays.
    void eldob();

  private:
    Ujfajl u;
};
