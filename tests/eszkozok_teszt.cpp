// Facts every measuring tool keeps, run as child processes: the help on
// standard output with status 0; a wrong command line as one Hungarian line
// on standard error, status 2, nothing on standard output; a result that
// cannot be written (a full disk, a closed standard output, a file that
// cannot be made) as one line and status 1; and every accepted option
// finishes, even sizes too small for the clock. Never their speed.
#include "futtatas.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Eredmeny {
    std::string ki, hiba;
    int kilepes = -1;     // exit status, -1 when it did not exit by itself
    bool elakadt = false; // killed at the deadline
};

// Runs `program` with standard input at its end; standard output collected,
// or the fd `kimenet`, or closed (Gyerek::zarva).
Eredmeny futtat(const char *program, const std::vector<std::string> &argumentumok, int kimenet = -1) {
    int ures = open("/dev/null", O_RDONLY);
    Gyerek g(ures, program, argumentumok, kimenet);
    close(ures);
    Futas f = g.befejez(200000); // meres calibrates for a while on a busy machine
    Eredmeny e;
    e.ki = f.kimenet;
    e.hiba = f.hibakimenet;
    e.kilepes = f.allapot != -1 && WIFEXITED(f.allapot) ? WEXITSTATUS(f.allapot) : -1;
    e.elakadt = f.elakadt;
    return e;
}

long long sorok(const std::string &s) { return std::count(s.begin(), s.end(), '\n'); }

struct Eszkoz {
    const char *nev, *program;
    std::vector<std::string> gyors; // a short real run
};
void PrintTo(const Eszkoz &e, std::ostream *os) { *os << e.nev; }

const Eszkoz eszkozok[] = {
    {"osszevetes", OSSZEVETES_PROGRAM, {"--elemszam", "20", "--ismetles", "1", "--mintaido", "0.5"}},
    {"meres", MERES_PROGRAM, {"--meretek", "5,10,20", "--ismetles", "1", "--mintaido", "0.2"}},
    {"muveletek", MUVELETEK_PROGRAM, {}},
    {"lepesek", LEPESEK_PROGRAM, {"--elemszam", "20", "--lepesenkent"}},
    {"kiserlet", KISERLET_PROGRAM, {"--elemszam", "20", "--ismetles", "1"}},
    {"processzor", PROCESSZOR_PROGRAM, {}},
};

class Eszkozok : public testing::TestWithParam<Eszkoz> {};

TEST_P(Eszkozok, HelpGoesToStandardOutputWithStatusZero) {
    for (const char *k : {"--help", "-h"}) {
        Eredmeny e = futtat(GetParam().program, {k});
        EXPECT_EQ(e.kilepes, 0) << k;
        EXPECT_EQ(e.hiba, "") << k;
        EXPECT_EQ(e.ki.rfind(std::string("Haszn\xC3\xA1lat: ") + GetParam().nev + " [kapcsol\xC3\xB3k]\n", 0), 0u)
            << e.ki;
        EXPECT_NE(e.ki.find("--help"), std::string::npos) << e.ki;
    }
}

// An 80-column terminal shows every line of the help whole: characters on
// the screen are counted, not bytes.
TEST_P(Eszkozok, HelpLinesFitEightyColumns) {
    Eredmeny e = futtat(GetParam().program, {"--help"});
    ASSERT_EQ(e.kilepes, 0) << e.hiba;
    std::istringstream be(e.ki);
    for (std::string sor; std::getline(be, sor);)
        EXPECT_LE(std::count_if(sor.begin(), sor.end(),
                                [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }),
                  80)
            << sor;
}

TEST_P(Eszkozok, AWrongCommandLineIsOneLineStatusTwoAndNothingElse) {
    for (std::vector<std::string> k : {std::vector<std::string>{"--gyorsan"}, {"--help=igen"}, {"adat.txt"}}) {
        k.insert(k.begin(), GetParam().gyors.begin(), GetParam().gyors.end());
        Eredmeny e = futtat(GetParam().program, k);
        EXPECT_EQ(e.kilepes, 2) << k.back();
        EXPECT_EQ(e.ki, "") << k.back();
        EXPECT_EQ(sorok(e.hiba), 1) << e.hiba;
        EXPECT_EQ(e.hiba.rfind(std::string(GetParam().nev) + ": ", 0), 0u) << e.hiba;
        EXPECT_NE(e.hiba.find(k.back().substr(0, k.back().find('='))), std::string::npos) << e.hiba;
    }
}

TEST_P(Eszkozok, AFullDiskIsOneLineAndStatusOne) {
    for (bool sugo : {true, false}) {
        int tele = open("/dev/full", O_WRONLY);
        if (tele < 0)
            GTEST_SKIP() << "no /dev/full";
        Eredmeny e = futtat(GetParam().program, sugo ? std::vector<std::string>{"--help"} : GetParam().gyors, tele);
        close(tele);
        EXPECT_EQ(e.kilepes, 1) << (sugo ? "help" : "run");
        EXPECT_EQ(sorok(e.hiba), 1) << e.hiba;
        EXPECT_NE(e.hiba.find("megtelt a lemez"), std::string::npos) << e.hiba;
    }
}

TEST_P(Eszkozok, AClosedStandardOutputIsOneLineAndStatusOne) {
    Eredmeny e = futtat(GetParam().program, GetParam().gyors, Gyerek::zarva);
    EXPECT_EQ(e.kilepes, 1);
    EXPECT_EQ(sorok(e.hiba), 1) << e.hiba;
    EXPECT_NE(e.hiba.find("szabv\xC3\xA1nyos kimenet"), std::string::npos) << e.hiba;
}

// Memory running out is one line and status 1 whenever the tool has
// started, never an abort: its table of options is made inside the
// skeleton like everything else. The limits climb through the narrow span
// where the system's loader has mapped the libraries and the tool's first
// allocations may not fit; below it the loader refuses alone (127). Where
// that span falls depends on the machine, hence the climb.
// Sanitizers reserve far more than any of these.
TEST_P(Eszkozok, MemoryRunningOutAnywhereIsOneLine) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's shadow memory does not fit under a memory limit";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
    GTEST_SKIP() << "a sanitizer's shadow memory does not fit under a memory limit";
