// The measuring core's operating-system calls (rendszer.h): Windows first,
// then POSIX, each function with the same meaning on both.
#include "rendszer.h"

#include <cstdint>
#include <fstream>
#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

namespace {

// The brand string the processor itself reports, or "" where it has none.
std::string markanev() {
#if defined(__i386__) || defined(__x86_64__)
    unsigned int r[12];
    if (static_cast<unsigned int>(__get_cpuid_max(0x80000000, nullptr)) < 0x80000004u) // int in clang's cpuid.h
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

// A twin's name: short, so that it fits wherever the name it stands in
// for fits, hidden from a plain ls, and new at each call; the caller makes
// it with O_EXCL and asks again where it is taken.
std::string ikernev() {
    static unsigned long long allapot = 0; // xorshift, seeded once from the clock and the address space
    if (allapot == 0)
        allapot = static_cast<unsigned long long>(pontosora()) ^ reinterpret_cast<std::uintptr_t>(&allapot) ^ 1;
    const char betuk[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string nev = ".rdz";
    for (int i = 0; i < 6; i++) {
        allapot ^= allapot << 13;
        allapot ^= allapot >> 7;
        allapot ^= allapot << 17;
        nev += betuk[allapot % (sizeof betuk - 1)];
    }
    return nev;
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
#include <sys/stat.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

namespace {

// The console behind a stream, or nullptr: a handle that is no console
// (a file, a pipe, NUL) has no console mode.
HANDLE konzol(std::FILE *f) {
    HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(f)));
    DWORD mod;
    return h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &mod) ? h : nullptr;
}

// UTF-8 as Windows' own UTF-16, for the wide calls, and back.
std::wstring szeles(const std::string &s) {
    const int db = s.empty() ? 0 : MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<size_t>(db), L'\0');
    if (db > 0)
        MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), &w[0], db);
    return w;
}

std::string utf8(const std::wstring &w) {
    const int db = w.empty() ? 0
                             : WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0,
                                                   nullptr, nullptr);
    std::string s(static_cast<size_t>(db), '\0');
    if (db > 0)
        WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), &s[0], db, nullptr, nullptr);
    return s;
}

} // namespace

// The command line cmd or Explorer gave the process, in UTF-16, split into
// arguments by Windows' own rules (quotes group words); argv only where
// that fails.
std::vector<std::string> parancssor(int argc, const char *const *argv) {
    int db = 0;
    wchar_t **w = CommandLineToArgvW(GetCommandLineW(), &db);
    if (!w)
        return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> ki;
    for (int i = 0; i < db; i++)
        ki.push_back(utf8(w[i]));
    LocalFree(w);
    return ki;
}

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

static bool kimenetzarva = false; // standard output was closed at start

// -2: the descriptor is there but stands for no stream, as when a program
// without a console started the tool.
void szabvanyosak() {
    for (int fd = 0; fd <= 2; fd++) {
        intptr_t h = _get_osfhandle(fd);
        if (h != -1 && h != -2)
            continue;
        kimenetzarva = kimenetzarva || fd == 1;
        int ures = _open("NUL", fd == 0 ? _O_RDONLY : _O_WRONLY);
        if (ures >= 0 && ures != fd) {
            _dup2(ures, fd);
            _close(ures);
        }
    }
}

bool kimenetnyitva() {
    intptr_t h = _get_osfhandle(1);
    return !kimenetzarva && h != -1 && h != -2;
}

