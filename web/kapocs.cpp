// The browser edition's bridge between the page and the program: the few
// calls the page's worker makes into the WebAssembly module, and nothing
// that sorts, fills or counts by itself.
//
// Layout: the program itself; the clock; timing; counting; the data; and,
// built natively only, a driver that times the same way on values read
// from standard input, so that the browser's times have a native match on
// the very same data.
//
// In the browser the program's own main stays in: the first view runs it
// whole, seven screens, as `rendezesek </dev/null` would. Built natively
// this file has a main of its own, so the seam leaves the program's out.
// The counts come from the counting core in bench/ (szamlalas.h), the times
// from the program's own routines and their own stopwatch. Every call the
// page makes is one of the extern "C" functions below; when bench/ gets its
// common measuring core, these bodies turn into calls of it.
#ifndef __EMSCRIPTEN__
#define RENDEZESEK_BEAGYAZVA
#endif
#include "../src/main.cpp"

#include "szamlalas.h"

#include <fcntl.h>

#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define KIFELE EMSCRIPTEN_KEEPALIVE
#else
#include <cstdio>
#define KIFELE
#endif

namespace {

void (*const rendezofv[rendezesszam])() = {egyszerucseres,  minimumkivalsztasos, buborek,
                                           javitottbuborek, beilleszteses,       javitottbeilleszteses};
void (*const feltoltofv[alakszam])() = {feltoltveletlennel, feltoltnovekedve, feltoltcsokkenve, feltoltmajdnemrendezve};

// The screens of the routines called for timing or filling go nowhere.
class Semmi : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char *, std::streamsize n) override { return n; }
};
Semmi semmi;

// Runs fv with its screen dropped. Its wait ends at once: the page gives
// the module a standard input that is always at its end, and the native
// driver puts /dev/null there before it times anything.
void csendben(void (*fv)()) {
    std::streambuf *kepernyo = std::cout.rdbuf(&semmi);
    fv();
    std::cout.rdbuf(kepernyo);
}

bool ervenyes(int rendezes, int alak, int n) {
    return rendezes >= 0 && rendezes < rendezesszam && alak >= 0 && alak < alakszam && n >= 1 && n < maxn;
}

// srand(mag), then the shape's fill at n elements: the data every view
// times and counts, drawn by the program's own fills.
void adat(int alak, int n, unsigned mag) {
    elemszam = n;
    srand(mag);
    csendben(feltoltofv[alak]);
}

// Ticks one timing's spans must add up to, 100 ms: a browser's clock() may
// step by a whole millisecond (1 % of this), and a sort far shorter than a
// tick gets its share only from the sum of many spans.
const long long celtick = CLOCKS_PER_SEC / 10;
const long long legtobbhivas = 1000000; // ends the repeat even where every span comes out 0

// The mean span of one sort in microseconds, on whatever s holds: the
// routine is called until its own spans add up to celtick, and it restores
// r from s itself, so every call sorts the same values.
double idozites(int rendezes) {
    long long osszeg = 0, hivas = 0;
    std::streambuf *kepernyo = std::cout.rdbuf(&semmi);
    do {
        rendezofv[rendezes]();
        osszeg += elteltido;
        hivas++;
    } while (osszeg < celtick && hivas < legtobbhivas);
    std::cout.rdbuf(kepernyo);
    return static_cast<double>(osszeg) / static_cast<double>(hivas) * (1e6 / CLOCKS_PER_SEC);
}

double szamlalas[2]; // the last counts: comparisons, moves (exact below 2^53)

} // namespace

extern "C" {

// ----------------------------------------------------------- the clock ----

// Ticks per second of clock(), the unit of every screen's figure.
KIFELE double kapocs_orajel() { return CLOCKS_PER_SEC; }

// The smallest step clock() was seen to take, in ticks, over a few steps:
// what one screen's figure can tell apart at best.
KIFELE double kapocs_felbontas() {
    clock_t legkisebb = 0;
    for (int lepes = 0; lepes < 5; lepes++) {
        clock_t elotte = clock(), utana;
        while ((utana = clock()) == elotte) {
        }
        if (legkisebb == 0 || utana - elotte < legkisebb)
            legkisebb = utana - elotte;
    }
    return static_cast<double>(legkisebb);
}

// ------------------------------------------------------------- timing ----

// One sort's mean time in microseconds on the data of shape alak, n
// elements, seed mag; -1 for a sort, shape or size that does not exist.
KIFELE double kapocs_ido(int rendezes, int alak, int n, unsigned mag) {
    if (!ervenyes(rendezes, alak, n))
        return -1;
    adat(alak, n, mag);
    return idozites(rendezes);
}

// ----------------------------------------------------------- counting ----

// The counts of one sort on the data of shape alak, n elements, seed mag,
// left in the two doubles the result points to; null for a sort, shape or
// size that does not exist.
KIFELE double *kapocs_szamlal(int rendezes, int alak, int n, unsigned mag) {
    if (!ervenyes(rendezes, alak, n))
        return nullptr;
    Muveletek m = szamlal(rendezes, alak, n, mag);
    szamlalas[0] = static_cast<double>(m.osszehasonlitas);
    szamlalas[1] = static_cast<double>(m.mozgatas);
    return szamlalas;
}

// The same for db values typed by the user, at ertekek.
KIFELE double *kapocs_szamlal_ertekek(int rendezes, const int *ertekek, int db) {
    if (!ervenyes(rendezes, 0, db))
        return nullptr;
    Muveletek m = szamlal(rendezes, std::vector<int>(ertekek, ertekek + db));
    szamlalas[0] = static_cast<double>(m.osszehasonlitas);
    szamlalas[1] = static_cast<double>(m.mozgatas);
    return szamlalas;
}

// --------------------------------------------------------------- data ----

// The data of shape alak, n elements, seed mag, as the fill leaves them in
// s: n ints from the returned address on; null for a shape or size that
// does not exist.
KIFELE const int *kapocs_adatok(int alak, int n, unsigned mag) {
    if (!ervenyes(0, alak, n))
        return nullptr;
    adat(alak, n, mag);
    return &s[1];
}

} // extern "C"

// -------------------------------------------------- the native driver ----

#ifndef __EMSCRIPTEN__
// Reads whitespace-separated integers (at most maxn - 1) from standard
// input and prints, for each sort, its name and mean time in microseconds
// on them, timed as the browser times: `rendezesek_web_nativ <adatok.txt`.
int main() {
    std::vector<int> ertekek;
    int x;
    while (ertekek.size() < static_cast<size_t>(maxn - 1) && std::scanf("%d", &x) == 1)
        ertekek.push_back(x);
    if (ertekek.empty()) {
        std::fprintf(stderr, "rendezesek_web_nativ: nincs adat a szabv\xC3\xA1nyos bemeneten\n");
        return 2;
    }
    int ures = open("/dev/null", O_RDONLY);
    dup2(ures, STDIN_FILENO);
    close(ures);
    elemszam = static_cast<int>(ertekek.size());
    for (int i = 1; i <= elemszam; i++)
        s[i] = r[i] = ertekek[static_cast<size_t>(i - 1)];
    for (int rendezes = 0; rendezes < rendezesszam; rendezes++)
        std::printf("%s %.3f\n", rendezesnevek[rendezes], idozites(rendezes));
    return 0;
}
#endif
