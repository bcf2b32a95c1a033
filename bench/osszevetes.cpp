// osszevetes: the program's six sorts side by side on data the user chooses,
// one table, fastest first: time, comparisons, moves, and time relative to
// the fastest. Made for a class: the same seed gives every student the same
// data and the same counts (with the same C library's rand).
//
// The times come from the program's own routines and their own stopwatch;
// the counts from the same routines compiled once more with an element type
// that counts (szamlalas.cpp). Each repetition seeds the generator, fills,
// and sorts, so every repetition and every sort sees the same values. The
// screens go nowhere and every wait ends at once, also on a terminal.
#define RENDEZESEK_BEAGYAZVA
#include "../src/main.cpp"

#include "szamlalas.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// ------------------------------------------------------------ options ----

struct Beallitasok {
    int elemszam = 5000; // elements to sort, 1 .. maxn - 1
    int alak = 0;        // index into alaknevek
    unsigned mag = 1;    // seed given to srand before each fill
    int ismetles = 5;    // repetitions; the fastest and the median are shown
    bool csv = false;    // CSV instead of the table
    bool sugo = false;   // --help: usage only
};

const int legtobbismetles = 100; // a typo of 5000 for 50 should not run for an hour

const char sugoszoveg[] =
    "Haszn\xC3\xA1lat: osszevetes [kapcsol\xC3\xB3k]\n"
    "A hat rendez\xC3\xA9s ugyanazon az adaton, egy t\xC3\xA1"
    "bl\xC3\xA1zatban, a leggyorsabbal kezdve:\n"
    "id\xC5\x91 (\xC2\xB5s), \xC3\xB6sszehasonl\xC3\xADt\xC3\xA1sok, mozgat\xC3\xA1sok, \xC3\xA9s az id\xC5\x91 a "
    "leggyorsabb\xC3\xA9hoz m\xC3\xA9rve.\n"
    "\n"
    "  --elemszam N   az elemek sz\xC3\xA1ma, 1 \xE2\x80\xA6 5000 (alapb\xC3\xB3l 5000)\n"
    "  --alak ALAK    veletlen, novekvo, csokkeno vagy majdnem (alapb\xC3\xB3l veletlen)\n"
    "  --mag SZ\xC3\x81M     a v\xC3\xA9letlensz\xC3\xA1m-gener\xC3\xA1tor magja, 0 \xE2\x80\xA6 4294967295 "
    "(alapb\xC3\xB3l 1);\n"
    "                 azonos mag azonos adatot ad\n"
    "  --ismetles K   ism\xC3\xA9tl\xC3\xA9sek sz\xC3\xA1ma, 1 \xE2\x80\xA6 100 (alapb\xC3\xB3l 5)\n"
    "  --csv          CSV a szabv\xC3\xA1nyos kimenetre\n"
    "  -h, --help     ez a s\xC3\xBAg\xC3\xB3\n"
    "\n"
    "Amelyik rendez\xC3\xA9s r\xC3\xB6videbb, mint amit az \xC3\xB3ra saj\xC3\xA1t "
    "ingadoz\xC3\xA1sa mellett m\xC3\xA9rni lehet,\n"
    "annak az ideje csak fels\xC5\x91 korl\xC3\xA1t: el\xC5\x91tte < jel \xC3\xA1ll, a CSV-ben is "
    "(p\xC3\xA9ld\xC3\xA1ul <0.0585).\n"
    "Az ilyen sorok a m\xC3\xA9rtek ut\xC3\xA1n \xC3\xA1llnak, a rendez\xC3\xA9sek saj\xC3\xA1t sorrendj\xC3\xA9"
    "ben, rangsor \xC3\xA9s\n"
    "ar\xC3\xA1ny (\xE2\x80\x93) n\xC3\xA9lk\xC3\xBCl.\n";

// A whole decimal number with an optional sign and nothing after it; false
// when it is not one. Past the int range it is clamped, which every range
// check below then rejects.
bool szam(const char *s, long long &ertek) {
    bool negativ = *s == '-';
    if (*s == '-' || *s == '+')
        s++;
    if (!*s)
        return false;
    ertek = 0;
    for (; *s; s++) {
        if (*s < '0' || *s > '9')
            return false;
        ertek = std::min(ertek * 10 + (*s - '0'), 100000000000LL);
    }
    if (negativ)
        ertek = -ertek;
    return true;
}

