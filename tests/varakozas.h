// What a program the tests started is doing, read from Linux's /proc:
// whether it sits waiting for a key, or is held up writing. Seeing that, the
// tests know all keys sent so far are taken and no sort is under way, and
// need no guess of how long a sort may take.
#pragma once

#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

// The system call pid sleeps in (not stopped by a signal) and its first
// three arguments; false when it runs, is stopped or is gone.
inline bool rendszerhivasban(pid_t pid, long &hivas, unsigned long long (&arg)[3]) {
    if (pid <= 0)
        return false;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string sor;
    std::getline(stat, sor);
    size_t zarojel = sor.rfind(") ");
    if (zarojel == std::string::npos || sor.size() < zarojel + 3 || sor[zarojel + 2] != 'S')
        return false;
    std::ifstream f("/proc/" + std::to_string(pid) + "/syscall");
    std::string szam, a[3];
    if (!(f >> szam >> a[0] >> a[1] >> a[2]) || szam == "running")
        return false;
    hivas = std::stol(szam);
    for (int i = 0; i < 3; i++)
        arg[i] = std::stoull(a[i], nullptr, 0);
    return true;
}

// Blocked reading standard input, or polling one descriptor with no time
// limit (standard input that does not block).
inline bool billentyutvar(pid_t pid) {
    long hivas;
    unsigned long long arg[3];
    if (!rendszerhivasban(pid, hivas, arg))
        return false;
    if (hivas == SYS_read)
        return arg[0] == 0;
#ifdef SYS_poll
    if (hivas == SYS_poll)
        return arg[1] == 1 && static_cast<int>(arg[2]) == -1;
#endif
#ifdef SYS_ppoll
    if (hivas == SYS_ppoll)
        return arg[1] == 1 && arg[2] == 0;
#endif
    return false;
}

// Blocked writing to standard output.
inline bool irasbanall(pid_t pid) {
    long hivas;
    unsigned long long arg[3];
    return rendszerhivasban(pid, hivas, arg) && hivas == SYS_write && arg[0] == 1;
}

// Why /proc/<pid>/syscall of a child of ours cannot be read, or "" when it
// can. Where ptrace is restricted (Yama's ptrace_scope 2 or 3, a container
// without CAP_SYS_PTRACE) it is closed, and every look at the program would
// time out without saying why. The child only waits for its pipe to close.
inline std::string rendszerhivaszarva() {
    int cso[2];
    if (pipe(cso) != 0)
        return "no pipe to start a child with";
    pid_t p = fork();
    if (p == 0) {
        close(cso[1]);
        char c;
        (void)!read(cso[0], &c, 1);
        _exit(0);
    }
    close(cso[0]);
    std::string ok;
    std::string hivas;
    if (p < 0)
        ok = "no child could be started";
    else if (!(std::ifstream("/proc/" + std::to_string(p) + "/syscall") >> hivas))
        ok = "/proc/<pid>/syscall of a child cannot be read, so the tests cannot see the program wait "
             "for a key (ptrace restricted: kernel.yama.ptrace_scope above 1, or no CAP_SYS_PTRACE in a "
             "container)";
    close(cso[1]);
    if (p > 0)
        waitpid(p, nullptr, 0);
    return ok;
}

// Checked once per test program, before any test, rather than every test
// timing out on its own: in CI the run fails saying why, elsewhere it is
// skipped (exit status 77, which ctest counts as skipped) saying why.
// Exiting, since a failure or skip in a gtest environment reaches ctest as
// neither.
class Rendszerhivaslathato : public ::testing::Environment {
  public:
    void SetUp() override {
        std::string ok = rendszerhivaszarva();
        if (ok.empty())
            return;
        const char *ci = std::getenv("CI");
        bool cifut = ci && std::string(ci) == "true";
        std::fprintf(stderr, "%s: %s\n", cifut ? "failed" : "skipped", ok.c_str());
        std::exit(cifut ? 1 : 77);
    }
};
inline ::testing::Environment *const rendszerhivaskornyezet =
    ::testing::AddGlobalTestEnvironment(new Rendszerhivaslathato);