#endif
#endif
    const std::string nev = GetParam().nev;
    int elindult = 0, elfogyott = 0;
    for (int kb = 4000; kb <= 10000; kb += 25) {
        Eredmeny e = futtat("/bin/sh", {"-c", "ulimit -v " + std::to_string(kb) + " && exec \"$0\" --nincsilyen",
                                        GetParam().program});
        if (e.kilepes == 127 && e.hiba.rfind(nev + ":", 0) != 0) // the loader's refusal: the tool never ran
            continue;
        elindult++;
        if (e.kilepes == 1) {
            EXPECT_EQ(e.hiba, nev + ": elfogyott a mem\xC3\xB3ria\n") << kb << " kB";
            elfogyott++;
        }
        else
            EXPECT_TRUE(e.kilepes == 2 && sorok(e.hiba) == 1 && e.hiba.rfind(nev + ": ismeretlen", 0) == 0)
                << kb << " kB: status " << e.kilepes << ", " << e.hiba;
    }
    EXPECT_GT(elindult, 0);
    // Else the limits swept no longer reach where memory runs out, and the
    // test would pass without trying what it is for.
    EXPECT_GT(elfogyott, 0) << "memory never ran out between 4000 and 10000 kB";
}

INSTANTIATE_TEST_SUITE_P(Eszkozok, Eszkozok, testing::ValuesIn(eszkozok),
                         [](const testing::TestParamInfo<Eszkoz> &i) { return std::string(i.param.nev); });

// ------------------------------------------- one rule in every tool ----

// Options that exclude each other are refused in every tool alike, as are
// values outside a range the tools share; each case is one line, status 2,
// nothing on standard output, whatever comes after it.
struct Elutasitas {
    const char *eszkoz, *program;
    std::vector<std::string> argumentumok;
    const char *sor; // the whole line on standard error
};
void PrintTo(const Elutasitas &e, std::ostream *os) {
    *os << e.eszkoz;
    for (const std::string &a : e.argumentumok)
        *os << " " << a;
}

const Elutasitas elutasitasok[] = {
    {"osszevetes",
     OSSZEVETES_PROGRAM,
     {"--csv", "--csv-hu"},
     "osszevetes: a --csv és a --csv-hu közül csak az egyik adható meg\n"},
    {"osszevetes",
     OSSZEVETES_PROGRAM,
     {"--csv-hu", "--elemszam", "5", "--csv"},
     "osszevetes: a --csv-hu és a --csv közül csak az egyik adható meg\n"},
    {"lepesek",
     LEPESEK_PROGRAM,
     {"--csv", "--csv-hu"},
     "lepesek: a --csv és a --csv-hu közül csak az egyik adható meg\n"},
    {"lepesek",
     LEPESEK_PROGRAM,
     {"--lepesenkent", "--csv"},
     "lepesek: a --lepesenkent és a --csv közül csak az egyik adható meg\n"},
    {"lepesek",
     LEPESEK_PROGRAM,
     {"--elemszam", "4", "--adatok", "1,2"},
     "lepesek: az --elemszam és az --adatok közül csak az egyik adható meg\n"},
    {"meres", MERES_PROGRAM, {"--csv-hu", "--csv-hu"}, "meres: a --csv-hu csak egyszer adható meg\n"},
    {"muveletek", MUVELETEK_PROGRAM, {"--csv-hu", "--csv-hu"}, "muveletek: a --csv-hu csak egyszer adható meg\n"},
    {"osszevetes",
     OSSZEVETES_PROGRAM,
     {"--mag", "1", "--elemszam", "5", "--mag", "2"},
     "osszevetes: a --mag csak egyszer adható meg\n"},
    {"lepesek",
     LEPESEK_PROGRAM,
     {"--elemszam", "3", "--elemszam", "4"},
     "lepesek: az --elemszam csak egyszer adható meg\n"},
    {"osszevetes",
     OSSZEVETES_PROGRAM,
     {"--ismetles", "101"},
     "osszevetes: az ismétlések száma (--ismetles) 1 és 100 között lehet, nem „101”\n"},
    {"meres",
     MERES_PROGRAM,
     {"--ismetles", "101"},
     "meres: az ismétlések száma (--ismetles) 1 és 100 között lehet, nem „101”\n"},
    {"osszevetes",
     OSSZEVETES_PROGRAM,
     {"--mintaido", "10001"},
     "osszevetes: a mintaidő (--mintaido) 0-nál nagyobb szám lehet, legfeljebb 10000, nem „10001”\n"},
    {"meres",
     MERES_PROGRAM,
     {"--mintaido", "10001"},
     "meres: a mintaidő (--mintaido) 0-nál nagyobb szám lehet, legfeljebb 10000, nem „10001”\n"},
    {"osszevetes",
     OSSZEVETES_PROGRAM,
     {"--mag", "4294967296"},
     "osszevetes: a mag (--mag) 0 és 4294967295 között lehet, nem „4294967296”\n"},
    {"lepesek",
     LEPESEK_PROGRAM,
     {"--mag", "4294967296"},
     "lepesek: a mag (--mag) 0 és 4294967295 között lehet, nem „4294967296”\n"},
    // A switch that would do nothing asked in its company: no file to
    // format, names listed where a file or a measurement was asked for.
    {"meres", MERES_PROGRAM, {"--csv-hu"}, "meres: a --csv-hu csak az --idok vagy a --bigo mellett adható meg\n"},
    {"meres",
     MERES_PROGRAM,
     {"--csv-hu", "--meretek", "5,10", "--ismetles", "1"},
     "meres: a --csv-hu csak az --idok vagy a --bigo mellett adható meg\n"},
    {"kiserlet",
     KISERLET_PROGRAM,
     {"--valtozatok", "--csv", "ki.csv"},
     "kiserlet: a --valtozatok és a --csv közül csak az egyik adható meg\n"},
    {"kiserlet",
     KISERLET_PROGRAM,
     {"--idok", "ki.csv", "--valtozatok"},
     "kiserlet: az --idok és a --valtozatok közül csak az egyik adható meg\n"},
    {"kiserlet",
     KISERLET_PROGRAM,
     {"--elemszam", "100", "--valtozatok"},
     "kiserlet: az --elemszam és a --valtozatok közül csak az egyik adható meg\n"},
    {"kiserlet",
     KISERLET_PROGRAM,
     {"--egyszer", "buborek_a", "--ismetles", "3"},
     "kiserlet: az --egyszer és az --ismetles közül csak az egyik adható meg\n"},
    {"kiserlet",
     KISERLET_PROGRAM,
     {"--egyszer", "buborek_a", "--idok", "ki.csv"},
     "kiserlet: az --egyszer és az --idok közül csak az egyik adható meg\n"},
    // The times' file by its name and by its old one is one option given twice.
    {"kiserlet",
     KISERLET_PROGRAM,
     {"--idok", "a.csv", "--csv", "b.csv"},
     "kiserlet: az --idok és a --csv közül csak az egyik adható meg\n"},
    {"kiserlet", KISERLET_PROGRAM, {"--csv"}, "kiserlet: hiányzik az idők fájlja (--csv) értéke\n"},
    // A file's name forgotten: the option after it is no name.
    {"meres", MERES_PROGRAM, {"--idok", "--csv-hu"}, "meres: hiányzik az idők fájlja (--idok) értéke\n"},
    {"kiserlet", KISERLET_PROGRAM, {"--idok", "--valtozatok"}, "kiserlet: hiányzik az idők fájlja (--idok) értéke\n"},
    {"kiserlet", KISERLET_PROGRAM, {"--idok", "-h"}, "kiserlet: hiányzik az idők fájlja (--idok) értéke\n"},
    {"kiserlet", KISERLET_PROGRAM, {"--idok", "--csv-hu"}, "kiserlet: hiányzik az idők fájlja (--idok) értéke\n"},
    {"kiserlet",
     KISERLET_PROGRAM,
     {"--egyszer", "buborek_a", "--elemszam", "10,20"},
     "kiserlet: az --egyszer mellett az --elemszam csak egy számot adhat meg\n"},
    {"meres",
     MERES_PROGRAM,
     {"--idok", "a.csv", "--bigo", "a.csv"},
     "meres: az --idok és a --bigo kapcsoló ugyanazt a fájlt nevezi meg: „a.csv”\n"},
    {"kiserlet",
     KISERLET_PROGRAM,
     {"--egyszer", "nincs"},
     "kiserlet: ismeretlen változat: „nincs” (a --valtozatok kiírja a neveket)\n"},
};

