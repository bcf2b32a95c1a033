// The browser edition's worker: the WebAssembly module's side of the page.
// This file goes in front of the module's own loader (--pre-js), so it
// configures the module and answers the page's messages; the sorting runs
// here, off the page's thread, and the page stays responsive meanwhile.
//
// Layout: the module's standard streams; the jobs, one per message kind;
// the message loop. Every job reports progress as {fajta: 'halad'} and ends
// with one {fajta: <job's kind>} message carrying its results.

// ------------------------------------------------ standard streams ----

Module['noInitialRun'] = true; // main runs when the page asks for the program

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

Module['onRuntimeInitialized'] = function () {
  postMessage({ fajta: 'kesz', orajel: Module['_kapocs_orajel'](), felbontas: Module['_kapocs_felbontas']() });
};

// ------------------------------------------------------------ jobs ----

var rendezesszam = 6;

function halad(kesz, osszes) {
  postMessage({ fajta: 'halad', kesz: kesz, osszes: osszes });
}

// The counts the module left at address p: comparisons, moves.
function szamok(p) {
  var f = Module['HEAPF64'];
  return { osszehasonlitas: f[p >> 3], mozgatas: f[(p >> 3) + 1] };
}

var munkak = {
  // The program itself, all seven screens, then its exit status.
  program: function () {
    var allapot = Module['callMain']([]);
    return { allapot: allapot };
  },

  // Every sort `ismetles` times, the sorts taking turns, so that a slow
  // spell of the machine falls on all of them; then the counts.
  osszevetes: function (k) {
    var idok = [];
    for (var i = 0; i < rendezesszam; i++) idok.push([]);
    var osszes = k.ismetles * rendezesszam + rendezesszam;
    for (var m = 0; m < k.ismetles; m++)
      for (var r = 0; r < rendezesszam; r++) {
        idok[r].push(Module['_kapocs_ido'](r, k.alak, k.n, k.mag));
        halad(m * rendezesszam + r + 1, osszes);
      }
    var muveletek = [];
    for (var r2 = 0; r2 < rendezesszam; r2++) {
      muveletek.push(szamok(Module['_kapocs_szamlal'](r2, k.alak, k.n, k.mag)));
      halad(k.ismetles * rendezesszam + r2 + 1, osszes);
    }
    return { idok: idok, muveletek: muveletek };
  },

  // Counts, and with idovel times, of every sort at every size.
  novekedes: function (k) {
    var pontok = [];
    var osszes = k.meretek.length * rendezesszam;
    for (var i = 0; i < k.meretek.length; i++)
      for (var r = 0; r < rendezesszam; r++) {
        var n = k.meretek[i];
        var p = szamok(Module['_kapocs_szamlal'](r, k.alak, n, k.mag));
        p.rendezes = r;
        p.n = n;
        p.ido_us = k.idovel ? Module['_kapocs_ido'](r, k.alak, n, k.mag) : null;
        pontok.push(p);
        halad(i * rendezesszam + r + 1, osszes);
      }
    return { pontok: pontok };
  },

  // The counts of every sort on the values the user typed.
  ertekek: function (k) {
    var db = k.ertekek.length;
    var hely = Module['_malloc'](4 * Math.max(db, 1));
    Module['HEAP32'].set(k.ertekek, hely >> 2);
    var muveletek = [];
    for (var r = 0; r < rendezesszam; r++) muveletek.push(szamok(Module['_kapocs_szamlal_ertekek'](r, hely, db)));
    Module['_free'](hely);
    return { muveletek: muveletek };
  },

  // The data a shape, size and seed give, as the fills make them.
  adatok: function (k) {
    var p = Module['_kapocs_adatok'](k.alak, k.n, k.mag);
    return { ertekek: Array.from(Module['HEAP32'].subarray(p >> 2, (p >> 2) + k.n)) };
  },
};

// ---------------------------------------------------- message loop ----

onmessage = function (e) {
  var k = e.data;
  var valasz;
  try {
    valasz = munkak[k.fajta](k);
  } catch (hiba) {
    valasz = { hiba: String(hiba) };
  }
  valasz.fajta = k.fajta;
  postMessage(valasz);
};
