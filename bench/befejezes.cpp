// A tool's end (befejezes.h): the console's facts come from rendszer.h,
// the prompt goes out as every other line on standard error (kiiras.h).
#include "befejezes.h"

#include "kiiras.h"
#include "rendszer.h"

#include <cstdio>

bool vegenvar(int konzolfolyamatok, bool bemenetkonzol, bool hibakimenetkonzol) {
    return konzolfolyamatok == 1 && bemenetkonzol && hibakimenetkonzol;
}

const char *const zarasiszoveg = "Az ablak bezárásához nyomja meg az Enter billentyűt . . . ";

int befejez(int allapot) {
    if (vegenvar(konzolfolyamatok(), bemenetterminal(), hibakimenetterminal())) {
        hibakimenetre(zarasiszoveg);
        for (int c = std::getchar(); c != EOF && c != '\n';)
            c = std::getchar();
    }
    return allapot;
}