class Elutasitasok : public testing::TestWithParam<Elutasitas> {};

TEST_P(Elutasitasok, OneLineStatusTwoAndNothingOnStandardOutput) {
    Eredmeny e = futtat(GetParam().program, GetParam().argumentumok);
    EXPECT_EQ(e.kilepes, 2);
    EXPECT_EQ(e.ki, "");
    EXPECT_EQ(e.hiba, GetParam().sor);
}

INSTANTIATE_TEST_SUITE_P(Eszkozok, Elutasitasok, testing::ValuesIn(elutasitasok));

// The help states the range the parse keeps, from the same declaration.
TEST(Eszkozok, HelpsStateTheSharedRanges) {
    for (const char *program : {OSSZEVETES_PROGRAM, MERES_PROGRAM}) {
        std::string sugo = futtat(program, {"--help"}).ki;
        for (size_t i; (i = sugo.find("\n ")) != std::string::npos;) // a line's end inside a help line
            sugo.replace(i, sugo.find_first_not_of(' ', i + 1) - i, " ");
        EXPECT_NE(sugo.find("1 … 100 (alapból 9"), std::string::npos) << program;
        EXPECT_NE(sugo.find("legfeljebb 10000 (alapból 6)"), std::string::npos) << program;
    }
}

// ------------------------------------------------------------ meres ----

std::string mappa() {
    char minta[] = "/tmp/eszkozok_tesztXXXXXX";
    const char *m = mkdtemp(minta);
    return m ? m : "/tmp";
}

std::string beolvas(const std::string &fajl) {
    std::ifstream be(fajl, std::ios::binary);
    std::ostringstream s;
    s << be.rdbuf();
    return s.str();
}

TEST(Meres, AFileThatCannotBeMadeStopsItBeforeAnythingIsMeasured) {
    Eredmeny e = futtat(MERES_PROGRAM, {"--idok", "/nincs/ilyen/mappa/idok.csv"});
    EXPECT_EQ(e.kilepes, 1);
    EXPECT_EQ(e.ki, "");
    EXPECT_EQ(sorok(e.hiba), 1) << e.hiba;
    EXPECT_NE(e.hiba.find("/nincs/ilyen/mappa/idok.csv"), std::string::npos) << e.hiba;
}

TEST(Meres, AFileOnAFullDiskIsOneLineNamingItAndStatusOne) {
    for (const char *k : {"--idok", "--bigo"}) {
        Eredmeny e =
            futtat(MERES_PROGRAM, {"--meretek", "5,10,20", "--ismetles", "1", "--mintaido", "0.2", k, "/dev/full"});
        EXPECT_EQ(e.kilepes, 1) << k;
        EXPECT_EQ(sorok(e.hiba), 1) << e.hiba;
        EXPECT_NE(e.hiba.find("/dev/full"), std::string::npos) << e.hiba;
    }
}

std::string fajlba(const std::string &fajl, const std::string &tartalom) {
    std::ofstream(fajl, std::ios::binary) << tartalom;
    return fajl;
}

// The names in a scratch folder, for the cases below, hidden ones too: a
// twin left behind may be one.
std::vector<std::string> nevek(const std::string &m) {
    std::vector<std::string> v;
    DIR *d = opendir(m.c_str());
    while (struct dirent *e = d ? readdir(d) : nullptr)
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
            v.push_back(e->d_name);
    if (d)
        closedir(d);
    std::sort(v.begin(), v.end());
    return v;
}

void torol(const std::string &m) {
    for (const std::string &n : nevek(m))
        std::remove((m + "/" + n).c_str());
    rmdir(m.c_str());
}

// One file named twice, by any path to it, is refused before anything is
// written: both results would go into it, one torn by the other.
struct Ketszer {
    const char *nev, *idok, *bigo; // paths in the scratch folder
};
void PrintTo(const Ketszer &k, std::ostream *os) { *os << k.nev; }

class Ketszerek : public testing::TestWithParam<Ketszer> {};

