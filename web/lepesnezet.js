// The step-by-step view: the core's runs of the six sorts on a few values,
// played a step at a time as bars beside the sort's own code, one run or
// two side by side, with the pass table, the counts (hidden until asked
// for if so ticked), and guessing the next step.
//
// Layout: the state; drawing a run; playing; guessing; choosing the runs;
// the values; the controls; the settings a link names.

import { cella, cim, csoportos, egeszMezo, el, ertekekBeolvasasa } from './alapok.js';
import { ALAKOK, HATAROK, RENDEZESEK, ismeretekUtan } from './ismeretek.js';
import { lepesMegjegyzes, megjegyzesFa } from './meresek.js';
import { SEBESSEGEK, felretettMondat, indexNevek, keszMenetek, kezdetLeiras, kodSzoveg, kodsorok, lejatszas, lepesFajta,
  lepesLeiras, menettablaReszei, menettablaSorai, oszlopok, pontSzoveg, rutinSorai, sebessegSzoveg,
  szamlalok, tippBiralat, tippValaszt, tudottHelyek } from './lepesek.js';
import { rajzol } from './rajz.js';
import { $, OSZLOPCIMEK, hozzafuz, letoltes, linkFrissit, urlapHiba, valasztoTolt } from './lap.js';
import { hibaMutat, munka } from './munkak.js';

const FORRAS = $('forras').textContent; // src/main.cpp as the page was built from it
let lepesadat = null; // the core's runs on the values shown: {ertekek, futasok, parancs, forras}
let panelek = []; // the runs shown, one or two: {elotag, index, f, lepesek, kod, sorok, tabla}
let lepes = 0; // steps played so far, the same for every run shown
let ido = null; // the timer while playing
let tipp = []; // the guess being made at the next step of the first run: places from 1, or 'mentett'
let pont = new Map(); // each step guessed in this run (from 0): whether the guess was right; a step counts once
let biralat = null; // the last guess judged, {lepes, jo, elotag, mondat}, shown while its step is
let mutatva = false; // the totals shown though hidden ones were asked for
const csendes = () => window.matchMedia('(prefers-reduced-motion: reduce)').matches;
const keskeny = () => window.matchMedia('(max-width: 50em)').matches;
const tippel = () => $('l-tipp').checked;
const rejtett = () => $('l-rejtve').checked && !mutatva;

// The sorts and shapes to choose from, as the core names them.
ismeretekUtan(() => {
  valasztoTolt('l-rendezes', RENDEZESEK);
  hozzafuz($('l-adat'), ALAKOK.map((a, i) => el('option', { value: i }, a.cim + ' (kitöltés)')));
  hozzafuz($('l-masik'), RENDEZESEK.map((r, i) => el('option', { value: i }, r.cim)));
});
const osszesLepes = () => Math.max(0, ...panelek.map((p) => p.lepesek.length));
const sebesseg = () => SEBESSEGEK[Number($('l-sebesseg').value)];

// What the colours and marks on the bars mean, only those this sort shows.
function jelek(index, tippel) {
  const nev = RENDEZESEK[index].nev;
  const beill = nev === 'beilleszteses' || nev === 'javitottbeilleszteses';
  return [['hasonlit', 'összehasonlítja (szaggatott keret)'], ['honnan', 'innen olvas (pontozott keret)'],
    ['mozog', 'ide ír (vastag keret)'],
    beill ? ['rendezett', 'rendezett eleje (dupla keret, aláhúzott hely)'] : ['vegleges', 'végleges helyén (csíkos, ✓)']]
    .map(([o, sz]) => el('li', null, el('span', { class: 'minta ' + o }), sz))
    .concat([el('li', null, el('span', { class: 'mintaindex' }, 'j'), 'a hely neve a kiemelt kódsorban')],
      tippel ? [el('li', null, el('span', { class: 'minta tippelt' }), 'a tipped (kék keret)')] : []);
}

// Keeps the current line of a code box in its middle, where a box
// shows only some of the lines (on a phone).
function kodGorget(kod) {
  if (kod.scrollHeight <= kod.clientHeight + 1) return;
  const li = kod.querySelector('li[aria-current]');
  if (!li) return (kod.scrollTop = 0);
  kod.scrollTop += li.getBoundingClientRect().top - kod.getBoundingClientRect().top - (kod.clientHeight - li.offsetHeight) / 2;
}

