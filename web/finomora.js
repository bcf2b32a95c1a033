// The browser edition's clock() (--js-library), for the program and the
// measuring module alike: microseconds read from performance.now(), which
// Chromium gives in steps of 100 µs (other browsers in up to 1 ms) and
// which never runs back, where Emscripten's own reads Date.now(), the
// calendar clock, in whole milliseconds, and jumps with every correction
// of the computer's time.
// CLOCKS_PER_SEC stays 1000000, and ToInt32 (the |0) wraps the count as a
// 32-bit clock_t would, so a span stays right across it.
mergeInto(LibraryManager.library, {
  clock: function () {
    if (_clock.kezdet === undefined) _clock.kezdet = performance.now();
    return Math.round((performance.now() - _clock.kezdet) * 1000) | 0;
  },
});