TEST_P(Ketszerek, OneFileNamedTwiceIsAWrongCommandLineAndTouchesNothing) {
    const std::string m = mappa();
    fajlba(m + "/regi.csv", "regi\n");
    ASSERT_EQ(link((m + "/regi.csv").c_str(), (m + "/kapocs.csv").c_str()), 0);
    ASSERT_EQ(symlink("regi.csv", (m + "/jelzo.csv").c_str()), 0);
    ASSERT_EQ(symlink("uj.csv", (m + "/lelog.csv").c_str()), 0); // writing through it would make uj.csv
    ASSERT_EQ(mkdir((m + "/al").c_str(), 0755), 0);
    const std::vector<std::string> elotte = nevek(m);
    Eredmeny e = futtat(MERES_PROGRAM, {"--meretek", "20,30,40", "--ismetles", "1", "--idok", m + "/" + GetParam().idok,
                                        "--bigo", m + "/" + GetParam().bigo});
    EXPECT_EQ(e.kilepes, 2);
    EXPECT_EQ(e.ki, "");
    EXPECT_EQ(sorok(e.hiba), 1) << e.hiba;
    EXPECT_NE(e.hiba.find("ugyanazt a f\xC3\xA1jlt"), std::string::npos) << e.hiba;
    EXPECT_EQ(nevek(m), elotte);
    EXPECT_EQ(beolvas(m + "/regi.csv"), "regi\n");
    rmdir((m + "/al").c_str());
    torol(m);
}

INSTANTIATE_TEST_SUITE_P(, Ketszerek,
                         testing::Values(Ketszer{"SameName", "uj.csv", "uj.csv"},
                                         Ketszer{"DotSlash", "uj.csv", "./uj.csv"},
                                         Ketszer{"ThroughAFolder", "al/../uj.csv", "uj.csv"},
                                         Ketszer{"ExistingSameName", "regi.csv", "regi.csv"},
                                         Ketszer{"HardLink", "kapocs.csv", "regi.csv"},
                                         Ketszer{"SymbolicLink", "regi.csv", "jelzo.csv"},
                                         Ketszer{"DanglingLink", "uj.csv", "lelog.csv"}),
                         [](const testing::TestParamInfo<Ketszer> &i) { return std::string(i.param.nev); });

