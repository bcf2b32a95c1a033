// Facts about the program at a real (pseudo-)terminal: each screen alone,
// one key press per screen however the terminal spells the key, nothing
// echoed, and the terminal left as found, or as the shell left it, after
// any signal or stop.
#include "szovegek.h"
#include "terminal.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

const int varas = 10000; // how long a screen may take to come

// Whether the terminal reads key by key, without echo, signals on. Looked at
// while the program is seen waiting, it shows the settings the wait uses.
bool billentyunkentolvas(const Terminal &t) {
    struct termios b = t.beallitas();
    return !(b.c_lflag & (ECHO | ICANON | IEXTEN)) && (b.c_lflag & ISIG);
}

// Screen i as the terminal gets it: cleared first (unless not `torol`), the
// lines ended by the terminal's CR LF; from the second screen on it follows
// the line end that closed the wait before.
std::string kepernyo(int i, const std::string &ido, bool torol = true) {
    return std::string(i > 0 ? "\r\n" : "") + (torol ? torles : "") + cimek[i] + "\r\n\r\nEltelt id\xF5:" + ido +
           "\r\n" + felszolitas;
}

// The figure of screen i in what the terminal got.
std::string ido(const std::string &ki, int i) {
    size_t p = 0;
    for (int k = 0; k <= i; k++)
        p = ki.find("id\xF5:", p) + 4;
    return ki.substr(p, ki.find('\r', p) - p);
}

// Screens 1 .. db exactly as the terminal must have got them: each alone
// (or, not `torol`, one after another), no key echoed.
std::string kepernyok(const std::string &ki, int db, bool torol = true) {
    std::string vart;
    for (int i = 0; i < db; i++)
        vart += kepernyo(i, ido(ki, i), torol);
    return vart;
}

// Whether the program waits at screen i, having shown that many and no more.
::testing::AssertionResult kepernyonvar(Terminal &t, int i) {
    if (!t.var(felszolitas, i, varas))
        return ::testing::AssertionFailure() << "screen " << i << " did not come";
    if (!t.varakozik(varas))
        return ::testing::AssertionFailure() << "no wait for a key after screen " << i;
    if (darab(t.kepernyo, felszolitas) != i)
        return ::testing::AssertionFailure() << darab(t.kepernyo, felszolitas) << " screens, not " << i;
    return ::testing::AssertionSuccess();
}

// One key for each screen after screen i, then one to end the program: its
// wait status, or -1.
int vegig(Terminal &t, int i) {
    for (; i < 7; i++) {
        t.billentyu("x");
        if (!t.var(felszolitas, i + 1, varas))
            return -1;
    }
    t.billentyu("x");
    return t.vege(varas);
}

TEST(Terminal, EachKeyPressShowsTheNextScreenAloneAndLeavesTheTerminalAsFound) {
    Terminal t;
    ASSERT_TRUE(kepernyonvar(t, 1)) << "went on without a key";
    EXPECT_TRUE(billentyunkentolvas(t)) << "not waiting key by key, without echo";
    for (int i = 1; i < 7; i++) {
        t.billentyu("x");
        ASSERT_TRUE(kepernyonvar(t, i + 1));
    }
    EXPECT_EQ(t.kepernyo, kepernyok(t.kepernyo, 7)) << "a screen not cleared, or a key echoed";
    t.billentyu("q");
    int allapot = t.vege(varas);
    ASSERT_TRUE(WIFEXITED(allapot));
    EXPECT_EQ(WEXITSTATUS(allapot), 0);
    EXPECT_TRUE(t.mintazelott());
}

// Keys as terminals spell them, each table row written at once, as a
// terminal sends one key or a fast typist several.
struct Billentyu {
    const char *nev;
    const char *bajtok;
    int kepernyo; // how many screens they move on
};
void PrintTo(const Billentyu &b, std::ostream *os) { *os << b.nev; }

