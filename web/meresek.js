// The measuring views' words and pictures: everything that turns the
// module's figures into what the program's, the comparison's and the
// growth view show, with no page and no worker in sight, so that node's
// test runner checks them on tables of facts
// (tests/bongeszo/nezetek.test.mjs) and the page only wires them up.
// What the measuring core gives (the ranking, the classes) comes in from
// it as it is; these only put it into words and pictures.
//
// Layout: the program's screens and times; the comparison table; notes
// in two levels; the growth chart.

import { el, csoportos, tizedes, nevelo, felsorolas, cim, felso } from './alapok.js';
import { RENDEZESEK, ALAKOK } from './ismeretek.js';

// ------------------------------------------- the program's screens ----

// The program's output split into its screens: each ends with the line its
// wait for a key writes, the prompt ending in ". . . ". What follows the
// last prompt is a screen not yet complete and is left out.
export function kepernyok(szoveg) {
  const kesz = [];
  let eleje = 0;
  const jel = '. . . \n';
  for (let hol = szoveg.indexOf(jel); hol !== -1; hol = szoveg.indexOf(jel, eleje)) {
    kesz.push(szoveg.slice(eleje, hol + jel.length - 1));
    eleje = hol + jel.length;
  }
  return kesz;
}

// The figure a screen shows after "Eltelt idő:", or null.
export function kepernyoIdo(kepernyo) {
  const m = /Eltelt idő:(-?\d+)/.exec(kepernyo);
  return m ? Number(m[1]) : null;
}

// --------------------------------------------- the program's times ----

// The six times the program showed, from its screens (kepernyok): each
// sort's screen title and figure, in the order it ran them.
export function programIdok(kesz) {
  return kesz.slice(1, 1 + RENDEZESEK.length).map((k) => ({ cim: k.split('\n')[0], ido: kepernyoIdo(k) }));
}

// -------------------------------------------- the comparison table ----

// A place in the core's ranking as the console table writes it: "2.", a tie
// "2–3.", and "–" for a time below the clock's resolution, which has none.
export function helySzoveg(elso, utolso) {
  if (!elso) return '–';
  return elso === utolso ? elso + '.' : elso + '–' + utolso + '.';
}

// Why the browser's order may differ from the console's, beside minimum
// selection (bit 1 of `valasztott`, as the comparison's form sets the
// sorts), the sort where the two compilers differ most: g++ picks the
// minimum's place without a branch, the browser build keeps a branch
// (docs/bongeszo.md); '' when it is not chosen.
export function forditoSzoveg(valasztott) {
  if (!(valasztott & (1 << 1))) return '';
  return 'A böngészős változatot más fordítóprogram készíti, mint a konzolos programot (a fordítóprogram alakítja ' +
    'át a C++ kódot a processzor utasításaivá), ezért egy-egy rendezés itt gyorsabb vagy lassabb lehet, mint a ' +
    'konzolon, és a rendezések sorrendje is eltérhet. Egy AMD EPYC processzoron például a ' + RENDEZESEK[1].cim +
    ' rendezés a böngészőben gyorsabb volt, mint a konzolos programban. A kódjában egy elágazás van: ha az új elem ' +
    'kisebb az eddigi legkisebbnél, megjegyzi a helyét. A konzolos program fordítója ebből elágazás nélküli gépi ' +
    'kódot készít, így minden összehasonlításnak meg kell várnia az előzőt, mert csak abból derül ki, melyik elemmel ' +
    'kell a következőt összehasonlítani. A böngészős változatban az elágazás megmarad, és a processzor megtippeli, ' +
    'merre megy tovább (ez az elágazásjóslás); mivel a legkisebb elem helye ritkán változik, szinte mindig jól ' +
    'tippel, és nem kell várnia.';
}

