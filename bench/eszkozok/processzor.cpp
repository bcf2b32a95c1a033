// processzor: the processor's name as every tool of the measuring core
// gives it (processzornev, rendszer.h), one line, for the scripts in tools/
// to head their files with the same name the tools' own tables show.
// "ismeretlen processzor" where it is not known.
#include "rendszer.h"

#include <cstdio>

int main() {
    const std::string nev = processzornev();
    return std::printf("%s\n", nev.empty() ? "ismeretlen processzor" : nev.c_str()) < 0 ? 1 : 0;
}
