// Facts about a whole run of the built program, with its standard input
// at its end, closed, a short file, or a pipe held open.
#include "futtatas.h"
#include "szovegek.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <vector>

namespace {

// The output with every figure after the time label replaced by '#', and
// the figures themselves.
std::string szamokkiveve(const std::string &ki, std::vector<std::string> &szamok) {
    std::string eredmeny;
    for (size_t i = 0; i < ki.size();) {
        size_t cimke = ki.find(idocimke, i);
        if (cimke == std::string::npos) {
            eredmeny += ki.substr(i);
            break;
        }
        size_t szam = cimke + idocimke.size(), vege = szam;
        while (vege < ki.size() &&
               (std::isdigit(static_cast<unsigned char>(ki[vege])) || (vege == szam && ki[vege] == '-')))
            vege++;
        szamok.push_back(ki.substr(szam, vege - szam));
        eredmeny += ki.substr(i, szam - i) + "#";
        i = vege;
    }
    return eredmeny;
}

std::string hetkepernyo() {
    std::string vart;
    for (const char *cim : cimek)
        vart += cim + idocimke + "#\n" + felszolitas + "\n";
    return vart;
}

// Seven screens in order, byte for byte; the fill's time is 0 and every
// sort's time a plain non-negative count of ticks.
void hetkepernyoAllapot0(const Futas &f) {
    EXPECT_FALSE(f.elakadt) << "the program hung";
    ASSERT_TRUE(WIFEXITED(f.allapot));
    EXPECT_EQ(WEXITSTATUS(f.allapot), 0);
    EXPECT_EQ(f.hibakimenet, "");
    std::vector<std::string> szamok;
    EXPECT_EQ(szamokkiveve(f.kimenet, szamok), hetkepernyo());
    ASSERT_EQ(szamok.size(), 7u);
    EXPECT_EQ(szamok[0], "0");
    for (const std::string &sz : szamok) {
        EXPECT_FALSE(sz.empty());
        EXPECT_TRUE(sz.find('-') == std::string::npos) << sz;
        EXPECT_TRUE(sz == "0" || sz[0] != '0') << "padded: " << sz;
    }
}

// Standard input that ends or is missing, set up before the program starts;
// each gives the fd to pass on, or -1 for none.
struct Bemenet {
    const char *nev;
    int (*megnyit)();
};
void PrintTo(const Bemenet &b, std::ostream *os) { *os << b.nev; }

int ures() { return open("/dev/null", O_RDONLY); }
int zart() { return -1; }
int kulcsfajl(const char *bajtok) { // a file of keys, read from its start
    FILE *f = std::tmpfile();
    std::fputs(bajtok, f);
    std::fflush(f);
    int fd = dup(fileno(f));
    std::fclose(f);
    lseek(fd, 0, SEEK_SET);
    return fd;
}
int haromkulcs() { return kulcsfajl("ab\n"); } // fewer keys than screens

class Bemenetek : public testing::TestWithParam<Bemenet> {};

TEST_P(Bemenetek, ShowSevenScreensAndExitZero) {
    int fd = GetParam().megnyit();
    Gyerek g(fd, RENDEZESEK_PROGRAM);
    if (fd >= 0)
        close(fd);
    hetkepernyoAllapot0(g.befejez());
}

INSTANTIATE_TEST_SUITE_P(, Bemenetek,
                         testing::Values(Bemenet{"AtItsEnd", ures}, Bemenet{"Closed", zart},
                                         Bemenet{"AShortFileOfKeys", haromkulcs}),
                         [](const auto &info) { return std::string(info.param.nev); });

// A pipe held open, as given or with O_NONBLOCK set by whoever started the
// program: no byte yet is not the end of input.
class Csovek : public testing::TestWithParam<bool> {};

TEST_P(Csovek, PipedKeysAreTakenOneByteAScreen) {
    int cso[2];
    ASSERT_EQ(pipe(cso), 0);
    if (GetParam())
        fcntl(cso[0], F_SETFL, O_NONBLOCK);
    Gyerek g(cso[0], RENDEZESEK_PROGRAM);
    close(cso[0]);
    // With the pipe open and empty, the program waits at the first screen.
    std::string elso = cimek[0] + idocimke + "0\n" + felszolitas;
    ASSERT_TRUE(g.olvas(elso, 10000));
    ASSERT_TRUE(g.varakozik(10000));
    EXPECT_EQ(g.kimenet(), elso) << "went on without a key";
    // Each byte lets exactly one more screen through.
    for (int i = 1; i < 7; i++) {
        ASSERT_EQ(write(cso[1], "x", 1), 1);
        ASSERT_TRUE(g.olvas(felszolitas, 10000, i + 1)) << "screen " << i + 1 << " did not come";
        ASSERT_TRUE(g.varakozik(10000));
        EXPECT_EQ(darab(g.kimenet(), felszolitas), i + 1) << "went on without a key";
    }
    ASSERT_EQ(write(cso[1], "yz", 2), 2);
    close(cso[1]);
    hetkepernyoAllapot0(g.befejez());
}

INSTANTIATE_TEST_SUITE_P(, Csovek, testing::Bool(),
                         [](const auto &info) { return info.param ? "NonBlocking" : "Blocking"; });

// Standard output that takes nothing, set up before the program starts;
// each gives the fd to pass on, or Gyerek::zarva.
struct Kimenet {
    const char *nev;
    int (*megnyit)();
};
void PrintTo(const Kimenet &k, std::ostream *os) { *os << k.nev; }

int tele() { return open("/dev/full", O_WRONLY); }
int lezart() { return Gyerek::zarva; }

class RosszKimenetek : public testing::TestWithParam<Kimenet> {};

// The run still goes to its end, a key taken for each of the seven screens
// from a file that holds more (the file's offset, shared with the program,
// shows how many), then one line on standard error says the output failed,
// and the exit status is 1.
TEST_P(RosszKimenetek, RunToTheEndThenSaySoAndExitOne) {
    int kulcsok = kulcsfajl("0123456789");
    int ki = GetParam().megnyit();
    Gyerek g(kulcsok, RENDEZESEK_PROGRAM, {}, ki);
    if (ki >= 0)
        close(ki);
    Futas f = g.befejez();
    EXPECT_FALSE(f.elakadt) << "the program hung";
    ASSERT_TRUE(WIFEXITED(f.allapot)) << f.allapot;
    EXPECT_EQ(WEXITSTATUS(f.allapot), 1);
    EXPECT_EQ(f.hibakimenet, "rendezesek: hiba a kimeneten\n");
    EXPECT_EQ(lseek(kulcsok, 0, SEEK_CUR), 7) << "keys taken, one for each screen";
    close(kulcsok);
}

INSTANTIATE_TEST_SUITE_P(, RosszKimenetek, testing::Values(Kimenet{"FullDisk", tele}, Kimenet{"Closed", lezart}),
                         [](const auto &info) { return std::string(info.param.nev); });

// A reader that goes away ends the program by SIGPIPE, as ever, with
// nothing said.
TEST(Kimenet, AReaderThatGoesAwayEndsItBySigpipe) {
    int cso[2];
    ASSERT_EQ(pipe(cso), 0);
    close(cso[0]);
    int be = ures();
    Gyerek g(be, RENDEZESEK_PROGRAM, {}, cso[1]);
    close(be);
    close(cso[1]);
    Futas f = g.befejez();
    EXPECT_FALSE(f.elakadt) << "the program hung";
    ASSERT_TRUE(WIFSIGNALED(f.allapot)) << f.allapot;
    EXPECT_EQ(WTERMSIG(f.allapot), SIGPIPE);
    EXPECT_EQ(f.hibakimenet, "");
}

} // namespace
