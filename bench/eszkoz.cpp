// Every tool's skeleton (eszkoz.h).
#include "eszkoz.h"

#include "rendszer.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// Room the first allocation that fails gives back, so that the bad_alloc
// it throws and the line that reports it can be made. Under a tight memory
// limit the C++ library may find no room at start for its own reserve for
// exceptions, and then nothing at all could be thrown: the tool would
// abort, its tables half made, with no line of its own.
void *tartalek = nullptr;
const size_t tartalekmeret = 64 * 1024;

void tartalekbol() {
    std::free(tartalek);
    tartalek = nullptr;
    std::set_new_handler(nullptr);
    throw std::bad_alloc();
}

// The options' table made, the options read, then the help or the work,
// then the output closed.
int eszkozfut(const Eszkoz &e, int argc, const char *const *argv) {
    const std::vector<Kapcsolo> kapcsolok = e.kapcsolok();
    Beallitas b;
    std::string hiba;
    if (!ertelmez(argc, argv, kapcsolok, b, hiba))
        return hibauzenet(e.program, hiba);
    if (!kimenetvan(e.program))
        return kiirasihiba;
    Kimenet ki;
    int allapot = 0;
    if (b.segitseg)
        ki.ir(sugo(e.program, e.leiras, kapcsolok, e.megjegyzes ? e.megjegyzes().c_str() : ""));
    else
        allapot = e.munka(kapcsolok, b, ki);
    const bool jo = ki.lezar(e.program);
    return allapot == 0 && !jo ? kiirasihiba : allapot;
}

} // namespace

// Standard descriptors made safe first, so that no file the tool opens
// takes the place of a closed one; memory running out is one line and
// status kiirasihiba, like any other result that cannot be made. The
// options are read from the command line as typed (parancssor), so that an
// accented name means the same on Windows as on Linux.
int futtat(const Eszkoz &e, int argc, const char *const *argv) {
    szabvanyosak();
    tartalek = std::malloc(tartalekmeret);
    if (!tartalek) { // not even the reserve: the line from no allocated string
        std::fprintf(stderr, "%s: elfogyott a memória\n", e.program);
        return befejez(kiirasihiba);
    }
    std::set_new_handler(tartalekbol);
    int allapot;
    try {
        const std::vector<std::string> parancs = parancssor(argc, argv);
        std::vector<const char *> arg;
        for (const std::string &a : parancs)
            arg.push_back(a.c_str());
        allapot = eszkozfut(e, static_cast<int>(arg.size()), arg.data());
    } catch (const std::bad_alloc &) {
        hibakimenetre(std::string(e.program) + ": elfogyott a memória\n");
        allapot = kiirasihiba;
    }
    std::set_new_handler(nullptr);
    std::free(tartalek);
    tartalek = nullptr;
    return befejez(allapot);
}