// One run's bars, words, counts and code after k steps (its own end at most).
function panelRajzol(p, k, elore) {
  const n = lepesadat.ertekek.length;
  const sajat = Math.min(k, p.lepesek.length);
  const a = lejatszas(lepesadat.ertekek, p.lepesek, sajat);
  const e = p.elotag;
  const doboz = $(e + '-oszlopok');
  const fokusz = doboz.contains(document.activeElement) ? document.activeElement.dataset.hely : null;
  // Every place and value written while bars are wide enough for them; else every 2nd, 5th or 10th.
  const oszlopSzeles = (doboz.clientWidth || 600) / (n + 1.5);
  const minden = [1, 2, 5, 10].find((m) => m * oszlopSzeles >= 22) || 10;
  const mentett = { nev: p.f.felretett, ertek: a.mentett, jeloles: a.mentettOsztaly };
  // The routine's own line that made the last step, and the names it gives the places that step touched.
  const most = a.utolso ? p.sorok[lepesFajta(a.utolso)][0] : 0;
  const mostSor = p.kod.find((s) => s.sor === most);
  const nevek = indexNevek(a.utolso, mostSor && mostSor.szoveg, p.f.felretett);
  const tippelhet = e === 'l' && tippel() && sajat < p.lepesek.length;
  rajzol(doboz, oszlopok(a.tomb, a.kiemeles, tudottHelyek(p.index, n, p.lepesek, sajat), mentett, minden,
    { nevek, tipp: tippelhet ? { valasztott: tipp } : null }));
  doboz.dataset.tomb = a.tomb.join(',');
  doboz.classList.toggle('suru', minden > 1);
  if (fokusz) {
    const uj = doboz.querySelector('button[data-hely="' + fokusz + '"]');
    (uj || $('l-lepes')).focus();
  }
  if (elore && sajat === k && a.utolso) csusztat(doboz, a.utolso, Math.min(350, 800 / Math.min(sebesseg(), 40)));
  const osszes = p.lepesek.length;
  const rejtve = rejtett();
  let leiras = a.utolso
    ? lepesLeiras(a.utolso, sajat, p.f.felretett) + (sajat === osszes ? '; ezzel a rendezés kész.' : '.')
    : kezdetLeiras(n, osszes, rejtve);
  if (e === 'l' && biralat && biralat.lepes === sajat && a.utolso) leiras = biralat.elotag + ': ' + leiras;
  $(e + '-leiras').textContent = leiras;
  rajzol($(e + '-szamlalo'), szamlalok(sajat, osszes, a, p.f, rejtve).map((s) => el('span', null, s)));
  Object.assign($(e + '-szamlalo').dataset, { lepes: sajat, osszehasonlitas: a.osszehasonlitas, mozgatas: a.mozgatas });
  rajzol($(e + '-kod'), p.kod.map((s) =>
    el('li', { 'data-sor': s.sor, 'aria-current': s.sor === most && 'step' }, kodSzoveg(s.szoveg))));
  kodGorget($(e + '-kod'));
  $(e + '-cim').textContent = cim(p.f.rendezes);
  rajzol($(e + '-jelek'), jelek(p.index, tippelhet));
  $(e + '-seged').textContent = felretettMondat(p.f.felretett);
  return a;
}

// A moved value slides from where it was read to where it was written,
// unless the reader asked for less motion.
function csusztat(doboz, l, ms) {
  if (l.muvelet !== 'mozgatas' || csendes()) return;
  const hol = (h) => doboz.querySelector('[data-hely="' + h + '"]');
  const cel = hol(l.hova), forras = hol(l.honnan);
  if (!cel || !forras) return;
  const dx = forras.offsetLeft - cel.offsetLeft;
  const rud = cel.querySelector('.rud');
  if (rud && rud.animate) rud.animate([{ transform: 'translateX(' + dx + 'px)' }, { transform: 'none' }], { duration: ms, easing: 'ease-out' });
}

