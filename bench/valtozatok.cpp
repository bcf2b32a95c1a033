// The experiment's variants and replays (valtozatok.h).
//
// Variant (a) of each sort is the program's own routine, timed as the core
// times it: no copy of it exists here. The others change one thing in its
// loop, and this file is compiled with the program's own flags (-O2, and on
// GCC without the SLP vectoriser); docs/kiserlet-gepikod.txt shows the
// machine code of both.
//
// Layout: simple exchange's variants; bubble sort's; the replay loop and its
// routines; recording and reading outcomes; the table.
#include "valtozatok.h"

#include "program.h"
#include "rutinok.h"
#include "szamlalas.h"

#include <algorithm>
#include <random>

// ------------------------------------------------ simple exchange ----
//
// The program's loop (egyszerucseres) compares r[i], the smallest found so
// far, with every later r[j], and exchanges the two through memory: the
// next comparison reads r[i] back from where the exchange has just written
// it.

// r[i] stays in a local through the inner loop and goes back at its end: no
// comparison waits for a value to come back from memory.
void egyszerucseres_b() {
    program::oraindul();
    int n = program::elemszam;
    for (int i = 1; i <= n - 1; i++) {
        int ri = program::r[i];
        for (int j = i + 1; j <= n; j++)
            if (ri > program::r[j]) {
                int seged = ri;
                ri = program::r[j];
                program::r[j] = seged;
            }
        program::r[i] = ri;
    }
    program::oraall();
}

// Every step writes the smaller value to r[i] and the larger to r[j],
// exchanged or not: a choice of values (conditional moves), no branch to
// predict. r[i] still goes through memory at every step.
void egyszerucseres_c() {
    program::oraindul();
    int n = program::elemszam;
    for (int i = 1; i <= n - 1; i++)
        for (int j = i + 1; j <= n; j++) {
            int a = program::r[i], b = program::r[j];
            bool csere = a > b;
            program::r[i] = csere ? b : a;
            program::r[j] = csere ? a : b;
        }
    program::oraall();
}

// ---------------------------------------------------- bubble sort ----
//
// The program's loop (buborek) compares neighbours and exchanges them
// through memory: after an exchange the next comparison reads r[j + 1] back
// from where the exchange has just written it.

// The value carried along the pass (the larger of the last pair) stays in a
// local: r[j + 1] is still written, but never read back.
void buborek_b() {
    program::oraindul();
    int n = program::elemszam;
    for (int i = n; i >= 2; i--) {
        int vitt = program::r[1];
        for (int j = 1; j <= i - 1; j++) {
            int kov = program::r[j + 1];
            if (vitt > kov) {
                program::r[j] = kov;
                program::r[j + 1] = vitt;
            } else
                vitt = kov;
        }
    }
    program::oraall();
}

// Every step writes the smaller value to r[j] and the larger to r[j + 1]:
// conditional moves, no branch to predict.
void buborek_c() {
    program::oraindul();
    int n = program::elemszam;
    for (int i = n; i >= 2; i--)
        for (int j = 1; j <= i - 1; j++) {
            int a = program::r[j], b = program::r[j + 1];
            bool csere = a > b;
            program::r[j] = csere ? b : a;
            program::r[j + 1] = csere ? a : b;
        }
    program::oraall();
}

// ---------------------------------------------------------- replays ----
//
// One loop for every replay, so that replays differ in their outcomes
// alone. An outcome 1 runs one nop, which the compiler may neither drop nor
// fold into the other side: each outcome is a conditional jump over it, the
// same one for every replay. With nothing at all on that side the jump led
// to the very next instruction, and the processor did not learn bubble
// sort's outcomes from it as it learns them from the sort's own jump.

Kimenetek lejatszando; // what the next replay branches on; external, so clock() may touch it

void lejatszik() {
    program::oraindul();
    const unsigned char *k = lejatszando.kimenet.data();
    for (const Menet &m : lejatszando.menetek)
        for (const unsigned char *p = k + m.eleje, *v = p + m.hossz; p != v; p++)
            if (*p)
                __asm__ __volatile__("nop");
    program::oraall();
}

namespace {

enum { egyszerucseres_sorszam = 0, buborek_sorszam = 2 }; // their places in rutinok.h

std::vector<int> adatok() { return std::vector<int>(program::r + 1, program::r + 1 + program::elemszam); }

std::mt19937 keveres(1); // passes' order and coin flips: a new draw for each call

void lejatszas_egyszerucseres() {
    lejatszando = felvesz(egyszerucseres_sorszam, adatok());
    lejatszik();
}

void lejatszas_egyszerucseres_kevert() {
    lejatszando = kevert(felvesz(egyszerucseres_sorszam, adatok()), keveres());
    lejatszik();
}

void lejatszas_buborek() {
    lejatszando = felvesz(buborek_sorszam, adatok());
    lejatszik();
}

void lejatszas_buborek_kevert() {
    lejatszando = kevert(felvesz(buborek_sorszam, adatok()), keveres());
    lejatszik();
}

void lejatszas_egyszerucseres_menetben_kevert() {
    lejatszando = menetben_kevert(felvesz(egyszerucseres_sorszam, adatok()), keveres());
    lejatszik();
}

void lejatszas_buborek_menetben_kevert() {
    lejatszando = menetben_kevert(felvesz(buborek_sorszam, adatok()), keveres());
    lejatszik();
}

void lejatszas_nullak() {
    lejatszando = nullak(program::elemszam);
    lejatszik();
}

void lejatszas_penzfeldobas() {
    lejatszando = penzfeldobas(program::elemszam, keveres());
    lejatszik();
}

// ------------------------------------------------------ recording ----

// Hears the counted sort's comparisons: each one's outcome and right
// operand's position.
class Felvevo : public Figyelo {
  public:
    std::vector<unsigned char> kimenet;
    std::vector<int> jobbhelyek;
    void osszehasonlitas(const Osszehasonlitas &o) override {
        kimenet.push_back(o.eredmeny);
        jobbhelyek.push_back(o.hely_b);
    }
};

Kimenetek menetenkent(int n, bool penz, unsigned mag) {
    std::mt19937 g(mag);
    Kimenetek k;
    for (int hossz = n - 1; hossz >= 1; hossz--) {
        k.menetek.push_back({static_cast<long long>(k.kimenet.size()), hossz});
        for (int j = 0; j < hossz; j++)
            k.kimenet.push_back(penz ? static_cast<unsigned char>(g() & 1) : 0);
    }
    return k;
}

} // namespace

