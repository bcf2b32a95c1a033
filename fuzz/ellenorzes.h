// What the fuzz targets check with: a violation stops the run, and the
// system's English error texts that no refusal of the tools may hold.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Stops the run with what failed and the text it failed on: libFuzzer
// takes the abort for a crash and saves the input.
inline void kell(bool feltetel, const char *mi, const std::string &szoveg) {
    if (feltetel)
        return;
    std::fprintf(stderr, "violated: %s\n  on: \"%s\"\n", mi, szoveg.c_str());
    std::abort();
}

// The system's own words for every error it knows (strerror): English, and
// no part of a line a user of these tools reads.
inline std::vector<std::string> rendszerszovegek() {
    std::vector<std::string> ki;
    for (int e = 1; e < 200; e++) {
        const std::string s = std::strerror(e);
        if (s.rfind("Unknown error", 0) != 0)
            ki.push_back(s);
    }
    return ki;
}
