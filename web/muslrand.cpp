// rand() and srand() as the browser edition's C library (musl) makes them,
// for the native build of its measuring module only: linked into that
// program, they take the place of the system's own, so that the same seed
// gives it the browser's very data, and its times match the page's on the
// same data sets. musl: srand(s) starts from s - 1; each rand() steps
// x = 6364136223846793005 x + 1 (mod 2^64) and gives x's top 31 bits.
#include <cstdint>

namespace {
std::uint64_t allapot; // x, as srand left it and each rand() moved it
}

extern "C" void srand(unsigned mag) { allapot = mag - 1u; }

extern "C" int rand() {
    allapot = 6364136223846793005ULL * allapot + 1;
    return static_cast<int>(allapot >> 33);
}
