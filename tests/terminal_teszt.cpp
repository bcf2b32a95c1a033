// Facts about the program at a real (pseudo-)terminal: each screen alone,
// one key press per screen, nothing echoed, and the terminal left as found.
#include "szovegek.h"
#include "terminal.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

const int varas = 10000; // how long a screen may take to come

// Whether the program has put the terminal to key-by-key reading without
// echo within varas milliseconds. Before a prompt it already is; after fg the
// program sets it again only once it runs, so the check waits for it.
bool billentyunkentolvas(const Terminal &t) {
    for (int eltelt = 0;; eltelt += 10) {
        struct termios b = t.beallitas();
        if (!(b.c_lflag & ECHO) && !(b.c_lflag & ICANON) && (b.c_lflag & ISIG))
            return true;
        if (eltelt >= varas)
            return false;
        usleep(10000);
    }
}

// Screen i as the terminal gets it: cleared first, the lines ended by the
// terminal's CR LF; from the second screen on it follows the line end that
// closed the wait before.
std::string kepernyo(int i, const std::string &ido) {
    return std::string(i > 0 ? "\r\n" : "") + torles + cimek[i] + "\r\n\r\nEltelt id\xF5:" + ido + "\r\n" + felszolitas;
}

// The figure of screen i in what the terminal got.
std::string ido(const std::string &ki, int i) {
    size_t p = 0;
    for (int k = 0; k <= i; k++)
        p = ki.find("id\xF5:", p) + 4;
    return ki.substr(p, ki.find('\r', p) - p);
}

TEST(Terminal, EachKeyPressShowsTheNextScreenAloneAndLeavesTheTerminalAsFound) {
    Terminal t;
    ASSERT_TRUE(t.var(felszolitas, 1, varas));
    ASSERT_TRUE(t.varakozik(varas));
    EXPECT_EQ(t.kepernyo, kepernyo(0, "0")) << "went on without a key";
    EXPECT_TRUE(billentyunkentolvas(t)) << "not waiting key by key, without echo";

    // One plain key, an arrow key, a function key, two keys typed ahead at
    // once (a Windows-1250 "é", as luit passes it on, then an "x"),
    // and a UTF-8 letter: six screens further, not one more or less.
    const char *const billentyuk[] = {"x", "\x1b[A", "\x1bOP", "\xE9x", "\xC3\xB6"};
    const int kepernyok[] = {2, 3, 4, 6, 7};
    for (int k = 0; k < 5; k++) {
        t.billentyu(billentyuk[k]);
        ASSERT_TRUE(t.var(felszolitas, kepernyok[k], varas)) << "after key " << k;
        ASSERT_TRUE(t.varakozik(varas));
        EXPECT_EQ(darab(t.kepernyo, felszolitas), kepernyok[k]) << "key " << k << " counted twice";
    }
    std::string vart;
    for (int i = 0; i < 7; i++)
        vart += kepernyo(i, ido(t.kepernyo, i));
    EXPECT_EQ(t.kepernyo, vart) << "a screen not cleared, or a key echoed";

    t.billentyu("q");
    int allapot = t.vege(varas);
    ASSERT_TRUE(WIFEXITED(allapot));
    EXPECT_EQ(WEXITSTATUS(allapot), 0);
    EXPECT_TRUE(t.mintazelott());
}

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
        t.jel(GetParam().jel);
    int allapot = t.vege(varas);
    ASSERT_TRUE(WIFSIGNALED(allapot)) << allapot;
    EXPECT_EQ(WTERMSIG(allapot), GetParam().jel);
    EXPECT_TRUE(t.mintazelott());
}

INSTANTIATE_TEST_SUITE_P(, Megszakitasok,
                         testing::Values(Megszakitas{"CtrlC", SIGINT, "\x03"},
                                         Megszakitas{"CtrlBackslash", SIGQUIT, "\x1c"},
                                         Megszakitas{"SIGTERM", SIGTERM, nullptr},
                                         Megszakitas{"SIGHUP", SIGHUP, nullptr}),
                         [](const auto &info) { return std::string(info.param.nev); });

TEST(Terminal, CtrlZPutsTheTerminalBackAndFgWaitsForTheKeyAgain) {
    Terminal t;
    ASSERT_TRUE(t.var(felszolitas, 1, varas));
    t.billentyu("\x1a");
    ASSERT_TRUE(t.megallt(varas));
    EXPECT_TRUE(t.mintazelott()) << "stopped with the terminal changed";
    t.folytat();
    EXPECT_TRUE(billentyunkentolvas(t));
    ASSERT_TRUE(t.varakozik(varas));
    EXPECT_EQ(darab(t.kepernyo, felszolitas), 1) << "went on without a key";
    for (int i = 2; i <= 7; i++) {
        t.billentyu("x");
        ASSERT_TRUE(t.var(felszolitas, i, varas));
    }
    t.billentyu("x");
    int allapot = t.vege(varas);
    ASSERT_TRUE(WIFEXITED(allapot));
    EXPECT_EQ(WEXITSTATUS(allapot), 0);
    EXPECT_TRUE(t.mintazelott());
    EXPECT_EQ(t.kepernyo.find('x'), std::string::npos) << "a key echoed";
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
