// The browser edition's worker for the measuring core: goes in front of
// the measuring module's loader (--pre-js) and answers the page's jobs by
// calling the module (web/kapocs.cpp), off the page's thread, so that the
// page stays responsive meanwhile.
//
// Layout: the module's standard streams; the jobs, one per message kind;
// the message loop. The module reports a measurement's progress itself as
// {fajta: 'halad'}; every job ends with one {fajta: <job's kind>} message.

// ------------------------------------------------ standard streams ----

// The routines' screens are silenced by the core; nothing is read.
Module['stdin'] = function () {
  return null;
};
Module['stdout'] = function () {};
Module['stderr'] = function () {};

// Ready: with the smallest step of the stopwatch's clock, in µs, and what
// the core knows (its sorts, shapes, CSV columns and limits), which the
// page takes before it enables its forms.
Module['onRuntimeInitialized'] = function () {
  postMessage({ fajta: 'kesz', felbontas: Module['_kapocs_felbontas'](), ismeretek: eredmeny(Module['_kapocs_ismeretek']()) });
};

// ------------------------------------------------------------ jobs ----

// A result of the module: its JSON text at p, or an error for null.
function eredmeny(p) {
  if (!p) throw new Error('a mérőmag nem fogadta el a kérést');
  return JSON.parse(Module['UTF8ToString'](p));
}

// Whole numbers into the module's memory, for the time of fv(address, count).
function tombbel(ertekek, fv) {
  var hely = Module['_malloc'](4 * Math.max(ertekek.length, 1));
  try {
    Module['HEAP32'].set(ertekek, hely >> 2);
    return fv(hely, ertekek.length);
  } finally {
    Module['_free'](hely);
  }
}

var munkak = {
  // The chosen sorts (a bit each, all six when none is given) measured and
  // counted, ranked by the core.
  osszevetes: function (k) {
    var valasztott = k.valasztott === undefined ? 63 : k.valasztott;
    return eredmeny(Module['_kapocs_osszevetes'](k.alak, k.n, k.mag, k.ismetles, valasztott));
  },

  // Counts, and with idovel times, of every sort at every size.
  novekedes: function (k) {
    return tombbel(k.meretek, function (hely, db) {
      return eredmeny(Module['_kapocs_novekedes'](k.alak, k.mag, k.idovel ? 1 : 0, k.ismetles, hely, db));
    });
  },

  // Every sort's operations and passes on the values the user typed.
  lepesek: function (k) {
    return tombbel(k.ertekek, function (hely, db) {
      return eredmeny(Module['_kapocs_lepesek'](hely, db));
    });
  },

  // The data a shape, size and seed give, as the fills make them.
  adatok: function (k) {
    return { ertekek: eredmeny(Module['_kapocs_adatok'](k.alak, k.n, k.mag)) };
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
