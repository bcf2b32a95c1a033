// rendezesek: hat elemi helyben rendező algoritmus futási idejének összevetése.
//
// The program fills an array with 5000 pseudo-random integers, lets six
// elementary in-place sorts each sort an identical copy while a clock()
// stopwatch runs, and shows each raw clock reading on a screen of its own,
// waiting for a key between screens: seven screens, then exit status 0, or
// 1 when the screens could not be written.
//
// Layout, top to bottom: the program-wide data; the stopwatch and the result
// screen; the test data generators; the six timed sorts; the terminal
// handling that clears the screen and waits for a key (the Windows command
// interpreter on Windows, our own small routines elsewhere); main.
//
// Every text is a Windows-1250 byte string, spelled with hex escapes so that
// the bytes do not depend on the encoding of this file. The letters used:
// á E1, é E9, í ED, ö F6, ő F5, ű FB.
//
// Tests and tools compile this file into their own program with
// RENDEZESEK_BEAGYAZVA defined, which leaves out main (and on Windows the
// command interpreter's screen clearing and wait). A tool that counts
// what the sorts do may also give the arrays an element type of its own,
// RENDEZESEK_ELEM, that behaves as an int; the program itself uses int.

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

#ifndef _WIN32
#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#endif

// ---------------------------------------------------------------- data ----
//
// Plain globals with external linkage, on purpose: the compiler must then
// assume that clock() may read or write them, so no work on r can move
// across the stopwatch calls, and the timed span holds exactly the sort.

#ifndef RENDEZESEK_ELEM
#define RENDEZESEK_ELEM int
#endif

const int maxn = 5001;   // capacity of each array; position 0 is never used
RENDEZESEK_ELEM s[maxn]; // source array: the generated data, unchanged by sorts
RENDEZESEK_ELEM r[maxn]; // working array: what each sort rearranges in place
int elemszam;            // elements in use, at positions 1 .. elemszam

clock_t kezdet;    // clock reading at the last oraindul
clock_t veg;       // clock reading at the last oraall
clock_t elteltido; // veg - kezdet of the last oraall; what every screen shows

// --------------------------------------------- stopwatch and screen ----

void kepernyotorles(); // platform-specific, under terminal handling below
void billentyuvaras();

void oraindul() { kezdet = clock(); }

void oraall() {
    veg = clock();
    elteltido = veg - kezdet;
}

// One result screen: the title, an empty line, the raw tick count right
// after the colon, then a wait for one key. endl flushes, so the figures
// are on the screen before the program waits.
void kiirasok(std::string cim) {
    kepernyotorles();
    std::cout << cim << std::endl;
    std::cout << "\nEltelt id\xF5:" << elteltido << std::endl;
    billentyuvaras();
}

// The exit status of a run: 0, or 1 when writing the screens failed (a full
// disk, standard output closed), which one line on standard error then
// says. A failed write leaves cout failed, and the run still goes to its
// end, since no screen depends on the one before; so one look at the end
// sees any failure, on every platform. A reader that goes away ends the
// program by SIGPIPE before it gets here, unless SIGPIPE was ignored when
// it started: then the failed write is reported here like any other. The
// line is Hungarian without accented letters, so that it reads right in any
// code page: it goes to a terminal with no luit to convert it.
int kilepesiallapot() {
    std::cout.flush();
    if (std::cout)
        return 0;
    std::cerr << "rendezesek: hiba a kimeneten" << std::endl;
    return 1;
}

// ------------------------------------------------------- test data ----

// Puts the working array back to the source data after a sort.
void masol() {
    for (int i = 1; i <= elemszam; i++)
        r[i] = s[i];
}

// One rand() per element, in index order, so that a seed fixes the data.
void feltoltveletlennel() {
    for (int i = 1; i <= elemszam; i++) {
        s[i] = rand() % elemszam + 1;
        r[i] = s[i];
    }
    kiirasok("Felt\xF6lt v\xE9letlennel");
}