const Billentyu billentyuk[] = {
    {"Plain", "x", 1},
    {"TwoTypedAhead", "xy", 2},
    {"Enter", "\r", 1},
    {"Arrow", "\x1b[A", 1},
    {"ArrowWithModifier", "\x1b[1;5C", 1},
    {"FunctionKeyWithTilde", "\x1b[15~", 1},
    {"TwoArrowsTypedAhead", "\x1b[A\x1b[B", 2},
    {"ArrowThenKey", "\x1b[Ax", 2},
    {"Ss3F1", "\x1bOP", 1},
    {"Ss3WithModifier", "\x1bO2P", 1},
    {"Ss3ThenKey", "\x1bOPx", 2},
    {"LinuxConsoleF1", "\x1b[[A", 1},
    {"LinuxConsoleF5ThenKey", "\x1b[[Ex", 2},
    {"AltKey", "\x1bx", 1},
    {"AltArrow", "\x1b\x1b[A", 1},
    {"AltArrowThenKey", "\x1b\x1b[Ax", 2},
    {"EscEscThenKey", "\x1b\x1bx", 2},
    {"BareEsc", "\x1b", 1},
    {"Utf8TwoBytes", "\xC3\xB6", 1},
    {"Utf8ThreeBytes", "\xE2\x82\xAC", 1},
    {"Utf8FourBytes", "\xF0\x9F\x98\x80", 1},
    {"Utf8TwoTypedAhead", "\xC3\xB6\xE2\x82\xAC", 2},
    {"Utf8CutShort", "\xF0\x9F\x98", 3},
    {"Cp1250Alone", "\xE9", 1},
    {"Cp1250ThenKey", "\xE9x", 2},
    {"Cp1250TwoLetters", "\xE1\xE9", 2},
    {"Cp1250EThenL", "\xE9\xB3", 2},
    {"Cp1250LikeASurrogate", "\xED\xB3\xB3", 3},
};

class Billentyuk : public testing::TestWithParam<Billentyu> {};

TEST_P(Billentyuk, MoveOnAsManyScreensAsPressesWithoutEcho) {
    Terminal t;
    ASSERT_TRUE(kepernyonvar(t, 1));
    t.billentyu(GetParam().bajtok);
    ASSERT_TRUE(kepernyonvar(t, 1 + GetParam().kepernyo));
    EXPECT_EQ(t.kepernyo, kepernyok(t.kepernyo, 1 + GetParam().kepernyo)) << "a key echoed";
}

INSTANTIATE_TEST_SUITE_P(, Billentyuk, testing::ValuesIn(billentyuk),
                         [](const auto &info) { return std::string(info.param.nev); });

struct Megszakitas {
    const char *nev;
    int jel;
    const char *billentyu; // sent on the terminal, or the signal sent by kill
};
void PrintTo(const Megszakitas &m, std::ostream *os) { *os << m.nev; }

class Megszakitasok : public testing::TestWithParam<Megszakitas> {};

TEST_P(Megszakitasok, DuringAWaitEndTheProgramAndLeaveTheTerminalAsFound) {
    Terminal t;
    ASSERT_TRUE(t.var(felszolitas, 1, varas));
    t.billentyu("x");
    ASSERT_TRUE(t.var(felszolitas, 2, varas));
    ASSERT_TRUE(billentyunkentolvas(t));
    if (GetParam().billentyu)
        t.billentyu(GetParam().billentyu);
    else
        ASSERT_TRUE(t.jel(GetParam().jel));
    int allapot = t.vege(varas);
    ASSERT_TRUE(WIFSIGNALED(allapot)) << allapot;
    EXPECT_EQ(WTERMSIG(allapot), GetParam().jel);
    EXPECT_TRUE(t.mintazelott());
}