// Standard output going into the file named for the times would get the
// summary and lose it to the times, or tear them.
TEST(Meres, AFileThatIsStandardOutputIsAWrongCommandLine) {
    const std::string m = mappa();
    const std::string fajl = fajlba(m + "/ki.csv", "regi\n");
    int ki = open(fajl.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(ki, 0);
    Eredmeny e = futtat(MERES_PROGRAM, {"--meretek", "20,30,40", "--ismetles", "1", "--idok", m + "/./ki.csv"}, ki);
    close(ki);
    EXPECT_EQ(e.kilepes, 2);
    EXPECT_EQ(sorok(e.hiba), 1) << e.hiba;
    EXPECT_NE(e.hiba.find("szabv\xC3\xA1nyos kimenet"), std::string::npos) << e.hiba;
    EXPECT_EQ(beolvas(fajl), "regi\n");
    torol(m);
}

// The files a running tool has open in the folder, named or not: what it
// is writing there, each once however many descriptors it has for it.
size_t nyitottfajlok(pid_t pid, const std::string &m) {
    std::set<std::string> fajlok;
    const std::string fdk = "/proc/" + std::to_string(pid) + "/fd";
    DIR *d = opendir(fdk.c_str());
    while (struct dirent *e = d ? readdir(d) : nullptr) {
        char hova[4096];
        const ssize_t n = readlink((fdk + "/" + e->d_name).c_str(), hova, sizeof hova - 1);
        if (n > 0 && std::string(hova, static_cast<size_t>(n)).rfind(m + "/", 0) == 0)
            fajlok.insert(std::string(hova, static_cast<size_t>(n)));
    }
    if (d)
        closedir(d);
    return fajlok.size();
}

// meres at work on its two files, in a scratch folder where both are old
// files; the test's to end.
struct Meresfut {
    std::string m = mappa();
    std::unique_ptr<Gyerek> g;
    Meresfut() {
        fajlba(m + "/idok.csv", "regi idok\n");
        fajlba(m + "/bigo.csv", "regi bigo\n");
        int ures = open("/dev/null", O_RDONLY);
        g = std::make_unique<Gyerek>(
            ures, MERES_PROGRAM,
            std::vector<std::string>{"--meretek", "1000,2000,3000,4000,5000", "--idok", m + "/idok.csv", "--bigo",
                                     m + "/bigo.csv"});
        close(ures);
    }
    // Once it has made both new files and started measuring.
    bool meri() { return g->olvas("M\xC3\xA9r\xC3\xA9s:", 20000) && nyitottfajlok(g->azonosito(), m) == 2u; }
    // Ended by `jel`, the old files as they were and nothing beside them.
    void regimaradt(int jel) {
        Futas f = g->befejez(20000);
        EXPECT_TRUE(WIFSIGNALED(f.allapot) && WTERMSIG(f.allapot) == jel) << jel << " " << f.allapot;
        EXPECT_EQ(beolvas(m + "/idok.csv"), "regi idok\n") << jel;
        EXPECT_EQ(beolvas(m + "/bigo.csv"), "regi bigo\n") << jel;
        EXPECT_EQ(nevek(m), (std::vector<std::string>{"bigo.csv", "idok.csv"})) << jel;
        torol(m);
    }
};

// A run cut short by any signal that ends it leaves each old file as it
// was, and nothing beside it: the new results go into a file of their own
// that takes the old one's place only when whole.
struct Jel {
    const char *nev;
    int jel;
};
void PrintTo(const Jel &j, std::ostream *os) { *os << j.nev; }

class Megszakitasok : public testing::TestWithParam<Jel> {};

TEST_P(Megszakitasok, AnInterruptedRunLeavesTheOldFilesAsTheyWere) {
    const struct rlimit magnelkul = {0, 0}; // SIGQUIT dumps no core here
    ASSERT_EQ(setrlimit(RLIMIT_CORE, &magnelkul), 0);
    Meresfut r;
    ASSERT_TRUE(r.meri()) << r.g->kimenet();
    ASSERT_TRUE(r.g->jel(GetParam().jel));
    r.regimaradt(GetParam().jel);
}

INSTANTIATE_TEST_SUITE_P(Meres, Megszakitasok,
                         testing::Values(Jel{"SIGTERM", SIGTERM}, Jel{"SIGINT", SIGINT}, Jel{"SIGHUP", SIGHUP},
                                         Jel{"SIGPIPE", SIGPIPE}, Jel{"SIGQUIT", SIGQUIT}, Jel{"SIGUSR1", SIGUSR1},
                                         Jel{"SIGUSR2", SIGUSR2}, Jel{"SIGALRM", SIGALRM}, Jel{"SIGXCPU", SIGXCPU}),
                         [](const testing::TestParamInfo<Jel> &i) { return std::string(i.param.nev); });

// Whether the folder's filesystem makes unnamed files (O_TMPFILE).
bool nevtelenfajlok(const std::string &m) {
    const int fd = open(m.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd >= 0)
        close(fd);
    return fd >= 0;
}

// SIGKILL cannot be caught: only a file with no name yet goes with the
// process, where the filesystem has such files.
TEST(Meres, KilledOutrightItLeavesTheOldFilesAsTheyWere) {
    Meresfut r;
    if (!nevtelenfajlok(r.m)) {
        torol(r.m);
        GTEST_SKIP() << "the filesystem of " << r.m << " makes no unnamed files (O_TMPFILE)";
    }
    ASSERT_TRUE(r.meri()) << r.g->kimenet();
    ASSERT_TRUE(r.g->jel(SIGKILL));
    r.regimaradt(SIGKILL);
}

// A file size limit (ulimit -f) cuts the times short after their first
// kilobyte: by default SIGXFSZ ends the tool, ignored the write fails and
// a Hungarian line says so. Either way the old file stays whole.
struct Korlat {
    const char *nev;
    const char *elotte; // run in sh before the tool
    int jel;            // the signal that ends it, or 0 when it exits with 1
};
void PrintTo(const Korlat &k, std::ostream *os) { *os << k.nev; }

class Meretkorlat : public testing::TestWithParam<Korlat> {};

TEST_P(Meretkorlat, LeavesTheOldFileWholeAndNothingBesideIt) {
    const std::string m = mappa();
    fajlba(m + "/idok.csv", "regi\n");
    Eredmeny e = futtat("/bin/sh", {"-c",
                                    std::string(GetParam().elotte) +
                                        "ulimit -f 1; exec \"$0\" --meretek 50,60,70 --ismetles 1 --mintaido 0.2 "
                                        "--idok \"$1\"",
                                    MERES_PROGRAM, m + "/idok.csv"});
    if (GetParam().jel) {
        EXPECT_EQ(e.kilepes, -1) << e.hiba;
    } else {
        EXPECT_EQ(e.kilepes, 1);
        EXPECT_EQ(e.hiba, "meres: nem siker\xC3\xBClt \xC3\xADrni ide: " + m +
                              "/idok.csv (nagyobb lenne a megengedett f\xC3\xA1jlm\xC3\xA9retn\xC3\xA9l)\n");
    }
    EXPECT_EQ(beolvas(m + "/idok.csv"), "regi\n");
    EXPECT_EQ(nevek(m), std::vector<std::string>{"idok.csv"});
    torol(m);
}

INSTANTIATE_TEST_SUITE_P(Meres, Meretkorlat,
                         testing::Values(Korlat{"SigxfszEndsIt", "", SIGXFSZ},
                                         Korlat{"SigxfszIgnored", "trap '' XFSZ; ", 0}),
                         [](const testing::TestParamInfo<Korlat> &i) { return std::string(i.param.nev); });

// A name as long as a file name may be works, whatever the new file's own
// name while it is written; one longer is refused in Hungarian.
struct Hossz {
    size_t hossz; // of the file name, .csv included
    int kilepes;
};
void PrintTo(const Hossz &h, std::ostream *os) { *os << h.hossz; }

class Hosszunevek : public testing::TestWithParam<Hossz> {};

TEST_P(Hosszunevek, ANameThatFitsWorksOneThatDoesNotIsRefusedInHungarian) {
    const std::string m = mappa();
    const std::string nev = m + "/" + std::string(GetParam().hossz - 4, 'h') + ".csv";
    for (bool regi : {false, true}) {
        if (regi && GetParam().kilepes == 0)
            fajlba(nev, "regi\n");
        Eredmeny e = futtat(MERES_PROGRAM,
                            {"--meretek", "50,60,70", "--ismetles", "1", "--mintaido", "0.2", "--idok", nev});
        EXPECT_EQ(e.kilepes, GetParam().kilepes) << e.hiba;
        if (GetParam().kilepes == 0) {
            EXPECT_EQ(beolvas(nev).rfind("alak,rendezes,n,", 0), 0u) << regi;
            EXPECT_EQ(nevek(m), std::vector<std::string>{nev.substr(m.size() + 1)});
        } else {
            EXPECT_EQ(e.hiba, "meres: nem siker\xC3\xBClt \xC3\xADrni ide: " + nev +
                                  " (t\xC3\xBAl hossz\xC3\xBA a n\xC3\xA9v)\n");
            EXPECT_EQ(nevek(m), std::vector<std::string>{});
        }
    }
    torol(m);
}

INSTANTIATE_TEST_SUITE_P(Meres, Hosszunevek, testing::Values(Hossz{250, 0}, Hossz{255, 0}, Hossz{256, 1}));

// A symbolic link is written through, to the file it names, whether that
// is there yet or not; the link stays as it was.
struct Link {
    const char *nev;
    const char *cel;    // what the link holds
    const char *valodi; // the file that gets the results, in the folder
    bool van;           // the file is there before
    int kilepes;
};
void PrintTo(const Link &l, std::ostream *os) { *os << l.nev; }

class Linkek : public testing::TestWithParam<Link> {};

TEST_P(Linkek, AreWrittenThroughLiveOrDangling) {
    const Link &l = GetParam();
    const std::string m = mappa();
    ASSERT_EQ(mkdir((m + "/al").c_str(), 0755), 0);
    if (l.van)
        fajlba(m + "/" + l.valodi, "regi\n");
    ASSERT_EQ(symlink(l.cel, (m + "/jelzo.csv").c_str()), 0);
    Eredmeny e = futtat(MERES_PROGRAM, {"--meretek", "50,60,70", "--ismetles", "1", "--mintaido", "0.2", "--idok",
                                        m + "/jelzo.csv"});
    EXPECT_EQ(e.kilepes, l.kilepes) << e.hiba;
    char hova[256] = {};
    EXPECT_GT(readlink((m + "/jelzo.csv").c_str(), hova, sizeof hova - 1), 0) << "the link is gone";
    EXPECT_STREQ(hova, l.cel);
    if (l.kilepes == 0)
        EXPECT_EQ(beolvas(m + "/" + l.valodi).rfind("alak,rendezes,n,", 0), 0u);
    else
        EXPECT_EQ(e.hiba, "meres: nem siker\xC3\xBClt \xC3\xADrni ide: " + m +
                              "/jelzo.csv (nincs ilyen mappa)\n");
    std::vector<std::string> vart = {"al", "jelzo.csv"};
    if (l.kilepes == 0 && std::string(l.valodi).find('/') == std::string::npos)
        vart.push_back(l.valodi);
    std::sort(vart.begin(), vart.end());
    EXPECT_EQ(nevek(m), vart);
    EXPECT_EQ(nevek(m + "/al"), std::string(l.valodi).rfind("al/", 0) == 0 && l.kilepes == 0
                                    ? std::vector<std::string>{std::string(l.valodi).substr(3)}
                                    : std::vector<std::string>{});
    torol(m + "/al");
    torol(m);
}

INSTANTIATE_TEST_SUITE_P(Meres, Linkek,
                         testing::Values(Link{"Live", "idok.csv", "idok.csv", true, 0},
                                         Link{"Dangling", "idok.csv", "idok.csv", false, 0},
                                         Link{"DanglingIntoAFolder", "al/idok.csv", "al/idok.csv", false, 0},
                                         Link{"DanglingIntoNoFolder", "nincs/idok.csv", "nincs/idok.csv", false, 1}),
                         [](const testing::TestParamInfo<Link> &i) { return std::string(i.param.nev); });

// A name that leads to a pipe through the system's own links, which name
// no path, gets the results directly: /dev/fd/3 as a shell's process
// substitution gives it, /dev/stderr.
struct Csonev {
    const char *nev;
    const char *fajl;        // the name given to --idok
    const char *atiranyitas; // in sh: the pipe the test reads standard output from, put behind that name
};
void PrintTo(const Csonev &c, std::ostream *os) { *os << c.nev; }

class Csovek : public testing::TestWithParam<Csonev> {};

TEST_P(Csovek, APipeBehindTheSystemsLinksGetsTheResults) {
    Eredmeny e = futtat("/bin/sh", {"-c",
                                    std::string("exec \"$0\" --meretek 50,60,70 --ismetles 1 --mintaido 0.2 --idok ") +
                                        GetParam().fajl + " " + GetParam().atiranyitas,
                                    MERES_PROGRAM});
    EXPECT_EQ(e.kilepes, 0) << e.hiba;
    EXPECT_EQ(e.ki.rfind("alak,rendezes,n,", 0), 0u) << e.ki;
}

INSTANTIATE_TEST_SUITE_P(Meres, Csovek,
                         testing::Values(Csonev{"DevFd", "/dev/fd/3", "3>&1 >/dev/null"},
                                         Csonev{"DevStderr", "/dev/stderr", "2>&1 >/dev/null"}),
                         [](const testing::TestParamInfo<Csonev> &i) { return std::string(i.param.nev); });

// What /proc shows of a process: a line of `fajl` after `elotag`, or the
// whole first line; empty where it is gone.
std::string procsor(pid_t pid, const char *fajl, const std::string &elotag = "") {
    std::ifstream be("/proc/" + std::to_string(pid) + "/" + fajl);
    for (std::string sor; std::getline(be, sor);)
        if (sor.rfind(elotag, 0) == 0)
            return sor.substr(elotag.size());
    return "";
}

// Whether the process sleeps in opening a file, as it does on a pipe no
// one reads yet.
bool nyitasravar(pid_t pid) {
    const std::string stat = procsor(pid, "stat");
    const size_t zarojel = stat.rfind(") ");
    long szam = -1;
    std::istringstream(procsor(pid, "syscall")) >> szam;
    bool nyitas = szam == SYS_openat;
#ifdef SYS_open
    nyitas = nyitas || szam == SYS_open;
#endif
    return zarojel != std::string::npos && stat.substr(zarojel + 2, 1) == "S" && nyitas;
}

// Whether the process is gone, a zombie, or holds `jel` back while it is
// pending, so that it will not end by it.
bool vegzett(pid_t pid) {
    const std::string stat = procsor(pid, "stat");
    const size_t zarojel = stat.rfind(") ");
    return zarojel == std::string::npos || stat.substr(zarojel + 2, 1) == "Z";
}
bool visszatartja(pid_t pid, int jel) {
    const unsigned long long bit = 1ull << (jel - 1);
    return std::stoull("0" + procsor(pid, "status", "ShdPnd:\t"), nullptr, 16) & bit &&
           std::stoull("0" + procsor(pid, "status", "SigBlk:\t"), nullptr, 16) & bit;
}

// A pipe that no one reads yet keeps the tool waiting as it opens it; a
// signal that would end the tool still ends that wait.
TEST(Meres, WaitingForAPipesReaderASignalStillEndsIt) {
    if (procsor(getpid(), "syscall").empty())
        GTEST_SKIP() << "/proc shows no process's system call here";
    const std::string m = mappa();
    ASSERT_EQ(mkfifo((m + "/cso").c_str(), 0600), 0);
    int ures = open("/dev/null", O_RDONLY);
    Gyerek g(ures, MERES_PROGRAM, {"--meretek", "50,60,70", "--ismetles", "1", "--idok", m + "/cso"});
    close(ures);
    const pid_t pid = g.azonosito();
    bool var = false;
    for (int i = 0; pid > 0 && i < 2000 && !(var = nyitasravar(pid)); i++)
        usleep(10000);
    EXPECT_TRUE(var) << "it did not wait for the pipe";
    bool tartja = false;
    if (var && g.jel(SIGTERM))
        for (int i = 0; i < 2000 && !vegzett(pid) && !(tartja = visszatartja(pid, SIGTERM)); i++)
            usleep(10000);
    EXPECT_FALSE(tartja) << "SIGTERM is held back while it waits for the pipe";
    if (tartja || !var)
        g.jel(SIGKILL);
    Futas f = g.befejez(20000);
    if (var && !tartja) {
        EXPECT_TRUE(WIFSIGNALED(f.allapot) && WTERMSIG(f.allapot) == SIGTERM) << f.allapot;
    }
    unlink((m + "/cso").c_str());
    torol(m);
}

// A finished run puts its files in place, through a symbolic link into the
// file it leads to, with the old file's permissions.
TEST(Meres, AFinishedRunReplacesTheFilesKeepingLinksAndPermissions) {
    const std::string m = mappa();
    fajlba(m + "/idok.csv", "regi\n");
    ASSERT_EQ(chmod((m + "/idok.csv").c_str(), 0640), 0);
    ASSERT_EQ(symlink("idok.csv", (m + "/jelzo.csv").c_str()), 0);
    Eredmeny e = futtat(MERES_PROGRAM,
                        {"--meretek", "50,60,70", "--ismetles", "1", "--mintaido", "0.2", "--idok", m + "/jelzo.csv"});
    ASSERT_EQ(e.kilepes, 0) << e.hiba;
    EXPECT_EQ(beolvas(m + "/idok.csv").rfind("alak,rendezes,n,", 0), 0u);
    struct stat l, f;
    ASSERT_EQ(lstat((m + "/jelzo.csv").c_str(), &l), 0);
    EXPECT_TRUE(S_ISLNK(l.st_mode));
    ASSERT_EQ(stat((m + "/idok.csv").c_str(), &f), 0);
    EXPECT_EQ(f.st_mode & 07777, 0640u);
    EXPECT_EQ(nevek(m), (std::vector<std::string>{"idok.csv", "jelzo.csv"}));
    torol(m);
}

// Started with standard error closed, a tool must not let the file it makes
// take descriptor 2 and receive its error messages there.
TEST(Meres, ClosedStandardDescriptorsTakeNoFilesPlace) {
    const std::string m = mappa();
    Eredmeny e = futtat("/bin/sh", {"-c",
                                    "exec \"$0\" --meretek 50,60,70 --ismetles 1 --mintaido 0.2 --idok \"$1\" "
                                    ">/dev/full 2>&-",
                                    MERES_PROGRAM, m + "/idok.csv"});
    EXPECT_EQ(e.kilepes, 1);
    const std::string idok = beolvas(m + "/idok.csv");
    EXPECT_EQ(idok.rfind("alak,rendezes,n,", 0), 0u) << idok;
    EXPECT_EQ(idok.find("meres:"), std::string::npos) << idok;
    EXPECT_EQ(sorok(idok), 1 + 72) << idok;
    torol(m);
}

// Memory running out is one line and status 1, like any result that
// cannot be made; never an abort. The limit lets the tool start but not
// record fifty elements' steps; sanitizers reserve far more than it.
TEST(Lepesek, MemoryRunningOutIsOneLineAndStatusOne) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's shadow memory does not fit under a memory limit";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
    GTEST_SKIP() << "a sanitizer's shadow memory does not fit under a memory limit";
#endif
#endif
    Eredmeny e =
        futtat("/bin/sh", {"-c", "ulimit -v 10000 && exec \"$0\" --elemszam 50 --lepesenkent", LEPESEK_PROGRAM});
    EXPECT_EQ(e.kilepes, 1);
    EXPECT_EQ(e.hiba, "lepesek: elfogyott a mem\xC3\xB3ria\n");
}

