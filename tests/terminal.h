// Runs the built program on a pseudo-terminal, the way a shell with job
// control does: a small stand-in shell owns the terminal, the program runs
// in its own foreground process group, and the test plays the person at
// the keyboard through the master side.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>

class Terminal {
  public:
    // kimenet: a file for the program's standard output, or -1 to write to
    // the terminal like standard input and error.
    explicit Terminal(int kimenet = -1) {
        struct winsize meret = {24, 80, 0, 0};
        if (openpty(&mester, &szolga, nullptr, nullptr, &meret) != 0)
            return;
        tcgetattr(szolga, &eredeti);
        int jel[2], parancs[2];
        if (pipe2(jel, O_CLOEXEC) != 0 || pipe2(parancs, O_CLOEXEC) != 0)
            return;
        pid_t p = fork();
        if (p == 0) {
            close(jel[0]);
            close(parancs[1]);
            hej(kimenet, jel[1], parancs[0]);
        }
        close(jel[1]);
        close(parancs[0]);
        jelento = jel[0];
        iranyito = parancs[1];
        hejpid = p;
        olvasjel('P', &program, sizeof program);
    }
    Terminal(const Terminal &) = delete;
    Terminal &operator=(const Terminal &) = delete;
    ~Terminal() {
        if (hejpid > 0) {
            kill(program, SIGKILL);
            kill(hejpid, SIGKILL);
            waitpid(hejpid, nullptr, 0);
        }
        close(mester);
        close(szolga);
        close(jelento);
        close(iranyito);
    }

    // Reads what the program shows until `mit` has come `hanyszor` times,
    // or ms milliseconds have passed; true when it came.
    bool var(const std::string &mit, int hanyszor, int ms) {
        auto hatarido = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (darab(mit) < hanyszor) {
            auto hatra =
                std::chrono::duration_cast<std::chrono::milliseconds>(hatarido - std::chrono::steady_clock::now());
            struct pollfd p = {mester, POLLIN, 0};
            if (hatra.count() <= 0 || poll(&p, 1, static_cast<int>(hatra.count())) <= 0)
                return false;
            char puffer[4096];
            ssize_t db = read(mester, puffer, sizeof puffer);
            if (db <= 0)
                return false;
            kepernyo.append(puffer, static_cast<size_t>(db));
        }
        return true;
    }

    void billentyu(const std::string &bajtok) { (void)!write(mester, bajtok.data(), bajtok.size()); }
    void jel(int szam) { kill(program, szam); }

    // The settings of the terminal right now.
    struct termios beallitas() const {
        struct termios t;
        tcgetattr(szolga, &t);
        return t;
    }
    bool mintazelott() const {
        struct termios t = beallitas();
        return t.c_iflag == eredeti.c_iflag && t.c_oflag == eredeti.c_oflag && t.c_cflag == eredeti.c_cflag &&
               t.c_lflag == eredeti.c_lflag && std::memcmp(t.c_cc, eredeti.c_cc, sizeof t.c_cc) == 0;
    }

    // True when the program stopped (Ctrl-Z) within ms milliseconds.
    bool megallt(int ms) { return olvasjel('S', nullptr, 0, ms); }
    // fg: the shell gives the terminal back to the program and continues it.
    void folytat() { (void)!write(iranyito, "C", 1); }
    // The program's wait status when it ends within ms milliseconds, or -1.
    int vege(int ms) {
        int allapot = -1;
        return olvasjel('E', &allapot, sizeof allapot, ms) ? allapot : -1;
    }

    std::string kepernyo; // everything the terminal received so far

  private:
    int darab(const std::string &mit) const {
        int db = 0;
        for (size_t i = kepernyo.find(mit); i != std::string::npos; i = kepernyo.find(mit, i + mit.size()))
            db++;
        return db;
    }

    bool olvasjel(char vart, void *adat, size_t meret, int ms = 10000) {
        struct pollfd p = {jelento, POLLIN, 0};
        char jel = 0;
        if (poll(&p, 1, ms) <= 0 || read(jelento, &jel, 1) != 1 || jel != vart)
            return false;
        return meret == 0 || read(jelento, adat, meret) == static_cast<ssize_t>(meret);
    }

    // The stand-in shell: owns the terminal, starts the program in its own
    // foreground process group, reports a stop and continues on request,
    // and passes on how the program ended.
    [[noreturn]] void hej(int kimenet, int jel, int parancs) {
        setsid();
        ioctl(szolga, TIOCSCTTY, 0);
        dup2(szolga, 0);
        dup2(szolga, 1);
        dup2(szolga, 2);
        close(mester);
        close(szolga);
        signal(SIGTTOU, SIG_IGN);
        pid_t p = fork();
        if (p == 0) {
            setpgid(0, 0);
            tcsetpgrp(0, getpid());
            signal(SIGTTOU, SIG_DFL);
            struct rlimit magfajl = {0, 0}; // Ctrl-\ leaves no core file behind
            setrlimit(RLIMIT_CORE, &magfajl);
            if (kimenet >= 0)
                dup2(kimenet, 1);
            execl(RENDEZESEK_PROGRAM, RENDEZESEK_PROGRAM, static_cast<char *>(nullptr));
            _exit(127);
        }
        setpgid(p, p);
        (void)!write(jel, "P", 1);
        (void)!write(jel, &p, sizeof p);
        for (;;) {
            int allapot;
            if (waitpid(p, &allapot, WUNTRACED) < 0)
                _exit(1);
            if (WIFSTOPPED(allapot)) {
                (void)!write(jel, "S", 1);
                char c;
                if (read(parancs, &c, 1) != 1)
                    _exit(1);
                tcsetpgrp(0, p);
                kill(-p, SIGCONT);
                continue;
            }
            (void)!write(jel, "E", 1);
            (void)!write(jel, &allapot, sizeof allapot);
            _exit(0);
        }
    }

    int mester = -1, szolga = -1, jelento = -1, iranyito = -1;
    pid_t hejpid = -1, program = -1;
    struct termios eredeti;
};
