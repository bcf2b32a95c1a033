// The GNU C library's rand() (veletlen.h), written out: srand fills 31 words
// by the multiplier 16807 modulo 2^31 - 1 and runs the generator 310 steps
// idle; each step adds the word 31 back to the word 3 back (modulo 2^32),
// keeps the sum and gives it without its lowest bit.
#include "veletlen.h"

#include <cstdint>

namespace veletlen {

namespace {
const int fok = 31;         // words of state
const int tav = 3;          // the distance between the two words each step adds
std::uint32_t allapot[fok]; // the last fok words, a ring
int elol = tav, hatul = 0;  // the word each step adds into, and the one it adds

std::uint32_t lepes() {
    std::uint32_t v = allapot[elol] += allapot[hatul];
    elol = (elol + 1) % fok;
    hatul = (hatul + 1) % fok;
    return v;
}
} // namespace

void srand(unsigned mag) {
    if (mag == 0)
        mag = 1;
    // glibc keeps the seed as a signed 32-bit word: 2^31 and above are
    // negative there, and the division below truncates toward zero.
    std::int32_t szo = static_cast<std::int32_t>(mag);
    allapot[0] = static_cast<std::uint32_t>(szo);
    for (int i = 1; i < fok; i++) {
        // 16807 · szo mod (2^31 - 1), split so that nothing overflows.
        std::int64_t hi = szo / 127773, lo = szo % 127773;
        std::int64_t uj = 16807 * lo - 2836 * hi;
        if (uj < 0)
            uj += 2147483647;
        szo = static_cast<std::int32_t>(uj);
        allapot[i] = static_cast<std::uint32_t>(szo);
    }
    elol = tav, hatul = 0;
    for (int i = 0; i < 10 * fok; i++)
        lepes();
}

int rand() { return static_cast<int>(lepes() >> 1); }

} // namespace veletlen