TEST(Meres, AnEmptyFileNameIsAWrongCommandLine) {
    Eredmeny e = futtat(MERES_PROGRAM, {"--idok="});
    EXPECT_EQ(e.kilepes, 2);
    EXPECT_NE(e.hiba.find("--idok"), std::string::npos) << e.hiba;
}

// Sizes of a few elements take less than the clock resolves: the samples
// stop growing at a bound, every time is a number, and with two sizes no
// class is called and no agreement claimed.
TEST(Meres, TinySizesFinishAndTwoSizesCallNoClass) {
    const std::string m = mappa();
    Eredmeny e = futtat(MERES_PROGRAM, {"--meretek", "2,3", "--ismetles", "2", "--mintaido", "0.5", "--idok",
                                        m + "/idok.csv", "--bigo", m + "/bigo.csv"});
    ASSERT_FALSE(e.elakadt);
    ASSERT_EQ(e.kilepes, 0) << e.hiba;
    EXPECT_NE(e.ki.find("oszt\xC3\xA1ly nincs"), std::string::npos) << e.ki;
    EXPECT_EQ(e.ki.find("egyezik"), std::string::npos) << e.ki;
    const std::string idok = beolvas(m + "/idok.csv"), bigo = beolvas(m + "/bigo.csv");
    EXPECT_EQ(sorok(idok), 1 + 48) << idok;
    EXPECT_EQ(idok.find(",-"), std::string::npos) << idok;
    EXPECT_NE(bigo.find("\nveletlen,buborek,,,,\n"), std::string::npos) << bigo;
    std::remove((m + "/idok.csv").c_str());
    std::remove((m + "/bigo.csv").c_str());
    rmdir(m.c_str());
}