// On a phone, after a step: the bars, the step's words and the current
// line on the screen, under the buttons that stay at its top.
function lathatova() {
  if (!keskeny() || !panelek.length || $('lepesenkent').hidden) return;
  const also = panelek[panelek.length - 1].elotag;
  const teteje = $('l-cim').getBoundingClientRect().top;
  const sor = $(also + '-kod').querySelector('li[aria-current]') || $(also + '-kod');
  const alja = Math.max(sor.getBoundingClientRect().bottom, $(also + '-leiras').getBoundingClientRect().bottom);
  const gombok = $('l-lejatszo').getBoundingClientRect();
  if (teteje >= gombok.bottom && alja <= window.innerHeight) return;
  window.scrollBy(0, teteje - gombok.height - 4);
}

function lepesRajzol(elore) {
  const osszes = osszesLepes();
  const p = panelek[0];
  const a = panelRajzol(p, lepes, elore);
  if (panelek[1]) panelRajzol(panelek[1], lepes, elore);
  // The pass table of the first run as the core wrote it, the current pass marked and in sight; with the
  // totals hidden, only the passes done.
  const rejtve = rejtett();
  const sorok = menettablaSorai(p.tabla, keszMenetek(p.lepesek, Math.min(lepes, p.lepesek.length)), rejtve);
  rajzol($('l-menettabla'), sorok.map((s, i) => [i ? '\n' : '', a.menet > 0 && s.menet === a.menet ? el('mark', null, s.szoveg) : s.szoveg]));
  $('l-menettabla').dataset.menet = a.menet;
  $('l-menetleiras').textContent = p.tabla.leiras;
  $('l-menetjegyzet').textContent = p.tabla.jegyzet;
  const mark = $('l-menettabla').querySelector('mark');
  const doboz = $('l-tablahely');
  if (mark)
    doboz.scrollTop += mark.getBoundingClientRect().top - doboz.getBoundingClientRect().top - doboz.clientHeight / 2;
  $('l-szamok-hely').hidden = rejtve;
  $('l-mutasd').hidden = !rejtve;
  // The guess: the score, and what the last one was or what to do.
  $('l-tipphely').hidden = !tippel();
  const jo = [...pont.values()].filter(Boolean).length;
  $('l-pont').textContent = pontSzoveg(jo, pont.size);
  Object.assign($('l-pont').dataset, { jo, osszes: pont.size });
  $('l-tipp-valasz').textContent = biralat && biralat.lepes === lepes ? biralat.mondat
    : lepes >= p.lepesek.length ? 'A rendezés véget ért.'
    : 'Kattints a két oszlopra, amelyet a rendezés most összehasonlít, vagy arra az egyre, ahová most ír; aztán Lépés ▶.';
  $('l-vissza').disabled = $('l-elejere').disabled = lepes === 0;
  $('l-lepes').disabled = lepes >= osszes;
  $('l-lejatszas').disabled = osszes === 0 || tippel();
  // Each step read out once, not forty a second while playing.
  $('l-leiras').setAttribute('aria-live', ido ? 'off' : 'polite');
  if (lepes >= osszes) megall();
  linkFrissit();
  if (elore !== undefined) lathatova();
}

function megall() {
  clearInterval(ido);
  ido = null;
  $('l-lejatszas').textContent = '▶ Lejátszás';
  $('l-leiras').setAttribute('aria-live', 'polite');
}

// Plays from here, or from the start once at the end; the last speed
// goes to the end at once. With no step there is nothing to play.
function indul() {
  const osszes = osszesLepes();
  if (osszes === 0 || tippel()) return;
  if (lepes >= osszes) lepes = 0;
  if (sebesseg() === Infinity) return lepesre(osszes);
  $('l-lejatszas').textContent = '‖ Szünet';
  $('l-leiras').setAttribute('aria-live', 'off');
  ido = setInterval(() => {
    if (lepes >= osszesLepes()) return megall();
    lepes++;
    lepesRajzol(true);
  }, 1000 / sebesseg());
}

function lepesre(k, elore) {
  megall();
  tipp = [];
  lepes = Math.max(0, Math.min(k, osszesLepes()));
  lepesRajzol(elore);
}