// A monotone sequence from a random start, each step irany times 0, 1 or 2
// (so a falling one may go below 1), written into both arrays. With no
// elements it draws nothing.
void monotonsorozat(int irany) {
    int n = elemszam;
    if (n < 1)
        return;
    s[1] = rand() % n + 1;
    for (int i = 2; i <= n; i++)
        s[i] = s[i - 1] + irany * (rand() % 3);
    masol();
}

void feltoltnovekedve() {
    monotonsorozat(1);
    kiirasok("Felt\xF6lt n\xF6vekedve");
}

void feltoltcsokkenve() {
    monotonsorozat(-1);
    kiirasok("Felt\xF6lt cs\xF6kkenve");
}

// The ascending sequence disturbed by n / 10 random exchanges, made the
// same in both arrays. Below 10 elements there is no exchange, so the
// redraw of y always has a second position to find.
void feltoltmajdnemrendezve() {
    monotonsorozat(1);
    int n = elemszam;
    for (int k = 0; k < n / 10; k++) {
        int x = rand() % n + 1;
        int y = rand() % n + 1;
        while (y == x)
            y = rand() % n + 1;
        int seged = s[x];
        s[x] = s[y];
        s[y] = seged;
        seged = r[x];
        r[x] = r[y];
        r[y] = seged;
    }
    kiirasok("Felt\xF6lt majdnem redezve");
}

// ------------------------------------------------- sorting routines ----
//
// Every routine has the same frame: start the stopwatch, sort r[1..n],
// stop it, show the screen, restore r. Between oraindul and oraall there is
// nothing but the sort: no call, no output, no allocation. The title string
// is built only when kiirasok is called, after oraall. Exchanges go through
// one saved value, and every comparison is strict, so equal values never
// move.

void egyszerucseres() {
    oraindul();
    int n = elemszam;
    for (int i = 1; i <= n - 1; i++)
        for (int j = i + 1; j <= n; j++)
            if (r[i] > r[j]) {
                int seged = r[i];
                r[i] = r[j];
                r[j] = seged;
            }
    oraall();
    kiirasok("Egyszer\xFB cser\xE9s");
    masol();
}

// The exchange is made once per pass even when the minimum is already in
// place: that is part of what the routine measures.
void minimumkivalsztasos() {
    oraindul();
    int n = elemszam;
    for (int i = 1; i <= n - 1; i++) {
        int m = i;
        for (int j = i + 1; j <= n; j++)
            if (r[j] < r[m])
                m = j;
        int seged = r[m];
        r[m] = r[i];
        r[i] = seged;
    }
    oraall();
    kiirasok("Minimumkiv\xE1laszt\xE1sos");
    masol();
}

// Every pass runs to its end, even over an array already in order.
void buborek() {
    oraindul();
    int n = elemszam;
    for (int i = n; i >= 2; i--)
        for (int j = 1; j <= i - 1; j++)
            if (r[j] > r[j + 1]) {
                int seged = r[j];
                r[j] = r[j + 1];
                r[j + 1] = seged;
            }
    oraall();
    kiirasok("Bubor\xE9kos");
    masol();
}

// Past the last exchange of a pass everything is in place, so the next pass
// stops there; a pass without exchange ends the sort.
void javitottbuborek() {
    oraindul();
    int n = elemszam;
    int i = n;
    while (i >= 2) {
        int utolsocsere = 0;
        for (int j = 1; j <= i - 1; j++)
            if (r[j] > r[j + 1]) {
                int seged = r[j];
                r[j] = r[j + 1];
                r[j + 1] = seged;
                utolsocsere = j;
            }
        i = utolsocsere;
    }
    oraall();
    kiirasok("Jav\xEDtott bubor\xE9kos");
    masol();
}

// j >= 1 is tested first, so position 0 is never read: no sentinel there.
void beilleszteses() {
    oraindul();
    int n = elemszam;
    for (int i = 2; i <= n; i++) {
        int j = i - 1;
        while (j >= 1 && r[j] > r[j + 1]) {
            int seged = r[j];
            r[j] = r[j + 1];
            r[j + 1] = seged;
            j--;
        }
    }
    oraall();
    kiirasok("Beilleszt\xE9ses");
    masol();
}

