// Every tool of the build (eszkozok.h). The mains do not use this list, so
// each tool's binary links its own description alone.
#include "eszkozok.h"

std::vector<const Eszkoz *> eszkozok::mind() {
    return {&osszevetes, &muveletek, &meres, &lepesek, &processzor,
#ifndef _WIN32
            &kiserlet
#endif
    };
}