// One line on standard error; the caller then exits with status 2.
bool hiba(const std::string &uzenet) {
    std::fprintf(stderr, "osszevetes: %s\n", uzenet.c_str());
    return false;
}

// A value as the user typed it, in quotes, so that an empty one or a
// trailing space shows.
std::string idezve(const std::string &s) { return "\xE2\x80\x9E" + s + "\xE2\x80\x9D"; }

// What each option sets, with its article, to open a message with.
std::string megnevezes(const std::string &kapcsolo) {
    if (kapcsolo == "--elemszam")
        return "az elemsz\xC3\xA1m (--elemszam)";
    if (kapcsolo == "--mag")
        return "a mag (--mag)";
    return "az ism\xC3\xA9tl\xC3\xA9sek sz\xC3\xA1ma (--ismetles)";
}

bool szamertek(const std::string &kapcsolo, const std::string &ertek, long long also, long long felso, long long &ide) {
    if (!szam(ertek.c_str(), ide))
        return hiba(megnevezes(kapcsolo) + " csak eg\xC3\xA9sz sz\xC3\xA1m lehet, nem " + idezve(ertek));
    if (ide < also || ide > felso)
        return hiba(megnevezes(kapcsolo) + " " + std::to_string(also) + " \xC3\xA9s " + std::to_string(felso) +
                    " k\xC3\xB6z\xC3\xB6tt lehet, nem " + idezve(ertek));
    return true;
}

// --opt value and --opt=value alike. False, after its message, at the first
// option or value that is wrong.
bool ertelmez(int argc, char **argv, Beallitasok &b) {
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i], kapcsolo = arg, ertek;
        bool egyenlo = false;
        size_t e = arg.find('=');
        if (arg.rfind("--", 0) == 0 && e != std::string::npos) {
            kapcsolo = arg.substr(0, e);
            ertek = arg.substr(e + 1);
            egyenlo = true;
        }
        if (kapcsolo == "--csv" || kapcsolo == "--help" || kapcsolo == "-h") {
            if (egyenlo)
                return hiba("ez a kapcsol\xC3\xB3 nem kap \xC3\xA9rt\xC3\xA9ket: " + idezve(arg));
            (kapcsolo == "--csv" ? b.csv : b.sugo) = true;
            continue;
        }
        if (kapcsolo != "--elemszam" && kapcsolo != "--alak" && kapcsolo != "--mag" && kapcsolo != "--ismetles")
            return hiba((arg.rfind("-", 0) == 0 ? "ismeretlen kapcsol\xC3\xB3: " : "v\xC3\xA1ratlan argumentum: ") +
                        idezve(arg) + " (a --help megmutatja a kapcsol\xC3\xB3kat)");
        if (egyenlo && ertek.empty())
            return hiba("hi\xC3\xA1nyzik a kapcsol\xC3\xB3 \xC3\xA9rt\xC3\xA9ke: " + kapcsolo);
        if (!egyenlo) {
            if (i + 1 >= argc)
                return hiba("hi\xC3\xA1nyzik a kapcsol\xC3\xB3 \xC3\xA9rt\xC3\xA9ke: " + kapcsolo);
            ertek = argv[++i];
        }
        long long v = 0;
        if (kapcsolo == "--alak") {
            auto talalt = std::find_if(alaknevek, alaknevek + alakszam, [&](const char *a) { return ertek == a; });
            if (talalt == alaknevek + alakszam)
                return hiba("ismeretlen alak: " + idezve(ertek) + " (lehet: veletlen, novekvo, csokkeno, majdnem)");
            b.alak = static_cast<int>(talalt - alaknevek);
        } else if (kapcsolo == "--elemszam") {
            if (!szamertek(kapcsolo, ertek, 1, maxn - 1, v))
                return false;
            b.elemszam = static_cast<int>(v);
        } else if (kapcsolo == "--mag") {
            if (!szamertek(kapcsolo, ertek, 0, 4294967295LL, v))
                return false;
            b.mag = static_cast<unsigned>(v);
        } else {
            if (!szamertek(kapcsolo, ertek, 1, legtobbismetles, v))
                return false;
            b.ismetles = static_cast<int>(v);
        }
    }
    return true;
}