namespace {

// The volume and file number of an existing file, which every path to it
// shares; false where it does not exist.
bool fajlszam(HANDLE h, BY_HANDLE_FILE_INFORMATION &i) {
    return h != INVALID_HANDLE_VALUE && GetFileInformationByHandle(h, &i);
}

bool fajlszam(const std::string &nev, BY_HANDLE_FILE_INFORMATION &i) {
    HANDLE h = CreateFileW(szeles(nev).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const bool van = fajlszam(h, i);
    if (h != INVALID_HANDLE_VALUE)
        CloseHandle(h);
    return van;
}

bool azonos(const BY_HANDLE_FILE_INFORMATION &a, const BY_HANDLE_FILE_INFORMATION &b) {
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
           a.nFileIndexLow == b.nFileIndexLow;
}

} // namespace

// A file still to be made has no number: its full path, whose letters
// Windows takes without case, stands for it.
bool ugyanazafajl(const std::string &a, const std::string &b) {
    BY_HANDLE_FILE_INFORMATION x, y;
    if (fajlszam(a, x) && fajlszam(b, y))
        return azonos(x, y);
    wchar_t teljesa[_MAX_PATH], teljesb[_MAX_PATH];
    if (!_wfullpath(teljesa, szeles(a).c_str(), _MAX_PATH) || !_wfullpath(teljesb, szeles(b).c_str(), _MAX_PATH))
        return a == b;
    return _wcsicmp(teljesa, teljesb) == 0;
}

bool kimenetbe(const std::string &nev) {
    BY_HANDLE_FILE_INFORMATION x, y;
    HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(1));
    return GetFileType(h) == FILE_TYPE_DISK && fajlszam(h, x) && fajlszam(nev, y) && azonos(x, y);
}

