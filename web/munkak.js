// The page's two workers and its jobs: starts the measuring core's worker
// and keeps the program's script for the program view's runs, both from
// the modules embedded in this same file, sends the core one job at a time and hands each its reply, and
// says in the page's words when a job or a worker fails. vezerles.js says
// what happens once both modules are ready (elkeszult).
//
// Layout: the workers; one job at a time; a failed job; the core's
// replies; the core's clock and the start.

import { ismeretekAtvetele } from './ismeretek.js';
import { perc } from './meresek.js';
import { $ } from './lap.js';

// ------------------------------------------------ workers and jobs ----

// Blob: workers made from the embedded scripts run from file:// too.
const blob = (id) => URL.createObjectURL(new Blob([$(id).textContent], { type: 'text/javascript' }));
export const programForras = blob('program-modul');
const meromag = new Worker(blob('meromag-modul'));
let stopper = null; // {felbontas} of the measuring core's clock, once it is ready
let folyo = null; // the measuring job running: {kesz, halad}; one at a time

// Sends one job to the measuring core; the promise gives its results.
// Jobs run one after another, in the order sent, so each reply goes to
// its own job even when a link starts one while another runs. Every
// form's button is off meanwhile, and the progress line `hol` (if any:
// {sav, szoveg}) follows the job.
let sorban = Promise.resolve(); // the last job sent, done or failed
export function munka(uzenet, hol) {
  const ez = sorban.then(() => new Promise((kesz, hibas) => {
    gombok(false);
    if (hol) {
      hol.sor.hidden = false;
      hol.sav.value = 0;
      hol.szoveg.textContent = '';
    }
    folyo = {
      kesz: (v) => {
        folyo = null;
        if (hol) hol.sor.hidden = true;
        gombok(true);
        if (v.hiba) hibas(new Error(v.hiba));
        else kesz(v);
      },
      halad: (v) => {
        if (!hol) return;
        hol.sav.value = v.kesz / v.osszes;
        hol.szoveg.textContent = v.kesz + ' / ' + v.osszes + ' minta, még kb. ' + perc(v.mp);
      },
    };
    meromag.postMessage(uzenet);
  }));
  sorban = ez.catch(() => {});
  return ez;
}
// A failed job in the page's own words: whatever the worker said (in
// whichever language its engine speaks) goes only to the console.
export const hibaMutat = (id) => (h) => {
  console.error(h);
  $(id).textContent = 'A mérőmag nem végezte el a kérést; töltsd be újra a lapot, és próbáld meg még egyszer.';
  $(id).hidden = false;
};
export const haladas = (elotag) => ({ sor: $(elotag + '-haladas'), sav: $(elotag + '-halad'), szoveg: $(elotag + '-hatra') });

meromag.onmessage = (e) => {
  const v = e.data;
  if (v.fajta === 'kesz') {
    // What the core knows comes with its start, and is taken before any
    // form is enabled: every choice and label that states it is filled.
    ismeretekAtvetele(v.ismeretek);
    stopper = v;
    return elkeszult();
  }
  if (v.fajta === 'halad') return folyo && folyo.halad(v);
  if (folyo) folyo.kesz(v);
};
// A worker that did not start, in the page's words; the program's too.
export const nemindult = (e) => {
  console.error(e);
  $('allapot').textContent = 'A rendezőprogram nem indult el ebben a böngészőben; próbáld meg egy frissebb böngészővel.';
  $('allapot').className = 'hiba';
};
meromag.onerror = nemindult;

export function gombok(be) {
  document.querySelectorAll('form button').forEach((g) => (g.disabled = !be || !stopper));
}

// The measuring core's clock, {felbontas}, once the core is ready; null before.
export const stopperOra = () => stopper;

let keszJelzo = () => {}; // vezerles.js's: makes the page usable once both modules are
export const elkeszult = () => keszJelzo();
export const keszJelzoLegyen = (fv) => (keszJelzo = fv);