// -------------------------------------------------------- measuring ----

void (*const rendezofv[rendezesszam])() = {egyszerucseres,  minimumkivalsztasos, buborek,
                                           javitottbuborek, beilleszteses,       javitottbeilleszteses};
void (*const feltoltofv[alakszam])() = {feltoltveletlennel, feltoltnovekedve, feltoltcsokkenve, feltoltmajdnemrendezve};

// The screens go to a buffer that drops them.
class Semmi : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char *, std::streamsize n) override { return n; }
};

// The data every repetition times and the counts count: srand(mag), then
// the shape's fill at the chosen size. One function for both, so that what
// is timed and what is counted cannot drift apart.
void adat(const Beallitasok &b) {
    elemszam = b.elemszam;
    srand(b.mag);
    feltoltofv[b.alak]();
}

// Ticks the sort spans of one repetition must add up to at least, 10 ms:
// where one sort takes less than a tick, each span is 0 or 1 tick by where
// the tick falls, and only their sum over thousands of calls is the time.
const long long celtick = std::max<long long>(CLOCKS_PER_SEC / 100, 20);
const long long legtobbhivas = 100000; // ends the repeat even where each span comes out 0
const int uresperhivas = 3;            // empty spans per call that price the clock's own share
const double tickus = 1e6 / CLOCKS_PER_SEC;
const double szigor = 3; // standard errors a time must clear to count as measured

// A mean in ticks and its standard error.
struct Becsles {
    double atlag, hiba;
};

// Mean and standard error of `db` spans whose sum and sum of squares are given.
Becsles becsles(double osszeg, double negyzetek, long long db) {
    const double k = static_cast<double>(db);
    const double atlag = osszeg / k;
    const double variancia = db > 1 ? std::max(0.0, (negyzetek - k * atlag * atlag) / (k - 1)) : 0;
    return {atlag, std::sqrt(variancia / k)};
}

struct Ido {
    double us;      // one sort, in microseconds
    bool felbontas; // too small to tell from the clock's own jitter: us is an upper bound
};

// One repetition: the data, then the routine called until its own spans add
// up to celtick (it restores r itself, so each call sorts the same values),
// their mean less the clock's own share. clock() is a system call and part
// of each pair of readings falls into every span; that share is priced by
// `uresperhivas` empty spans before each call, pooled over the repetition:
// close in time to the calls, so a machine that slows down or speeds up
// meanwhile biases nothing, and several per call, so their jitter adds less
// than the calls' own. Where what is left is not `szigor` standard errors
// above zero, the sort is too quick for this clock, and the figure is an
// upper bound (never 0 or less), marked as one.
Ido ismetles(int rendezes, const Beallitasok &b) {
    adat(b);
    long long rendezve = 0, hivas = 0;
    double negyzetek = 0, ures = 0, uresnegyzetek = 0;
    do {
        for (int m = 0; m < uresperhivas; m++) {
            oraindul();
            oraall();
            ures += static_cast<double>(elteltido);
            uresnegyzetek += static_cast<double>(elteltido) * static_cast<double>(elteltido);
        }
        rendezofv[rendezes]();
        rendezve += elteltido;
        hivas++;
        negyzetek += static_cast<double>(elteltido) * static_cast<double>(elteltido);
    } while (rendezve < celtick && hivas < legtobbhivas);
    const Becsles span = becsles(static_cast<double>(rendezve), negyzetek, hivas);
    const Becsles ora = becsles(ures, uresnegyzetek, hivas * uresperhivas);
    const double ido = span.atlag - ora.atlag, hiba = std::sqrt(span.hiba * span.hiba + ora.hiba * ora.hiba);
    if (ido > szigor * hiba && ido > 0)
        return {ido * tickus, false};
    return {std::max(std::max(ido, 0.0) + szigor * hiba, 1 / static_cast<double>(hivas)) * tickus, true};
}

