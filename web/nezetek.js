// The browser edition's pure functions: everything that turns the module's
// figures into what the page shows, with no page and no worker in sight, so
// that node's test runner checks them on tables of facts
// (tests/bongeszo/nezetek.test.js) and the page only wires them up.
//
// Layout: names of the sorts and shapes; the program's screens; Hungarian
// numbers; the comparison table; typed values and their bars; the
// step-by-step player; the growth chart. What the measuring core gives (the
// ranking, the steps and passes, the classes) comes in from it as it is;
// these only put it into words and pictures.

'use strict';

// ------------------------------------------------ sorts and shapes ----

// The six sorts in the program's run order: routine name, screen title.
const RENDEZESEK = [
  { nev: 'egyszerucseres', cim: 'Egyszerű cserés' },
  { nev: 'minimumkivalsztasos', cim: 'Minimumkiválasztásos' },
  { nev: 'buborek', cim: 'Buborékos' },
  { nev: 'javitottbuborek', cim: 'Javított buborékos' },
  { nev: 'beilleszteses', cim: 'Beillesztéses' },
  { nev: 'javitottbeilleszteses', cim: 'Javított beillesztéses' },
];

// The program's four fills, in its order, by the names the console tools use.
const ALAKOK = [
  { nev: 'veletlen', cim: 'véletlen' },
  { nev: 'novekvo', cim: 'növekvő' },
  { nev: 'csokkeno', cim: 'csökkenő' },
  { nev: 'majdnem', cim: 'majdnem rendezett' },
];

const LEGTOBB_ELEM = 5000; // the program's arrays hold 5000 values

// ---------------------------------------------- the program's screens ----

