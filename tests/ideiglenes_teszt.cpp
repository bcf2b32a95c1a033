// The named twin, which a result file is written to where the filesystem
// makes no unnamed files: a signal that ends the tool removes it first,
// and a whole one takes the old file's place. Run in child processes, as
// a tool would be, since each case ends one by a signal.
#include "ideiglenes.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string mappa() {
    char minta[] = "/tmp/ideiglenes_tesztXXXXXX";
    const char *m = mkdtemp(minta);
    return m ? m : "";
}

// Every name in the folder, hidden ones too.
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

std::string beolvas(const std::string &fajl) {
    std::ifstream be(fajl, std::ios::binary);
    std::ostringstream s;
    s << be.rdbuf();
    return s.str();
}

void torol(const std::string &m) {
    for (const std::string &n : nevek(m))
        unlink((m + "/" + n).c_str());
    rmdir(m.c_str());
}

// Waits for the child at most ten seconds, then kills it; its status.
int var(pid_t pid) {
    int allapot = -1;
    const auto hatarido = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (waitpid(pid, &allapot, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > hatarido) {
            kill(pid, SIGKILL);
            waitpid(pid, &allapot, 0);
            return -1;
        }
        usleep(5000);
    }
    return allapot;
}

// A child that writes new results for `fajl` into a named twin, says so on
// `kesz`, and waits to be ended; `elotte` ignored from its start, as under
// nohup.
pid_t ikerirasa(const std::string &fajl, int kesz, int elotte) {
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    if (elotte)
        signal(elotte, SIG_IGN);
    Eredmenyfajl e;
    std::FILE *f = e.megnyit(fajl, true);
    const char jel = f && std::fputs("uj\n", f) >= 0 && std::fflush(f) == 0 ? 'k' : 'h';
    if (write(kesz, &jel, 1) != 1 || jel != 'k')
        _exit(3);
    for (;;)
        pause();
}

struct Jel {
    const char *nev;
    int jel;
};
void PrintTo(const Jel &j, std::ostream *os) { *os << j.nev; }

class Ikrek : public testing::TestWithParam<Jel> {};

TEST_P(Ikrek, ASignalThatEndsTheToolRemovesTheTwin) {
    const struct rlimit magnelkul = {0, 0}; // no core from SIGQUIT and the rest
    ASSERT_EQ(setrlimit(RLIMIT_CORE, &magnelkul), 0);
    const std::string m = mappa();
    ASSERT_FALSE(m.empty());
    std::ofstream(m + "/idok.csv") << "regi\n";
    int cso[2];
    ASSERT_EQ(pipe(cso), 0);
    const pid_t pid = ikerirasa(m + "/idok.csv", cso[1], 0);
    ASSERT_GT(pid, 0);
    close(cso[1]);
    char jel = 0;
    const bool kesz = read(cso[0], &jel, 1) == 1 && jel == 'k';
    close(cso[0]);
    if (kesz) {
        const std::vector<std::string> kozben = nevek(m);
        EXPECT_EQ(kozben.size(), 2u) << "no named twin beside the old file";
        EXPECT_EQ(kozben.front().rfind(".rdz", 0), 0u) << kozben.front();
        kill(pid, GetParam().jel);
    }
    const int allapot = var(pid);
    EXPECT_TRUE(kesz) << "the twin could not be made";
    EXPECT_TRUE(WIFSIGNALED(allapot) && WTERMSIG(allapot) == GetParam().jel) << allapot;
    EXPECT_EQ(beolvas(m + "/idok.csv"), "regi\n");
    EXPECT_EQ(nevek(m), std::vector<std::string>{"idok.csv"});
    torol(m);
}

INSTANTIATE_TEST_SUITE_P(, Ikrek,
                         testing::Values(Jel{"SIGTERM", SIGTERM}, Jel{"SIGINT", SIGINT}, Jel{"SIGHUP", SIGHUP},
                                         Jel{"SIGPIPE", SIGPIPE}, Jel{"SIGQUIT", SIGQUIT}, Jel{"SIGUSR1", SIGUSR1},
                                         Jel{"SIGUSR2", SIGUSR2}, Jel{"SIGALRM", SIGALRM}, Jel{"SIGXFSZ", SIGXFSZ},
                                         Jel{"SIGXCPU", SIGXCPU}, Jel{"SIGABRT", SIGABRT},
                                         Jel{"SIGRTMIN", SIGRTMIN}),
                         [](const testing::TestParamInfo<Jel> &i) { return std::string(i.param.nev); });

// A signal ignored from the start, as under nohup, stays ignored: the tool
// writes on, and the twin is still removed by one that ends it.
TEST(Iker, AnIgnoredSignalStaysIgnored) {
    const std::string m = mappa();
    ASSERT_FALSE(m.empty());
    int cso[2];
    ASSERT_EQ(pipe(cso), 0);
    const pid_t pid = ikerirasa(m + "/idok.csv", cso[1], SIGHUP);
    ASSERT_GT(pid, 0);
    close(cso[1]);
    char jel = 0;
    const bool kesz = read(cso[0], &jel, 1) == 1 && jel == 'k';
    close(cso[0]);
    if (kesz) {
        kill(pid, SIGHUP);
        usleep(200000);
        EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), 0) << "SIGHUP ended it";
        EXPECT_EQ(nevek(m).size(), 1u);
        kill(pid, SIGTERM);
    }
    const int allapot = var(pid);
    EXPECT_TRUE(kesz);
    EXPECT_TRUE(WIFSIGNALED(allapot) && WTERMSIG(allapot) == SIGTERM) << allapot;
    EXPECT_EQ(nevek(m), std::vector<std::string>{});
    torol(m);
}

// A whole twin takes the old file's place, or a new one's, under a name as
// long as a file name may be; nothing else is left.
TEST(Iker, AWholeTwinTakesThePlace) {
    const std::string m = mappa();
    ASSERT_FALSE(m.empty());
    for (const std::string &nev : {std::string("idok.csv"), std::string(251, 'h') + ".csv"})
        for (bool regi : {false, true}) {
            if (regi)
                std::ofstream(m + "/" + nev) << "regi\n";
            Eredmenyfajl e;
            std::FILE *f = e.megnyit(m + "/" + nev, true);
            ASSERT_NE(f, nullptr) << nev.size();
            std::fputs("uj\n", f);
            ASSERT_TRUE(e.helyere()) << nev.size();
            EXPECT_EQ(beolvas(m + "/" + nev), "uj\n");
            EXPECT_EQ(nevek(m), std::vector<std::string>{nev});
            unlink((m + "/" + nev).c_str());
        }
    torol(m);
}

} // namespace