INSTANTIATE_TEST_SUITE_P(
    , Megszakitasok,
    testing::Values(Megszakitas{"CtrlC", SIGINT, "\x03"}, Megszakitas{"CtrlBackslash", SIGQUIT, "\x1c"},
                    Megszakitas{"SIGTERM", SIGTERM, nullptr}, Megszakitas{"SIGHUP", SIGHUP, nullptr},
                    Megszakitas{"SIGPIPE", SIGPIPE, nullptr}, Megszakitas{"SIGUSR1", SIGUSR1, nullptr},
                    Megszakitas{"SIGUSR2", SIGUSR2, nullptr}, Megszakitas{"SIGALRM", SIGALRM, nullptr},
                    Megszakitas{"SIGVTALRM", SIGVTALRM, nullptr}, Megszakitas{"SIGPROF", SIGPROF, nullptr},
                    Megszakitas{"SIGXCPU", SIGXCPU, nullptr}, Megszakitas{"SIGXFSZ", SIGXFSZ, nullptr},
                    Megszakitas{"SIGPOLL", SIGPOLL, nullptr}, Megszakitas{"SIGPWR", SIGPWR, nullptr},
                    Megszakitas{"SIGSTKFLT", SIGSTKFLT, nullptr}, Megszakitas{"SIGSYS", SIGSYS, nullptr},
                    Megszakitas{"SIGTRAP", SIGTRAP, nullptr}, Megszakitas{"SIGABRT", SIGABRT, nullptr},
                    Megszakitas{"SIGSEGV", SIGSEGV, nullptr}, Megszakitas{"SIGRTMIN", SIGRTMIN, nullptr},
                    Megszakitas{"SIGRTMAX", SIGRTMAX, nullptr}),
    [](const auto &info) { return std::string(info.param.nev); });

// A stop during a wait, then fg from a shell that, as shells do, has put
// the terminal to its own line mode meanwhile: here the settings as found
// with another erase character, so that the end shows whose settings the
// program put back. Or a stop and a bare SIGCONT, both by kill from
// elsewhere, with nobody touching the terminal: it ends as found.
struct Megallas {
    const char *nev;
    int jel;
    const char *billentyu; // sent on the terminal, or the signal sent by kill
    bool visszaallitva;    // the program put the terminal back before it stopped
    bool hejfolytatja;     // fg from the shell, or else only SIGCONT
};
void PrintTo(const Megallas &m, std::ostream *os) { *os << m.nev; }

class Megallasok : public testing::TestWithParam<Megallas> {};

TEST_P(Megallasok, ThenFgTheWaitGoesOnKeyByKeyAndTheEndLeavesTheShellsSettings) {
    Terminal t;
    ASSERT_TRUE(kepernyonvar(t, 1));
    t.billentyu("x");
    ASSERT_TRUE(kepernyonvar(t, 2));
    ASSERT_TRUE(billentyunkentolvas(t));
    if (GetParam().billentyu)
        t.billentyu(GetParam().billentyu);
    else
        ASSERT_TRUE(t.jel(GetParam().jel));
    ASSERT_TRUE(t.megallt(varas));
    if (GetParam().visszaallitva) {
        EXPECT_TRUE(t.mintazelott()) << "stopped with the terminal changed";
    }
    struct termios hej = t.eredeti;
    if (GetParam().hejfolytatja) {
        hej.c_cc[VERASE] = hej.c_cc[VERASE] == 0x7f ? 0x08 : 0x7f;
        ASSERT_TRUE(t.folytat(hej));
    } else {
        ASSERT_TRUE(t.jel(SIGCONT));
    }
    ASSERT_TRUE(kepernyonvar(t, 2)) << "went on without a key";
    EXPECT_TRUE(billentyunkentolvas(t)) << "not key by key after fg";
    t.billentyu("x");
    ASSERT_TRUE(kepernyonvar(t, 3));
    int allapot = vegig(t, 3);
    ASSERT_TRUE(WIFEXITED(allapot)) << allapot;
    EXPECT_EQ(WEXITSTATUS(allapot), 0);
    EXPECT_TRUE(t.mint(hej)) << "the terminal not as the shell left it";
    EXPECT_EQ(t.kepernyo, kepernyok(t.kepernyo, 7) + "\r\n") << "a key echoed";
}