// Shifts instead of exchanging: one saved value per pass, each larger value
// copied one place up, the saved value stored once into the gap.
void javitottbeilleszteses() {
    oraindul();
    int n = elemszam;
    for (int i = 2; i <= n; i++) {
        int y = r[i];
        int j = i - 1;
        while (j >= 1 && r[j] > y) {
            r[j + 1] = r[j];
            j--;
        }
        r[j + 1] = y;
    }
    oraall();
    kiirasok("Jav\xEDtott beilleszt\xE9ses");
    masol();
}

// ----------------------------------------------- terminal handling ----

#if defined(_WIN32) && !defined(RENDEZESEK_BEAGYAZVA)

// The Windows console has the command interpreter for both jobs; its own
// "pause" prints its prompt and ends the line after the key.
void kepernyotorles() { system("cls"); }
void billentyuvaras() { system("pause"); }

#elif defined(_WIN32)

// Built into a tool, the routines run hundreds of times with their screens
// silenced: no command interpreter is started for any of them.
void kepernyotorles() {}
void billentyuvaras() {}

#else

// Elsewhere there is no "cls" or "pause", so the program does the same by
// itself: it clears only a terminal that can be cleared, and reads the key
// straight from standard input, one key press without Enter and without
// echo when that is a terminal, one byte otherwise; at end of input it goes
// on at once.

// Everything below but the two routines kiirasok calls is the terminal
// layer's own, with internal linkage.

static const char torlokod[] = "\x1b[H\x1b[2J\x1b[3J"; // cursor home, clear screen and scrollback
static const char varakozoszoveg[] = "A folytat\xE1shoz nyomjon meg egy billenty\xFBt . . . ";
static const int kovetobajtms = 30; // how soon the rest of a multi-byte key arrives
static unsigned char elore[8];      // bytes read past a key, the next keys' own, oldest first
static int eloredb = 0;             // how many of them there are

static struct termios eredetiterminal;      // settings to put back: as found, or as a shell left them at fg
static struct termios nyersterminal;        // the key-by-key settings made from them, as the terminal reports them
static volatile sig_atomic_t varakozas = 0; // 1 while a wait reads key by key
static bool jelkezelokbeallitva = false;    // the signal handlers are installed once, at the first wait
static sigset_t kezelthalmaz;               // the handled signals, blocked while the mode switches
// The signals handled during a wait: those whose usual course ends or stops
// the program, which put the terminal back first, and SIGCONT, which takes
// the wait up again. Every signal that ends a program by default is here,
// however seldom sent (kill -USR1, a timer, a resource limit), and on Linux
// the real-time ones too (jelkezelokbe).
static const int kezeltjelek[] = {
    SIGINT,    SIGQUIT, SIGTERM, SIGHUP,  SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGVTALRM,
    SIGPROF,   SIGSYS,  SIGTRAP, SIGABRT, SIGBUS,  SIGFPE,  SIGILL,  SIGSEGV, SIGTSTP, SIGCONT,
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGEMT
    SIGEMT,
#endif
#ifdef SIGLOST
    SIGLOST,
#endif
};

// The bytes a key is spelled with.
static const int esc = 0x1b;                                     // starts every escape sequence
static const int csi = '[';                                      // after esc: control sequence, ESC [ params final
static const int ss3 = 'O';                                      // after esc: ESC O params final
static const int parameterelso = 0x20, parameterutolso = 0x3f;   // parameter and intermediate bytes
static const int zarobajtelso = 0x40, zarobajtutolso = 0x7e;     // the final bytes of a control sequence
static const int utf8elso = 0xc2, utf8utolso = 0xf4;             // the lead bytes of a UTF-8 letter
static const int utf8harom = 0xe0, utf8negy = 0xf0;              // leads of 3- and 4-byte letters from here
static const int utf8kovetoelso = 0x80, utf8kovetoutolso = 0xbf; // continuation bytes, 10xxxxxx
// The second bytes a UTF-8 lead allows, narrower than 80..BF after four leads:
static const int utf8harommasodik = 0xa0;      // after E0 from A0: below is an overlong form of U+0000..U+07FF
static const int utf8negymasodik = 0x90;       // after F0 from 90: below is an overlong form of U+0000..U+FFFF
static const int utf8helyettesito = 0xed;      // the lead of U+D000..U+DFFF, where the surrogates lie
static const int utf8helyettesitoalatt = 0x9f; // after ED up to 9F: from A0 on come the surrogates U+D800..
static const int utf8utolsomasodik = 0x8f;     // after F4 up to 8F: from 90 on is past U+10FFFF

