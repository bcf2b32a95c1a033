// The browser edition's worker for the program itself: goes in front of
// the program's module's loader (--pre-js) and runs its main, seven screens,
// when the page asks. Every run is a worker of its own, as on the console
// every run is a new process.

Module['noInitialRun'] = true; // main runs when the page asks for it

// Standard input is always at its end, so every wait for a key ends at
// once; the page does the waiting, with a click or a key.
Module['stdin'] = function () {
  return null;
};

// The program's bytes as it writes them (Windows-1250), sent a line at a
// time, so that each screen reaches the page as soon as it is written.
var sorbajtok = [];
Module['stdout'] = function (b) {
  sorbajtok.push(b & 255);
  if ((b & 255) === 10) {
    postMessage({ fajta: 'kimenet', bajtok: new Uint8Array(sorbajtok) });
    sorbajtok = [];
  }
};
Module['stderr'] = function () {};

// Ready: with what the program's clock() is, for the page to say.
Module['onRuntimeInitialized'] = function () {
  postMessage({ fajta: 'kesz', orajel: Module['_ora_orajel'](), felbontas: Module['_ora_felbontas']() });
};

onmessage = function (e) {
  if (e.data.fajta === 'program') postMessage({ fajta: 'program', allapot: Module['callMain']([]) });
};
