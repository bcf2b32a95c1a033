// The measuring core's operating-system calls (rendszer.h): Windows first,
// then POSIX, each function with the same meaning on both.
#include "rendszer.h"

#include <fstream>
#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

namespace {

// The brand string the processor itself reports, or "" where it has none.
std::string markanev() {
#if defined(__i386__) || defined(__x86_64__)
    unsigned int r[12];
    if (__get_cpuid_max(0x80000000, nullptr) < 0x80000004)
        return "";
    for (unsigned int i = 0; i < 3; i++)
        __get_cpuid(0x80000002 + i, &r[4 * i], &r[4 * i + 1], &r[4 * i + 2], &r[4 * i + 3]);
    std::string nev(reinterpret_cast<const char *>(r), sizeof r);
    nev = nev.substr(0, nev.find('\0'));
    size_t eleje = nev.find_first_not_of(' '), vege = nev.find_last_not_of(' ');
    return eleje == std::string::npos ? "" : nev.substr(eleje, vege - eleje + 1);
#else
    return "";
#endif
}

// Linux's "model name", for processors without a brand string.
std::string cpuinfonev() {
    std::ifstream be("/proc/cpuinfo");
    for (std::string sor; std::getline(be, sor);) {
        size_t k = sor.find(':');
        if (sor.rfind("model name", 0) == 0 && k != std::string::npos && k + 2 <= sor.size())
            return sor.substr(k + 2);
    }
    return "";
}

} // namespace

// The same source on every system: a virtual machine may show Linux a
// model name other than the brand string the processor gives the Windows
// build, and the same machine must be named the same way by both.
std::string processzornev() {
    std::string nev = markanev();
    return nev.empty() ? cpuinfonev() : nev;
}

#ifdef _WIN32

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>

namespace {

// The console behind a stream, or nullptr: a handle that is no console
// (a file, a pipe, NUL) has no console mode.
HANDLE konzol(std::FILE *f) {
    HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f)));
    DWORD mod;
    return h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &mod) ? h : nullptr;
}

} // namespace

int bemenetvege() {
    int mentett = _dup(0);
    int ures = _open("NUL", _O_RDONLY);
    if (ures >= 0 && ures != 0) { // with standard input closed, _open took its place
        _dup2(ures, 0);
        _close(ures);
    }
    return mentett;
}

void bemenetvissza(int mentett) {
    if (mentett >= 0) {
        _dup2(mentett, 0);
        _close(mentett);
    } else {
        _close(0);
    }
}

int egymagon() {
    DWORD_PTR folyamat, rendszer;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &folyamat, &rendszer))
        return -1;
    for (int mag = 0; mag < static_cast<int>(8 * sizeof folyamat); mag++)
        if (folyamat & (static_cast<DWORD_PTR>(1) << mag))
            return SetThreadAffinityMask(GetCurrentThread(), static_cast<DWORD_PTR>(1) << mag) ? mag : -1;
    return -1;
}

bool hibakimenetterminal() { return konzol(stderr) != nullptr; }

bool bemenetterminal() { return konzol(stdin) != nullptr; }

// -2: the descriptor is there but stands for no stream, as when a program
// without a console started the tool.
bool kimenetnyitva() {
    intptr_t h = _get_osfhandle(1);
    return h != -1 && h != -2;
}

void bajtonkent(std::FILE *f) { _setmode(_fileno(f), _O_BINARY); }

int konzolra(std::FILE *f, const std::string &s) {
    HANDLE h = konzol(f);
    if (!h)
        return 0;
    std::fflush(f);
    const int db = s.empty() ? 0 : MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<size_t>(db), L'\0');
    if (db > 0)
        MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), &w[0], db);
    // In pieces: older consoles refuse one write of more than about 64 KB.
    // A piece never ends between the two halves of a surrogate pair.
    for (size_t i = 0; i < w.size();) {
        DWORD darab = static_cast<DWORD>(std::min<size_t>(w.size() - i, 8192)), irt = 0;
        if (i + darab < w.size() && IS_HIGH_SURROGATE(w[i + darab - 1]))
            darab--;
        if (!WriteConsoleW(h, w.data() + i, darab, &irt, nullptr) || irt == 0) {
            errno = EIO;
            return -1;
        }
        i += irt;
    }
    return 1;
}

int konzolfolyamatok() {
    DWORD folyamatok[2];
    return static_cast<int>(GetConsoleProcessList(folyamatok, 2));
}

long long pontosora() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t.QuadPart;
}

long long pontosorafrekvencia() {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f.QuadPart;
}

#else

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#ifdef __linux__
#include <sched.h>
#endif

int bemenetvege() {
    int mentett = dup(STDIN_FILENO);
    int ures = open("/dev/null", O_RDONLY);
    if (ures >= 0 && ures != STDIN_FILENO) { // with standard input closed, open took its place
        dup2(ures, STDIN_FILENO);
        close(ures);
    }
    return mentett;
}

void bemenetvissza(int mentett) {
    if (mentett >= 0) {
        dup2(mentett, STDIN_FILENO);
        close(mentett);
    } else {
        close(STDIN_FILENO);
    }
}

int egymagon() {
#ifdef __linux__
    cpu_set_t szabad;
    if (sched_getaffinity(0, sizeof szabad, &szabad) != 0)
        return -1;
    for (int mag = 0; mag < CPU_SETSIZE; mag++)
        if (CPU_ISSET(mag, &szabad)) {
            cpu_set_t egy;
            CPU_ZERO(&egy);
            CPU_SET(mag, &egy);
            return sched_setaffinity(0, sizeof egy, &egy) == 0 ? mag : -1;
        }
#endif
    return -1;
}

bool hibakimenetterminal() { return isatty(STDERR_FILENO); }

bool kimenetnyitva() { return fcntl(STDOUT_FILENO, F_GETFD) != -1; }

bool bemenetterminal() { return isatty(STDIN_FILENO); }

void bajtonkent(std::FILE *) {}

int konzolra(std::FILE *, const std::string &) { return 0; }

int konzolfolyamatok() { return 0; }

long long pontosora() {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

long long pontosorafrekvencia() { return 1000000000; }

#endif