// Whether a terminal of type term (TERM, nullptr when unset) takes
// torlokod. A dumb terminal says it cannot, one with no type says nothing
// of itself, and clear(1) clears neither; every other is taken to know the
// ANSI codes, as nearly all have since the VT100, rather than read terminfo
// for them. Where nothing is cleared, the screens follow one another just
// as in a pipe.
static bool torolheto(const char *term) { return term && *term && std::strcmp(term, "dumb") != 0; }

void kepernyotorles() {
    if (isatty(STDOUT_FILENO) && torolheto(std::getenv("TERM")))
        std::cout << torlokod;
}

static bool azonos(const struct termios &a, const struct termios &b) {
    if (a.c_iflag != b.c_iflag || a.c_oflag != b.c_oflag || a.c_cflag != b.c_cflag || a.c_lflag != b.c_lflag)
        return false;
    for (size_t i = 0; i < NCCS; i++)
        if (a.c_cc[i] != b.c_cc[i])
            return false;
    return true;
}

// Key by key, without echo, from eredetiterminal. IEXTEN off too, or a BSD
// terminal's Ctrl-V would swallow the next key. Signals stay on, so Ctrl-C
// and Ctrl-Z work as they do anywhere else. What is kept is read back, since
// a driver may adjust flags it was given. Also called from the handler.
static void nyersbeallitas() {
    struct termios nyers = eredetiterminal;
    nyers.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    nyers.c_cc[VMIN] = 1;
    nyers.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &nyers);
    if (tcgetattr(STDIN_FILENO, &nyersterminal) != 0)
        nyersterminal = nyers;
}

// The terminal's mode and varakozas change together as far as the handlers
// can see: the handled signals wait until both are set. TCSANOW and not
// TCSAFLUSH: keys typed ahead during a sort stay queued for the waits.
static void nyersmodba() {
    sigset_t regi;
    sigprocmask(SIG_BLOCK, &kezelthalmaz, &regi);
    tcgetattr(STDIN_FILENO, &eredetiterminal);
    nyersbeallitas();
    varakozas = 1;
    sigprocmask(SIG_SETMASK, &regi, nullptr);
}

static void terminalvissza() {
    sigset_t regi;
    sigprocmask(SIG_BLOCK, &kezelthalmaz, &regi);
    tcsetattr(STDIN_FILENO, TCSANOW, &eredetiterminal);
    varakozas = 0;
    sigprocmask(SIG_SETMASK, &regi, nullptr);
}

static void jelkezelo(int jel);

// Puts jelkezelo in charge of jel. SA_RESTART: a write to a terminal held up
// by Ctrl-S and interrupted by a stop goes on after it, instead of failing
// and taking cout's later screens with it.
static void sajatkezelo(int jel) {
    struct sigaction sajat = {};
    sajat.sa_handler = jelkezelo;
    sajat.sa_mask = kezelthalmaz;
    sajat.sa_flags = SA_RESTART;
    sigaction(jel, &sajat, nullptr);
}

// The wait runs again, after SIGCONT or after a stop that did or did not
// happen: it goes on from the settings as the shell left them, unless they
// are still the wait's own (nobody put them back while it was stopped, or
// it never stopped).
static void folytatas() {
    struct termios most;
    if (tcgetattr(STDIN_FILENO, &most) == 0 && !azonos(most, nyersterminal))
        eredetiterminal = most;
    nyersbeallitas();
}

