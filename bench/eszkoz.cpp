// Every tool's skeleton (eszkoz.h).
#include "eszkoz.h"

int futtat(const Eszkoz &e, int argc, const char *const *argv) {
    Beallitas b;
    std::string hiba;
    if (!ertelmez(argc, argv, e.kapcsolok, b, hiba))
        return befejez(hibauzenet(e.program, hiba));
    if (!kimenetvan(e.program))
        return befejez(kiirasihiba);
    Kimenet ki;
    int allapot = 0;
    if (b.segitseg)
        ki.ir(sugo(e.program, e.leiras, e.kapcsolok, e.megjegyzes ? e.megjegyzes().c_str() : ""));
    else
        allapot = e.munka(b, ki);
    const bool jo = ki.lezar(e.program);
    return befejez(allapot == 0 && !jo ? kiirasihiba : allapot);
}