TEST(Meres, HungarianFilesForSpreadsheets) {
    const std::string m = mappa();
    Eredmeny e = futtat(MERES_PROGRAM, {"--meretek", "5,10,20", "--ismetles", "1", "--mintaido", "0.2", "--csv-hu",
                                        "--idok", m + "/idok.csv"});
    ASSERT_EQ(e.kilepes, 0) << e.hiba;
    const std::string idok = beolvas(m + "/idok.csv");
    EXPECT_EQ(idok.rfind("\xEF\xBB\xBF"
                         "Alak;Rendez\xC3\xA9s;Elemsz\xC3\xA1m;",
                         0),
              0u)
        << idok;
    EXPECT_EQ(std::count(idok.begin(), idok.end(), '\r'), 1 + 72);
    std::remove((m + "/idok.csv").c_str());
    rmdir(m.c_str());
}

// --------------------------------------------------------- kiserlet ----

// The times' file is --idok, as in meres; --csv FILE, its old name, still
// writes it, so that a script of before runs as it did.
TEST(Kiserlet, TheTimesFileByItsNameAndByItsOldOne) {
    for (const char *k : {"--idok", "--csv"}) {
        const std::string m = mappa();
        Eredmeny e = futtat(KISERLET_PROGRAM, {"--elemszam", "20", "--ismetles", "1", k, m + "/k.csv"});
        EXPECT_EQ(e.kilepes, 0) << k << ": " << e.hiba;
        EXPECT_EQ(beolvas(m + "/k.csv").rfind("valtozat,n,alak,mag,", 0), 0u) << k;
        std::remove((m + "/k.csv").c_str());
        rmdir(m.c_str());
    }
}