Kimenetek felvesz(int rendezes, const std::vector<int> &adatok) {
    Felvevo f;
    szamlal(rendezes, adatok, &f);
    return {std::move(f.kimenet), menetekre(f.jobbhelyek)};
}

std::vector<Menet> menetekre(const std::vector<int> &jobbhelyek) {
    std::vector<Menet> m;
    for (size_t k = 0; k < jobbhelyek.size(); k++)
        if (k == 0 || jobbhelyek[k] <= jobbhelyek[k - 1])
            m.push_back({static_cast<long long>(k), 1});
        else
            m.back().hossz++;
    return m;
}

long long elteresek(const Kimenetek &k) {
    long long db = 0;
    for (size_t p = 1; p < k.menetek.size(); p++) {
        const Menet &elozo = k.menetek[p - 1], &ez = k.menetek[p];
        const int kozos = std::min(elozo.hossz, ez.hossz);
        for (int t = 1; t <= kozos; t++)
            db += k.kimenet[static_cast<size_t>(ez.eleje + ez.hossz - t)] !=
                  k.kimenet[static_cast<size_t>(elozo.eleje + elozo.hossz - t)];
    }
    return db;
}

long long valtasok(const Kimenetek &k) {
    long long db = 0;
    for (size_t i = 1; i < k.kimenet.size(); i++)
        db += k.kimenet[i] != k.kimenet[i - 1];
    return db;
}

Kimenetek nullak(int n) { return menetenkent(n, false, 0); }

Kimenetek penzfeldobas(int n, unsigned mag) { return menetenkent(n, true, mag); }

Kimenetek kevert(Kimenetek k, unsigned mag) {
    std::mt19937 g(mag);
    std::shuffle(k.menetek.begin(), k.menetek.end(), g);
    return k;
}

Kimenetek menetben_kevert(Kimenetek k, unsigned mag) {
    std::mt19937 g(mag);
    for (const Menet &m : k.menetek)
        std::shuffle(k.kimenet.begin() + m.eleje, k.kimenet.begin() + m.eleje + m.hossz, g);
    return k;
}

// -------------------------------------------------------- the table ----

enum { veletlen, novekvo, csokkeno }; // their places in alaknevek

const std::array<Valtozat, valtozatszam> valtozatok = {{
    {"egyszerucseres_a", "a program rutinja", program::egyszerucseres, veletlen, true},
    {"egyszerucseres_b", "r[i] a menet alatt változóban, nem a tömbben", egyszerucseres_b, veletlen, true},
    {"egyszerucseres_c", "elágazás nélkül (feltételes mozgatás)", egyszerucseres_c, veletlen, true},
    {"egyszerucseres_novekvo", "a program rutinja, növekvő adaton", program::egyszerucseres, novekvo, true},
    {"egyszerucseres_csokkeno", "a program rutinja, csökkenő adaton", program::egyszerucseres, csokkeno, true},
    {"buborek_a", "a program rutinja", program::buborek, veletlen, true},
    {"buborek_b", "a továbbvitt elem változóban, nem a tömbben", buborek_b, veletlen, true},
    {"buborek_c", "elágazás nélkül (feltételes mozgatás)", buborek_c, veletlen, true},
    {"buborek_novekvo", "a program rutinja, növekvő adaton", program::buborek, novekvo, true},
    {"buborek_csokkeno", "a program rutinja, csökkenő adaton", program::buborek, csokkeno, true},
    {"lejatszas_egyszerucseres", "az egyszerű cserés döntései, csak az ugrás", lejatszas_egyszerucseres, veletlen,
     false},
    {"lejatszas_egyszerucseres_kevert", "ugyanezek, a menetek kevert sorrendben", lejatszas_egyszerucseres_kevert,
     veletlen, false},
    {"lejatszas_buborek", "a buborékos döntései, csak az ugrás", lejatszas_buborek, veletlen, false},
    {"lejatszas_buborek_kevert", "ugyanezek, a menetek kevert sorrendben", lejatszas_buborek_kevert, veletlen, false},
    {"lejatszas_egyszerucseres_menetben_kevert", "az egyszerű cserés döntései, menetenként összekeverve",
     lejatszas_egyszerucseres_menetben_kevert, veletlen, false},
    {"lejatszas_buborek_menetben_kevert", "a buborékos döntései, menetenként összekeverve",
     lejatszas_buborek_menetben_kevert, veletlen, false},
    {"lejatszas_nullak", "csupa „nem cserél”: semmi tévesztendő", lejatszas_nullak, veletlen, false},
    {"lejatszas_penzfeldobas", "pénzfeldobás: átlagosan minden második jóslás téves", lejatszas_penzfeldobas, veletlen,
     false},
}};

const Valtozat *valtozat(const std::string &nev) {
    for (const Valtozat &v : valtozatok)
        if (nev == v.nev)
            return &v;
    return nullptr;
}
