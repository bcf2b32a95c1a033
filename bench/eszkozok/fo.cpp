// A tool's main, the same for every tool: the build names the tool
// (ESZKOZ, bench/CMakeLists.txt) and the skeleton runs its description.
#include "eszkozok.h"

int main(int argc, char **argv) { return futtat(eszkozok::ESZKOZ, argc, argv); }
