// The measuring core's operating-system calls (rendszer.h): POSIX here; a
// Windows port gives each function the same meaning with its own calls
// (_dup, _dup2 and _open("NUL") for standard input, _isatty, _get_osfhandle).
#include "rendszer.h"

#ifdef _WIN32
#error "rendszer.cpp: the Windows versions of these functions are still to be written"
#else

#include <fcntl.h>
#include <unistd.h>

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

bool hibakimenetterminal() { return isatty(STDERR_FILENO); }

bool kimenetnyitva() { return fcntl(STDOUT_FILENO, F_GETFD) != -1; }

#endif
