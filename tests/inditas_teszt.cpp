// Facts about the rendezesek command, the launcher that decides whether the
// program's Windows-1250 texts go through luit: it runs from an installed
// layout in a scratch directory, with a PATH that holds luit or not, its
// output on a pseudo-terminal, a file or a pipe, in one locale or another.
#include "szovegek.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// ------------------------------------------------------- expectations ----

const std::string rejtettsor = "luit is missing, so accented letters may show wrong; install it with: "
                               "sudo apt-get install luit\n"; // the launcher's hint
const std::string varakozas = "nyomjon meg egy billenty";     // the prompt's plain-ASCII part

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
// two PATH directories with the tools the launcher calls, one with luit.
class Elrendezes {
  public:
    Elrendezes() {
        char minta[] = "/tmp/inditas_tesztXXXXXX";
        if (!mkdtemp(minta))
            return;
        gyoker = minta;
        for (const char *d : {"/bin", "/libexec", "/libexec/rendezesek", "/luitnelkul", "/luittal"})
            mkdir((gyoker + d).c_str(), 0755);
        std::ifstream be(RENDEZESEK_INDITO, std::ios::binary);
        std::ofstream(gyoker + "/bin/rendezesek", std::ios::binary) << be.rdbuf();
        chmod((gyoker + "/bin/rendezesek").c_str(), 0755);
        bool rendben = symlink(RENDEZESEK_PROGRAM, (gyoker + "/libexec/rendezesek/rendezesek").c_str()) == 0;
        for (const char *nev : {"readlink", "locale"}) {
            std::string hol = eszkoz(nev);
            rendben = rendben && !hol.empty() && symlink(hol.c_str(), (gyoker + "/luitnelkul/" + nev).c_str()) == 0 &&
                      symlink(hol.c_str(), (gyoker + "/luittal/" + nev).c_str()) == 0;
        }
        luit = eszkoz("luit");
        if (!luit.empty())
            rendben = rendben && symlink(luit.c_str(), (gyoker + "/luittal/luit").c_str()) == 0;
        kesz = rendben;
    }
    ~Elrendezes() {
        if (gyoker.empty())
            return;
        for (const char *f :
             {"/bin/rendezesek", "/libexec/rendezesek/rendezesek", "/luitnelkul/readlink", "/luitnelkul/locale",
              "/luittal/readlink", "/luittal/locale", "/luittal/luit", "/kimenet"})
            unlink((gyoker + f).c_str());
        for (const char *d : {"/bin", "/libexec/rendezesek", "/libexec", "/luitnelkul", "/luittal", ""})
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
    int allapot = -1;
    bool elakadt = false;
};

// Starts the command as a session of its own on a fresh pseudo-terminal,
// which is its controlling terminal and its standard input (or /dev/null
// for it when not `bill`), and presses a key on it for every prompt that
// shows. Gives up, killing its own child, after the deadline.
Futas futtat(const std::string &parancs, const std::vector<std::string> &kornyezet, bool bill, Ki ki,
             const std::string &fajlnev) {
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
    char *argv[] = {const_cast<char *>(parancs.c_str()), nullptr};

    pid_t pid = fork();
    if (pid == 0) {
        setsid();
        ioctl(szolga, TIOCSCTTY, 0);
        dup2(bemenet, 0);
        dup2(kimenet, 1);
        dup2(hibacso[1], 2);
        for (int fd : {mester, szolga, bemenet, kimenet, hibacso[0], hibacso[1], cso[0], cso[1]})
            if (fd > 2)
                close(fd);
        execve(argv[0], argv, env.data());
        _exit(127);
    }
    for (int fd : {szolga, bemenet, kimenet, hibacso[1], cso[1]})
        if (fd >= 0 && fd != szolga)
            close(fd);
    close(szolga);
    if (pid < 0) {
        close(mester);
        return f;
    }

    // The terminal's output, the pipe and standard error, read as they come.
    int fdk[3] = {mester, ki == Ki::cso ? cso[0] : -1, hibacso[0]};
    std::string *ide[3] = {ki == Ki::terminal ? &f.kimenet : nullptr, &f.kimenet, &f.hibakimenet};
    std::string terminalon; // what the terminal shows when the output goes elsewhere
    if (ki != Ki::terminal)
        ide[0] = &terminalon;
    auto hatarido = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int leutott = 0;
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
        size_t kerdes = 0;
        for (size_t i = f.kimenet.find(varakozas); i != std::string::npos; i = f.kimenet.find(varakozas, i + 1))
            kerdes++;
        while (bill && fdk[0] >= 0 && leutott < static_cast<int>(kerdes) && write(mester, " ", 1) == 1)
            leutott++;
    }
    for (int fd : fdk)
        if (fd >= 0)
            close(fd);