struct Sor {
    int rendezes;
    Ido leggyorsabb, median;
    Muveletek muveletek;
};

// Measured rows first, fastest first; bounds after them in the run order:
// a bound says how slow a sort is at most, not where it ranks.
bool elobb(const Sor &a, const Sor &c) {
    if (a.leggyorsabb.felbontas || c.leggyorsabb.felbontas)
        return !a.leggyorsabb.felbontas && c.leggyorsabb.felbontas;
    return a.leggyorsabb.us < c.leggyorsabb.us;
}

// The repetitions go round all six sorts in turn, so that a slow spell of a
// shared machine falls on all of them and not on one sort's series. The
// counts are made on the very values adat() gives the timed sorts.
std::vector<Sor> meres(const Beallitasok &b) {
    std::vector<std::vector<Ido>> idok(rendezesszam);
    Semmi semmi;
    std::streambuf *kepernyo = std::cout.rdbuf(&semmi);
    for (int k = 0; k < b.ismetles; k++)
        for (int rendezes = 0; rendezes < rendezesszam; rendezes++)
            idok[static_cast<size_t>(rendezes)].push_back(ismetles(rendezes, b));
    adat(b);
    const std::vector<int> adatok(s + 1, s + 1 + elemszam);
    std::cout.rdbuf(kepernyo);

    std::vector<Sor> sorok;
    for (int rendezes = 0; rendezes < rendezesszam; rendezes++) {
        std::vector<Ido> &v = idok[static_cast<size_t>(rendezes)];
        std::sort(v.begin(), v.end(), [](const Ido &a, const Ido &c) { return a.us < c.us; });
        sorok.push_back({rendezes, v.front(), v[(v.size() - 1) / 2], szamlal(rendezes, adatok)});
    }
    std::stable_sort(sorok.begin(), sorok.end(), elobb);
    return sorok;
}

// ----------------------------------------------------------- output ----

const char *const magyarnevek[rendezesszam] = {"Egyszer\xC5\xB1 cser\xC3\xA9s",
                                               "Minimumkiv\xC3\xA1laszt\xC3\xA1sos",
                                               "Bubor\xC3\xA9kos",
                                               "Jav\xC3\xADtott bubor\xC3\xA9kos",
                                               "Beilleszt\xC3\xA9ses",
                                               "Jav\xC3\xADtott beilleszt\xC3\xA9ses"};

// Characters on the screen, not bytes: a UTF-8 continuation byte adds none.
size_t szelesseg(const std::string &s) {
    return static_cast<size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string kitolt(const std::string &s, size_t szeles, bool jobbra) {
    std::string ter(szeles > szelesseg(s) ? szeles - szelesseg(s) : 0, ' ');
    return jobbra ? ter + s : s + ter;
}

// Hungarian figures: decimal comma, thousands apart.
std::string tizedes(double x, int jegyek) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.*f", jegyek, x);
    std::string s = puffer;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

std::string csoportos(long long x) {
    std::string s = std::to_string(x);
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3)
        s.insert(static_cast<size_t>(i), " ");
    return s;
}

// Decimals that show at least `ertekes` significant figures of us.
int jegyek(double us, int ertekes) {
    int d = ertekes;
    for (double x = us; x >= 1 && d > 0; x /= 10)
        d--;
    for (double x = us; x > 0 && x < 0.1; x *= 10)
        d++;
    return d;
}

// "<" marks a bound, not a measurement.
std::string idoszoveg(const Ido &ido) { return (ido.felbontas ? "<" : "") + tizedes(ido.us, jegyek(ido.us, 3)); }