// One step on; a guess made is judged first against the step the routine makes.
function elore() {
  if (tippel() && tipp.length && panelek.length) {
    const b = tippBiralat(tipp, panelek[0].lepesek[lepes], panelek[0].f.felretett);
    if (b) {
      // Going back and guessing a step again shows the verdict, but scores only the first guess.
      if (!pont.has(lepes)) pont.set(lepes, b.jo);
      biralat = { lepes: lepes + 1, ...b };
    }
  }
  lepesre(lepes + 1, true);
}

function elolrol() {
  pont = new Map();
  biralat = null;
}

function futasValaszt() {
  if (!lepesadat) return;
  megall();
  const valasztott = [Number($('l-rendezes').value)];
  if ($('l-masik').value !== '' && Number($('l-masik').value) !== valasztott[0]) valasztott.push(Number($('l-masik').value));
  panelek = valasztott.map((index, i) => {
    const f = lepesadat.futasok[index];
    const kod = rutinSorai(FORRAS, f.rendezes);
    return { elotag: i ? 'l2' : 'l', index, f, lepesek: f.lepesek, kod, sorok: kodsorok(kod, f.felretett),
      tabla: menettablaReszei(f.menettabla) };
  });
  $('l2-panel').hidden = !panelek[1];
  $('l-hely').classList.toggle('ketto', !!panelek[1]);
  $('l-tablahely').hidden = $('l-menetleiras-hely').hidden = !!panelek[1];
  rajzol($('l-megjegyzes'), megjegyzesFa(lepesMegjegyzes(lepesadat.parancs, !!panelek[1])));
  lepes = 0;
  tipp = [];
  elolrol();
  lepesRajzol(false);
}

// A refused or failed run leaves nothing of the one before on screen,
// nor playing: the bars, code, tables and counts go with it.
export function lepesTorles() {
  megall();
  lepesadat = null;
  panelek = [];
  lepes = 0;
  tipp = [];
  elolrol();
  ['l-oszlopok', 'l2-oszlopok', 'l-szamlalo', 'l2-szamlalo', 'l-kod', 'l2-kod', 'l-jelek', 'l2-jelek', 'l-menettabla',
    'l-megjegyzes'].forEach((id) => rajzol($(id)));
  rajzol($('lepes-szamok').tBodies[0]);
  ['l-cim', 'l2-cim', 'l-leiras', 'l2-leiras', 'l-seged', 'l2-seged', 'l-menetleiras', 'l-menetjegyzet']
    .forEach((id) => ($(id).textContent = ''));
  delete $('l-oszlopok').dataset.tomb;
  $('l2-panel').hidden = true;
  $('l-hely').classList.remove('ketto');
  ['l-csv', 'l-tipphely', 'l-mutasd'].forEach((id) => ($(id).hidden = true));
  ['l-elejere', 'l-vissza', 'l-lejatszas', 'l-lepes'].forEach((id) => ($(id).disabled = true));
  linkFrissit();
}

export function adatValaszt() {
  const beirt = $('l-adat').value === 'beirt';
  $('l-ertekek-hely').hidden = !beirt;
  document.querySelectorAll('#lepes-urlap .keszlet').forEach((c) => (c.hidden = beirt));
}
$('l-adat').addEventListener('change', adatValaszt);

// The values to show: typed, or a fill of the program's, the same that
// lepesek --elemszam N --alak A --mag S sorts; with the fields a link to
// them names (forras).
function lepesErtekek() {
  if ($('l-adat').value === 'beirt') {
    const b = ertekekBeolvasasa($('l-ertekek').value, HATAROK.ertek);
    return b.hiba ? Promise.reject(b)
      : Promise.resolve({ ertekek: b.ertekek, parancs: '--adatok ' + b.ertekek.join(','), forras: { adatok: b.ertekek.join(',') } });
  }
  const alak = Number($('l-adat').value);
  const n = egeszMezo($('l-elemszam').value, 'Az elemszám', 1, HATAROK.ertek);
  const mag = egeszMezo($('l-mag').value, 'A mag', 0, HATAROK.mag);
  if (n.hiba || mag.hiba) return Promise.reject({ hiba: n.hiba || mag.hiba });
  return munka({ fajta: 'adatok', alak: alak, n: n.ertek, mag: mag.ertek }).then((v) => {
    $('l-ertekek').value = v.ertekek.join(',');
    return { ertekek: v.ertekek, parancs: '--elemszam ' + n.ertek + ' --alak ' + ALAKOK[alak].nev + ' --mag ' + mag.ertek,
      forras: { alak, elemszam: String(n.ertek), mag: String(mag.ertek) } };
  });
}

