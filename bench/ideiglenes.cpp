// A result file's course (ideiglenes.h): the twins a signal must not leave
// behind, recorded where its handler can find them.
#include "ideiglenes.h"

#include <cerrno>

namespace {

// A named twin not yet in its place, for a handler to remove: the folder
// and the name as Ujfajl holds them. Changed only with the signals held
// back (jelektart), so a handler never sees one half written.
struct Iker {
    volatile int mappa;
    const char *volatile nev; // Ujfajl's own string; null where the slot is free
};

const int legtobbfajl = 8;          // more than any tool writes at once
Iker ikrek[legtobbfajl];            // the twins a signal would leave behind
volatile bool kezelokvannak = false; // the handlers are set once, at the first twin

// Removes every twin, then lets the signal take its course.
void ikrekvege(int jel) {
    for (const Iker &i : ikrek)
        if (i.nev)
            ikertorles(i.mappa, i.nev);
    jelujra(jel);
}

void felvesz(const Ujfajl &u) {
    if (!kezelokvannak) {
        kezelokvannak = true;
        halalosjelekre(ikrekvege);
    }
    for (Iker &i : ikrek)
        if (!i.nev) {
            i.mappa = u.mappa;
            i.nev = u.iker.c_str();
            return;
        }
}

void levesz(const Ujfajl &u) {
    for (Iker &i : ikrek)
        if (i.nev == u.iker.c_str())
            i.nev = nullptr;
}

// The stream closed; errno kept from its close, where that failed.
bool bezar(Ujfajl &u) {
    std::FILE *f = u.f;
    u.f = nullptr;
    return !f || std::fclose(f) == 0;
}

} // namespace

Eredmenyfajl::~Eredmenyfajl() { eldob(); }

// The twin is made and recorded with the signals held back: one that comes
// between the two finds it recorded once they are let through.
std::FILE *Eredmenyfajl::megnyit(const std::string &nev, bool nevvel) {
    eldob();
    jelektart();
    if (ujfajl(nev, nevvel, u) && !u.iker.empty())
        felvesz(u);
    const int hiba = errno;
    jelekenged();
    errno = hiba;
    return u.f;
}

bool Eredmenyfajl::helyere() {
    bool jo = bezar(u);
    int hiba = errno;
    jelektart();
    levesz(u);
    if (jo) {
        jo = ujfajlhelyere(u);
        hiba = errno;
    } else {
        ujfajleldob(u);
    }
    jelekenged();
    errno = hiba;
    return jo;
}

void Eredmenyfajl::eldob() {
    if (!u.f && u.mappa < 0 && u.iker.empty() && u.nevtelen < 0)
        return;
    bezar(u);
    jelektart();
    levesz(u);
    ujfajleldob(u);
    jelekenged();
}