// -------------------------------------------------------- muveletek ----

// tools/bench charts only the plain files it names itself: an option that
// would change them is refused before anything is built or measured.
TEST(Bench, RefusesOptionsItCannotChart) {
    for (const char *k : {"--csv-hu", "--idok=sajat.csv", "--bigo"}) {
        Eredmeny e = futtat(BENCH_SCRIPT, {"--meretek=5,10,20", k});
        EXPECT_EQ(e.kilepes, 2) << k;
        EXPECT_EQ(e.ki, "") << k;
        EXPECT_EQ(sorok(e.hiba), 1) << e.hiba;
        const std::string nev(k);
        EXPECT_NE(e.hiba.find(nev.substr(0, nev.find('='))), std::string::npos) << e.hiba;
    }
}

// ------------------------------------------------- the scripts ----

// Every file under a folder with its size and time of change.
std::vector<std::string> *bejart = nullptr;
int bejar(const char *ut, const struct stat *st, int, struct FTW *) {
    bejart->push_back(std::string(ut) + " " + std::to_string(st->st_size) + " " + std::to_string(st->st_mtim.tv_sec) +
                      "." + std::to_string(st->st_mtim.tv_nsec));
    return 0;
}
std::vector<std::string> fa(const std::string &m) {
    std::vector<std::string> v;
    bejart = &v;
    nftw(m.c_str(), bejar, 16, FTW_PHYS);
    std::sort(v.begin(), v.end());
    return v;
}

// The scripts check what they are given before they build, measure or
// write anything: a wrong argument is one Hungarian line and status 2, the
// help is status 0; either way the files of an earlier run stay as they
// were. Each runs as a copy in a scratch tree of its own.
struct Szkript {
    const char *nev;
    std::vector<std::string> argumentumok;
    int kilepes;
};
void PrintTo(const Szkript &s, std::ostream *os) {
    *os << s.nev;
    for (const std::string &a : s.argumentumok)
        *os << " '" << a << "'";
}

class Szkriptek : public testing::TestWithParam<Szkript> {};

TEST_P(Szkriptek, CheckTheirArgumentsAndTouchNoFileBeforeTheyRun) {
    const Szkript &sz = GetParam();
    const std::string m = mappa(), eszkozok = std::string(BENCH_SCRIPT).substr(0, std::string(BENCH_SCRIPT).rfind('/'));
    for (const char *d : {"/tools", "/build", "/build/meres", "/build/medianok", "/build/slp", "/build/kiserlet"})
        ASSERT_EQ(mkdir((m + d).c_str(), 0755), 0);
    {
        std::ifstream be(eszkozok + "/" + sz.nev, std::ios::binary);
        std::ofstream(m + "/tools/" + sz.nev, std::ios::binary) << be.rdbuf();
    }
    ASSERT_EQ(chmod((m + "/tools/" + sz.nev).c_str(), 0755), 0);
    for (const char *f :
         {"/build/meres/meresek.csv", "/build/meres/osszefoglalo.txt", "/build/medianok/osszevetes-median.csv",
          "/build/slp/slp.csv", "/build/kiserlet/kiserlet.csv"})
        fajlba(m + f, "regi\n");
    const std::vector<std::string> elotte = fa(m);
    Eredmeny e = futtat((m + "/tools/" + sz.nev).c_str(), sz.argumentumok);
    EXPECT_EQ(e.kilepes, sz.kilepes) << e.hiba;
    if (sz.kilepes == 2) {
        EXPECT_EQ(e.ki, "");
        EXPECT_EQ(sorok(e.hiba), 1) << e.hiba;
        EXPECT_EQ(e.hiba.rfind(std::string("tools/") + sz.nev + ": ", 0), 0u) << e.hiba;
    } else {
        EXPECT_EQ(e.hiba, "");
        EXPECT_EQ(e.ki.rfind(std::string("Haszn\xC3\xA1lat: tools/") + sz.nev + " ", 0), 0u) << e.ki;
    }
    EXPECT_EQ(fa(m), elotte);
    std::string parancs = "rm -rf '" + m + "'";
    EXPECT_EQ(std::system(parancs.c_str()), 0);
}

INSTANTIATE_TEST_SUITE_P(, Szkriptek,
                         testing::Values(Szkript{"medianok", {"abc"}, 2}, Szkript{"medianok", {"0"}, 2},
                                         Szkript{"medianok", {"1001"}, 2}, Szkript{"medianok", {"-3"}, 2},
                                         Szkript{"medianok", {""}, 2}, Szkript{"medianok", {"3", "4"}, 2},
                                         Szkript{"slp", {"abc"}, 2}, Szkript{"slp", {"2x"}, 2},
                                         Szkript{"kiserlet", {"build/kiserlet", "tizenot"}, 2},
                                         Szkript{"kiserlet", {"build/kiserlet", "3", "../kint"}, 2},
                                         Szkript{"medianok", {"--help"}, 0}, Szkript{"slp", {"-h"}, 0},
                                         Szkript{"bench", {"--help"}, 0},
                                         Szkript{"bench", {"--meretek=5,10", "-h"}, 0}));

TEST(Muveletek, HungarianCsvForSpreadsheets) {
    Eredmeny e = futtat(MUVELETEK_PROGRAM, {"--csv-hu"});
    ASSERT_EQ(e.kilepes, 0) << e.hiba;
    EXPECT_EQ(e.ki.rfind("\xEF\xBB\xBF"
                         "Alak;Rendez\xC3\xA9s;Elemsz\xC3\xA1m;Mag;",
                         0),
              0u)
        << e.ki.substr(0, 80);
    EXPECT_EQ(sorok(e.ki), 1 + 168);
    EXPECT_NE(e.ki.find("\r\nv\xC3\xA9letlen;Egyszer\xC5\xB1 cser\xC3\xA9s;5000;1;12497500;"), std::string::npos);
}

} // namespace
