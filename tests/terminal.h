// Runs the built program on a pseudo-terminal, the way a shell with job
// control does: a small stand-in shell owns the terminal, the program runs
// in its own foreground process group, and the test plays the person at
// the keyboard through the master side. Or with no shell above it on the
// terminal to take a stop over (see Hely). Only the stand-in shell, the
// program's parent, ever signals the program, and only before it has
// collected the program's end: until then the pid cannot name anyone else.
#pragma once

#include "szovegek.h"
#include "varakozas.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// Where the program runs on the terminal, and so whether a stop can happen.
enum class Hely {
    sajatcsoport,     // a foreground process group of its own, under a shell with job control
    arvacsoport,      // the group of a shell without job control that leads the session, as
                      // bash -c or luit's child: no member has a parent elsewhere in the
                      // session, so the group is orphaned and the kernel discards its stops
    munkamenetvezeto, // leading a session of its own, the terminal its controlling terminal,
                      // as under ssh -t, a terminal emulator's -e or setsid -c: orphaned too
};

class Terminal {
  public:
    // kimenet: a file for the program's standard output, or -1 to write to
    // the terminal like standard input and error; elhagyottjel: a signal the
    // program starts with ignored, as under nohup, or 0; nemblokkolo: the
    // terminal handed over with O_NONBLOCK set; term: the program's TERM, or
    // nullptr for none, so that what the tests see does not depend on where
    // they run.
    explicit Terminal(int kimenet = -1, int elhagyottjel = 0, bool nemblokkolo = false, Hely hely = Hely::sajatcsoport,
                      const char *term = "xterm") {
        elok.push_back(this);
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
            for (const Terminal *masik : elok)
                if (masik != this)
                    masik->lezar();
            hej(kimenet, elhagyottjel, nemblokkolo, hely, term, jel[1], parancs[0]);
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
    // Closing the command pipe tells the stand-in shell to end the program,
    // if it still runs, and itself.
    ~Terminal() {
        close(iranyito);
        if (hejpid > 0)
            waitpid(hejpid, nullptr, 0);
        close(mester);
        close(szolga);
        close(jelento);
        elok.erase(std::find(elok.begin(), elok.end(), this));
    }

    // Reads what the program shows until `mit` has come `hanyszor` times,
    // or ms milliseconds have passed; true when it came.
    bool var(const std::string &mit, int hanyszor, int ms) {
        auto hatarido = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (darab(kepernyo, mit) < hanyszor)
            if (!atvesz(hatra(hatarido)))
                return false;
        return true;
    }

    // True when within ms milliseconds the program sits waiting for a key
    // with every byte sent to it taken; kepernyo then holds all it showed.
    bool varakozik(int ms) {
        auto hatarido = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            int bejovo = -1;
            if (billentyutvar(program) && ioctl(szolga, FIONREAD, &bejovo) == 0 && bejovo == 0)
                break;
            if (hatra(hatarido) <= 0)
                return false;
            atvesz(10);
        }
        // What the program wrote before it blocked may still be on its way
        // through the pseudo-terminal (the kernel hands it on in deferred
        // work), and how much is due cannot be known here: a screen too many
        // is just what the callers look for. So take what comes until 200 ms
        // pass without a byte. The program is idle, so all that can come is
        // already written; were some held back longer, a check for a screen
        // too many would see less, but a right program never fails.
        while (atvesz(200)) {
        }
        return true;
    }

    // True when within ms milliseconds the program is held up writing.
    bool irasbanvar(int ms) {
        for (int eltelt = 0; !irasbanall(program); eltelt += 10) {
            if (eltelt >= ms)
                return false;
            usleep(10000);
        }
        return true;
    }

    void billentyu(const std::string &bajtok) { (void)!write(mester, bajtok.data(), bajtok.size()); }
    // Output stopped and started again, as Ctrl-S and Ctrl-Q do.
    void kimenetall() { tcflow(szolga, TCOOFF); }
    void kimenetindul() { tcflow(szolga, TCOON); }
    // Has the stand-in shell send the program a signal; true once it has,
    // so that what the test looks at next is after it.
    bool jel(int szam) {
        char parancs[1 + sizeof szam] = {'J'};
        std::memcpy(parancs + 1, &szam, sizeof szam);
        return parancsol(parancs, sizeof parancs);
    }

    // The settings of the terminal right now.
    struct termios beallitas() const {
        struct termios t;
        tcgetattr(szolga, &t);
        return t;
    }
    bool mint(const struct termios &b) const {
        struct termios t = beallitas();
        return t.c_iflag == b.c_iflag && t.c_oflag == b.c_oflag && t.c_cflag == b.c_cflag && t.c_lflag == b.c_lflag &&
               std::memcmp(t.c_cc, b.c_cc, sizeof t.c_cc) == 0;
    }
    bool mintazelott() const { return mint(eredeti); }

    // True when the program stopped within ms milliseconds.
    bool megallt(int ms) { return olvasjel('S', nullptr, 0, ms); }
    // fg: the shell puts the terminal to its own settings, as shells do,
    // gives it back to the program and continues it; true once it has.
    bool folytat() { return folytat(eredeti); }
    bool folytat(const struct termios &hejbeallitas) {
        char parancs[1 + sizeof hejbeallitas] = {'C'};
        std::memcpy(parancs + 1, &hejbeallitas, sizeof hejbeallitas);
        return parancsol(parancs, sizeof parancs);
    }
    // The program's wait status when it ends within ms milliseconds, or -1;
    // kepernyo then holds all it showed.
    int vege(int ms) {
        int allapot = -1;
        if (!olvasjel('E', &allapot, sizeof allapot, ms))
            return -1;
        while (atvesz(200)) {
        }
        return allapot;
    }