INSTANTIATE_TEST_SUITE_P(, Megallasok,
                         testing::Values(Megallas{"CtrlZ", SIGTSTP, "\x1a", true, true},
                                         Megallas{"SIGSTOP", SIGSTOP, nullptr, false, true},
                                         Megallas{"SIGTTOU", SIGTTOU, nullptr, false, true},
                                         Megallas{"SIGSTOPThenSIGCONT", SIGSTOP, nullptr, false, false}),
                         [](const auto &info) { return std::string(info.param.nev); });

// Output held up (Ctrl-S) when a key sends the program on to its next
// screen, then a stop and fg, then output on again: nothing is lost.
TEST(Terminal, AWriteHeldUpAndStoppedLosesNoScreen) {
    Terminal t;
    ASSERT_TRUE(kepernyonvar(t, 1));
    t.kimenetall();
    t.billentyu("x");
    ASSERT_TRUE(t.irasbanvar(varas));
    ASSERT_TRUE(t.jel(SIGTSTP));
    ASSERT_TRUE(t.megallt(varas));
    ASSERT_TRUE(t.folytat());
    t.kimenetindul();
    ASSERT_TRUE(kepernyonvar(t, 2));
    int allapot = vegig(t, 2);
    ASSERT_TRUE(WIFEXITED(allapot)) << allapot;
    EXPECT_EQ(WEXITSTATUS(allapot), 0);
    EXPECT_EQ(darab(t.kepernyo, felszolitas), 7);
    EXPECT_TRUE(t.mintazelott());
}

// Signals during a wait that change nothing: one ignored when the program
// started (nohup) stays ignored, a SIGCONT with no stop before it is no fg,
// and a stop that cannot happen, with no shell in the session to take it
// over, does not happen. The wait goes on key by key, nothing echoed, and
// the terminal ends as found. The stop is SIGTSTP as Ctrl-Z sends it, but by
// kill, so that the program back at its wait is known to have dealt with it.
struct Semmi {
    const char *nev;
    int elhagyott; // the signal ignored at start, or 0
    int jel;       // the signal sent during the wait
    Hely hely;     // where the program runs
};
void PrintTo(const Semmi &s, std::ostream *os) { *os << s.nev; }

class Semmik : public testing::TestWithParam<Semmi> {};

TEST_P(Semmik, DuringAWaitChangeNothing) {
    Terminal t(-1, GetParam().elhagyott, false, GetParam().hely);
    ASSERT_TRUE(kepernyonvar(t, 1));
    ASSERT_TRUE(billentyunkentolvas(t));
    ASSERT_TRUE(t.jel(GetParam().jel));
    ASSERT_TRUE(kepernyonvar(t, 1)) << "the wait did not go on";
    ASSERT_TRUE(billentyunkentolvas(t)) << "the wait went on in line mode";
    int allapot = vegig(t, 1);
    ASSERT_TRUE(WIFEXITED(allapot)) << allapot;
    EXPECT_EQ(WEXITSTATUS(allapot), 0);
    EXPECT_TRUE(t.mintazelott());
    EXPECT_EQ(t.kepernyo, kepernyok(t.kepernyo, 7) + "\r\n") << "a key echoed";
}

INSTANTIATE_TEST_SUITE_P(, Semmik,
                         testing::Values(Semmi{"SIGHUPIgnoredAtStart", SIGHUP, SIGHUP, Hely::sajatcsoport},
                                         Semmi{"SIGCONTWithoutAStop", 0, SIGCONT, Hely::sajatcsoport},
                                         Semmi{"SIGTSTPLeadingItsOwnSession", 0, SIGTSTP, Hely::munkamenetvezeto},
                                         Semmi{"SIGTSTPInAnOrphanedGroup", 0, SIGTSTP, Hely::arvacsoport}),
                         [](const auto &info) { return std::string(info.param.nev); });

