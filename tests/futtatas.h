// Runs a built program as a child process, with standard input set up by
// the caller, and collects what it writes, giving up on a hang.
#pragma once

#include "szovegek.h"
#include "varakozas.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

extern char **environ;

struct Futas {
    std::string kimenet, hibakimenet;
    int allapot = -1;     // waitpid status
    bool elakadt = false; // killed after the deadline
};

class Gyerek {
  public:
    static const int zarva = -2; // for kimenet: standard output closed

    // bemenet: the fd to give the program as standard input, or -1 to start
    // it with standard input closed; kimenet: an fd for its standard output,
    // -1 to collect it, or zarva to start it with standard output closed.
    Gyerek(int bemenet, const char *program, const std::vector<std::string> &argumentumok = {}, int kimenet = -1) {
        int ki[2], hiba[2];
        if (pipe2(ki, O_CLOEXEC) != 0 || pipe2(hiba, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t m;
        posix_spawn_file_actions_init(&m);
        if (bemenet >= 0)
            posix_spawn_file_actions_adddup2(&m, bemenet, 0);
        else
            posix_spawn_file_actions_addclose(&m, 0);
        if (kimenet == zarva)
            posix_spawn_file_actions_addclose(&m, 1);
        else
            posix_spawn_file_actions_adddup2(&m, kimenet >= 0 ? kimenet : ki[1], 1);
        posix_spawn_file_actions_adddup2(&m, hiba[1], 2);
        std::vector<char *> argv{const_cast<char *>(program)};
        for (const std::string &a : argumentumok)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        if (posix_spawn(&pid, program, &m, nullptr, argv.data(), environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&m);
        close(ki[1]);
        close(hiba[1]);
        kifd = ki[0];
        hibafd = hiba[0];
    }
    Gyerek(const Gyerek &) = delete;
    Gyerek &operator=(const Gyerek &) = delete;
    ~Gyerek() {
        if (pid > 0 && !vege) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        close(kifd);
        close(hibafd);
    }

    // Reads until the output holds `amig` `hanyszor` times (or, with an
    // empty `amig`, until both streams end) or the deadline passes; true
    // when it got there.
    bool olvas(const std::string &amig, int ms, int hanyszor = 1) {
        auto hatarido = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (amig.empty() ? (kifd >= 0 || hibafd >= 0) : darab(f.kimenet, amig) < hanyszor) {
            int h = hatra(hatarido);
            if (h <= 0)
                return false;
            atvesz(h);
        }
        return true;
    }

    // True when within ms milliseconds the program sits waiting for a key
    // with every byte sent to it taken; all it wrote till then is read.
    bool varakozik(int ms) {
        auto hatarido = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!billentyutvar(pid)) {
            int h = hatra(hatarido);
            if (h <= 0)
                return false;
            atvesz(std::min(h, 10));
        }
        while (atvesz(0)) {
        }
        return true;
    }

    // Waits for the program to end, killing it after ms milliseconds.
    Futas befejez(int ms = 20000) {
        if (!olvas("", ms))
            f.elakadt = true;
        if (pid <= 0)
            return f;
        if (f.elakadt)
            kill(pid, SIGKILL);
        waitpid(pid, &f.allapot, 0);
        vege = true;
        return f;
    }

    // Sends the signal to the program while it has not been waited for.
    bool jel(int j) { return pid > 0 && !vege && kill(pid, j) == 0; }

    const std::string &kimenet() const { return f.kimenet; }

    // The program's process number; -1 where it did not start.
    pid_t azonosito() const { return pid; }

  private:
    static int hatra(std::chrono::steady_clock::time_point hatarido) {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(hatarido - std::chrono::steady_clock::now());
        return ms.count() > 0 ? static_cast<int>(ms.count()) : 0;
    }

    // Takes what either stream has within ms milliseconds; false when
    // neither had anything.
    bool atvesz(int ms) {
        struct pollfd p[2] = {{kifd, POLLIN, 0}, {hibafd, POLLIN, 0}};
        if (poll(p, 2, ms) <= 0)
            return false;
        atvesz(p[0], kifd, f.kimenet);
        atvesz(p[1], hibafd, f.hibakimenet);
        return true;
    }

    static void atvesz(const pollfd &p, int &fd, std::string &ide) {
        if (fd < 0 || !(p.revents & (POLLIN | POLLHUP | POLLERR)))
            return;
        char puffer[4096];
        ssize_t db = read(fd, puffer, sizeof puffer);
        if (db > 0) {
            ide.append(puffer, static_cast<size_t>(db));
        } else {
            close(fd);
            fd = -1;
        }
    }

    pid_t pid = -1;
    int kifd = -1, hibafd = -1;
    bool vege = false;
    Futas f;
};
