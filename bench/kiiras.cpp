// Checked writes (kiiras.h).
#include "kiiras.h"

#include "rendszer.h"

#include <cerrno>
#include <new>

namespace {

// The causes in words a user knows, in the tools' language; any other by
// the system's number for it, since the system's own words are English.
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
    case ENOTDIR:
        return "az útvonal egyik tagja nem mappa";
    case ENAMETOOLONG:
        return "túl hosszú a név";
    case EFBIG:
        return "nagyobb lenne a megengedett fájlméretnél";
#ifdef ELOOP
    case ELOOP:
        return "a szimbolikus linkek körbe mutatnak";
#endif
#ifdef EDQUOT
    case EDQUOT:
        return "elfogyott a lemezkvóta";
#endif
    case EMFILE:
    case ENFILE:
        return "túl sok a nyitott fájl";
    case EEXIST:
        return "nincs szabad név a fájl mellett";
    case EBUSY:
#ifdef ETXTBSY
    case ETXTBSY:
#endif
        return "a fájl foglalt";
    case EINVAL:
        return "a rendszer nem fogadja el a nevet";
    case EIO:
        return "bemeneti/kimeneti hiba";
    default:
        return "rendszerhiba, kódja: " + std::to_string(hibakod);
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

} // namespace

Kimenet::Kimenet() : f(stdout) { bajtonkent(stdout); }

// The file, if it was never closed, goes with fajl.
Kimenet::~Kimenet() = default;

bool Kimenet::megnyit(const char *program, const std::string &hova) {
    nev = hova;
    f = fajl.megnyit(hova);
    if (!f)
        panasz(program, nev, errno);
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
    if (f != stdout) {
        if (!jo)
            fajl.eldob();
        else if (!fajl.helyere()) {
            jo = false;
            hibakod = errno ? errno : EIO;
        }
    }
    f = nullptr;
    if (!jo)
        panasz(program, nev, hibakod);
    return jo;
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
