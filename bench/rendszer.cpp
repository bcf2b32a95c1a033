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

std::FILE *eredmenyfajl(const std::string &nev, std::string &ideiglenes) {
    ideiglenes.clear();
    const std::wstring w = szeles(nev);
    struct _stat64 st;
    if (_wstat64(w.c_str(), &st) == 0 && !(st.st_mode & _S_IFREG))
        return _wfopen(w.c_str(), L"wb");
    std::wstring minta = w + L".XXXXXX";
    if (_wmktemp_s(&minta[0], minta.size() + 1) != 0)
        return nullptr;
    const int fd = _wopen(minta.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0)
        return nullptr;
    std::FILE *f = _fdopen(fd, "wb");
    if (!f) {
        _close(fd);
        _wunlink(minta.c_str());
        return nullptr;
    }
    ideiglenes = utf8(minta);
    return f;
}

bool csere(const std::string &ideiglenes) {
    const std::string nev = ideiglenes.substr(0, ideiglenes.size() - 7);
    if (MoveFileExW(szeles(ideiglenes).c_str(), szeles(nev).c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    errno = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
    return false;
}

void fajltorles(const char *nev) { _wremove(szeles(nev).c_str()); }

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

// What a name stands for: an existing file by its device and number, which
// every path to it shares (a hard link, a symbolic link, ./x beside x); one
// still to be made by its folder's device and number and its own name.
struct Fajlhely {
    dev_t eszkoz;
    ino_t szam;
    std::string nev;
};

bool fajlhely(const std::string &nev, Fajlhely &h) {
    struct stat st;
    if (stat(nev.c_str(), &st) == 0) {
        h = {st.st_dev, st.st_ino, ""};
        return true;
    }
    const size_t per = nev.find_last_of('/');
    const std::string mappa = per == std::string::npos ? "." : nev.substr(0, per + 1);
    if (stat(mappa.c_str(), &st) != 0)
        return false;
    h = {st.st_dev, st.st_ino, nev.substr(per == std::string::npos ? 0 : per + 1)};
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

// Through a symbolic link the file it leads to gets the new contents, and
// the link stays; the new file gets the old one's permissions, or a new
// file's (0666 less the umask).
std::FILE *eredmenyfajl(const std::string &nev, std::string &ideiglenes) {
    ideiglenes.clear();
    struct stat st;
    const bool van = stat(nev.c_str(), &st) == 0;
    if (van && !S_ISREG(st.st_mode))
        return std::fopen(nev.c_str(), "wb");
    std::string hely = nev;
    if (van) {
        if (char *valodi = realpath(nev.c_str(), nullptr)) {
            hely = valodi;
            std::free(valodi);
        }
    }
    std::string minta = hely + ".XXXXXX";
    const int fd = mkstemp(&minta[0]);
    if (fd < 0)
        return nullptr;
    const mode_t maszk = umask(0);
    umask(maszk);
    fchmod(fd, van ? st.st_mode & 07777 : 0666 & ~maszk);
    std::FILE *f = fdopen(fd, "wb");
    if (!f) {
        const int hiba = errno;
        close(fd);
        unlink(minta.c_str());
        errno = hiba;
        return nullptr;
    }
    ideiglenes = minta;
    return f;
}

bool csere(const std::string &ideiglenes) {
    return std::rename(ideiglenes.c_str(), ideiglenes.substr(0, ideiglenes.size() - 7).c_str()) == 0;
}

void fajltorles(const char *nev) { std::remove(nev); }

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
