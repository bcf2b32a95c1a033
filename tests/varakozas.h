// What a program the tests started is doing, read from Linux's /proc:
// whether it sits waiting for a key, or is held up writing. Seeing that, the
// tests know all keys sent so far are taken and no sort is under way, and
// need no guess of how long a sort may take.
#pragma once

#include <sys/syscall.h>
#include <sys/types.h>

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
