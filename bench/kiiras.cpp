// Checked writes (kiiras.h).
#include "kiiras.h"

#include "kapcsolok.h"
#include "rendszer.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <new>

namespace {

// The usual causes in words a user knows; any other as the system says it.
std::string ok(int hibakod) {
    switch (hibakod) {
    case ENOSPC:
        return "megtelt a lemez";
    case EBADF:
        return "le van zárva";
    case EPIPE:
        return "a fogadó oldal bezárult";
    case EACCES:
    case EPERM:
    case EROFS:
        return "nincs hozzá írási jog";
    case ENOENT:
        return "nincs ilyen mappa";
    case EISDIR:
        return "ez egy mappa";
    default:
        return std::strerror(hibakod);
    }
}

void panasz(const char *program, const std::string &nev, int hibakod) {
    std::string hova = nev.empty() ? "a szabványos kimenetre" : "ide: " + nev;
    hibakimenetre(std::string(program) + ": nem sikerült írni " + hova + " (" + ok(hibakod) + ")\n");
}

// The one place where bytes leave a tool: to a console as its letters,
// anywhere else as they are. False, with errno set, when the write failed.
bool kiir(std::FILE *f, const std::string &s) {
    errno = 0;
    const int konzolon = konzolra(f, s);
    if (konzolon != 0)
        return konzolon > 0;
    return std::fwrite(s.data(), 1, s.size(), f) == s.size();
}

// The new files not yet in their places, for a signal that ends the tool
// to take away, so that an interrupted run leaves nothing beside the old
// files: pointers to Kimenet's own strings, null where free.
const int legtobbfajl = 8;
const char *volatile ideiglenesek[legtobbfajl];

void ideiglenesvege(int jel) {
    for (const char *volatile &nev : ideiglenesek)
        if (nev)
            fajltorles(nev);
    std::signal(jel, SIG_DFL);
    std::raise(jel);
}

void ideiglenesfel(const std::string &nev) {
    static bool kezelo = false;
    if (!kezelo) {
        kezelo = true;
        for (int jel : {SIGINT, SIGTERM
#ifdef SIGHUP
                        ,
                        SIGHUP
#endif
             })
            if (std::signal(jel, ideiglenesvege) == SIG_IGN) // nohup: stays ignored
                std::signal(jel, SIG_IGN);
    }
    for (const char *volatile &hely : ideiglenesek)
        if (!hely) {
            hely = nev.c_str();
            return;
        }
}

void ideiglenesle(const std::string &nev) {
    for (const char *volatile &hely : ideiglenesek)
        if (hely == nev.c_str())
            hely = nullptr;
}

} // namespace

Kimenet::Kimenet() : f(stdout) { bajtonkent(stdout); }

Kimenet::~Kimenet() {
    if (f && f != stdout)
        std::fclose(f);
    if (!ideiglenes.empty()) {
        fajltorles(ideiglenes.c_str());
        ideiglenesle(ideiglenes);
    }
}

bool Kimenet::megnyit(const char *program, const std::string &fajl) {
    nev = fajl;
    f = eredmenyfajl(fajl, ideiglenes);
    if (!f)
        panasz(program, nev, errno);
    else if (!ideiglenes.empty())
        ideiglenesfel(ideiglenes);
    return f != nullptr;
}

void Kimenet::ir(const std::string &s) {
    if (f && !kiir(f, s) && !hibakod)
        hibakod = errno ? errno : EIO;
}

void Kimenet::kiurit() {
    errno = 0;
    if (f && std::fflush(f) != 0 && !hibakod)
        hibakod = errno ? errno : EIO;
}

bool Kimenet::lezar(const char *program) {
    if (!f)
        return false;
    errno = 0;
    // A write that failed on a console sets neither fflush's result nor the
    // stream's error flag: ir noted it in hibakod.
    bool jo = std::fflush(f) == 0 && !std::ferror(f) && !hibakod;
    if (!jo && !hibakod)
        hibakod = errno ? errno : EIO;
    if (f != stdout && std::fclose(f) != 0 && jo) {
        jo = false;
        hibakod = errno ? errno : EIO;
    }
    f = nullptr;
    if (!ideiglenes.empty()) {
        if (jo && !csere(ideiglenes)) {
            jo = false;
            hibakod = errno ? errno : EIO;
        }
        if (!jo)
            fajltorles(ideiglenes.c_str());
        ideiglenesle(ideiglenes);
        ideiglenes.clear();
    }
    if (!jo)
        panasz(program, nev, hibakod);
    return jo;
}

bool kulonfajlok(const std::vector<Megadott> &fajlok, std::string &hiba) {
    for (size_t i = 0; i < fajlok.size(); i++) {
        if (kimenetbe(fajlok[i].ertek)) {
            hiba = "a " + fajlok[i].nev +
                   " kapcsoló fájlja ugyanaz, ahová a szabványos kimenet is megy: " +
                   idezve(fajlok[i].ertek);
            return false;
        }
        for (size_t j = 0; j < i; j++)
            if (ugyanazafajl(fajlok[j].ertek, fajlok[i].ertek)) {
                hiba = "a " + fajlok[j].nev + " és a " + fajlok[i].nev +
                       " kapcsoló ugyanazt a fájlt nevezi meg: " + idezve(fajlok[j].ertek) +
                       (fajlok[j].ertek == fajlok[i].ertek ? "" : " és " + idezve(fajlok[i].ertek));
                return false;
            }
    }
    return true;
}

bool kimenetvan(const char *program) {
    if (kimenetnyitva())
        return true;
    panasz(program, "", EBADF);
    return false;
}

void hibakimenetre(const std::string &s) {
    bajtonkent(stderr);
    kiir(stderr, s);
    std::fflush(stderr);
}

// ------------------------------------------------------ the tool's end ----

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