// No unnamed files and no folder descriptors here: the twin is a path
// beside the file, in its folder as the name gives it.
bool ujfajl(const std::string &nev, bool, Ujfajl &u) {
    u = Ujfajl();
    const std::wstring w = szeles(nev);
    struct _stat64 st;
    if (_wstat64(w.c_str(), &st) == 0 && !(st.st_mode & _S_IFREG)) {
        u.f = _wfopen(w.c_str(), L"wb");
        return u.f != nullptr;
    }
    const size_t per = nev.find_last_of("/\\:");
    const std::string mappa = per == std::string::npos ? "" : nev.substr(0, per + 1);
    for (int proba = 0; proba < 100; proba++) {
        const std::string iker = mappa + ikernev();
        const int fd =
            _wopen(szeles(iker).c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return false;
        u.cel = nev;
        u.iker = iker;
        u.f = _fdopen(fd, "wb");
        if (!u.f) {
            const int hiba = errno;
            _close(fd);
            ujfajleldob(u);
            errno = hiba;
        }
        return u.f != nullptr;
    }
    return false;
}

bool ujfajlhelyere(Ujfajl &u) {
    bool jo = true;
    if (!u.iker.empty()) {
        jo = MoveFileExW(szeles(u.iker).c_str(), szeles(u.cel).c_str(), MOVEFILE_REPLACE_EXISTING);
        if (jo)
            u.iker.clear();
        else
            errno = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
    }
    ujfajleldob(u);
    return jo;
}

void ujfajleldob(Ujfajl &u) {
    const int hiba = errno;
    if (!u.iker.empty())
        _wremove(szeles(u.iker).c_str());
    u = Ujfajl();
    errno = hiba;
}

void ikertorles(int, const char *iker) { _wremove(szeles(iker).c_str()); }

// The C library's signals that end a Windows process: Ctrl-C, Ctrl-Break
// and raise's own.
void halalosjelekre(void (*kezelo)(int)) {
    for (int jel : {SIGINT, SIGTERM
#ifdef SIGBREAK
                    ,
                    SIGBREAK
#endif
         }) {
        void (*regi)(int) = std::signal(jel, kezelo);
        if (regi != SIG_DFL)
            std::signal(jel, regi);
    }
}

void jelujra(int jel) {
    std::signal(jel, SIG_DFL);
    std::raise(jel);
}

void jelektart() {}

void jelekenged() {}

void bajtonkent(std::FILE *f) { _setmode(_fileno(f), _O_BINARY); }

int konzolra(std::FILE *f, const std::string &s) {
    HANDLE h = konzol(f);
    if (!h)
        return 0;
    std::fflush(f);
    const std::wstring w = szeles(s);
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
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#ifdef __linux__
#include <sched.h>
#endif

std::vector<std::string> parancssor(int argc, const char *const *argv) {
    return std::vector<std::string>(argv, argv + argc);
}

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

static bool kimenetzarva = false; // standard output was closed at start

void szabvanyosak() {
    for (int fd = 0; fd <= 2; fd++) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        kimenetzarva = kimenetzarva || fd == STDOUT_FILENO;
        int ures = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (ures >= 0 && ures != fd) {
            dup2(ures, fd);
            close(ures);
        }
    }
}

bool kimenetnyitva() { return !kimenetzarva && fcntl(STDOUT_FILENO, F_GETFD) != -1; }

namespace {

// The name `nev` leads to through symbolic links, in `ut`, and whether a
// file is there (st then tells what it is): a dangling link leads to the
// name it holds. False, with errno set, where the links loop or a name on
// the way cannot be read.
bool linkvege(const std::string &nev, std::string &ut, struct stat &st, bool &van) {
    ut = nev;
    for (int lepes = 0;; lepes++) {
        van = lstat(ut.c_str(), &st) == 0;
        if (!van)
            return errno == ENOENT;
        if (!S_ISLNK(st.st_mode))
            return true;
        if (lepes == 40) { // as many as Linux follows
            errno = ELOOP;
            return false;
        }
        std::string cel(256, '\0');
        ssize_t db;
        while ((db = readlink(ut.c_str(), &cel[0], cel.size())) == static_cast<ssize_t>(cel.size()))
            cel.resize(2 * cel.size());
        if (db < 0)
            return false;
        cel.resize(static_cast<size_t>(db));
        const size_t per = ut.find_last_of('/');
        ut = cel[0] == '/' || per == std::string::npos ? cel : ut.substr(0, per + 1) + cel;
    }
}

// A path's folder ("." for a bare name) and its last name.
void kettevag(const std::string &ut, std::string &mappa, std::string &nev) {
    const size_t per = ut.find_last_of('/');
    mappa = per == std::string::npos ? "." : ut.substr(0, per + 1);
    nev = ut.substr(per == std::string::npos ? 0 : per + 1);
}

// What a name stands for: an existing file by its device and number, which
// every path to it shares (a hard link, a symbolic link, ./x beside x); one
// still to be made by its folder's device and number and its own name.
struct Fajlhely {
    dev_t eszkoz;
    ino_t szam;
    std::string nev;
};

// An existing file as the system finds it: /dev/stderr and /dev/fd/3 lead
// to a pipe through links that name no path.
bool fajlhely(const std::string &nev, Fajlhely &h) {
    std::string ut, mappa, utolso;
    struct stat st;
    bool van;
    if (stat(nev.c_str(), &st) == 0) {
        h = {st.st_dev, st.st_ino, ""};
        return true;
    }
    if (!linkvege(nev, ut, st, van))
        return false;
    if (van) {
        h = {st.st_dev, st.st_ino, ""};
        return true;
    }
    kettevag(ut, mappa, utolso);
    if (stat(mappa.c_str(), &st) != 0)
        return false;
    h = {st.st_dev, st.st_ino, utolso};
    return true;
}

} // namespace

bool ugyanazafajl(const std::string &a, const std::string &b) {
    Fajlhely x, y;
    if (!fajlhely(a, x) || !fajlhely(b, y))
        return a == b;
    return x.eszkoz == y.eszkoz && x.szam == y.szam && x.nev == y.nev;
}

bool kimenetbe(const std::string &nev) {
    struct stat ki, st;
    return fstat(STDOUT_FILENO, &ki) == 0 && S_ISREG(ki.st_mode) && stat(nev.c_str(), &st) == 0 &&
           ki.st_dev == st.st_dev && ki.st_ino == st.st_ino;
}

namespace {

// The folder is held by a descriptor that only names it (O_PATH), which a
// folder one may write to but not list still gives; the new file's names
// are made relative to it, so only the file name's length counts, never
// the path's.
#ifdef O_PATH
const int mappanyitas = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
const int mappanyitas = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

// Where Linux shows an open file by its descriptor, for linkat to name an
// unnamed file by.
std::string procnev(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// An unnamed file in the folder, or -1 where the system or the filesystem
// has none, or where it could not be given a name later: linkat names it
// through /proc, which must show it.
int nevtelenfajl(int mappa, mode_t jog) {
#if defined(__linux__) && defined(O_TMPFILE)
    const int fd = openat(mappa, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, jog);
    if (fd < 0)
        return -1;
    struct stat a, b;
    if (fstat(fd, &a) == 0 && stat(procnev(fd).c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino)
        return fd;
    close(fd);
#else
    (void)mappa;
    (void)jog;
#endif
    return -1;
}

// A named twin in the folder, its name in `iker`; -1, with errno set,
// where none can be made.
int ikerfajl(int mappa, mode_t jog, std::string &iker) {
    for (int proba = 0; proba < 100; proba++) {
        iker = ikernev();
        const int fd = openat(mappa, iker.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, jog);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            break;
    }
    iker.clear();
    return -1;
}

// The unnamed file given the name cel. linkat makes no name that is taken,
// so over an old file it goes under a twin's name first, which rename then
// moves over the old one in one step.
bool nevtelenhelyere(const Ujfajl &u) {
    const std::string ut = procnev(u.nevtelen);
    if (linkat(AT_FDCWD, ut.c_str(), u.mappa, u.cel.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    for (int proba = 0; proba < 100 && errno == EEXIST; proba++) {
        const std::string iker = ikernev();
        if (linkat(AT_FDCWD, ut.c_str(), u.mappa, iker.c_str(), AT_SYMLINK_FOLLOW) != 0)
            continue;
        if (renameat(u.mappa, iker.c_str(), u.mappa, u.cel.c_str()) == 0)
            return true;
        const int hiba = errno;
        unlinkat(u.mappa, iker.c_str(), 0);
        errno = hiba;
        return false;
    }
    return false;
}

sigset_t tartas;     // the signal mask before jelektart
bool tartva = false; // between jelektart and jelekenged

// A device or a pipe, written directly, with the signals as they were
// before jelektart: a pipe's opening waits for its reader, which may never
// come, and Ctrl-C or SIGTERM must still end that wait.
bool kozvetlenul(const std::string &ut, Ujfajl &u) {
    sigset_t most;
    if (tartva)
        sigprocmask(SIG_SETMASK, &tartas, &most);
    u.f = std::fopen(ut.c_str(), "wb");
    const int hiba = errno;
    if (tartva)
        sigprocmask(SIG_SETMASK, &most, nullptr);
    errno = hiba;
    return u.f != nullptr;
}

} // namespace

// What the name leads to is asked of the system first: /dev/stderr or
// /dev/fd/3 lead to a pipe through links that name no path.
bool ujfajl(const std::string &nev, bool nevvel, Ujfajl &u) {
    u = Ujfajl();
    std::string ut, mappa;
    struct stat st;
    bool van;
    if (stat(nev.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return kozvetlenul(nev, u);
    if (!linkvege(nev, ut, st, van))
        return false;
    kettevag(ut, mappa, u.cel);
    if ((van && !S_ISREG(st.st_mode)) || u.cel.empty()) { // a device, a pipe, a folder (which fopen refuses)
        u.cel.clear();
        return kozvetlenul(ut, u);
    }
    u.mappa = open(mappa.c_str(), mappanyitas);
    if (u.mappa < 0)
        return false;
    const mode_t jog = van ? st.st_mode & 07777 : 0666;
    int fd = nevvel ? -1 : nevtelenfajl(u.mappa, jog);
    if (fd >= 0)
        u.nevtelen = fcntl(fd, F_DUPFD_CLOEXEC, 3);
    else
        fd = ikerfajl(u.mappa, jog, u.iker);
    if (fd >= 0 && van)
        fchmod(fd, jog); // where the filesystem keeps no permissions, it has none to keep
    if (fd >= 0 && (u.nevtelen >= 0 || !u.iker.empty()))
        u.f = fdopen(fd, "wb");
    if (!u.f) {
        const int hiba = errno;
        if (fd >= 0)
            close(fd);
        ujfajleldob(u);
        errno = hiba;
    }
    return u.f != nullptr;
}

bool ujfajlhelyere(Ujfajl &u) {
    bool jo = true;
    if (u.nevtelen >= 0) {
        jo = nevtelenhelyere(u);
    } else if (!u.iker.empty()) {
        jo = renameat(u.mappa, u.iker.c_str(), u.mappa, u.cel.c_str()) == 0;
        if (jo)
            u.iker.clear();
    }
    ujfajleldob(u);
    return jo;
}

void ujfajleldob(Ujfajl &u) {
    const int hiba = errno;
    if (!u.iker.empty())
        unlinkat(u.mappa, u.iker.c_str(), 0);
    if (u.nevtelen >= 0)
        close(u.nevtelen);
    if (u.mappa >= 0)
        close(u.mappa);
    u = Ujfajl();
    errno = hiba;
}

void ikertorles(int mappa, const char *iker) { unlinkat(mappa, iker, 0); }

namespace {

// The signals whose default action ends a process, that a handler can
// catch: those that come from outside (a user, a pipe, a limit), then those
// a fault raises, which are never held back.
const int kintrol[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGUSR1,   SIGUSR2, SIGPIPE, SIGALRM,
                       SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF,
#if defined(__linux__) && defined(SIGPOLL)
                       SIGPOLL,
#endif
#ifdef SIGPWR
                       SIGPWR,
#endif
#ifdef SIGSTKFLT
                       SIGSTKFLT,
#endif
};
const int hibabol[] = {SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSYS};

// Those from outside, the real-time ones included.
sigset_t kintrolhalmaz() {
    sigset_t h;
    sigemptyset(&h);
    for (int jel : kintrol)
        sigaddset(&h, jel);
#ifdef SIGRTMIN
    for (int jel = SIGRTMIN; jel <= SIGRTMAX; jel++)
        sigaddset(&h, jel);
#endif
    return h;
}

void alapeseten(int jel, const struct sigaction &uj) {
    struct sigaction regi;
    if (sigaction(jel, nullptr, &regi) == 0 && !(regi.sa_flags & SA_SIGINFO) && regi.sa_handler == SIG_DFL)
        sigaction(jel, &uj, nullptr);
}

} // namespace

// The handler runs with every signal held back, so that a second one does
// not cut it short.
void halalosjelekre(void (*kezelo)(int)) {
    struct sigaction uj;
    uj.sa_handler = kezelo;
    sigfillset(&uj.sa_mask);
    uj.sa_flags = 0;
    for (int jel : kintrol)
        alapeseten(jel, uj);
#ifdef SIGRTMIN
    for (int jel = SIGRTMIN; jel <= SIGRTMAX; jel++)
        alapeseten(jel, uj);
#endif
    for (int jel : hibabol)
        alapeseten(jel, uj);
}

// Held back while the handler runs, the signal comes again as it returns.
void jelujra(int jel) {
    struct sigaction alap;
    alap.sa_handler = SIG_DFL;
    sigemptyset(&alap.sa_mask);
    alap.sa_flags = 0;
    sigaction(jel, &alap, nullptr);
    raise(jel);
}

void jelektart() {
    const sigset_t h = kintrolhalmaz();
    sigprocmask(SIG_BLOCK, &h, &tartas);
    tartva = true;
}

void jelekenged() {
    tartva = false;
    sigprocmask(SIG_SETMASK, &tartas, nullptr);
}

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
