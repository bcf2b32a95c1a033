// The comparison view: the form's settings sent to the measuring core as
// one job, its ranking drawn as a table (its counts hidden until asked for
// if so ticked), its CSV files with the machine added and its data to
// download, and its notes.
//
// Layout: the form; the machine; the table; a run; the settings a link names.

import { cella, egeszMezo, el } from './alapok.js';
import { ALAKOK, HATAROK, RENDEZESEK, ismeretekUtan } from './ismeretek.js';
import { megjegyzesFa, osszevetesCellak, osszevetesMegjegyzes } from './meresek.js';
import { csvGeppel, gepLeiras } from './osztaly.js';
import { rajzol } from './rajz.js';
import { $, OSZLOPCIMEK, hozzafuz, letoltes, linkFrissit, urlapHiba, valasztoTolt } from './lap.js';
import { haladas, hibaMutat, munka, stopperOra } from './munkak.js';

// The shapes and sorts to choose from, as the core names them, and the
// program's largest size as the form's default.
ismeretekUtan(() => {
  $('o-elemszam').defaultValue = String(HATAROK.elem);
  valasztoTolt('o-alak', ALAKOK);
  hozzafuz($('o-rendezesek'), RENDEZESEK.map((r, i) =>
    el('label', null, el('input', { type: 'checkbox', name: 'o-rendezes', value: i, checked: true }), ' ' + r.cim)));
});

// The machine, once: what the browser tells of itself, for every CSV it downloads.
let gep = gepLeiras(navigator);
if (navigator.userAgentData && navigator.userAgentData.getHighEntropyValues)
  navigator.userAgentData.getHighEntropyValues(['architecture', 'bitness'])
    .then((v) => {
      gep = gepLeiras({ userAgent: navigator.userAgent, hardwareConcurrency: navigator.hardwareConcurrency,
        architektura: v.architecture, bitek: v.bitness });
    })
    .catch(() => {});

let osszevetes = null; // the comparison on screen: {k: its settings, v: the core's answer}
let osszevetesMutatva = false; // its counts shown though hidden ones were asked for

// The comparison's table, its counts hidden until asked for if so ticked.
function osszevetesTabla() {
  const rejtve = $('o-rejtve').checked && !osszevetesMutatva;
  rajzol($('osszevetes').tBodies[0], osszevetes.v.sorok.map((s) =>
    el('tr', { 'data-rendezes': s.rendezes }, osszevetesCellak(s, rejtve).map((c) => cella(c, OSZLOPCIMEK)))));
  $('o-mutasd').hidden = !rejtve;
}

// A refused or failed comparison leaves no earlier one on screen as if it were this one's.
export function osszevetesTorles() {
  osszevetes = null;
  rajzol($('osszevetes').tBodies[0]);
  ['o-csv', 'o-csv-hu', 'o-adatok', 'o-mutasd'].forEach((id) => ($(id).hidden = true));
  rajzol($('o-megjegyzes'));
  $('o-holtverseny').textContent = '';
  linkFrissit();
}

export function osszevetesIndit() {
  const n = egeszMezo($('o-elemszam').value, 'Az elemszám', 1, HATAROK.elem);
  const mag = egeszMezo($('o-mag').value, 'A mag', 0, HATAROK.mag);
  const ismetles = egeszMezo($('o-ismetles').value, 'Az ismétlések száma', 1, HATAROK.ismetles);
  const valasztott = [...document.querySelectorAll('input[name="o-rendezes"]:checked')]
    .reduce((b, d) => b | (1 << Number(d.value)), 0);
  const nincs = valasztott ? null : 'Válassz legalább egy rendezést a hat közül.';
  if (!urlapHiba('o-hiba', n.hiba || mag.hiba || ismetles.hiba || nincs)) return osszevetesTorles();
  const k = {
    fajta: 'osszevetes',
    n: n.ertek,
    alak: Number($('o-alak').value),
    mag: mag.ertek,
    ismetles: ismetles.ertek,
    valasztott: valasztott,
  };
  osszevetesTorles(); // while it measures, no earlier table stands for this one
  munka(k, haladas('o'))
    .then((v) => {
      osszevetes = { k, v };
      osszevetesMutatva = false;
      osszevetesTabla();
      const datum = new Date().toISOString().slice(0, 19).replace('T', ' ') + ' UTC';
      letoltes('o-csv', csvGeppel(v.csv, gep, datum), 'text/csv');
      letoltes('o-csv-hu', csvGeppel(v.csv_hu, gep, datum), 'text/csv');
      rajzol($('o-megjegyzes'), megjegyzesFa(osszevetesMegjegyzes(k, v, gep, stopperOra().felbontas)));
      $('o-holtverseny').textContent = v.holtverseny;
      linkFrissit();
      return munka({ fajta: 'adatok', alak: k.alak, n: k.n, mag: k.mag });
    })
    .then((v) => letoltes('o-adatok', v.ertekek.join('\n') + '\n', 'text/plain'))
    .catch((h) => {
      osszevetesTorles();
      hibaMutat('o-hiba')(h);
    });
}

$('osszevetes-urlap').addEventListener('submit', (e) => {
  e.preventDefault();
  osszevetesIndit();
});
$('o-mutasd').addEventListener('click', () => {
  osszevetesMutatva = true;
  osszevetesTabla();
});
$('o-rejtve').addEventListener('change', () => {
  osszevetesMutatva = false;
  if (osszevetes) osszevetesTabla();
  linkFrissit();
});

// The settings of the comparison on screen, as a link names them.
export function osszevetesLinkMezok() {
  const mezok = {};
  if (osszevetes) {
    const k = osszevetes.k;
    Object.assign(mezok, { elemszam: String(k.n), alak: k.alak, mag: String(k.mag), ismetles: String(k.ismetles),
      rendezes: RENDEZESEK.map((r, i) => i).filter((i) => k.valasztott & (1 << i)) });
  }
  mezok.rejtve = $('o-rejtve').checked;
  return mezok;
}
