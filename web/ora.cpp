// The program's module in the browser edition: src/main.cpp as it stands,
// and beside it only this, which tells the page what the program's clock()
// is: its ticks per second and the smallest step it was seen to take.
#include "../bench/oralepes.h"

#include <ctime>

#include <emscripten/emscripten.h>

extern "C" {

EMSCRIPTEN_KEEPALIVE double ora_orajel() { return CLOCKS_PER_SEC; }

// Over a few steps, in ticks: what one screen's figure can tell apart.
EMSCRIPTEN_KEEPALIVE double ora_felbontas() { return static_cast<double>(legkisebblepes(std::clock, 5)); }
}