// The program's output split into its screens: each ends with the line its
// wait for a key writes, the prompt ending in ". . . ". What follows the
// last prompt is a screen not yet complete and is left out.
function kepernyok(szoveg) {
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
function kepernyoIdo(kepernyo) {
  const m = /Eltelt idő:(-?\d+)/.exec(kepernyo);
  return m ? Number(m[1]) : null;
}

// ------------------------------------------------- Hungarian numbers ----

// Thousands apart, as the console tools print them, 12 497 500, with
// no-break spaces, so that a line never breaks inside a number.
function csoportos(x) {
  const s = String(Math.round(Math.abs(x)));
  let ki = '';
  for (let i = 0; i < s.length; i++) {
    if (i > 0 && (s.length - i) % 3 === 0) ki += '\u00a0';
    ki += s[i];
  }
  return (x < 0 ? '−' : '') + ki;
}

// Decimal comma.
function tizedes(x, jegy) {
  return x.toFixed(jegy).replace('.', ',');
}

// Decimals that show at least `ertekes` significant figures of x.
function jegyek(x, ertekes) {
  let d = ertekes;
  for (let y = x; y >= 1 && d > 0; y /= 10) d--;
  for (let y = x; y > 0 && y < 0.1; y *= 10) d++;
  return d;
}

function idoSzoveg(us) {
  return tizedes(us, jegyek(us, 3));
}

// ----------------------------------------------- the comparison table ----

// A place in the core's ranking as the console table writes it: "2.", a tie
// "2–3.", and "–" for a time below the clock's resolution, which has none.
function helySzoveg(elso, utolso) {
  if (!elso) return '–';
  return elso === utolso ? elso + '.' : elso + '–' + utolso + '.';
}

// One row of the comparison's table from a row of the core's ranking: its
// cells in order, each {oszlop, ertek, szoveg}: the column's name (the
// table's data-oszlop), the figure itself, and the text people read, as the
// core wrote it for the console's table (a bound with "<" before it and no
// place or ratio).
function osszevetesCellak(sor) {
  return [
    { oszlop: 'hely', ertek: sor.elso, szoveg: sor.hely_szoveg },
    { oszlop: 'rendezes', ertek: sor.rendezes, szoveg: cim(sor.rendezes) },
    { oszlop: 'ido_us', ertek: sor.ido_us, szoveg: sor.ido_szoveg },
    { oszlop: 'median_us', ertek: sor.median_us, szoveg: sor.median_szoveg },
    { oszlop: 'osszehasonlitas', ertek: sor.osszehasonlitas, szoveg: sor.osszehasonlitas_szoveg },
    { oszlop: 'mozgatas', ertek: sor.mozgatas, szoveg: sor.mozgatas_szoveg },
    { oszlop: 'arany', ertek: sor.arany, szoveg: sor.arany_szoveg },
  ];
}

// A sort's screen title from its routine name.
function cim(nev) {
  const r = RENDEZESEK.find((x) => x.nev === nev);
  return r ? r.cim : nev;
}

// Seconds as minutes and seconds, for the time left: "1:05".
function perc(mp) {
  const s = Math.max(0, Math.round(mp));
  return Math.floor(s / 60) + ':' + String(s % 60).padStart(2, '0');
}

// ------------------------------------------------------ typed values ----

const LEGTOBB_LEPES = 50; // values the step-by-step view takes, as the console tool lepesek does

// Whole numbers apart by commas, semicolons or blanks, at most `legtobb` of
// them: {ertekek} or {hiba}, the latter a sentence for the user.
function ertekekBeolvasasa(szoveg, legtobb = LEGTOBB_ELEM) {
  const darabok = szoveg.split(/[\s,;]+/).filter((d) => d !== '');
  if (darabok.length === 0) return { hiba: 'Írjon be legalább egy számot, például: 5,3,8,1,9,2' };
  if (darabok.length > legtobb) return { hiba: 'Legfeljebb ' + legtobb + ' számot írjon be.' };
  const ertekek = [];
  for (const d of darabok) {
    if (!/^[-+−]?\d+$/.test(d)) return { hiba: '„' + d + '” nem egész szám.' };
    const x = Number(d.replace('−', '-'));
    if (x < -2147483648 || x > 2147483647) return { hiba: '„' + d + '” túl nagy a programnak.' };
    ertekek.push(x);
  }
  return { ertekek: ertekek };
}

// The values as bars, an SVG document of the given size, each with its
// value above and its place (1, 2, …, as the program numbers them) below.
// `kiemeles` maps a position (0-based) to a class: 'hasonlit' for a
// compared value, 'mozog' for one just written, 'honnan' for where it came
// from. `mentett`, if given, {nev, ertek, osztaly}, is the sort's saved
// value, drawn apart at the right under its name (seged, y).
function oszlopokSvg(ertekek, kiemeles, szeles, magas, mentett) {
  const n = ertekek.length;
  const mind = mentett && mentett.ertek !== null ? ertekek.concat([mentett.ertek]) : ertekek;
  const also = Math.min(0, ...mind);
  const felso = Math.max(1, ...mind);
  const helyek = n + (mentett ? 1.5 : 0);
  const lep = szeles / Math.max(helyek, 1);
  const felirat = n <= LEGTOBB_LEPES;
  const fent = felirat ? 24 : 0;
  const lent = felirat ? 26 : 0;
  const y = (v) => fent + ((felso - v) / (felso - also)) * (magas - fent - lent);
  let ki = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ' + szeles + ' ' + magas + '" role="img">';
  const oszlop = (x, v, osztaly, alatta) => {
    const y1 = Math.min(y(v), y(0));
    const h = Math.max(Math.abs(y(v) - y(0)), 1);
    ki += '<rect class="' + osztaly + '" x="' + x.toFixed(1) + '" y="' + y1.toFixed(1) + '" width="';
    ki += (lep * 0.8).toFixed(1) + '" height="' + h.toFixed(1) + '"/>';
    if (!felirat) return;
    const kx = (x + lep * 0.4).toFixed(1);
    const ty = v >= 0 ? y1 - 6 : y1 + h + 18;
    ki += '<text x="' + kx + '" y="' + ty.toFixed(1) + '">' + v + '</text>';
    ki += '<text class="hely" x="' + kx + '" y="' + (magas - 6) + '">' + alatta + '</text>';
  };
  ertekek.forEach((v, i) => oszlop(i * lep + lep * 0.1, v, (kiemeles && kiemeles[i]) || 'oszlop', i + 1));
  if (mentett) {
    const x = (n + 0.5) * lep + lep * 0.1;
    ki += '<rect class="mentetthely" x="' + (x - lep * 0.05).toFixed(1) + '" y="0" width="' + (lep * 0.9).toFixed(1);
    ki += '" height="' + magas + '"/>';
    if (mentett.ertek !== null) oszlop(x, mentett.ertek, mentett.osztaly || 'oszlop', mentett.nev);
    else if (felirat) ki += '<text class="hely" x="' + (x + lep * 0.4).toFixed(1) + '" y="' + (magas - 6) + '">' + mentett.nev + '</text>';
  }
  return ki + '</svg>';
}

// ----------------------------------------------- step-by-step player ----

// A sort's recorded steps from the measuring core's CSV of them (the one
// the console tool lepesek writes with --csv): each a comparison
// {muvelet: 'osszehasonlitas', menet, bal, balErtek, jel, jobb, jobbErtek,
// eredmeny} or a move {muvelet: 'mozgatas', menet, honnan, hova, ertek}. A
// place is a position from 1, as the program numbers them, or 'mentett',
// the sort's saved value (seged, y in the CSV).
function lepesekBeolvasasa(csv) {
  const sorok = csv.trim().split('\n').map((s) => s.split(','));
  const fej = sorok.shift();
  const oszlop = Object.fromEntries(fej.map((nev, i) => [nev, i]));
  const hely = (h) => (/^\d+$/.test(h) ? Number(h) : 'mentett');
  return sorok.map((c) => {
    const m = (nev) => c[oszlop[nev]];
    if (m('muvelet') === 'osszehasonlitas')
      return {
        muvelet: 'osszehasonlitas', menet: Number(m('menet')), bal: hely(m('bal_hely')), balErtek: Number(m('bal_ertek')),
        jel: m('jel'), jobb: hely(m('jobb_hely')), jobbErtek: Number(m('jobb_ertek')), eredmeny: m('eredmeny') === '1',
      };
    return { muvelet: 'mozgatas', menet: Number(m('menet')), honnan: hely(m('honnan')), hova: hely(m('hova')), ertek: Number(m('ertek')) };
  });
}

// The state after the first k recorded steps on `kezdo`: the array, the
// saved value, the counts so far, the last step and its pass, and what it
// touched: `kiemeles` for the array's positions (0-based), `mentettOsztaly`
// for the saved value. Replaying from the start makes a step back exact.
function lejatszas(kezdo, lepesek, k) {
  const tomb = kezdo.slice();
  let mentett = null;
  let osszehasonlitas = 0;
  let mozgatas = 0;
  const db = Math.max(0, Math.min(k, lepesek.length));
  for (let i = 0; i < db; i++) {
    const e = lepesek[i];
    if (e.muvelet === 'osszehasonlitas') {
      osszehasonlitas++;
      continue;
    }
    mozgatas++;
    if (e.hova === 'mentett') mentett = e.ertek;
    else tomb[e.hova - 1] = e.ertek;
  }
  const utolso = db ? lepesek[db - 1] : null;
  const kiemeles = {};
  let mentettOsztaly = '';
  const jelol = (h, osztaly) => {
    if (h === 'mentett') mentettOsztaly = osztaly;
    else kiemeles[h - 1] = osztaly;
  };
  if (utolso && utolso.muvelet === 'osszehasonlitas') {
    jelol(utolso.bal, 'hasonlit');
    jelol(utolso.jobb, 'hasonlit');
  } else if (utolso) {
    jelol(utolso.honnan, 'honnan');
    jelol(utolso.hova, 'mozog');
  }
  return { tomb, mentett, osszehasonlitas, mozgatas, utolso, menet: utolso ? utolso.menet : 0, kiemeles, mentettOsztaly };
}

// Step number k (from 1) in words, with its places as the console tool
// names them (r[3], and the saved value by its name in the sort).
function lepesLeiras(e, k, felretett) {
  const nev = (h) => (h === 'mentett' ? felretett : 'r[' + h + ']');
  const eleje = k + '. lépés, ' + e.menet + '. menet: ';
  if (e.muvelet === 'osszehasonlitas')
    return eleje + 'összehasonlítás ' + nev(e.bal) + ' ' + e.jel + ' ' + nev(e.jobb) + ', azaz ' + e.balErtek + ' ' + e.jel +
      ' ' + e.jobbErtek + ': ' + (e.eredmeny ? 'igaz' : 'hamis');
  return eleje + 'mozgatás ' + nev(e.honnan) + ' → ' + nev(e.hova) + ', az érték: ' + e.ertek;
}

// Which line of the core's pass table (menettablazat) is pass `menet`: its
// index among the text's lines, or -1.
function menetsor(tabla, menet) {
  return tabla.split('\n').findIndex((s) => s.startsWith(menet + '. '));
}

// ----------------------------------------------------- growth chart ----

// Dash patterns and markers that keep coinciding series apart.
const VONALAK = ['', '8 4', '2 3', '10 3 2 3', '4 4', '1 6'];
const JELEK = ['○', '□', '△', '◇', '▽', '×'];

// Points {rendezes, n, ertek} on log-log axes, one line per sort, with
// dashed lines of slope N and N² through the middle of the data, as an SVG
// document `szeles` wide, its chart `magas` high; on a narrow one (a phone)
// the legend goes under the chart, else beside it. `tengelycim` names the
// vertical axis, and `osztalyok`, if given, holds the class the core fitted
// to each sort ("N^2", "?", ""), which the legend shows.
function novekedesSvg(pontok, tengelycim, szeles, magas, osztalyok) {
  const jo = pontok.filter((p) => p.ertek > 0);
  const alul = szeles < 640;
  const bal = 78, jobb = alul ? 34 : 290, fent = 16, lent = 50;
  const jelmagas = alul ? RENDEZESEK.length * 22 + 12 : 0;
  let ki = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ' + szeles + ' ' + (magas + jelmagas) + '" role="img">';
  if (jo.length === 0) return ki + '</svg>';
  const lg = Math.log10;
  const nmin = Math.min(...jo.map((p) => p.n)), nmax = Math.max(...jo.map((p) => p.n));
  let emin = lg(Math.min(...jo.map((p) => p.ertek))), emax = lg(Math.max(...jo.map((p) => p.ertek)));
  if (emax - emin < 1) emax = emin + 1;
  const x = (n) => bal + ((lg(n) - lg(nmin)) / Math.max(lg(nmax) - lg(nmin), 1e-9)) * (szeles - bal - jobb);
  const y = (e) => fent + ((emax - lg(e)) / (emax - emin)) * (magas - fent - lent);
  const f = (v) => v.toFixed(1);
  // Axes, with a tick at every power of ten that falls inside, and the sizes
  // under them, leaving out one that would run into the one before.
  ki += '<g class="tengely"><path d="M' + bal + ' ' + fent + 'V' + (magas - lent) + 'H' + (szeles - jobb) + '"/>';
  for (let t = Math.ceil(emin); t <= Math.floor(emax); t++)
    ki += '<text x="' + (bal - 6) + '" y="' + f(y(10 ** t) + 5) + '" text-anchor="end">10' + felso(t) + '</text>';
  let elozo = -Infinity;
  const meretek = [...new Set(jo.map((p) => p.n))].sort((a, b) => a - b);
  meretek.forEach((n, i) => {
    const utolso = i === meretek.length - 1;
    if (x(n) - elozo < 44 || (!utolso && x(meretek[meretek.length - 1]) - x(n) < 44)) return;
    ki += '<text x="' + f(x(n)) + '" y="' + (magas - lent + 20) + '" text-anchor="middle">' + n + '</text>';
    elozo = x(n);
  });
  ki += '<text x="' + f((bal + szeles - jobb) / 2) + '" y="' + (magas - 8) + '" text-anchor="middle">n</text>';
  ki += '<text x="14" y="' + f((fent + magas - lent) / 2) + '" transform="rotate(-90 14 ' + f((fent + magas - lent) / 2);
  ki += ')" text-anchor="middle">' + tengelycim + '</text></g>';
  // The slopes: a line through the data's geometric middle at nmin..nmax.
  const kozep = (emin + emax) / 2;
  [['N', 1], ['N²', 2]].forEach(([nev, m]) => {
    const nk = Math.sqrt(nmin * nmax);
    const e = (n) => 10 ** (kozep + m * (lg(n) - lg(nk)));
    ki += '<path class="meredek" d="M' + f(x(nmin)) + ' ' + f(y(e(nmin))) + 'L' + f(x(nmax)) + ' ' + f(y(e(nmax))) + '"/>';
    ki += '<text class="meredek" x="' + f(x(nmax) + 4) + '" y="' + f(y(e(nmax))) + '">' + nev + '</text>';
  });
  // One line and marker per sort, and the legend.
  RENDEZESEK.forEach((r, i) => {
    const sajat = jo.filter((p) => p.rendezes === i).sort((a, b) => a.n - b.n);
    if (sajat.length === 0) return;
    const d = sajat.map((p, j) => (j ? 'L' : 'M') + f(x(p.n)) + ' ' + f(y(p.ertek))).join('');
    ki += '<g class="sor' + i + '"><path d="' + d + '" stroke-dasharray="' + VONALAK[i] + '"/>';
    for (const p of sajat)
      ki += '<text class="jel" x="' + f(x(p.n)) + '" y="' + f(y(p.ertek) + 5) + '" text-anchor="middle">' + JELEK[i] + '</text>';
    const lx = alul ? 10 : szeles - jobb + 24;
    const ly = (alul ? magas + 10 : fent + 10) + i * 22;
    ki += '<path d="M' + lx + ' ' + ly + 'h24" stroke-dasharray="' + VONALAK[i] + '"/>';
    const o = osztalyok && osztalyok[i] ? ' (' + osztalySzoveg(osztalyok[i]) + ')' : '';
    ki += '<text x="' + (lx + 30) + '" y="' + (ly + 5) + '">' + JELEK[i] + ' ' + r.cim + o + '</text></g>';
  });
  return ki + '</svg>';
}

// A class as the core names it, as people read it: "N^2" → "N²", "NlgN" →
// "N·lg N"; "?" where the fits were too close to call.
function osztalySzoveg(nev) {
  return nev.replace('^2', '²').replace('^3', '³').replace('NlgN', 'N·lg N').replace('lgN', 'lg N');
}

// An exponent in superscript digits.
function felso(t) {
  const jegy = '⁰¹²³⁴⁵⁶⁷⁸⁹';
  return (t < 0 ? '⁻' : '') + String(Math.abs(t)).split('').map((c) => jegy[c]).join('');
}

if (typeof module !== 'undefined')
  module.exports = {
    RENDEZESEK, ALAKOK, LEGTOBB_ELEM, LEGTOBB_LEPES, kepernyok, kepernyoIdo, csoportos, tizedes, jegyek, idoSzoveg,
    helySzoveg, osszevetesCellak, cim, perc, ertekekBeolvasasa, oszlopokSvg, lepesekBeolvasasa, lejatszas,
    lepesLeiras, menetsor, novekedesSvg, osztalySzoveg, felso,
  };
