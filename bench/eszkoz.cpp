// Every tool's skeleton (eszkoz.h).
#include "eszkoz.h"

#include "rendszer.h"

#include <new>

namespace {

// The options, then the help or the work, then the output closed.
int eszkozfut(const Eszkoz &e, int argc, const char *const *argv) {
    Beallitas b;
    std::string hiba;
    if (!ertelmez(argc, argv, e.kapcsolok, b, hiba))
        return hibauzenet(e.program, hiba);
    if (!kimenetvan(e.program))
        return kiirasihiba;
    Kimenet ki;
    int allapot = 0;
    if (b.segitseg)
        ki.ir(sugo(e.program, e.leiras, e.kapcsolok, e.megjegyzes ? e.megjegyzes().c_str() : ""));
    else
        allapot = e.munka(b, ki);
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
    return befejez(allapot);
}