// During a wait a signal first puts the terminal back, then takes its usual
// course. Of the handled signals only a stop comes back from raise, and only
// when it is over: the program stopped and was continued, or the kernel
// discarded the stop, as it does when no shell in the session can take it
// over (the program leading its own session under ssh -t, a terminal's -e
// or setsid -c; a group left orphaned, as under luit), and then no SIGCONT
// ever comes. Either way the program runs again, so the wait goes on key by
// key from the settings as they are now, just as SIGCONT would have it; a
// SIGCONT held back meanwhile then finds the wait's own settings and keeps
// them. Asking beforehand whether the stop can happen would need every
// member of the process group and its parent, which the program cannot
// see, and the answer may change before raise (a parent that ends orphans
// the group); after raise there is nothing left to guess. Only
// async-signal-safe calls.
static void jelkezelo(int jel) {
    int mentetthiba = errno;
    if (jel == SIGCONT) {
        if (varakozas)
            folytatas();
        errno = mentetthiba;
        return;
    }
    if (varakozas)
        tcsetattr(STDIN_FILENO, TCSANOW, &eredetiterminal);
    struct sigaction alap = {};
    alap.sa_handler = SIG_DFL;
    sigaction(jel, &alap, nullptr);
    sigset_t csakez;
    sigemptyset(&csakez);
    sigaddset(&csakez, jel);
    sigprocmask(SIG_UNBLOCK, &csakez, nullptr);
    raise(jel);
    sajatkezelo(jel);
    sigprocmask(SIG_BLOCK, &csakez, nullptr); // a second Ctrl-Z right after fg waits until this one is done
    if (varakozas)
        folytatas();
    errno = mentetthiba;
}

// A signal ignored when the program started (nohup, a background job)
// stays ignored.
static void jelkezelokbe() {
    sigemptyset(&kezelthalmaz);
    for (int jel : kezeltjelek)
        sigaddset(&kezelthalmaz, jel);
#ifdef SIGRTMIN
    for (int jel = SIGRTMIN; jel <= SIGRTMAX; jel++)
        sigaddset(&kezelthalmaz, jel);
#endif
    for (int jel = 1; jel < NSIG; jel++) {
        struct sigaction regi;
        if (sigismember(&kezelthalmaz, jel) != 1 || sigaction(jel, nullptr, &regi) != 0)
            continue;
        if (regi.sa_handler != SIG_IGN)
            sajatkezelo(jel);
    }
    jelkezelokbeallitva = true;
}

// Whether standard input has something to read (a byte, or its end) within
// ms milliseconds; a negative ms waits as long as it takes.
static bool olvashato(int ms) {
    struct pollfd p = {STDIN_FILENO, POLLIN, 0};
    int kesz;
    while ((kesz = poll(&p, 1, ms)) < 0 && errno == EINTR) {
    }
    return kesz > 0;
}

