// clock() as the browser edition's measuring module reads it, for the
// native build of that module only: wall time in microseconds from a
// monotonic clock, not the processor time Linux's clock() counts. Linked
// into that program it takes the place of the C library's own, so that its
// times are of the same kind as the page's: on a machine shared with other
// work a wall clock also counts the time others take, and a side-by-side
// of a wall clock with a processor-time one would flatter the native side.
#include <time.h>

extern "C" clock_t clock() noexcept {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<clock_t>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}
