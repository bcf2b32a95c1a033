// For the browser edition's measuring module only (--js-library): clock()
// in microseconds read from performance.now(), which a browser gives in
// steps of 100 µs or finer, where Emscripten's own reads Date.now() in
// whole milliseconds. CLOCKS_PER_SEC stays 1000000, and ToInt32 (the |0)
// wraps the count as a 32-bit clock_t would, so a span stays right across it.
mergeInto(LibraryManager.library, {
  clock: function () {
    if (_clock.kezdet === undefined) _clock.kezdet = performance.now();
    return Math.round((performance.now() - _clock.kezdet) * 1000) | 0;
  },
});
