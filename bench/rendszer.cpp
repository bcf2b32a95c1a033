// The measuring core's operating-system calls (rendszer.h): POSIX here; a
// Windows port gives each function the same meaning with its own calls
// (_dup, _dup2 and _open("NUL") for standard input, SetThreadAffinityMask,
// _isatty, _get_osfhandle).
#include "rendszer.h"

#ifdef _WIN32
#error "rendszer.cpp: the Windows versions of these functions are still to be written"
#else

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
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

std::string processzornev() {
    std::ifstream be("/proc/cpuinfo");
    for (std::string sor; std::getline(be, sor);) {
        size_t k = sor.find(':');
        if (sor.rfind("model name", 0) == 0 && k != std::string::npos && k + 2 <= sor.size())
            return sor.substr(k + 2);
    }
    return "";
}

bool hibakimenetterminal() { return isatty(STDERR_FILENO); }

bool kimenetnyitva() { return fcntl(STDOUT_FILENO, F_GETFD) != -1; }

#endif
