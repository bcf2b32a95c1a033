// The growth view: the core's counts or times of the six sorts at seven
// sizes, drawn as a chart at the size it is shown, with the classes the
// core fitted and its notes.
//
// Layout: the sizes; a run; the chart; the settings a link names.

import { egeszMezo } from './alapok.js';
import { ALAKOK, HATAROK, ismeretekUtan } from './ismeretek.js';
import { megjegyzesFa, novekedesMegjegyzes, novekedesSvg } from './meresek.js';
import { rajzol } from './rajz.js';
import { $, linkFrissit, urlapHiba, valasztoTolt } from './lap.js';
import { haladas, hibaMutat, munka, stopperOra } from './munkak.js';

// Sizes up to the program's largest, HATAROK.elem, added once the core has
// told it, as are the shapes to choose from.
const MERETEK = [250, 500, 1000, 2000, 3000, 4000];
ismeretekUtan(() => {
  valasztoTolt('n-alak', ALAKOK);
  MERETEK.push(HATAROK.elem);
});
const NOVEKEDES_ISMETLES = 3; // samples per point when the times are asked for

let novekedes = null; // the last chart's data: {idovel, pontok, osztalyok, alak, mag}

export function novekedesTorles() {
  novekedes = null;
  rajzol($('n-abra'));
  rajzol($('n-megjegyzes'));
  linkFrissit();
}

export function novekedesIndit() {
  const idovel = $('n-mertek').value === 'ido';
  const mag = egeszMezo($('n-mag').value, 'A mag', 0, HATAROK.mag);
  if (!urlapHiba('n-hiba', mag.hiba)) return novekedesTorles();
  const k = {
    fajta: 'novekedes',
    alak: Number($('n-alak').value),
    mag: mag.ertek,
    meretek: MERETEK,
    idovel: idovel,
    ismetles: NOVEKEDES_ISMETLES,
  };
  novekedesTorles();
  munka(k, haladas('n'))
    .then((v) => {
      novekedes = { idovel: idovel, pontok: v.pontok, osztalyok: v.osztalyok, alak: k.alak, mag: k.mag };
      novekedesRajzol();
      const hianyzik = idovel && v.pontok.some((p) => p.korlat);
      rajzol($('n-megjegyzes'), megjegyzesFa(novekedesMegjegyzes(idovel, NOVEKEDES_ISMETLES, k.mag, hianyzik, v.keret_mp,
        stopperOra().felbontas)));
      linkFrissit();
    })
    .catch((h) => {
      novekedesTorles();
      hibaMutat('n-hiba')(h);
    });
}

$('novekedes-urlap').addEventListener('submit', (e) => {
  e.preventDefault();
  novekedesIndit();
});

// Drawn at the size it is shown, so that its figures keep the page's size.
function novekedesRajzol() {
  const idovel = novekedes.idovel;
  const pontok = novekedes.pontok.map((p) => ({
    rendezes: p.rendezes,
    n: p.n,
    ertek: idovel ? (p.korlat ? null : p.ido_us) : p.osszehasonlitas + p.mozgatas,
  }));
  const osztalyok = novekedes.osztalyok.map((o) => (idovel ? o.ido : o.muveletek));
  const szeles = Math.max(300, $('n-abra').clientWidth);
  const cim = idovel ? 'idő (µs)' : 'összehasonlítás + mozgatás';
  rajzol($('n-abra'), novekedesSvg(pontok, cim, szeles, Math.round(Math.min(500, 0.5 * szeles + 160)), osztalyok));
}

// The chart drawn again at the size shown, if there is one.
export const novekedesUjrarajzol = () => novekedes && novekedesRajzol();

// The settings of the chart on screen, as a link names them.
export function novekedesLinkMezok() {
  return novekedes ? { alak: novekedes.alak, mag: String(novekedes.mag), abra: novekedes.idovel ? 'ido' : 'muvelet' } : {};
}
