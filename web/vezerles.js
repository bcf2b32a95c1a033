// What holds the page's views together: the tabs, the link of what is on
// screen and a link opened into the views' forms, the keyboard, and the
// page made usable once both modules are ready. It reads the views'
// state through what their modules export, and makes the link
// (lap.js's linkFrissit) and the start (munkak.js's elkeszult) for them.
//
// Layout: tabs; links; keyboard; start; drawing again.

import { megjegyzesFa, oraSzovegek } from './meresek.js';
import { linkBeolvasasa, linkKeszites } from './linkek.js';
import { rajzol } from './rajz.js';
import { osztalyUjrarajzol } from './osztalynezet.js';
import { RENDEZESEK } from './ismeretek.js';
import { $, linkFrissit, linkKeszitoLegyen, urlapHiba } from './lap.js';
import { gombok, keszJelzoLegyen, stopperOra } from './munkak.js';
import { programFut, programOraja, tovabb } from './programnezet.js';
import { osszevetesIndit, osszevetesLinkMezok, osszevetesTorles } from './osszevetesnezet.js';
import { adatValaszt, lepesIndit, lepesLinkMezok, lepesTorles, lepesUjrarajzol, vanLepes } from './lepesnezet.js';
import { novekedesIndit, novekedesLinkMezok, novekedesTorles, novekedesUjrarajzol } from './novekedesnezet.js';

// ---------------------------------------------------------- tabs ----

// The views as links name them, and their sections.
const SZAKASZOK = { program: 'program', lepesenkent: 'lepesenkent', osszevetes: 'osszevetes-nezet', osztaly: 'osztaly',
  novekedes: 'novekedes' };
const fulek = [...document.querySelectorAll('nav [role="tab"]')];
let nezet = 'program'; // the view on screen, by its section's id
function fulValt(id) {
  nezet = id;
  fulek.forEach((f) => {
    const be = f.getAttribute('aria-controls') === id;
    f.setAttribute('aria-selected', String(be));
    f.tabIndex = be ? 0 : -1;
  });
  document.querySelectorAll('main section').forEach((s) => (s.hidden = s.id !== id));
  ujrarajzol();
  linkFrissit();
}
fulek.forEach((ful) => ful.addEventListener('click', () => fulValt(ful.getAttribute('aria-controls'))));
// The tabs as one stop for the keyboard: the arrows, Home and End move between them.
$('ful-program').parentElement.addEventListener('keydown', (e) => {
  const most = fulek.indexOf(document.activeElement);
  if (most < 0) return;
  const hova = { ArrowRight: most + 1, ArrowLeft: most - 1, Home: 0, End: fulek.length - 1 }[e.key];
  if (hova === undefined) return;
  e.preventDefault();
  const ful = fulek[(hova + fulek.length) % fulek.length];
  ful.focus();
  ful.click();
});

// -------------------------------------------------------- links ----

