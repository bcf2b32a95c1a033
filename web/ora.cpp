// The program's module in the browser edition: src/main.cpp as it stands,
// and beside it only this, which tells the page what the program's clock()
// is: its ticks per second and the smallest step it was seen to take.
#include <ctime>

#include <emscripten/emscripten.h>

extern "C" {

EMSCRIPTEN_KEEPALIVE double ora_orajel() { return CLOCKS_PER_SEC; }

// Over a few steps, in ticks: what one screen's figure can tell apart.
EMSCRIPTEN_KEEPALIVE double ora_felbontas() {
    clock_t legkisebb = 0;
    for (int lepes = 0; lepes < 5; lepes++) {
        clock_t elotte = clock(), utana;
        while ((utana = clock()) == elotte) {
        }
        if (legkisebb == 0 || utana - elotte < legkisebb)
            legkisebb = utana - elotte;
    }
    return static_cast<double>(legkisebb);
}
}