    std::string kepernyo; // everything the terminal received so far
    struct termios eredeti;
    pid_t program = -1; // to look at in /proc, never to signal

  private:
    // Every Terminal alive. A stand-in shell runs on without exec, so it
    // closes the others' descriptors itself: holding another's command
    // pipe, it would keep that shell from ever seeing it close.
    static inline std::vector<const Terminal *> elok;
    void lezar() const {
        close(mester);
        close(szolga);
        close(jelento);
        close(iranyito);
    }

    // Sends the stand-in shell a command and waits until it reports it done.
    bool parancsol(const char *parancs, size_t meret) {
        return write(iranyito, parancs, meret) == static_cast<ssize_t>(meret) && olvasjel('A', nullptr, 0);
    }

    static int hatra(std::chrono::steady_clock::time_point hatarido) {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(hatarido - std::chrono::steady_clock::now());
        return ms.count() > 0 ? static_cast<int>(ms.count()) : 0;
    }

    // Adds to kepernyo what the terminal got within ms milliseconds; false
    // when nothing came.
    bool atvesz(int ms) {
        struct pollfd p = {mester, POLLIN, 0};
        if (ms <= 0 || poll(&p, 1, ms) <= 0)
            return false;
        char puffer[4096];
        ssize_t db = read(mester, puffer, sizeof puffer);
        if (db <= 0)
            return false;
        kepernyo.append(puffer, static_cast<size_t>(db));
        return true;
    }

    bool olvasjel(char vart, void *adat, size_t meret, int ms = 10000) {
        struct pollfd p = {jelento, POLLIN, 0};
        char jel = 0;
        if (poll(&p, 1, ms) <= 0 || read(jelento, &jel, 1) != 1 || jel != vart)
            return false;
        return meret == 0 || read(jelento, adat, meret) == static_cast<ssize_t>(meret);
    }

    // The stand-in shell: owns the terminal, starts the program where hely
    // says (in its own foreground process group unless told otherwise),
    // reports a stop, carries out commands and says when each is done, and
    // passes on how the program ended. It signals the program only while
    // waitpid has not yet reported its end. Where the program leads its own
    // session, the terminal is the program's, not this shell's.
    [[noreturn]] void hej(int kimenet, int elhagyottjel, bool nemblokkolo, Hely hely, const char *term, int jel,
                          int parancs) {
        setsid();
        if (hely != Hely::munkamenetvezeto)
            ioctl(szolga, TIOCSCTTY, 0);
        dup2(szolga, 0);
        dup2(szolga, 1);
        dup2(szolga, 2);
        close(mester);
        close(szolga);
        signal(SIGTTOU, SIG_IGN);
        pid_t p = fork();
        if (p < 0)
            _exit(1);
        if (p == 0) {
            if (hely == Hely::sajatcsoport) {
                setpgid(0, 0);
                tcsetpgrp(0, getpid());
            } else if (hely == Hely::munkamenetvezeto) {
                setsid();
                ioctl(0, TIOCSCTTY, 0);
            }
            signal(SIGTTOU, SIG_DFL);
            struct rlimit magfajl = {0, 0}; // Ctrl-\ leaves no core file behind
            setrlimit(RLIMIT_CORE, &magfajl);
            if (kimenet >= 0)
                dup2(kimenet, 1);
            if (elhagyottjel > 0)
                signal(elhagyottjel, SIG_IGN);
            if (nemblokkolo)
                fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_NONBLOCK);
            if (term)
                setenv("TERM", term, 1);
            else
                unsetenv("TERM");
            execl(RENDEZESEK_PROGRAM, RENDEZESEK_PROGRAM, static_cast<char *>(nullptr));
            _exit(127);
        }
        if (hely == Hely::sajatcsoport)
            setpgid(p, p);
        (void)!write(jel, "P", 1);
        (void)!write(jel, &p, sizeof p);
        for (;;) {
            int allapot;
            pid_t w = waitpid(p, &allapot, WUNTRACED | WNOHANG);
            if (w < 0)
                _exit(1);
            if (w == p && WIFSTOPPED(allapot)) {
                (void)!write(jel, "S", 1);
            } else if (w == p) {
                (void)!write(jel, "E", 1);
                (void)!write(jel, &allapot, sizeof allapot);
                _exit(0);
            }
            struct pollfd pp = {parancs, POLLIN, 0};
            if (poll(&pp, 1, 10) <= 0)
                continue;
            char c;
            if (read(parancs, &c, 1) != 1) {
                kill(p, SIGKILL);
                waitpid(p, nullptr, 0);
                _exit(0);
            }
            if (c == 'C') {
                struct termios b;
                if (read(parancs, &b, sizeof b) == sizeof b)
                    tcsetattr(0, TCSANOW, &b);
                tcsetpgrp(0, p);
                kill(p, SIGCONT);
            } else if (c == 'J') {
                int szam;
                if (read(parancs, &szam, sizeof szam) == sizeof szam)
                    kill(p, szam);
            }
            (void)!write(jel, "A", 1);
        }
    }

    int mester = -1, szolga = -1, jelento = -1, iranyito = -1;
    pid_t hejpid = -1;
};