void tablazat(const Beallitasok &b, const std::vector<Sor> &sorok) {
    std::printf("%d elem, alak: %s, mag: %u, %d ism\xC3\xA9tl\xC3\xA9s; id\xC5\x91: a rendez\xC3\xA9s saj\xC3\xA1t "
                "stopperj\xC3\xA9vel m\xC3\xA9rt processzorid\xC5\x91\n\n",
                b.elemszam, alaknevek[b.alak], b.mag, b.ismetles);
    std::vector<std::vector<std::string>> cellak = {
        {"Rendez\xC3\xA9s", "Legjobb (\xC2\xB5s)", "Medi\xC3\xA1n (\xC2\xB5s)", "\xC3\x96sszehasonl\xC3\xADt\xC3\xA1s",
         "Mozgat\xC3\xA1s", "Ar\xC3\xA1ny"}};
    // The first row is the fastest measured one, if any is measured.
    const Ido &leggyorsabb = sorok.front().leggyorsabb;
    for (const Sor &s : sorok)
        cellak.push_back({magyarnevek[s.rendezes], idoszoveg(s.leggyorsabb), idoszoveg(s.median),
                          csoportos(s.muveletek.osszehasonlitas), csoportos(s.muveletek.mozgatas),
                          s.leggyorsabb.felbontas || leggyorsabb.felbontas
                              ? "\xE2\x80\x93"
                              : tizedes(s.leggyorsabb.us / leggyorsabb.us, 2) + "\xC3\x97"});
    std::vector<size_t> szeles(cellak[0].size(), 0);
    for (const auto &sor : cellak)
        for (size_t i = 0; i < sor.size(); i++)
            szeles[i] = std::max(szeles[i], szelesseg(sor[i]));
    for (const auto &sor : cellak) {
        std::string sorszoveg;
        for (size_t i = 0; i < sor.size(); i++)
            sorszoveg += (i ? "  " : "") + kitolt(sor[i], szeles[i], i > 0);
        std::printf("%s\n", sorszoveg.c_str());
    }
    std::printf("\nAr\xC3\xA1ny: a legjobb id\xC5\x91 a leggyorsabb rendez\xC3\xA9s\xC3\xA9hez m\xC3\xA9rve.");
    if (std::any_of(sorok.begin(), sorok.end(),
                    [](const Sor &s) { return s.leggyorsabb.felbontas || s.median.felbontas; }))
        std::printf(" A < jel: ilyen r\xC3\xB6vid rendez\xC3\xA9st az \xC3\xB3ra saj\xC3\xA1t ingadoz\xC3\xA1sa "
                    "elfed, csak fels\xC5\x91 korl\xC3\xA1tja van; ezek a sorok a m\xC3\xA9rtek ut\xC3\xA1n "
                    "\xC3\xA1llnak, rangsor \xC3\xA9s ar\xC3\xA1ny (\xE2\x80\x93) n\xC3\xA9lk\xC3\xBCl.");
    std::printf("\n");
}

// A bound keeps its "<" in the CSV too, so that no reader takes it for a
// measurement: <0.0585.
std::string csvido(const Ido &ido) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%s%.*f", ido.felbontas ? "<" : "", jegyek(ido.us, 4), ido.us);
    return puffer;
}

void csvkiiras(const std::vector<Sor> &sorok) {
    std::printf("rendezes,ido_us,median_us,osszehasonlitas,mozgatas\n");
    for (const Sor &s : sorok)
        std::printf("%s,%s,%s,%lld,%lld\n", rendezesnevek[s.rendezes], csvido(s.leggyorsabb).c_str(),
                    csvido(s.median).c_str(), s.muveletek.osszehasonlitas, s.muveletek.mozgatas);
}

} // namespace

// A full disk or a closed pipe must not pass for a table written: one line
// on standard error, and a status that says so.
int kiirva() {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return 0;
    const int hibakod = errno;
    std::fprintf(stderr, "osszevetes: nem siker\xC3\xBClt a szabv\xC3\xA1nyos kimenetre \xC3\xADrni: %s\n",
                 std::strerror(hibakod));
    return 1;
}

int main(int argc, char **argv) {
    Beallitasok b;
    if (!ertelmez(argc, argv, b))
        return 2;
    if (b.sugo) {
        std::fputs(sugoszoveg, stdout);
        return kiirva();
    }
    // Standard input at its end: every wait of the routines ends at once.
    int ures = open("/dev/null", O_RDONLY);
    dup2(ures, STDIN_FILENO);
    close(ures);
    std::vector<Sor> sorok = meres(b);
    if (b.csv)
        csvkiiras(sorok);
    else
        tablazat(b, sorok);
    return kiirva();
}
