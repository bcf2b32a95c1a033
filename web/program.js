// The browser edition's worker for the program itself: goes in front of
// the program's module's loader (--pre-js) and runs its main, seven screens,
// when the page asks. Every run is a worker of its own, as on the console
// every run is a new process; the worker warms the program's code up first.

Module['noInitialRun'] = true; // main runs when the page asks for it

// Standard input is always at its end, so every wait for a key ends at
// once; the page does the waiting, with a click or a key.
Module['stdin'] = function () {
  return null;
};

// The program's bytes as it writes them (Windows-1250), sent a line at a
// time, so that each screen reaches the page as soon as it is written; the
// warm-up's go nowhere.
var sorbajtok = [];
var nema = false;
Module['stdout'] = function (b) {
  if (nema) return;
  sorbajtok.push(b & 255);
  if ((b & 255) === 10) {
    postMessage({ fajta: 'kimenet', bajtok: new Uint8Array(sorbajtok) });
    sorbajtok = [];
  }
};
Module['stderr'] = function () {};

// The warm-up. Chromium (V8) runs a WebAssembly function first as its
// baseline compiler (Liftoff) made it, and only once the function has run
// for a while does it compile it again with its optimising compiler
// (TurboFan), in the background, for the calls that come after: a call
// already running stays in the slow code to its end, as the browser cannot
// switch a running WebAssembly function over. The program calls each sort
// once, so without this every sort of the view would be timed in the
// baseline code, up to several times slower than the comparison's, which
// calls its sorts thousands of times (insertion sort 12 000 to 17 000 µs
// against 2 500 to 3 800 µs on an AMD EPYC, minimum selection anywhere from
// 48 000 to 314 000 µs). So the worker runs the whole program once, silenced,
// as soon as it is loaded, long before a student presses the button; then it
// puts back every byte of the program's memory as it was, so that the run
// the page shows starts as a new process would (its first screen shows 0),
// only with its code already optimised.
function bemelegit() {
  var memoria = Module['HEAPU8'];
  var eredeti = memoria.slice();
  nema = true;
  Module['callMain']([]);
  nema = false;
  memoria.set(eredeti);
}

// Ready: with what the program's clock() is, for the page to say. The
// warm-up comes right after, so the page is usable at once; a run asked for
// meanwhile waits in the worker's queue until it is over.
Module['onRuntimeInitialized'] = function () {
  postMessage({ fajta: 'kesz', orajel: Module['_ora_orajel'](), felbontas: Module['_ora_felbontas']() });
  bemelegit();
};

onmessage = function (e) {
  if (e.data.fajta === 'program') postMessage({ fajta: 'program', allapot: Module['callMain']([]) });
};
