// Different result files (kulonfajlok.h). The system tells whether two
// names reach one file (rendszer.h); this says which options they were.
#include "kulonfajlok.h"

#include "kapcsolok.h"
#include "rendszer.h"

bool kulonfajlok(const std::vector<Megadott> &fajlok, std::string &hiba) {
    for (size_t i = 0; i < fajlok.size(); i++) {
        if (kimenetbe(fajlok[i].ertek)) {
            hiba = nevelo(fajlok[i].nev) + fajlok[i].nev +
                   " kapcsoló fájlja ugyanaz, ahová a szabványos kimenet is megy: " +
                   idezve(fajlok[i].ertek);
            return false;
        }
        for (size_t j = 0; j < i; j++)
            if (ugyanazafajl(fajlok[j].ertek, fajlok[i].ertek)) {
                hiba = nevelo(fajlok[j].nev) + fajlok[j].nev + " és " + nevelo(fajlok[i].nev) + fajlok[i].nev +
                       " kapcsoló ugyanazt a fájlt nevezi meg: " + idezve(fajlok[j].ertek) +
                       (fajlok[j].ertek == fajlok[i].ertek ? "" : " és " + idezve(fajlok[i].ertek));
                return false;
            }
    }
    return true;
}