// The terminal's type, as TERM names it, decides whether a screen clears
// the last: a dumb terminal, or one of no type, gets no clearing code, and
// the screens follow one another as in a pipe.
struct Tipus {
    const char *nev;
    const char *term; // nullptr: no TERM at all
    bool torol;
};
void PrintTo(const Tipus &t, std::ostream *os) { *os << t.nev; }

class Tipusok : public testing::TestWithParam<Tipus> {};

TEST_P(Tipusok, ClearTheScreenOnlyWhereItCanBeCleared) {
    Terminal t(-1, 0, false, Hely::sajatcsoport, GetParam().term);
    ASSERT_TRUE(kepernyonvar(t, 1)) << "went on without a key";
    int allapot = vegig(t, 1);
    ASSERT_TRUE(WIFEXITED(allapot)) << allapot;
    EXPECT_EQ(WEXITSTATUS(allapot), 0);
    EXPECT_EQ(t.kepernyo, kepernyok(t.kepernyo, 7, GetParam().torol) + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(, Tipusok,
                         testing::Values(Tipus{"Xterm", "xterm", true}, Tipus{"Dumb", "dumb", false},
                                         Tipus{"Empty", "", false}, Tipus{"Unset", nullptr, false}),
                         [](const auto &info) { return std::string(info.param.nev); });

// A terminal handed over with O_NONBLOCK: no key yet is not the end of input.
TEST(Terminal, ATerminalThatDoesNotBlockIsStillWaitedFor) {
    Terminal t(-1, 0, true);
    ASSERT_TRUE(kepernyonvar(t, 1)) << "went on without a key";
    t.billentyu("x");
    ASSERT_TRUE(kepernyonvar(t, 2));
    int allapot = vegig(t, 2);
    ASSERT_TRUE(WIFEXITED(allapot)) << allapot;
    EXPECT_EQ(WEXITSTATUS(allapot), 0);
    EXPECT_TRUE(t.mintazelott());
    EXPECT_EQ(t.kepernyo, kepernyok(t.kepernyo, 7) + "\r\n") << "a key echoed";
}

// Output into a file while the keys come from the terminal: plain screens
// with no clearing codes, and still one wait per screen.
TEST(Terminal, WithOutputInAFileStillWaitsForEachKey) {
    FILE *fajl = std::tmpfile();
    ASSERT_NE(fajl, nullptr);
    // pread, so that reading never moves the offset the program writes at:
    // the file description, and with it the offset, is shared.
    auto tartalom = [&] {
        std::string s;
        char puffer[4096];
        for (ssize_t db; (db = pread(fileno(fajl), puffer, sizeof puffer, static_cast<off_t>(s.size()))) > 0;)
            s.append(puffer, static_cast<size_t>(db));
        return s;
    };
    auto felszolitasok = [&](int hany) {
        for (int eltelt = 0; eltelt < varas; eltelt += 20) {
            if (darab(tartalom(), felszolitas) >= hany)
                return true;
            usleep(20000);
        }
        return false;
    };
    Terminal t(fileno(fajl));
    for (int i = 1; i <= 7; i++) {
        ASSERT_TRUE(felszolitasok(i)) << "screen " << i;
        ASSERT_TRUE(t.varakozik(varas));
        EXPECT_EQ(darab(tartalom(), felszolitas), i) << "went on without a key";
        t.billentyu("x");
    }
    int allapot = t.vege(varas);
    ASSERT_TRUE(WIFEXITED(allapot));
    EXPECT_EQ(WEXITSTATUS(allapot), 0);
    EXPECT_TRUE(t.mintazelott());
    std::string ki = tartalom();
    EXPECT_EQ(ki.find('\x1b'), std::string::npos) << "clearing codes in a file";
    EXPECT_EQ(ki.rfind(std::string(cimek[0]) + "\n\nEltelt id\xF5:0\n" + felszolitas + "\n", 0), 0u);
    EXPECT_EQ(t.kepernyo, "") << "nothing goes to the terminal but the keys it reads";
    std::fclose(fajl);
}

} // namespace