    // The command has closed everything it had open, so it is ending; a
    // child still there at the deadline is killed.
    pid_t kesz;
    while ((kesz = waitpid(pid, &f.allapot, WNOHANG)) == 0) {
        if (f.elakadt || std::chrono::steady_clock::now() > hatarido) {
            f.elakadt = true;
            kill(pid, SIGKILL);
            waitpid(pid, &f.allapot, 0);
            break;
        }
        usleep(10000);
    }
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
    bool luit;                       // luit on the PATH
    bool bill;                       // standard input is the terminal
    Ki ki;                           // where standard output goes
    bool atalakitva;                 // the terminal shows UTF-8 letters through luit
    bool rejtettsor;                 // the hint about luit comes on standard error
};

const Eset esetek[] = {
    {"TerminalUtf8Luit", {"LANG=C.UTF-8"}, true, true, Ki::terminal, true, false},
    {"TerminalUtf8LcAllLuit", {"LC_ALL=C.UTF-8"}, true, true, Ki::terminal, true, false},
    {"TerminalUtf8NoLuit", {"LC_ALL=C.UTF-8"}, false, true, Ki::terminal, false, true},
    // The name tells UTF-8 even where that locale is not generated.
    {"TerminalUtf8NameOnlyNoLuit", {"LANG=hu_HU.UTF-8"}, false, true, Ki::terminal, false, true},
    {"FileUtf8Luit", {"LANG=C.UTF-8"}, true, true, Ki::fajl, false, false},
    {"PipeUtf8Luit", {"LANG=C.UTF-8"}, true, true, Ki::cso, false, false},
    {"PipeUtf8NoLuit", {"LANG=C.UTF-8"}, false, true, Ki::cso, false, false},
    // luit copies the settings of its standard input's terminal, or fails.
    {"TerminalInputAtEndUtf8Luit", {"LANG=C.UTF-8"}, true, false, Ki::terminal, false, false},
    {"TerminalCLocaleLuit", {}, true, true, Ki::terminal, false, false},
    {"TerminalLcAllCOverUtf8LangLuit", {"LC_ALL=C", "LANG=C.UTF-8"}, true, true, Ki::terminal, false, false},
    {"TerminalLatin2NoLuit", {"LANG=hu_HU.ISO-8859-2"}, false, true, Ki::terminal, false, false},
};

void PrintTo(const Eset &e, std::ostream *os) { *os << e.nev; }

class Launcher : public testing::TestWithParam<Eset> {};

TEST_P(Launcher, ShowsSevenScreensAndExitsZero) {
    const Eset &e = GetParam();
    Elrendezes el;
    ASSERT_TRUE(el.kesz) << "could not set up " << el.gyoker;
    if (e.luit && el.luit.empty()) {
        if (const char *ci = getenv("CI"); ci && std::string(ci) == "true") {
            FAIL() << "luit is not installed";
        }
        GTEST_SKIP() << "luit is not installed (apt-get install luit)";
    }
    std::vector<std::string> kornyezet = {"PATH=" + el.gyoker + (e.luit ? "/luittal" : "/luitnelkul")};
    kornyezet.insert(kornyezet.end(), e.locale.begin(), e.locale.end());

    Futas f = futtat(el.gyoker + "/bin/rendezesek", kornyezet, e.bill, e.ki, el.gyoker + "/kimenet");

    EXPECT_FALSE(f.elakadt) << "the command hung";
    ASSERT_TRUE(WIFEXITED(f.allapot)) << f.allapot;
    EXPECT_EQ(WEXITSTATUS(f.allapot), 0) << f.hibakimenet;
    EXPECT_EQ(latszo(f.kimenet), hetkepernyo(e.ki == Ki::terminal, e.atalakitva));
    if (e.atalakitva) {
        EXPECT_NE(f.kimenet.find("Feltölt véletlennel"), std::string::npos);
    }
    EXPECT_EQ(f.hibakimenet, e.rejtettsor ? rejtettsor : "");
}

INSTANTIATE_TEST_SUITE_P(Choices, Launcher, testing::ValuesIn(esetek),
                         [](const testing::TestParamInfo<Eset> &i) { return std::string(i.param.nev); });

} // namespace
