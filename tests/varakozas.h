// Whether a program the tests started sits waiting for a key, read from
// Linux's /proc: blocked reading standard input, or polling one descriptor
// with no time limit (standard input that does not block), and not stopped
// there by a signal. Seeing that, the
// tests know all keys sent so far are taken and no sort is under way, and
// need no guess of how long a sort may take.
#pragma once

#include <sys/syscall.h>
#include <sys/types.h>

#include <cstdio>
#include <fstream>
#include <string>

inline bool billentyutvar(pid_t pid) {
    if (pid <= 0)
        return false;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string sor;
    std::getline(stat, sor);
    size_t zarojel = sor.rfind(") ");
    if (zarojel == std::string::npos || sor.size() < zarojel + 3 || sor[zarojel + 2] != 'S')
        return false;
    std::ifstream f("/proc/" + std::to_string(pid) + "/syscall");
    std::string szam, a0, a1, a2;
    if (!(f >> szam >> a0 >> a1 >> a2) || szam == "running")
        return false;
    long hivas = std::stol(szam);
    unsigned long long fd = std::stoull(a0, nullptr, 0), db = std::stoull(a1, nullptr, 0),
                       ido = std::stoull(a2, nullptr, 0);
    if (hivas == SYS_read)
        return fd == 0;
#ifdef SYS_poll
    if (hivas == SYS_poll)
        return db == 1 && static_cast<int>(ido) == -1;
#endif
#ifdef SYS_ppoll
    if (hivas == SYS_ppoll)
        return db == 1 && ido == 0;
#endif
    return false;
}
