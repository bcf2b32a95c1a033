// Facts about the rendezesek command, the launcher that decides whether the
// program's Windows-1250 texts go through luit: it runs from an installed
// layout in a scratch directory, with a PATH that holds luit or not, its
// output on a pseudo-terminal, a file or a pipe, in one locale or another.
#include "szovegek.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// ------------------------------------------------------- expectations ----

// the launcher's hint
const std::string rejtettsor = "rendezesek: nincs telepítve a luit, ezért az ékezetes betűk hibásan jelenhettek "
                               "meg; a luit az x11-utils csomagban van (sudo apt-get install x11-utils), újabb "
                               "rendszereken a luit csomagban (sudo apt-get install luit)\n";
const std::string varakozas = "nyomjon meg egy billenty";          // the prompt's plain-ASCII part

// The text as a UTF-8 terminal shows it: each letter the program uses,
// written here as UTF-8, for its Windows-1250 byte.
std::string utf8ban(const std::string &cp1250) {
    const std::pair<char, const char *> betuk[] = {{'\xE1', "á"}, {'\xE9', "é"}, {'\xED', "í"},
                                                   {'\xF6', "ö"}, {'\xF5', "ő"}, {'\xFB', "ű"}};
    std::string ki;
    for (char c : cp1250) {
        std::string betu(1, c);
        for (const auto &b : betuk)
            if (b.first == c)
                betu = b.second;
        ki += betu;
    }
    return ki;
}

// Seven screens with '#' for each figure, clearing the screen before each
// one when `torol`.
std::string hetkepernyo(bool torol, bool utf8) {
    std::string vart;
    for (const char *cim : cimek)
        vart += (torol ? torles : "") + cim + idocimke + "#\n" + felszolitas + "\n";
    return utf8 ? utf8ban(vart) : vart;
}

// What a reader sees from the first screen on: the terminal's CR before
// each LF gone, each figure after a colon a '#'. luit may greet the terminal
// with a warning of its own before that.
std::string latszo(const std::string &ki) {
    std::string s;
    for (size_t i = 0; i < ki.size(); i++) {
        if (ki[i] == '\r')
            continue;
        s += ki[i];
        if (ki[i] == ':' && i + 1 < ki.size() && std::isdigit(static_cast<unsigned char>(ki[i + 1]))) {
            s += '#';
            while (i + 1 < ki.size() && std::isdigit(static_cast<unsigned char>(ki[i + 1])))
                i++;
        }
    }
    size_t elso = s.find(torles);
    return elso == std::string::npos || elso == 0 ? s : s.substr(elso);
}

// ------------------------------------------------- the scratch layout ----

// A tool's full path on the test's own PATH, or "" when there is none.
std::string eszkoz(const std::string &nev) {
    const char *ut = getenv("PATH");
    std::string utak = ut ? ut : "/usr/bin:/bin";
    for (size_t i = 0; i <= utak.size();) {
        size_t j = utak.find(':', i);
        if (j == std::string::npos)
            j = utak.size();
        std::string jelolt = utak.substr(i, j - i) + "/" + nev;
        if (j > i && access(jelolt.c_str(), X_OK) == 0)
            return jelolt;
        i = j + 1;
    }
    return "";
}