// One byte from standard input, or -1 at end of input, on an error, or when
// none came within ms milliseconds (a negative ms waits as long as it takes).
// A read interrupted by a signal is retried, never taken for a key; standard
// input that does not block (O_NONBLOCK, from whoever started the program)
// is waited for, not taken for its end.
static int bajtolvasas(int ms) {
    if (ms >= 0 && !olvashato(ms))
        return -1;
    for (;;) {
        unsigned char c;
        ssize_t db = read(STDIN_FILENO, &c, 1);
        if (db == 1)
            return c;
        if (db == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
            return -1;
        if (errno != EINTR && !olvashato(ms))
            return -1;
    }
}

// The next byte of the keys: one read past a key before, or a new one.
static int kovetkezo(int ms) {
    if (eloredb == 0)
        return bajtolvasas(ms);
    int c = elore[0];
    eloredb--;
    for (int i = 0; i < eloredb; i++)
        elore[i] = elore[i + 1];
    return c;
}

// Bytes read past the end of a key go back, in order, before the rest.
static void visszatesz(const unsigned char *b, int db) {
    if (db <= 0 || eloredb + db > static_cast<int>(sizeof elore))
        return;
    for (int i = eloredb - 1; i >= 0; i--)
        elore[i + db] = elore[i];
    for (int i = 0; i < db; i++)
        elore[i] = b[i];
    eloredb += db;
}

static void egyetvissza(int b) {
    unsigned char c = static_cast<unsigned char>(b);
    if (b >= 0)
        visszatesz(&c, 1);
}

// The rest of a control sequence from its byte b after ESC [ or ESC O:
// parameter bytes, then one final byte. A byte that can be neither is the
// next key's.
static void sorozatvege(int b) {
    while (b >= parameterelso && b <= parameterutolso)
        b = kovetkezo(kovetobajtms);
    if (b < zarobajtelso || b > zarobajtutolso)
        egyetvissza(b);
}

// The rest of a UTF-8 letter whose lead byte is c. It is one key only when
// it comes complete and valid (no overlong form, no surrogate, nothing past
// U+10FFFF, which is what narrows the second byte after E0, ED, F0 and F4);
// otherwise every byte read after c is a key of its own. A Windows-1250
// letter, as luit passes it on, may look like such a lead byte.
static void utf8vege(int c) {
    int kovetok = c >= utf8negy ? 3 : c >= utf8harom ? 2 : 1;
    int also = c == utf8harom ? utf8harommasodik : c == utf8negy ? utf8negymasodik : utf8kovetoelso;
    int felso = c == utf8helyettesito ? utf8helyettesitoalatt : c == utf8utolso ? utf8utolsomasodik : utf8kovetoutolso;
    unsigned char olvasott[3];
    int db = 0;
    bool ervenyes = true;
    while (ervenyes && db < kovetok) {
        int b = kovetkezo(kovetobajtms);
        if (b >= 0)
            olvasott[db++] = static_cast<unsigned char>(b);
        ervenyes = b >= also && b <= felso;
        also = utf8kovetoelso;
        felso = utf8kovetoutolso;
    }
    if (!ervenyes)
        visszatesz(olvasott, db);
}

// One key press, however the terminal spells it: a plain byte; an escape
// sequence of an arrow or function key, with or without parameters, the
// Linux console's ESC [ [ A .. E, and with Alt an ESC before it; Alt and a
// key, ESC and the key together; Esc alone; a UTF-8 letter. The rest of such
// a key comes at once, so a key typed ahead is left for the next wait.
static void billentyuolvasas() {
    int c = kovetkezo(-1);
    if (c >= utf8elso && c <= utf8utolso)
        utf8vege(c);
    if (c != esc)
        return;
    int b = kovetkezo(kovetobajtms);
    if (b == esc) {
        b = kovetkezo(kovetobajtms);
        if (b != csi && b != ss3) {
            egyetvissza(b);
            return;
        }
    }
    if (b == csi) {
        b = kovetkezo(kovetobajtms);
        if (b == csi)
            kovetkezo(kovetobajtms);
        else
            sorozatvege(b);
    } else if (b == ss3) {
        sorozatvege(kovetkezo(kovetobajtms));
    } else if (b >= utf8elso && b <= utf8utolso) {
        utf8vege(b);
    }
}

// The terminal reads key by key before the prompt shows, so that a key
// pressed the moment it appears is neither echoed nor left for Enter.
void billentyuvaras() {
    bool terminal = isatty(STDIN_FILENO);
    if (terminal) {
        if (!jelkezelokbeallitva)
            jelkezelokbe();
        nyersmodba();
    }
    std::cout << varakozoszoveg << std::flush;
    if (terminal) {
        billentyuolvasas();
        terminalvissza();
    } else {
        bajtolvasas(-1);
    }
    std::cout << std::endl;
}

#endif

// ------------------------------------------------------------- main ----

#ifndef RENDEZESEK_BEAGYAZVA
int main() {
    srand(static_cast<unsigned>(time(nullptr)));
    elemszam = 5000;
    feltoltveletlennel();
    egyszerucseres();
    minimumkivalsztasos();
    buborek();
    javitottbuborek();
    beilleszteses();
    javitottbeilleszteses();
    return kilepesiallapot();
}
#endif
