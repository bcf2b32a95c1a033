// Counting what the program's sorts do: the program's routines built with an
// element type that counts (szamlalo.h, szamlalo.cpp) report every
// comparison and every move here, which counts them and tells a Figyelo of
// each; a tool may link them beside the program's plain routines that it
// times.
//
// Layout: what is counted; the tables of the routines; szamlal, which runs
// one of them silenced.
#include "szamlalas.h"

#include "csend.h"
#include "szamlalo.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

// ---------------------------------------------------- what is counted ----

namespace szamlalo {

bool szamol = false;
long long osszehasonlitasok;
long long mozgatasok;
Figyelo *figyelo = nullptr;

int hely(const Elem *e) { return e && e >= &r[1] && e <= &r[elemszam] ? static_cast<int>(e - r) : felretett; }

void osszehasonlitva(const Elem *a, int ertek_a, const char *jel, const Elem *b, int ertek_b, bool eredmeny) {
    if (!szamol)
        return;
    osszehasonlitasok++;
    if (figyelo)
        figyelo->osszehasonlitas({hely(a), ertek_a, jel, hely(b), ertek_b, eredmeny});
}

void mozgatva(const Elem *honnan, const Elem *hova, int ertek) {
    if (!szamol)
        return;
    mozgatasok++;
    if (figyelo)
        figyelo->mozgatas({hely(honnan), hely(hova), ertek});
}
} // namespace szamlalo

// ------------------------------------------------------- the tables ----

namespace {

#define SZAMLALO(f) szamlalo::f,
void (*const rendezesek[rendezesszam])() = {RENDEZESEK_RUTINOK(SZAMLALO)};
void (*const feltoltesek[alakszam])() = {RENDEZESEK_FELTOLTESEK(SZAMLALO)};
#undef SZAMLALO

// The local each sort keeps an element in, as the program names it.
const char *const felretettnevek[rendezesszam] = {"seged", "seged", "seged", "seged", "seged", "y"};

// ---------------------------------------------------- one silent run ----

// Where the routine's screen goes: its first byte comes right after the
// stopwatch stops and before the restore, and ends the count.
class Vegpont : public Elnyelo {
  protected:
    void irnak() override { szamlalo::szamol = false; }
};

// Runs fv, its screen gone (into a Vegpont) and its wait ended; with
// `szamolva` its operations from the start to its screen are counted and told
// to `figyelo`.
Muveletek futtat(void (*fv)(), bool szamolva, Figyelo *figyelo) {
    szamlalo::osszehasonlitasok = szamlalo::mozgatasok = 0;
    szamlalo::figyelo = figyelo;
    szamlalo::szamol = szamolva;
    fv();
    szamlalo::szamol = false;
    szamlalo::figyelo = nullptr;
    return {szamlalo::osszehasonlitasok, szamlalo::mozgatasok};
}

void ellenoriz(int rendezes, int n) {
    if (rendezes < 0 || rendezes >= rendezesszam || n < 0 || n > legtobbelem)
        throw std::out_of_range("no such sort, or more elements than the program holds");
}

} // namespace

const char *felretettnev(int rendezes) {
    ellenoriz(rendezes, 0);
    return felretettnevek[rendezes];
}

Muveletek szamlal(int rendezes, const std::vector<int> &adatok, Figyelo *figyelo) {
    ellenoriz(rendezes, static_cast<int>(adatok.size()));
    szamlalo::elemszam = static_cast<int>(adatok.size());
    for (int i = 1; i <= szamlalo::elemszam; i++)
        szamlalo::s[i] = szamlalo::r[i] = adatok[static_cast<size_t>(i - 1)];
    Vegpont vegpont;
    Csend csend(&vegpont);
    return futtat(rendezesek[rendezes], true, figyelo);
}

Muveletek szamlal(int rendezes, int alak, int n, unsigned mag) { return szamlal(rendezes, alak, n, mag, 1); }

Muveletek szamlal(int rendezes, int alak, int n, unsigned mag, int adatsorok) {
    ellenoriz(rendezes, n);
    if (alak < 0 || alak >= alakszam)
        throw std::out_of_range("no such input shape");
    Vegpont vegpont;
    Csend csend(&vegpont);
    Muveletek osszes;
    for (int k = 0; k < adatsorok; k++) {
        szamlalo::elemszam = n;
        srand(mag + static_cast<unsigned>(k));
        futtat(feltoltesek[alak], false, nullptr);
        Muveletek m = futtat(rendezesek[rendezes], true, nullptr);
        osszes.osszehasonlitas += m.osszehasonlitas;
        osszes.mozgatas += m.mozgatas;
    }
    return osszes;
}

std::vector<int> feltoltott(int alak, int n, unsigned mag) {
    ellenoriz(0, n);
    if (alak < 0 || alak >= alakszam)
        throw std::out_of_range("no such input shape");
    Vegpont vegpont;
    Csend csend(&vegpont);
    szamlalo::elemszam = n;
    srand(mag);
    futtat(feltoltesek[alak], false, nullptr);
    std::vector<int> adatok;
    for (int i = 1; i <= n; i++)
        adatok.push_back(szamlalo::s[i].ertek());
    return adatok;
}