// An installed layout (bin/rendezesek, libexec/rendezesek/rendezesek) and
// three PATH directories with the tools the launcher calls: one without
// luit, one with it, and one with luit and a `locale` that answers UTF-8
// whatever the variables say.
class Elrendezes {
  public:
    Elrendezes() {
        char minta[] = "/tmp/inditas_tesztXXXXXX";
        if (!mkdtemp(minta))
            return;
        gyoker = minta;
        for (const char *d : {"/bin", "/libexec", "/libexec/rendezesek", "/luitnelkul", "/luittal", "/utf8terkep"})
            mkdir((gyoker + d).c_str(), 0755);
        std::ifstream be(RENDEZESEK_INDITO, std::ios::binary);
        std::ofstream(gyoker + "/bin/rendezesek", std::ios::binary) << be.rdbuf();
        chmod((gyoker + "/bin/rendezesek").c_str(), 0755);
        bool rendben = symlink(RENDEZESEK_PROGRAM, (gyoker + "/libexec/rendezesek/rendezesek").c_str()) == 0;
        for (const char *nev : {"readlink", "locale", "stty"}) {
            std::string hol = eszkoz(nev);
            rendben = rendben && !hol.empty() && symlink(hol.c_str(), (gyoker + "/luitnelkul/" + nev).c_str()) == 0 &&
                      symlink(hol.c_str(), (gyoker + "/luittal/" + nev).c_str()) == 0;
        }
        for (const char *nev : {"readlink", "stty"})
            rendben = rendben && symlink(eszkoz(nev).c_str(), (gyoker + "/utf8terkep/" + nev).c_str()) == 0;
        std::ofstream(gyoker + "/utf8terkep/locale") << "#!/bin/sh\necho UTF-8\n";
        chmod((gyoker + "/utf8terkep/locale").c_str(), 0755);
        luit = eszkoz("luit");
        if (!luit.empty())
            rendben = rendben && symlink(luit.c_str(), (gyoker + "/luittal/luit").c_str()) == 0 &&
                      symlink(luit.c_str(), (gyoker + "/utf8terkep/luit").c_str()) == 0;
        kesz = rendben;
    }
    ~Elrendezes() {
        if (gyoker.empty())
            return;
        for (const char *f :
             {"/bin/rendezesek", "/libexec/rendezesek/rendezesek", "/luitnelkul/readlink", "/luitnelkul/locale",
              "/luitnelkul/stty", "/luittal/readlink", "/luittal/locale", "/luittal/stty", "/luittal/luit",
              "/utf8terkep/readlink", "/utf8terkep/stty", "/utf8terkep/locale", "/utf8terkep/luit", "/build/rendezesek",
              "/kimenet"})
            unlink((gyoker + f).c_str());
        for (const char *d :
             {"/bin", "/libexec/rendezesek", "/libexec", "/luitnelkul", "/luittal", "/utf8terkep", "/build", ""})
            rmdir((gyoker + d).c_str());
    }
    Elrendezes(const Elrendezes &) = delete;
    Elrendezes &operator=(const Elrendezes &) = delete;

    std::string gyoker, luit;
    bool kesz = false;
};

// ----------------------------------------------------------- one run ----

enum class Ki { terminal, fajl, cso };

struct Futas {
    std::string kimenet, hibakimenet;
    std::string terminalon; // what the terminal shows when the output goes elsewhere
    int hibaelott = -1;     // prompts shown before the first byte on standard error
    int allapot = -1;
    bool elakadt = false;
    struct termios elotte {
    }, utana{};            // the terminal's settings at the start and as the command ended
    bool utanavan = false; // utana was read the moment the command ended
    std::vector<pid_t> kesok; // what the command started and left running, as it ended
};

// The parent of a process, and whether it is still at work (not a zombie);
// false where it is gone.
bool szulo(pid_t p, pid_t &sz, bool &el) {
    std::ifstream be("/proc/" + std::to_string(p) + "/stat");
    std::string sor;
    if (!std::getline(be, sor) || sor.rfind(')') == std::string::npos)
        return false;
    std::istringstream mezok(sor.substr(sor.rfind(')') + 1));
    char allapot = 'Z';
    mezok >> allapot >> sz;
    el = allapot != 'Z' && allapot != 'X';
    return true;
}

// The processes at work below this one. With this process a subreaper,
// whatever a child starts stays below it even when its parent is gone.
std::vector<pid_t> leszarmazottak() {
    std::vector<pid_t> ki;
    DIR *d = opendir("/proc");
    while (struct dirent *e = d ? readdir(d) : nullptr) {
        const pid_t p = static_cast<pid_t>(std::atoi(e->d_name));
        pid_t sz = 0;
        bool el = false;
        if (p <= 0 || !szulo(p, sz, el) || !el)
            continue;
        for (pid_t os = sz; os > 1; os = szulo(os, sz, el) ? sz : 0)
            if (os == getpid()) {
                ki.push_back(p);
                break;
            }
    }
    if (d)
        closedir(d);
    return ki;
}