// Why a comparison's rows report more repetitions than were asked for
// (`kert`): the core takes as many again of a sort whose repetitions
// scatter, its median more than 10 % above its figure. '' where every row
// (the core's, with `mintak`) took what was asked.
export function ismetlesSzoveg(kert, sorok) {
  const tobb = sorok.filter((s) => s.mintak > kert);
  if (tobb.length === 0) return '';
  const nev = (s) => nevelo(cim(s.rendezes)) + cim(s.rendezes);
  const egyforma = new Set(tobb.map((s) => s.mintak)).size === 1;
  const mondat = felsorolas(tobb.map(nev)) + ' ideje nagyon ingadozott, ezért a program ' + (egyforma
    ? (tobb.length > 1 ? 'ezeket ' : 'ezt ') + tobb[0].mintak + ' ismétléssel mérte'
    : 'így mérte: ' + felsorolas(tobb.map((s) => cim(s.rendezes) + ' ' + s.mintak)) + ' ismétléssel');
  return kert + ' ismétlést kértél. ' + mondat[0].toUpperCase() + mondat.slice(1) + ', hogy a gyors ismétlések ideje ' +
    'megbízható legyen. A letöltött CSV Ismétlések oszlopában is ' + (egyforma ? 'ez a szám áll.' : 'ezek a számok állnak.');
}

// One row of the comparison's table from a row of the core's ranking: its
// cells in order, each {oszlop, ertek, szoveg}: the column's name (the
// table's data-oszlop), the figure itself, and the text people read, as the
// core wrote it for the console's table (a bound with "<" before it and no
// place or ratio); with `rejtve`, a "?" for the counts.
export function osszevetesCellak(sor, rejtve) {
  const cellak = [
    { oszlop: 'hely', ertek: sor.elso, szoveg: sor.hely_szoveg },
    { oszlop: 'rendezes', ertek: sor.rendezes, szoveg: cim(sor.rendezes) },
    { oszlop: 'ido_us', ertek: sor.ido_us, szoveg: sor.ido_szoveg },
    { oszlop: 'median_us', ertek: sor.median_us, szoveg: sor.median_szoveg },
    { oszlop: 'osszehasonlitas', ertek: sor.osszehasonlitas, szoveg: sor.osszehasonlitas_szoveg },
    { oszlop: 'mozgatas', ertek: sor.mozgatas, szoveg: sor.mozgatas_szoveg },
    { oszlop: 'arany', ertek: sor.arany, szoveg: sor.arany_szoveg },
  ];
  // Counts hidden until asked for: a question mark where each would stand.
  return rejtve ? cellak.map((c) => (c.oszlop === 'osszehasonlitas' || c.oszlop === 'mozgatas' ? { ...c, szoveg: '?' } : c)) : cellak;
}

// Seconds as minutes and seconds, for the time left: "1:05".
export function perc(mp) {
  const s = Math.max(0, Math.round(mp));
  return Math.floor(s / 60) + ':' + String(s % 60).padStart(2, '0');
}

// ----------------------------------------------------------- notes ----

// A note in two levels, {elso, miert}: what a student reads first, in a few
// short sentences, and the explanations of the machine, the clock and the
// method folded under "Miért?", opened on request. As one tree (el) each.
export function megjegyzesFa(m) {
  return [m.elso && el('p', null, m.elso),
    m.miert && el('details', null, el('summary', null, 'Miért?'), el('p', null, m.miert))];
}

// What the stopwatch is in the browser, for whoever asks why.
export function stopperSzoveg(felbontas) {
  return 'A stopper itt a böngésző saját órája, amely ' + csoportos(felbontas) + ' µs-onként lép (a lap megmérte): a ' +
    'valóban eltelt időt méri, nem csak azt, amíg a processzor a rendezésen dolgozott, mint a konzolon.';
}

// The program's clock: `orajel` ticks a second, the program's clock going
// in steps of `lepes` ticks, the measuring core's stopwatch in steps of
// `stopper` µs. First what the figures are in and why they come in steps.
export function oraSzovegek(orajel, lepes, stopper) {
  const tick = 1e6 / orajel;
  const f = csoportos(lepes * tick);
  return {
    elso: 'A képernyő az időt a program óraegységeiben írja ki; itt egy óraegység ' + csoportos(tick) +
      ' µs, a másodperc milliomod része. A böngészőben az óra azonban csak ' + f + ' µs-onként lép, ezért itt minden ' +
      'idő ' + f + ' többszöröse.',
    miert: 'A program saját stopperje óraegységekben méri az időt, ahogy a konzolon: egy másodperc ' + csoportos(orajel) +
      ' óraegység. A böngésző órája durvább, ezért egy ' + f + ' µs-nál rövidebb rendezés ideje 0 vagy ' + f + ' lesz. ' +
      'Az Összevetés és a Növekedés nézet is ezt az órát használja, ' +
      (csoportos(stopper) === f ? 'ott is ' + f + ' µs-onként lép.' : 'ott ' + csoportos(stopper) + ' µs-os lépést mért a lap.'),
  };
}