// Shows the values chosen, and with `kertLepes` (a link's step, as text)
// goes to that step, or refuses it in words.
export function lepesIndit(kertLepes) {
  megall();
  return lepesErtekek()
    .then((b) => {
      urlapHiba('l-hiba', null);
      return munka({ fajta: 'lepesek', ertekek: b.ertekek }).then((v) => {
        lepesadat = { ertekek: b.ertekek, futasok: v.futasok, parancs: b.parancs, forras: b.forras };
        mutatva = false;
        rajzol($('lepes-szamok').tBodies[0], v.futasok.map((f) => el('tr', { 'data-rendezes': f.rendezes },
          [
            { oszlop: 'rendezes', ertek: f.rendezes, szoveg: cim(f.rendezes) },
            { oszlop: 'osszehasonlitas', ertek: f.osszehasonlitas, szoveg: csoportos(f.osszehasonlitas) },
            { oszlop: 'mozgatas', ertek: f.mozgatas, szoveg: csoportos(f.mozgatas) },
          ].map((c) => cella(c, OSZLOPCIMEK)))));
        letoltes('l-csv', v.csv, 'text/csv');
        futasValaszt();
        if (kertLepes === undefined) return;
        const k = egeszMezo(kertLepes, 'A lépés', 0, osszesLepes());
        if (k.hiba) return Promise.reject(k);
        lepesre(k.ertek);
      });
    })
    .catch((h) => {
      lepesTorles();
      if (h && h.hiba) urlapHiba('l-hiba', h.hiba);
      else hibaMutat('l-hiba')(h);
    });
}

$('lepes-urlap').addEventListener('submit', (e) => {
  e.preventDefault();
  lepesIndit();
});

$('l-rendezes').addEventListener('change', futasValaszt);
$('l-masik').addEventListener('change', futasValaszt);

$('l-elejere').addEventListener('click', () => {
  elolrol();
  lepesre(0, false);
});
$('l-vissza').addEventListener('click', () => lepesre(lepes - 1, false));
$('l-lepes').addEventListener('click', elore);
$('l-lejatszas').addEventListener('click', () => (ido ? megall() : indul()));
// A guess is made on the first run's bars: a click chooses a place, or takes it back.
$('l-oszlopok').addEventListener('click', (e) => {
  const g = e.target.closest('[data-hely]');
  if (!g || !tippel() || !panelek.length) return;
  tipp = tippValaszt(tipp, g.dataset.hely === 'mentett' ? 'mentett' : Number(g.dataset.hely));
  lepesRajzol();
});
$('l-tipp').addEventListener('change', () => {
  megall();
  tipp = [];
  elolrol();
  if (panelek.length) lepesRajzol();
  else linkFrissit();
});
$('l-rejtve').addEventListener('change', () => {
  mutatva = false;
  if (panelek.length) lepesRajzol();
  else linkFrissit();
});
$('l-mutasd').addEventListener('click', () => {
  mutatva = true;
  lepesRajzol();
  $('l-lepes').focus();
});
const sebessegMutat = () => ($('l-sebesseg-szoveg').textContent = sebessegSzoveg(sebesseg()));
sebessegMutat();
$('l-sebesseg').addEventListener('input', () => {
  sebessegMutat();
  if (!ido) return;
  megall();
  indul();
});

// The runs shown, drawn again at the size shown; and whether there are any, for the keyboard.
export const lepesUjrarajzol = () => panelek.length && lepesRajzol();
export const vanLepes = () => panelek.length > 0;

// The settings of the runs on screen, as a link names them.
export function lepesLinkMezok() {
  const mezok = {};
  if (lepesadat) Object.assign(mezok, lepesadat.forras, { rendezes: panelek[0].index, masik: panelek[1] && panelek[1].index,
    lepes: lepes > 0 && String(lepes) });
  Object.assign(mezok, { mod: tippel() && 'tipp', rejtve: $('l-rejtve').checked });
  return mezok;
}