// Starts the command as a session of its own on a fresh pseudo-terminal,
// which is its controlling terminal and its standard input (or /dev/null
// for it when not `bill`), and presses `gomb` on it for every prompt that
// shows; or, given `jel`, sends the command that signal at the first
// prompt instead. Gives up, killing its own child, after the deadline.
Futas futtat(const std::string &parancs, const std::vector<std::string> &kornyezet, bool bill, Ki ki,
             const std::string &fajlnev, char gomb = ' ', std::vector<std::string> argumentumok = {}, int jel = 0) {
    Futas f;
    int mester = -1, szolga = -1;
    if (openpty(&mester, &szolga, nullptr, nullptr, nullptr) != 0)
        return f;
    int cso[2] = {-1, -1}, hibacso[2];
    if (pipe(hibacso) != 0 || (ki == Ki::cso && pipe(cso) != 0))
        return f;
    int bemenet = bill ? szolga : open("/dev/null", O_RDONLY);
    int kimenet = ki == Ki::terminal ? szolga
                  : ki == Ki::cso    ? cso[1]
                                     : open(fajlnev.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char *> env;
    for (const std::string &k : kornyezet)
        env.push_back(const_cast<char *>(k.c_str()));
    env.push_back(nullptr);
    argumentumok.insert(argumentumok.begin(), parancs);
    std::vector<char *> argv;
    for (std::string &a : argumentumok)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    tcgetattr(mester, &f.elotte);
    const int beallitasok = dup(mester); // the terminal's settings outlast the reading of its output
    pid_t pid = fork();
    if (pid == 0) {
        setsid();
        ioctl(szolga, TIOCSCTTY, 0);
        dup2(bemenet, 0);
        dup2(kimenet, 1);
        dup2(hibacso[1], 2);
        for (int fd : {mester, beallitasok, szolga, bemenet, kimenet, hibacso[0], hibacso[1], cso[0], cso[1]})
            if (fd > 2)
                close(fd);
        execve(argv[0], argv.data(), env.data());
        _exit(127);
    }
    for (int fd : {szolga, bemenet, kimenet, hibacso[1], cso[1]})
        if (fd >= 0 && fd != szolga)
            close(fd);
    close(szolga);
    if (pid < 0) {
        close(mester);
        close(beallitasok);
        return f;
    }

    // The terminal's output, the pipe and standard error, read as they come.
    int fdk[3] = {mester, ki == Ki::cso ? cso[0] : -1, hibacso[0]};
    std::string *ide[3] = {ki == Ki::terminal ? &f.kimenet : nullptr, &f.kimenet, &f.hibakimenet};
    if (ki != Ki::terminal)
        ide[0] = &f.terminalon;
    auto hatarido = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int leutott = 0;
    int kerdes = 0;
    while (fdk[0] >= 0 || fdk[1] >= 0 || fdk[2] >= 0) {
        auto hatra =
            std::chrono::duration_cast<std::chrono::milliseconds>(hatarido - std::chrono::steady_clock::now()).count();
        if (hatra <= 0) {
            f.elakadt = true;
            break;
        }
        struct pollfd p[3];
        for (int i = 0; i < 3; i++)
            p[i] = {fdk[i], POLLIN, 0};
        poll(p, 3, static_cast<int>(std::min<long long>(hatra, 50)));
        for (int i = 0; i < 3; i++) {
            if (fdk[i] < 0 || !(p[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char puffer[4096];
            ssize_t db = read(fdk[i], puffer, sizeof puffer);
            if (db > 0) {
                if (i == 2 && f.hibakimenet.empty())
                    f.hibaelott = kerdes;
                ide[i]->append(puffer, static_cast<size_t>(db));
            } else if (db == 0 || errno != EINTR) {
                close(fdk[i]);
                fdk[i] = -1;
            }
        }
        if (ki == Ki::fajl) {
            std::ifstream be(fajlnev, std::ios::binary);
            f.kimenet.assign(std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>());
        }
        // A key for each prompt, once it shows, as a person would press it.
        kerdes = darab(f.kimenet, varakozas);
        if (jel && kerdes > 0 && !leutott && kill(pid, jel) == 0)
            leutott = 1;
        while (!jel && bill && fdk[0] >= 0 && leutott < kerdes && write(mester, &gomb, 1) == 1)
            leutott++;
        // How the command left the terminal, the moment it ended; whatever
        // it started may still be at work.
        if (jel && leutott && !f.utanavan && waitpid(pid, &f.allapot, WNOHANG) == pid) {
            f.utanavan = tcgetattr(beallitasok, &f.utana) == 0;
            f.kesok = leszarmazottak();
            // Whatever still holds the terminal open gets a few seconds.
            hatarido = std::min(hatarido, std::chrono::steady_clock::now() + std::chrono::seconds(3));
        }
    }
    for (int fd : fdk)
        if (fd >= 0)
            close(fd);

    // The command has closed everything it had open, so it is ending; a
    // child still there at the deadline is killed.
    pid_t kesz;
    while (!f.utanavan && (kesz = waitpid(pid, &f.allapot, WNOHANG)) == 0) {
        if (f.elakadt || std::chrono::steady_clock::now() > hatarido) {
            f.elakadt = true;
            kill(pid, SIGKILL);
            waitpid(pid, &f.allapot, 0);
            break;
        }
        usleep(10000);
    }
    if (jel && !f.utanavan)
        f.utanavan = tcgetattr(beallitasok, &f.utana) == 0;
    close(beallitasok);
    if (ki == Ki::fajl) {
        std::ifstream be(fajlnev, std::ios::binary);
        f.kimenet.assign(std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>());
    }
    return f;
}

// ------------------------------------------------------------- facts ----

struct Eset {
    const char *nev;
    std::vector<std::string> locale; // the locale variables set, none for the C locale
    const char *ut;                  // the PATH directory: luitnelkul, luittal or utf8terkep
    bool bill;                       // standard input is the terminal
    Ki ki;                           // where standard output goes
    bool atalakitva;                 // the terminal shows UTF-8 letters through luit
    bool rejtettsor;                 // the hint about luit comes on standard error
};

const Eset esetek[] = {
    {"TerminalUtf8Luit", {"LANG=C.UTF-8"}, "luittal", true, Ki::terminal, true, false},
    {"TerminalUtf8LcAllLuit", {"LC_ALL=C.UTF-8"}, "luittal", true, Ki::terminal, true, false},
    {"TerminalUtf8NoLuit", {"LC_ALL=C.UTF-8"}, "luitnelkul", true, Ki::terminal, false, true},
    // The name tells UTF-8 even where that locale is not generated.
    {"TerminalUtf8NameOnlyNoLuit", {"LANG=hu_HU.UTF-8"}, "luitnelkul", true, Ki::terminal, false, true},
    {"FileUtf8Luit", {"LANG=C.UTF-8"}, "luittal", true, Ki::fajl, false, false},
    {"PipeUtf8Luit", {"LANG=C.UTF-8"}, "luittal", true, Ki::cso, false, false},
    {"PipeUtf8NoLuit", {"LANG=C.UTF-8"}, "luitnelkul", true, Ki::cso, false, false},
    // luit copies the settings of its standard input's terminal, or fails.
    {"TerminalInputAtEndUtf8Luit", {"LANG=C.UTF-8"}, "luittal", false, Ki::terminal, false, false},
    {"TerminalCLocaleLuit", {}, "luittal", true, Ki::terminal, false, false},
    // LC_ALL, then LC_CTYPE, then LANG: the first one set and non-empty.
    {"TerminalLcAllCOverUtf8LangLuit", {"LC_ALL=C", "LANG=C.UTF-8"}, "luittal", true, Ki::terminal, false, false},
    {"TerminalUtf8CtypeOverCLangLuit", {"LC_CTYPE=C.UTF-8", "LANG=C"}, "luittal", true, Ki::terminal, true, false},
    {"TerminalCCtypeOverUtf8LangLuit", {"LC_CTYPE=C", "LANG=C.UTF-8"}, "luittal", true, Ki::terminal, false, false},
    {"TerminalEmptyLcAllUtf8LangLuit", {"LC_ALL=", "LANG=C.UTF-8"}, "luittal", true, Ki::terminal, true, false},
    {"TerminalEmptyLcAllUtf8NameOnlyNoLuit",
     {"LC_ALL=", "LANG=hu_HU.UTF-8"},
     "luitnelkul",
     true,
     Ki::terminal,
     false,
     true},
    // No variable names a charset: `locale charmap` tells.
    {"TerminalCharmapUtf8Luit", {}, "utf8terkep", true, Ki::terminal, true, false},
    {"TerminalLatin2NoLuit", {"LANG=hu_HU.ISO-8859-2"}, "luitnelkul", true, Ki::terminal, false, false},
};

void PrintTo(const Eset &e, std::ostream *os) { *os << e.nev; }

// The command's environment: the layout's PATH directory, the locale, and
// a terminal type that can be cleared.
std::vector<std::string> kornyezet(const Elrendezes &el, const char *ut, const std::vector<std::string> &locale) {
    std::vector<std::string> k = {"PATH=" + el.gyoker + "/" + ut, "TERM=xterm"};
    k.insert(k.end(), locale.begin(), locale.end());
    return k;
}

// A layout ready for a PATH directory, or a reason to skip: without luit
// the cases that need it cannot run, which CI does not accept.
#define ELRENDEZES(el, ut)                                                                                             \
    Elrendezes el;                                                                                                     \
    ASSERT_TRUE(el.kesz) << "could not set up " << el.gyoker;                                                          \
    if (std::string(ut) != "luitnelkul" && el.luit.empty()) {                                                          \
        if (const char *ci = getenv("CI"); ci && std::string(ci) == "true") {                                          \
            FAIL() << "luit is not installed";                                                                         \
        }                                                                                                              \
        GTEST_SKIP() << "luit is not installed (apt-get install luit)";                                                \
    }

class Launcher : public testing::TestWithParam<Eset> {};

TEST_P(Launcher, ShowsSevenScreensAndExitsZero) {
    const Eset &e = GetParam();
    ELRENDEZES(el, e.ut);

    Futas f =
        futtat(el.gyoker + "/bin/rendezesek", kornyezet(el, e.ut, e.locale), e.bill, e.ki, el.gyoker + "/kimenet");

    EXPECT_FALSE(f.elakadt) << "the command hung";
    ASSERT_TRUE(WIFEXITED(f.allapot)) << f.allapot;
    EXPECT_EQ(WEXITSTATUS(f.allapot), 0) << f.hibakimenet;
    EXPECT_EQ(latszo(f.kimenet), hetkepernyo(e.ki == Ki::terminal, e.atalakitva));
    if (e.atalakitva) {
        EXPECT_NE(f.kimenet.find("Feltölt véletlennel"), std::string::npos);
    }
    EXPECT_EQ(f.hibakimenet, e.rejtettsor ? rejtettsor : "");
    // The first screen clears the terminal, so the hint comes after the last.
    if (e.rejtettsor) {
        EXPECT_EQ(f.hibaelott, 7);
    }
    // With the output elsewhere, the keys pressed on the terminal do not echo.
    EXPECT_EQ(f.terminalon, "");
}

INSTANTIATE_TEST_SUITE_P(Choices, Launcher, testing::ValuesIn(esetek),
                         [](const testing::TestParamInfo<Eset> &i) { return std::string(i.param.nev); });

// Ctrl-C on the first screen ends the command as it ends the program, by
// SIGINT, with luit in between or not; without luit the hint follows, on a
// line of its own.
struct Megszakitas {
    const char *nev;
    const char *ut;
    bool rejtettsor;
};
void PrintTo(const Megszakitas &m, std::ostream *os) { *os << m.nev; }

const Megszakitas megszakitasok[] = {
    {"Luit", "luittal", false},
    {"NoLuit", "luitnelkul", true},
};

class CtrlC : public testing::TestWithParam<Megszakitas> {};

TEST_P(CtrlC, EndsTheCommandBySigint) {
    const Megszakitas &m = GetParam();
    ELRENDEZES(el, m.ut);

    Futas f =
        futtat(el.gyoker + "/bin/rendezesek", kornyezet(el, m.ut, {"LANG=C.UTF-8"}), true, Ki::terminal, "", '\x03');

    EXPECT_FALSE(f.elakadt) << "the command hung";
    ASSERT_TRUE(WIFSIGNALED(f.allapot)) << f.allapot << " " << f.hibakimenet;
    EXPECT_EQ(WTERMSIG(f.allapot), SIGINT);
    EXPECT_EQ(f.hibakimenet, m.rejtettsor ? "\n" + rejtettsor : "");
    if (m.rejtettsor) {
        EXPECT_EQ(f.hibaelott, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(OnTheFirstScreen, CtrlC, testing::ValuesIn(megszakitasok),
                         [](const testing::TestParamInfo<Megszakitas> &i) { return std::string(i.param.nev); });

// Any signal another process sends the command during a wait, one that
// would end it, reaches the program through luit or without it; the
// command ends by it only when luit and the program have ended and the
// terminal is back as it was.
struct Jel {
    const char *nev;
    int jel;
    const char *ut; // luittal or luitnelkul
};
void PrintTo(const Jel &j, std::ostream *os) { *os << j.nev; }

const Jel jelek[] = {
    {"SIGTERM", SIGTERM, "luittal"},         {"SIGHUP", SIGHUP, "luittal"},
    {"SIGINT", SIGINT, "luittal"},           {"SIGQUIT", SIGQUIT, "luittal"},
    {"SIGUSR1", SIGUSR1, "luittal"},         {"SIGUSR2", SIGUSR2, "luittal"},
    {"SIGALRM", SIGALRM, "luittal"},         {"SIGPIPE", SIGPIPE, "luittal"},
    {"SIGTERMNoLuit", SIGTERM, "luitnelkul"}, {"SIGUSR1NoLuit", SIGUSR1, "luitnelkul"},
    {"SIGALRMNoLuit", SIGALRM, "luitnelkul"}, {"SIGPIPENoLuit", SIGPIPE, "luitnelkul"},
};

class Jelek : public testing::TestWithParam<Jel> {};

TEST_P(Jelek, SentToTheCommandLeaveTheTerminalAsFoundAndNothingRunning) {
    const Jel &j = GetParam();
    ELRENDEZES(el, j.ut);
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const struct rlimit magnelkul = {0, 0}; // SIGQUIT dumps no core here
    ASSERT_EQ(setrlimit(RLIMIT_CORE, &magnelkul), 0);
    Futas f = futtat(el.gyoker + "/bin/rendezesek", kornyezet(el, j.ut, {"LANG=C.UTF-8"}), true, Ki::terminal, "", ' ',
                     {}, j.jel);
    for (pid_t p : f.kesok) // left by the command, so this test's to end
        if (p > 0)
            kill(p, SIGKILL);
    for (int i = 0; i < 100 && waitpid(-1, nullptr, WNOHANG) >= 0; i++)
        usleep(10000);
    EXPECT_FALSE(f.elakadt) << "the command hung";
    ASSERT_TRUE(f.utanavan);
    ASSERT_TRUE(WIFSIGNALED(f.allapot)) << f.allapot << " " << f.hibakimenet;
    EXPECT_EQ(WTERMSIG(f.allapot), j.jel);
    EXPECT_EQ(f.utana.c_lflag & (ICANON | ECHO | IEXTEN), f.elotte.c_lflag & (ICANON | ECHO | IEXTEN));
    EXPECT_EQ(f.utana.c_lflag, f.elotte.c_lflag);
    EXPECT_EQ(f.utana.c_iflag, f.elotte.c_iflag);
    EXPECT_EQ(f.utana.c_oflag, f.elotte.c_oflag);
    EXPECT_EQ(f.kesok.size(), 0u) << "luit or the program outlived the command";
}

INSTANTIATE_TEST_SUITE_P(OnTheFirstScreen, Jelek, testing::ValuesIn(jelek),
                         [](const testing::TestParamInfo<Jel> &i) { return std::string(i.param.nev); });

// The installed command runs only the program installed beside it: without
// it, nothing else is started, even where a build directory would be in the
// source tree, and one line says so.
TEST(Installed, WithoutItsProgramFailsWith127) {
    ELRENDEZES(el, "luitnelkul");
    std::string program = el.gyoker + "/libexec/rendezesek/rendezesek";
    unlink(program.c_str());
    mkdir((el.gyoker + "/build").c_str(), 0755);
    ASSERT_EQ(symlink(RENDEZESEK_PROGRAM, (el.gyoker + "/build/rendezesek").c_str()), 0);

    Futas f = futtat(el.gyoker + "/bin/rendezesek", kornyezet(el, "luitnelkul", {}), true, Ki::cso, "");

    EXPECT_FALSE(f.elakadt) << "the command hung";
    ASSERT_TRUE(WIFEXITED(f.allapot)) << f.allapot;
    EXPECT_EQ(WEXITSTATUS(f.allapot), 127);
    EXPECT_EQ(f.kimenet, "");
    EXPECT_EQ(f.hibakimenet, "rendezesek: nem található a program: " + el.gyoker + "/libexec/rendezesek/rendezesek" +
                                 "; a rendezesek csomag újratelepítése pótolja\n");
}

// In the source tree tools/run starts the program it is given, as in
// tools/run build-san/rendezesek, and build/rendezesek by default.
TEST(SourceTree, ToolsRunStartsTheProgramItIsGiven) {
    std::string program = RENDEZESEK_PROGRAM;
    std::vector<std::string> k = {std::string("PATH=") + (getenv("PATH") ? getenv("PATH") : "/usr/bin:/bin"),
                                  "RENDEZESEK_PROGRAM=/nowhere/rendezesek"};
    std::string run = std::string(RENDEZESEK_INDITO).substr(0, std::string(RENDEZESEK_INDITO).rfind('/')) + "/run";
    Futas f = futtat(run, k, true, Ki::cso, "", ' ', {program});

    EXPECT_FALSE(f.elakadt) << "the command hung";
    ASSERT_TRUE(WIFEXITED(f.allapot)) << f.allapot;
    EXPECT_EQ(WEXITSTATUS(f.allapot), 0) << f.hibakimenet;
    EXPECT_EQ(latszo(f.kimenet), hetkepernyo(false, false));
}

} // namespace