// The comparison's note from its settings `k` {n, alak, mag, ismetles,
// valasztott}, the core's answer `v` {sorok, mintaido_ms, adatsorszoveg},
// the machine `gep` and the stopwatch's step: first what the figures mean,
// and a bound if there is one; under "Miért?" how they were measured, why
// some rows took more repetitions, what the CSV holds, and, beside minimum
// selection, why the browser's order may differ from the console's.
export function osszevetesMegjegyzes(k, v, gep, felbontas) {
  const korlat = v.sorok.some((s) => s.korlat);
  const elso = 'Az idők mikroszekundumban (µs, a másodperc milliomod része) állnak: az Idő a gyors ismétlések ' +
    'ideje, a Medián a középső ismétlésé. Az Arány megmutatja, hányszor annyi ideig tartott a rendezés, mint a ' +
    'leggyorsabb.' +
    (korlat ? ' A < jel: ezt az időt a lap nem tudta pontosan megmérni, ezért nincs helye és aránya.' : '');
  const tobbIsmetles = ismetlesSzoveg(k.ismetles, v.sorok);
  const miert = k.n + ' elem, alak: ' + ALAKOK[k.alak].cim + ', mag: ' + k.mag + ', ' + k.ismetles + ' ismétlés. ' +
    (tobbIsmetles ? tobbIsmetles + ' ' : '') +
    'Egy ismétlés annyiszor hívja a rendezést, hogy legalább ' + tizedes(v.mintaido_ms, 0) + ' ms rendezés legyen ' +
    'benne (a konzolon 6 ms, itt az óra durvább lépései miatt több); a hívások ' + v.adatsorszoveg + '. ' +
    stopperSzoveg(felbontas) + ' Ami egy lépésnél rövidebb, azt a sok hívás átlaga mutatja meg. A táblázat ideje az ' +
    'ismétlések gyorsabbik végéről való: tizedük volt ennél is gyorsabb, így egy-egy megzavart ismétlés nem számít. ' +
    'Az összehasonlítások és mozgatások száma az első adatsorra (mag: ' + k.mag + ') vonatkozik.' +
    (korlat ? ' A < jelű rendezés rövidebb, mint amit az óra mérni tud, vagy a mérése nem fért bele az időkeretbe ' +
      '(egy összevetés 9 ismétlésig legfeljebb kb. 15 másodpercig mér, több ismétlésnél arányosan tovább), ezért az ' +
      'ideje csak felső korlát.' : '') +
    ' A letöltött CSV minden sorában ott a gép is, amennyit a böngésző elárul róla (processzor: ' + gep.processzor +
    '; böngésző: ' + gep.bongeszo + '; rendszer: ' + gep.rendszer + '), és a dátum, hogy az Osztály nézet ' +
    'összegyűjthesse.' + (forditoSzoveg(k.valasztott) ? ' ' + forditoSzoveg(k.valasztott) : '');
  return { elso, miert };
}

