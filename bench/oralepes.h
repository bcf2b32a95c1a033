// The least step a clock takes, measured: one function for every tool and
// for both modules of the browser edition, whatever clock each reads.
#pragma once

// From a reading, `olvas` is read until it shows another; the least
// difference over `probak` tries is one step of the clock, or the time one
// reading takes when that is longer. In the clock's own units.
template <class Olvaso> auto legkisebblepes(Olvaso olvas, int probak) -> decltype(olvas()) {
    decltype(olvas()) legkisebb = 0;
    for (int i = 0; i < probak; i++) {
        auto elotte = olvas(), utana = elotte;
        while ((utana = olvas()) == elotte) {
        }
        if (legkisebb == 0 || utana - elotte < legkisebb)
            legkisebb = utana - elotte;
    }
    return legkisebb;
}