// The link of what is on screen: the view, and the settings of what it
// shows (not of fields edited since), kept in a#link's href. Each
// view's settings as a link names them, from the view's own module.
const LINK_MEZOI = { lepesenkent: lepesLinkMezok, osszevetes: osszevetesLinkMezok, novekedes: novekedesLinkMezok };
function linkBeallitas() {
  const link = Object.keys(SZAKASZOK).find((k) => SZAKASZOK[k] === nezet);
  return { link, mezok: LINK_MEZOI[link] ? LINK_MEZOI[link]() : {} };
}
function linkKeszit() {
  const b = linkBeallitas();
  $('link').href = location.href.replace(/#.*$/, '') + linkKeszites(b.link, b.mezok);
}
linkKeszitoLegyen(linkKeszit);

// What the copy tells: done, or how to copy by hand where the browser does not let the page.
function linkUzenet(szoveg) {
  $('link-uzenet').textContent = szoveg;
  clearTimeout(linkUzenet.ido);
  linkUzenet.ido = setTimeout(() => ($('link-uzenet').textContent = ''), 8000);
}
$('link-masol').addEventListener('click', () => {
  const href = $('link').href;
  const kezzel = () => {
    const mezo = document.createElement('textarea');
    mezo.value = href;
    mezo.setAttribute('readonly', '');
    mezo.className = 'rejtett-cim';
    document.body.append(mezo);
    mezo.select();
    let ok = false;
    try {
      ok = document.execCommand('copy');
    } catch {
      ok = false;
    }
    mezo.remove();
    if (!ok) throw new Error('nem másolható');
  };
  (navigator.clipboard && navigator.clipboard.writeText ? navigator.clipboard.writeText(href) : Promise.reject(new Error()))
    .catch(kezzel)
    .then(() => linkUzenet('A link a vágólapon: beillesztheted bárhová.'))
    .catch(() => linkUzenet('A lap nem tudta másolni; kattints a jobb gombbal a linkre, és válaszd a link címének másolását.'));
});

let varo = null; // a link's run, waiting for the measuring core
function kesobb(fv) {
  if (document.documentElement.dataset.kesz) fv();
  else varo = fv;
}

// Opens the view a link names with its settings in the fields, as if
// they had been typed and chosen, and shows it; a bad one opens the view
// with its refusal, the view's earlier run cleared.
export function linkAlkalmaz(hash) {
  const b = linkBeolvasasa(hash);
  urlapHiba('link-hiba', null);
  if (!b) return;
  if (!b.nezet) return urlapHiba('link-hiba', b.hiba);
  fulValt(SZAKASZOK[b.nezet]);
  const m = b.mezok;
  const alap = (urlap) => {
    $(urlap).reset();
    return (id, v) => v !== undefined && ($(id).value = String(v));
  };
  if (b.nezet === 'lepesenkent') {
    if (b.hiba) return lepesTorles(), urlapHiba('l-hiba', b.hiba);
    const tesz = alap('lepes-urlap');
    if (m.alak !== undefined) tesz('l-adat', m.alak);
    tesz('l-ertekek', m.adatok);
    tesz('l-elemszam', m.elemszam);
    tesz('l-mag', m.mag);
    tesz('l-rendezes', m.rendezes);
    tesz('l-masik', m.masik);
    adatValaszt();
    $('l-tipp').checked = m.mod === 'tipp';
    $('l-rejtve').checked = !!m.rejtve;
    lepesTorles();
    kesobb(() => lepesIndit(m.lepes));
  } else if (b.nezet === 'osszevetes') {
    if (b.hiba) return osszevetesTorles(), urlapHiba('o-hiba', b.hiba);
    const tesz = alap('osszevetes-urlap');
    ['elemszam', 'alak', 'mag', 'ismetles'].forEach((k) => tesz('o-' + k, m[k]));
    if (m.rendezes) document.querySelectorAll('input[name="o-rendezes"]').forEach((d) => (d.checked = m.rendezes.includes(Number(d.value))));
    $('o-rejtve').checked = !!m.rejtve;
    osszevetesTorles();
    kesobb(osszevetesIndit);
  } else if (b.nezet === 'novekedes') {
    if (b.hiba) return novekedesTorles(), urlapHiba('n-hiba', b.hiba);
    const tesz = alap('novekedes-urlap');
    tesz('n-alak', m.alak);
    tesz('n-mag', m.mag);
    tesz('n-mertek', m.abra);
    novekedesTorles();
    kesobb(novekedesIndit);
  } else if (b.hiba) urlapHiba('link-hiba', b.hiba);
}
// A link pasted into the address of the page already open changes only its fragment.
// Before the core has told its names a link cannot be read; the one the
// address holds then is applied once they come (oldal.js).
window.addEventListener('hashchange', () => {
  if (RENDEZESEK.length) linkAlkalmaz(location.hash);
});

// ------------------------------------------------------ keyboard ----

// The program: any key goes on. Step by step: arrows step, space plays,
// also from a bar chosen for a guess (where space and Enter choose).
document.addEventListener('keydown', (e) => {
  if (e.ctrlKey || e.metaKey || e.altKey) return;
  const vezerlo = e.target.closest('input, select, button, a, summary, [role="tab"]');
  if (vezerlo && !(vezerlo.closest('.oszlopok') && e.key !== ' ' && e.key !== 'Enter')) return;
  if (nezet === 'lepesenkent' && vanLepes()) {
    const gomb = { ArrowRight: 'l-lepes', ArrowLeft: 'l-vissza', ' ': 'l-lejatszas', Home: 'l-elejere' }[e.key];
    if (gomb && !$(gomb).disabled) {
      e.preventDefault();
      $(gomb).click();
    }
    return;
  }
  if (nezet !== 'program' || ['Tab', 'Shift', 'Control', 'Alt', 'Meta'].includes(e.key)) return;
  e.preventDefault();
  tovabb();
});

// ----------------------------------------------------------- start ----

// Usable once both modules are: the forms with the measuring core, the
// program's button with its own; then the link the page was opened with.
function elkeszult() {
  const stopper = stopperOra(), programOra = programOraja();
  if (!stopper || !programOra) return;
  if (!programFut()) $('program-indit').disabled = false;
  if (document.documentElement.dataset.kesz) return;
  $('allapot').textContent = 'Kész: minden a gépeden fut, a böngészőben, hálózat nélkül.';
  rajzol($('program-ora'), megjegyzesFa(oraSzovegek(programOra.orajel, programOra.felbontas, stopper.felbontas)));
  gombok(true);
  document.documentElement.dataset.kesz = performance.now().toFixed(1);
  if (varo) {
    const fv = varo;
    varo = null;
    fv();
  }
}
keszJelzoLegyen(elkeszult);

// Drawn again at the size shown: after a resize, and when a view comes into sight.
function ujrarajzol() {
  if (nezet === 'lepesenkent') lepesUjrarajzol();
  if (nezet === 'novekedes') novekedesUjrarajzol();
  if (nezet === 'osztaly') osztalyUjrarajzol();
}
window.addEventListener('resize', ujrarajzol);