// The growth chart's note: with times (`idovel`), what a point is, and if a
// point is missing (`hianyzik`), why; under "Miért?" how they were
// measured; with counts, whose data they are.
export function novekedesMegjegyzes(idovel, ismetles, mag, hianyzik, keret_mp, felbontas) {
  if (!idovel)
    return { elso: 'Az összehasonlítások és mozgatások pontos száma azokon a számokon, amelyeket a választott mag (' +
      mag + ') ad.', miert: '' };
  return {
    elso: 'Minden pont egy rendezés ideje µs-ban, ' + ismetles + ' ismétlésből.' +
      (hianyzik ? ' Ahol egy vonalról hiányzik egy pont, azt a lap nem tudta megmérni.' : ''),
    miert: 'Minden pont ' + ismetles + ' ismétlés alsó tizede, ugyanúgy mérve, mint az Összevetés nézetben. ' +
      stopperSzoveg(felbontas) +
      (hianyzik ? ' Ha egy vonalon hiányzik egy pont, annak a mérése nem fért bele az időkeretbe (az egész ábrát ' +
        'legfeljebb kb. ' + keret_mp + ' másodpercig méri a lap), vagy a rendezés rövidebb volt, mint amit az óra ' +
        'mérni tud. Az ilyen rendezés neve mellett a jelmagyarázatban nem áll zárójeles osztály; ha egy rendezésnek ' +
        'egy pontja sem maradt, a vonala és a jelmagyarázatból a neve is hiányzik.' : ''),
  };
}

// The step view's note: what a move counts and where the code is from;
// under "Miért?" the console tool that prints the same (`parancs`, its
// arguments), and, with two sorts side by side (`ketto`), where the pass
// table went.
export function lepesMegjegyzes(parancs, ketto) {
  return {
    elso: 'Egy csere 3 mozgatás: az egyik érték a segédváltozóba, a másik a helyére, végül a segédváltozóé a másik ' +
      'helyére. A kód a program saját kódja (src/main.cpp), a sorszámok az ottaniak.' +
      (ketto ? ' A menettáblázat akkor látszik, ha egy rendezést nézel (Mellette: nincs).' : ''),
    miert: (ketto ? 'A lépések' : 'A menettáblázat és a lépések') + ' ugyanazok, amelyeket a konzolos lepesek eszköz ír ' +
      'ezekre a számokra (lepesek ' + parancs + ')' + (ketto ? '.' : ': a tömb minden menet után, [szögletes ' +
      'zárójelben] a menetben mozgatott helyek.'),
  };
}

// ---------------------------------------------------- growth chart ----

// Dash patterns and markers that keep coinciding series apart.
const VONALAK = ['', '8 4', '2 3', '10 3 2 3', '4 4', '1 6'];

const JELEK = ['○', '□', '△', '◇', '▽', '×'];

