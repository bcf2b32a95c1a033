// The browser edition's pure functions: everything that turns the module's
// figures into what the page shows, with no page and no worker in sight, so
// that node's test runner checks them on tables of facts
// (tests/bongeszo/nezetek.test.js) and the page only wires them up.
//
// Layout: names of the sorts and shapes; the program's screens; Hungarian
// numbers; the comparison table and its CSV; typed values and their bars;
// the step-by-step player; the growth chart.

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

// Thousands apart, as the console tools print them: 12 497 500.
function csoportos(x) {
  const s = String(Math.round(Math.abs(x)));
  let ki = '';
  for (let i = 0; i < s.length; i++) {
    if (i > 0 && (s.length - i) % 3 === 0) ki += ' ';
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

// One row per sort from its times (µs, one per repetition) and counts:
// the best and the median time, fastest first; sorts of equal best time
// keep the program's order.
function osszevetesSorok(idok, muveletek) {
  const sorok = idok.map((v, rendezes) => {
    const rendezett = v.slice().sort((a, b) => a - b);
    return {
      rendezes: rendezes,
      legjobb: rendezett[0],
      median: rendezett[(rendezett.length - 1) >> 1],
      osszehasonlitas: muveletek[rendezes].osszehasonlitas,
      mozgatas: muveletek[rendezes].mozgatas,
    };
  });
  return sorok.sort((a, b) => a.legjobb - b.legjobb || a.rendezes - b.rendezes);
}

// The rows as the console tool's --csv writes them: routine names, times in
// µs with a decimal point, counts whole.
function osszevetesCsv(sorok) {
  const ido = (us) => us.toFixed(jegyek(us, 4));
  return (
    'rendezes,ido_us,median_us,osszehasonlitas,mozgatas\n' +
    sorok
      .map((s) => [RENDEZESEK[s.rendezes].nev, ido(s.legjobb), ido(s.median), s.osszehasonlitas, s.mozgatas].join(','))
      .join('\n') +
    '\n'
  );
}

// ------------------------------------------------------ typed values ----

// Whole numbers apart by commas, semicolons or blanks: {ertekek} or {hiba},
// the latter a sentence for the user.
function ertekekBeolvasasa(szoveg) {
  const darabok = szoveg.split(/[\s,;]+/).filter((d) => d !== '');
  if (darabok.length === 0) return { hiba: 'Írjon be legalább egy számot, például: 5,3,8,1,9,2' };
  if (darabok.length > LEGTOBB_ELEM) return { hiba: 'Legfeljebb ' + LEGTOBB_ELEM + ' számot rendez a program.' };
  const ertekek = [];
  for (const d of darabok) {
    if (!/^[-+−]?\d+$/.test(d)) return { hiba: '„' + d + '” nem egész szám.' };
    const x = Number(d.replace('−', '-'));
    if (x < -2147483648 || x > 2147483647) return { hiba: '„' + d + '” túl nagy a programnak.' };
    ertekek.push(x);
  }
  return { ertekek: ertekek };
}

// The values as bars, an SVG document of the given size. `kiemeles` maps a
// position (0-based) to a class: 'hasonlit' for a compared value, 'mozog'
// for one just moved.
function oszlopokSvg(ertekek, kiemeles, szeles, magas) {
  const n = ertekek.length;
  const also = Math.min(0, ...ertekek);
  const felso = Math.max(1, ...ertekek);
  const lep = szeles / Math.max(n, 1);
  const felirat = n <= 30;
  const hely = felirat ? 22 : 0;
  const y = (v) => hely + ((felso - v) / (felso - also)) * (magas - 2 * hely);
  let ki = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ' + szeles + ' ' + magas + '" role="img">';
  ertekek.forEach((v, i) => {
    const y1 = Math.min(y(v), y(0));
    const h = Math.max(Math.abs(y(v) - y(0)), 1);
    const osztaly = (kiemeles && kiemeles[i]) || 'oszlop';
    const x = i * lep + lep * 0.1;
    ki += '<rect class="' + osztaly + '" x="' + x.toFixed(1) + '" y="' + y1.toFixed(1) + '" width="';
    ki += (lep * 0.8).toFixed(1) + '" height="' + h.toFixed(1) + '"/>';
    if (felirat) {
      const ty = v >= 0 ? y1 - 5 : y1 + h + 17;
      ki += '<text x="' + (x + lep * 0.4).toFixed(1) + '" y="' + ty.toFixed(1) + '">' + v + '</text>';
    }
  });
  return ki + '</svg>';
}

// ----------------------------------------------- step-by-step player ----

// The state after the first k recorded events of a sort on `kezdo`: the
// array, the saved value, the counts so far and what the last event
// touched. An event is a comparison {fajta: 'osszehasonlitas', helyek:
// [a, b]} or a move {fajta: 'mozgatas', honnan: a, hova: b}; a place is a
// position of the array from 1, as the program numbers them, or 'mentett',
// the saved value. Replaying from the start makes a step back exact.
function lejatszas(kezdo, esemenyek, k) {
  const tomb = kezdo.slice();
  let mentett = null;
  let osszehasonlitas = 0;
  let mozgatas = 0;
  let utolso = null;
  const olvas = (hely) => (hely === 'mentett' ? mentett : tomb[hely - 1]);
  for (let i = 0; i < Math.min(k, esemenyek.length); i++) {
    const e = esemenyek[i];
    utolso = e;
    if (e.fajta === 'osszehasonlitas') {
      osszehasonlitas++;
    } else {
      mozgatas++;
      const v = olvas(e.honnan);
      if (e.hova === 'mentett') mentett = v;
      else tomb[e.hova - 1] = v;
    }
  }
  const kiemeles = {};
  if (utolso && utolso.fajta === 'osszehasonlitas')
    utolso.helyek.filter((h) => h !== 'mentett').forEach((h) => (kiemeles[h - 1] = 'hasonlit'));
  if (utolso && utolso.fajta === 'mozgatas' && utolso.hova !== 'mentett') kiemeles[utolso.hova - 1] = 'mozog';
  return { tomb, mentett, osszehasonlitas, mozgatas, utolso, kiemeles };
}

// ----------------------------------------------------- growth chart ----

// Dash patterns and markers that keep coinciding series apart.
const VONALAK = ['', '8 4', '2 3', '10 3 2 3', '4 4', '1 6'];
const JELEK = ['○', '□', '△', '◇', '▽', '×'];

// Points {rendezes, n, ertek} on log-log axes, one line per sort, with
// dashed lines of slope N and N² through the middle of the data, as an SVG
// document; `cim` names the vertical axis.
function novekedesSvg(pontok, cim, szeles, magas) {
  const jo = pontok.filter((p) => p.ertek > 0);
  const bal = 78, jobb = 170, fent = 16, lent = 50;
  let ki = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ' + szeles + ' ' + magas + '" role="img">';
  if (jo.length === 0) return ki + '</svg>';
  const lg = Math.log10;
  const nmin = Math.min(...jo.map((p) => p.n)), nmax = Math.max(...jo.map((p) => p.n));
  let emin = lg(Math.min(...jo.map((p) => p.ertek))), emax = lg(Math.max(...jo.map((p) => p.ertek)));
  if (emax - emin < 1) emax = emin + 1;
  const x = (n) => bal + ((lg(n) - lg(nmin)) / Math.max(lg(nmax) - lg(nmin), 1e-9)) * (szeles - bal - jobb);
  const y = (e) => fent + ((emax - lg(e)) / (emax - emin)) * (magas - fent - lent);
  const f = (v) => v.toFixed(1);
  // Axes, with a tick at every power of ten that falls inside.
  ki += '<g class="tengely"><path d="M' + bal + ' ' + fent + 'V' + (magas - lent) + 'H' + (szeles - jobb) + '"/>';
  for (let t = Math.ceil(emin); t <= Math.floor(emax); t++)
    ki += '<text x="' + (bal - 6) + '" y="' + f(y(10 ** t) + 5) + '" text-anchor="end">10' + felso(t) + '</text>';
  for (const n of [...new Set(jo.map((p) => p.n))])
    ki += '<text x="' + f(x(n)) + '" y="' + (magas - lent + 20) + '" text-anchor="middle">' + n + '</text>';
  ki += '<text x="' + f((bal + szeles - jobb) / 2) + '" y="' + (magas - 8) + '" text-anchor="middle">n</text>';
  ki += '<text x="14" y="' + f((fent + magas - lent) / 2) + '" transform="rotate(-90 14 ' + f((fent + magas - lent) / 2);
  ki += ')" text-anchor="middle">' + cim + '</text></g>';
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
    const ly = fent + 10 + i * 22;
    ki += '<path d="M' + (szeles - jobb + 30) + ' ' + ly + 'h24" stroke-dasharray="' + VONALAK[i] + '"/>';
    ki += '<text x="' + (szeles - jobb + 60) + '" y="' + (ly + 5) + '">' + JELEK[i] + ' ' + r.cim + '</text></g>';
  });
  return ki + '</svg>';
}

// An exponent in superscript digits.
function felso(t) {
  const jegy = '⁰¹²³⁴⁵⁶⁷⁸⁹';
  return (t < 0 ? '⁻' : '') + String(Math.abs(t)).split('').map((c) => jegy[c]).join('');
}

if (typeof module !== 'undefined')
  module.exports = {
    RENDEZESEK, ALAKOK, LEGTOBB_ELEM, kepernyok, kepernyoIdo, csoportos, tizedes, jegyek, idoSzoveg,
    osszevetesSorok, osszevetesCsv, ertekekBeolvasasa, oszlopokSvg, lejatszas, novekedesSvg, felso,
  };
