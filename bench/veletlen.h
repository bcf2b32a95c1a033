// The tools' one pseudo-random generator: the data of seed `mag` are the
// same on Linux, on Windows and in the browser. It is the GNU C library's
// rand() step for step (its TYPE_3 additive feedback generator, as srand
// and rand use it), so a seed gives the tools the data glibc's rand() gives
// on Linux, and every count in docs/ holds everywhere. The program itself
// keeps its platform's own rand(); only the tools' copies of its fills draw
// from here (where the core compiles them, this rand is declared in their
// namespace, so their calls find it before the C library's).
#pragma once

namespace veletlen {

const int legnagyobb = 2147483647; // the greatest value rand() gives, glibc's RAND_MAX

// As glibc's srand(mag): 0 is taken as 1.
void srand(unsigned mag);

// As glibc's rand(): 0 .. legnagyobb.
int rand();

} // namespace veletlen
