// The names of the program's sorts and input shapes, and reading a sort's
// name as a user types it (rutinok.h).
#include "rutinok.h"

// The position is the sort's number: it picks the same sort in rendezescimek, and in the tables
// szamlalas.cpp builds from RENDEZESEK_RUTINOK, so all of them must keep one order. These names
// must already be lower case without accents or separators, because rendezeskeres compares them as
// they stand with simplified input.
const char *const rendezesnevek[rendezesszam] = {"egyszerucseres",  "minimumkivalsztasos", "buborek",
                                                 "javitottbuborek", "beilleszteses",       "javitottbeilleszteses"};
const char *const rendezescimek[rendezesszam] = {"Egyszerű cserés", "Minimumkiválasztásos",
                                                 "Buborékos",       "Javított buborékos",
                                                 "Beillesztéses",   "Javított beillesztéses"};
// Indexed by shape number in the order of RENDEZESEK_FELTOLTESEK, in step with alakcimek.
const char *const alaknevek[alakszam] = {"veletlen", "novekvo", "csokkeno", "majdnem"};
const char *const alakcimek[alakszam] = {"véletlen", "növekvő", "csökkenő", "majdnem rendezett"};

// ------------------------------------------- a sort named by a user ----

namespace {

// Lower case, no accent, no space, hyphen or underscore: "Javított
// buborékos" and "javitott-buborekos" both become "javitottbuborekos".
std::string egyszerusitve(const std::string &nev) {
    // An accented letter takes two bytes in UTF-8, so it is matched as a string and both are
    // skipped together.
    static const struct {
        const char *betu;
        char alap;
    } ekezetesek[] = {{"á", 'a'}, {"Á", 'a'}, {"é", 'e'}, {"É", 'e'}, {"í", 'i'}, {"Í", 'i'},
                      {"ó", 'o'}, {"Ó", 'o'}, {"ö", 'o'}, {"Ö", 'o'}, {"ő", 'o'}, {"Ő", 'o'},
                      {"ú", 'u'}, {"Ú", 'u'}, {"ü", 'u'}, {"Ü", 'u'}, {"ű", 'u'}, {"Ű", 'u'}};
    std::string ki;
    for (size_t i = 0; i < nev.size();) {
        bool ekezetes = false;
        for (const auto &e : ekezetesek) {
            const std::string b = e.betu;
            // Near the end of nev compare takes only the bytes left, so a cut-off letter simply
            // does not match.
            if (nev.compare(i, b.size(), b) == 0) {
                ki += e.alap;
                i += b.size();
                ekezetes = true;
                break;
            }
        }
        if (ekezetes)
            continue;
        // Bytes of characters outside the table pass through unchanged.
        const char c = nev[i++];
        if (c >= 'A' && c <= 'Z')
            ki += static_cast<char>(c - 'A' + 'a');
        else if (c != ' ' && c != '-' && c != '_')
            ki += c;
    }
    return ki;
}

} // namespace

int rendezeskeres(const std::string &nev) {
    const std::string keresett = egyszerusitve(nev);
    // "Javított buborékos" becomes "javitottbuborekos" and matches the simplified title at k = 3;
    // "javitottbuborek" gives 3 through the routine name.
    for (int k = 0; k < rendezesszam; k++)
        if (!keresett.empty() && (keresett == rendezesnevek[k] || keresett == egyszerusitve(rendezescimek[k])))
            return k;
    return -1;
}

std::string rendezesnevlista() {
    std::string ki;
    for (int k = 0; k < rendezesszam; k++)
        ki += (k ? ", " : "") + egyszerusitve(rendezescimek[k]);
    return ki;
}