// Points {rendezes, n, ertek} on log-log axes, one line per sort, with
// dashed lines of slope N and N² through the middle of the data, as one
// <svg> tree (el) `szeles` wide, its chart `magas` high; on a narrow one (a
// phone) the legend goes under the chart, else beside it. `tengelycim`
// names the vertical axis, and `osztalyok`, if given, holds the class the
// core fitted to each sort ("N^2", "?", ""), which the legend shows.
export function novekedesSvg(pontok, tengelycim, szeles, magas, osztalyok) {
  const jo = pontok.filter((p) => p.ertek > 0);
  const alul = szeles < 640;
  const bal = 78, jobb = alul ? 48 : 330, fent = 16, lent = 50;
  const jelmagas = alul ? RENDEZESEK.length * 22 + 12 : 0;
  const meret = '0 0 ' + szeles + ' ' + (magas + jelmagas);
  const svg = (...gyerekek) => el('svg', { xmlns: 'http://www.w3.org/2000/svg', viewBox: meret, role: 'img',
    'aria-label': 'Ábra: a hat rendezés ' + tengelycim + ' értéke az elemszám szerint, N és N² meredekséggel' }, gyerekek);
  if (jo.length === 0) return svg();
  const lg = Math.log10;
  const nmin = Math.min(...jo.map((p) => p.n)), nmax = Math.max(...jo.map((p) => p.n));
  let emin = lg(Math.min(...jo.map((p) => p.ertek))), emax = lg(Math.max(...jo.map((p) => p.ertek)));
  if (emax - emin < 1) emax = emin + 1;
  const x = (n) => bal + ((lg(n) - lg(nmin)) / Math.max(lg(nmax) - lg(nmin), 1e-9)) * (szeles - bal - jobb);
  const y = (e) => fent + ((emax - lg(e)) / (emax - emin)) * (magas - fent - lent);
  const f = (v) => v.toFixed(1);
  // Axes, with a tick at every power of ten that falls inside, and the sizes
  // under them, leaving out one that would run into the one before.
  const tengely = [el('path', { d: 'M' + bal + ' ' + fent + 'V' + (magas - lent) + 'H' + (szeles - jobb) })];
  for (let t = Math.ceil(emin); t <= Math.floor(emax); t++)
    tengely.push(el('text', { x: bal - 6, y: f(y(10 ** t) + 5), 'text-anchor': 'end' }, '10' + felso(t)));
  let elozo = -Infinity;
  const meretek = [...new Set(jo.map((p) => p.n))].sort((a, b) => a - b);
  meretek.forEach((n, i) => {
    const utolso = i === meretek.length - 1;
    if (x(n) - elozo < 44 || (!utolso && x(meretek[meretek.length - 1]) - x(n) < 44)) return;
    tengely.push(el('text', { x: f(x(n)), y: magas - lent + 20, 'text-anchor': 'middle' }, n));
    elozo = x(n);
  });
  tengely.push(el('text', { x: f((bal + szeles - jobb) / 2), y: magas - 8, 'text-anchor': 'middle' }, 'n'));
  const kozepy = f((fent + magas - lent) / 2);
  tengely.push(el('text', { x: 14, y: kozepy, transform: 'rotate(-90 14 ' + kozepy + ')', 'text-anchor': 'middle' },
    tengelycim));
  const ki = [el('g', { class: 'tengely' }, tengely)];
  // The slopes: a line through the data's geometric middle at nmin..nmax.
  const kozep = (emin + emax) / 2;
  [['N', 1], ['N²', 2]].forEach(([nev, m]) => {
    const nk = Math.sqrt(nmin * nmax);
    const e = (n) => 10 ** (kozep + m * (lg(n) - lg(nk)));
    const d = 'M' + f(x(nmin)) + ' ' + f(y(e(nmin))) + 'L' + f(x(nmax)) + ' ' + f(y(e(nmax)));
    ki.push(el('path', { class: 'meredek', d }));
    // Named past the data's right end, in a gap of its own before the
    // legend, where neither a marker nor a legend entry stands.
    ki.push(el('text', { class: 'meredek', x: f(x(nmax) + 24), y: f(y(e(nmax)) + 5) }, nev));
  });
  // One line and marker per sort, and the legend.
  const jelhelyek = [];
  RENDEZESEK.forEach((r, i) => {
    const sajat = jo.filter((p) => p.rendezes === i).sort((a, b) => a.n - b.n);
    if (sajat.length === 0) return;
    const d = sajat.map((p, j) => (j ? 'L' : 'M') + f(x(p.n)) + ' ' + f(y(p.ertek))).join('');
    const sor = [el('path', { d, 'stroke-dasharray': VONALAK[i] })];
    // A marker that would stand on another sort's (lines lying on each
    // other) goes beside it, at the same height, so that both show.
    for (const p of sajat) {
      let jx = x(p.n);
      const jy = y(p.ertek) + 5;
      while (jelhelyek.some(([hx, hy]) => Math.abs(hx - jx) < 6 && Math.abs(hy - jy) < 6)) jx += 12;
      jelhelyek.push([jx, jy]);
      sor.push(el('text', { class: 'jel', x: f(jx), y: f(jy), 'text-anchor': 'middle' }, JELEK[i]));
    }
    const lx = alul ? 10 : szeles - jobb + 62;
    const ly = (alul ? magas + 10 : fent + 10) + i * 22;
    sor.push(el('path', { d: 'M' + lx + ' ' + ly + 'h24', 'stroke-dasharray': VONALAK[i] }));
    const o = osztalyok && osztalyok[i] ? ' (' + osztalySzoveg(osztalyok[i]) + ')' : '';
    sor.push(el('text', { x: lx + 30, y: ly + 5 }, JELEK[i] + ' ' + r.cim + o));
    ki.push(el('g', { class: 'sor' + i }, sor));
  });
  return svg(ki);
}

// A class as the core names it, as people read it: "N^2" → "N²", "NlgN" →
// "N·lg N"; "?" where the fits were too close to call.
export function osztalySzoveg(nev) {
  return nev.replace('^2', '²').replace('^3', '³').replace('NlgN', 'N·lg N').replace('lgN', 'lg N');
}
