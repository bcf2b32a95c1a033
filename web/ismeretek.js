// What the measuring core knows and the page names or checks: the sorts
// and the shapes, the columns of its CSVs, the limits of what it takes.
// The core decides these and tells them once (kapocs_ismeretek,
// web/kapocs.cpp), when its worker starts and before the page's forms are
// enabled (munkak.js); the page names no sort, shape, column or limit of
// its own, so none can differ from the console's. Every module that needs
// them imports them from here; the class reader's worker gets them with
// each of its messages, as the page took them.
//
// Layout: the facts; taking them.

// ------------------------------------------------------- the facts ----

// Empty until ismeretekAtvetele fills them in place, which keeps every
// module's binding of them valid (the bundle's imports are constants).
export const RENDEZESEK = []; // the six sorts in the program's run order: {nev: routine name, cim: screen title}
export const ALAKOK = []; // the program's four fills in its order: {nev: the console tools' name, cim: Hungarian}
// What a form or file may give: elem, the program's arrays' values; ertek,
// the values the step view takes; ismetles, a comparison's repetitions;
// mag, the largest seed; szam_also and szam_felso, a value's range (the
// program's int).
export const HATAROK = {};
export const CSV_FEJLECEK = {}; // the columns of the core's CSVs, osszevetes and lepesek: [{nev: plain, cim: Hungarian}]

// ----------------------------------------------------- taking them ----

// What waits for the facts: the choices and texts that state them, each
// filled once the core has told them, in the order asked.
const varok = [];

// fv once the facts are taken: now, if they already are.
export function ismeretekUtan(fv) {
  if (RENDEZESEK.length) fv();
  else varok.push(fv);
}

// Takes the core's answer to kapocs_ismeretek, then runs what waited for it.
export function ismeretekAtvetele(j) {
  RENDEZESEK.splice(0, RENDEZESEK.length, ...j.rendezesek);
  ALAKOK.splice(0, ALAKOK.length, ...j.alakok);
  Object.assign(HATAROK, j.hatarok);
  Object.assign(CSV_FEJLECEK, j.oszlopok);
  varok.splice(0).forEach((fv) => fv());
}
