// The browser edition's pure functions (web/alapok.js, meresek.js,
// lepesek.js, linkek.js), as tables of facts, all with the core's names
// and limits as the page takes them, and its readers of typed values with
// inputs fast-check generates: node --test tests/bongeszo/nezetek.test.mjs,
// with fast-check on NODE_PATH and RENDEZESEK_ISMERETEK set
// (tests/bongeszo/node.sh).

import assert from 'node:assert/strict';
import test from 'node:test';
import { createRequire } from 'node:module';
import * as ismeretekModul from '../../web/ismeretek.js';
import * as alapok from '../../web/alapok.js';
import * as meresek from '../../web/meresek.js';
import * as lepesek from '../../web/lepesek.js';
import * as linkek from '../../web/linkek.js';
import { ismeretek } from './ismeretek.mjs';
// fast-check from NODE_PATH, where node.sh installs it; an import would not look there.
const fc = createRequire(import.meta.url)('fast-check');
const n = { ...ismeretekModul, ...alapok, ...meresek, ...lepesek, ...linkek };
const H = ismeretek().hatarok;

// The markup a tree (n.el) stands for, as the page's nodes would read back:
// text and attribute values escaped, every element closed.
const jelolve = (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
function markup(fa) {
  if (Array.isArray(fa)) return fa.map(markup).join('');
  if (typeof fa !== 'object') return jelolve(fa);
  const attr = Object.entries(fa.attr).filter(([, v]) => v !== null && v !== undefined && v !== false)
    .map(([k, v]) => ' ' + k + '="' + (v === true ? '' : jelolve(v)) + '"').join('');
  return '<' + fa.tag + attr + '>' + markup(fa.gyerekek) + '</' + fa.tag + '>';
}

// A tree's elements (tag and attributes) and texts, in document order.
function bejar(fa, ki = { elemek: [], szovegek: [] }) {
  if (Array.isArray(fa)) fa.forEach((g) => bejar(g, ki));
  else if (typeof fa !== 'object') ki.szovegek.push(String(fa));
  else {
    ki.elemek.push({ tag: fa.tag, attr: fa.attr });
    bejar(fa.gyerekek, ki);
  }
  return ki;
}

const kepernyo = (cim, ido) => cim + '\n\nEltelt idő:' + ido + '\nA folytatáshoz nyomjon meg egy billentyűt . . . ';

test('the program output splits into screens at its prompts, an unfinished one left out', () => {
  const ketto = kepernyo('Feltölt véletlennel', 0) + '\n' + kepernyo('Egyszerű cserés', 93000) + '\n';
  for (const [szoveg, varhato] of [
    ['', []],
    ['Feltölt véletlennel\n\nEltelt idő:0\n', []],
    [ketto, [kepernyo('Feltölt véletlennel', 0), kepernyo('Egyszerű cserés', 93000)]],
    [ketto + 'Minimumkiv', [kepernyo('Feltölt véletlennel', 0), kepernyo('Egyszerű cserés', 93000)]],
  ])
    assert.deepEqual(n.kepernyok(szoveg), varhato);
});

test('a screen gives its figure', () => {
  for (const [k, v] of [
    [kepernyo('Buborékos', 35000), 35000],
    [kepernyo('Feltölt véletlennel', 0), 0],
    [kepernyo('Buborékos', -1000), -1000],
    ['Buborékos\n', null],
  ])
    assert.equal(n.kepernyoIdo(k), v);
});

test('Hungarian numbers: thousands apart, decimal comma, three significant figures', () => {
  for (const [x, v] of [[0, '0'], [999, '999'], [1000, '1 000'], [12497500, '12 497 500'], [-14997, '−14 997']])
    assert.equal(n.csoportos(x), v.replace(/ /g, '\u00a0'));
  for (const [x, v] of [[4200, '4200'], [123.456, '123'], [2.5, '2,50'], [0.0585, '0,0585'], [0, '0,000']])
    assert.equal(n.idoSzoveg(x), v);
});

test('places as the console table writes them: one, a tie, none for a bound', () => {
  for (const [elso, utolso, v] of [[1, 1, '1.'], [2, 3, '2–3.'], [1, 6, '1–6.'], [0, 0, '–']])
    assert.equal(n.helySzoveg(elso, utolso), v);
});

test('a comparison row from the core: cells by column, each with the figure and the text the core wrote', () => {
  const mert = { rendezes: 'buborek', elso: 2, utolso: 3, ido_us: 16008.1, median_us: 16457.9, korlat: false, arany: 4.6535,
    osszehasonlitas: 12497500, mozgatas: 18867894, hely_szoveg: '2–3.', ido_szoveg: '16 008', median_szoveg: '16 458',
    arany_szoveg: '4,65×', osszehasonlitas_szoveg: '12 497 500', mozgatas_szoveg: '18 867 894' };
  assert.deepEqual(n.osszevetesCellak(mert).map((c) => [c.oszlop, c.ertek, c.szoveg]), [
    ['hely', 2, '2–3.'], ['rendezes', 'buborek', 'Buborékos'], ['ido_us', 16008.1, '16 008'],
    ['median_us', 16457.9, '16 458'], ['osszehasonlitas', 12497500, '12 497 500'], ['mozgatas', 18867894, '18 867 894'],
    ['arany', 4.6535, '4,65×'],
  ]);
});

test('more repetitions than asked for are named, sort by sort, with the reason; none, no sentence', () => {
  const sor = (rendezes, mintak) => ({ rendezes, mintak });
  for (const [sorok, varhato] of [
    [[sor('buborek', 9), sor('beilleszteses', 9)], ''],
    [[sor('buborek', 18), sor('beilleszteses', 9), sor('javitottbuborek', 18)],
      /^9 ismétlést kértél\. A Buborékos és a Javított buborékos ideje nagyon ingadozott, ezért a program ezeket 18 ismétléssel mérte, .* ez a szám áll\.$/],
    [[sor('egyszerucseres', 18)], /^9 ismétlést kértél\. Az Egyszerű cserés ideje .* ezt 18 ismétléssel mérte/],
    [[sor('buborek', 18), sor('beilleszteses', 12)], /így mérte: Buborékos 18 és Beillesztéses 12 ismétléssel, .* ezek a számok állnak\.$/],
  ])
    if (varhato === '') assert.equal(n.ismetlesSzoveg(9, sorok), '');
    else assert.match(n.ismetlesSzoveg(9, sorok), varhato);
});

test('the time left in minutes and seconds', () => {
  for (const [mp, v] of [[0, '0:00'], [59.4, '0:59'], [65, '1:05'], [-3, '0:00'], [3600, '60:00']]) assert.equal(n.perc(mp), v);
});

test('typed values: separators, signs, a limit, and what is refused', () => {
  for (const [szoveg, v] of [
    ['5,3,8,1,9,2', [5, 3, 8, 1, 9, 2]],
    [' 5; 3  8,\n1 ', [5, 3, 8, 1]],
    ['-4,+7,−2', [-4, 7, -2]],
    ['2147483647,-2147483648', [2147483647, -2147483648]],
  ])
    assert.deepEqual(n.ertekekBeolvasasa(szoveg), { ertekek: v });
  for (const szoveg of ['', ' , ', '5,x', '1.5', '2147483648', Array(H.elem + 1).fill('1').join(',')])
    assert.ok(n.ertekekBeolvasasa(szoveg).hiba, szoveg.slice(0, 20));
  assert.equal(n.ertekekBeolvasasa(Array(H.elem).fill('1').join(',')).ertekek.length, H.elem);
  assert.equal(n.ertekekBeolvasasa(Array(H.ertek).fill('1').join(','), H.ertek).ertekek.length, H.ertek);
  assert.ok(n.ertekekBeolvasasa(Array(H.ertek + 1).fill('1').join(','), H.ertek).hiba);
});

// Text as a user might type or paste it: digits, signs, separators, blanks
// and letters in any order, numbers near the limits, or anything at all.
const begepelt = fc.oneof(
  fc.array(fc.constantFrom('0', '1', '9', '-', '+', '−', ',', ';', ' ', '\n', '\u00a0', '.', 'e', 'x', '5000', '2147483648'),
    { maxLength: 40 }).map((d) => d.join('')),
  fc.array(fc.integer({ min: -3e9, max: 3e9 }), { maxLength: 70 }).map((x) => x.join(',')),
  fc.string({ maxLength: 30 }));

test('typed values, whatever they are: no throw, a refusal in a Hungarian sentence, or values within the core\'s limits', () => {
  for (const [mezo, legtobb] of [['elem', H.elem], ['ertek', H.ertek]])
    fc.assert(fc.property(begepelt, (szoveg) => {
      const b = n.ertekekBeolvasasa(szoveg, legtobb);
      if (b.hiba) return b.hiba.startsWith('A Számok mezőbe legfeljebb ' + legtobb + ' egész számot írj') && /\.$/.test(b.hiba);
      return b.ertekek.length >= 1 && b.ertekek.length <= legtobb &&
        b.ertekek.every((x) => Number.isInteger(x) && x >= H.szam_also && x <= H.szam_felso);
    }), { numRuns: 300, seed: mezo.length });
  for (const [mezo, also, felso] of [['Az elemszám', 1, H.elem], ['Az ismétlések száma', 1, H.ismetles],
    ['A mag', 0, H.mag], ['Az elemszám', 1, H.ertek]])
    fc.assert(fc.property(fc.oneof(begepelt, fc.integer({ min: also - 2, max: felso + 2 }).map(String)), (szoveg) => {
      const b = n.egeszMezo(szoveg, mezo, also, felso);
      if (b.hiba) return b.hiba.startsWith(mezo + ' ' + n.csoportos(also) + ' és ' + n.csoportos(felso) + ' közötti egész szám lehet; ');
      return Number.isInteger(b.ertek) && b.ertek >= also && b.ertek <= felso;
    }), { numRuns: 300, seed: felso % 1000 });
});

test('bars: one per value, marked by what the step does and what the sort knows, places below, the saved value apart', () => {
  const tudott = { vegleges: [false, false, true], rendezett: [true, false, false] };
  const h = markup(n.oszlopok([5, 3, 8], { 0: 'hasonlit', 2: 'mozog' }, tudott, null));
  assert.deepEqual([...h.matchAll(/<div class="(oszlop[^"]*)"/g)].map((m) => m[1]),
    ['oszlop hasonlit rendezett', 'oszlop', 'oszlop mozog vegleges']);
  assert.deepEqual([...h.matchAll(/class="ertek">(-?\d+)</g)].map((m) => m[1]), ['5', '3', '8']);
  assert.deepEqual([...h.matchAll(/class="hely">([^<]+)</g)].map((m) => m[1]), ['1', '2', '3']);
  const mentett = markup(n.oszlopok([5, 3], {}, null, { nev: 'y', ertek: 3, jeloles: 'mozog' }));
  assert.deepEqual([...mentett.matchAll(/data-hely="(\w+)"/g)].map((m) => m[1]), ['1', '2', 'mentett']);
  assert.deepEqual([...mentett.matchAll(/class="hely[^"]*"[^>]*>([^<]+)</g)].map((m) => m[1]), ['1', '2', 'y']);
  assert.match(markup(n.oszlopok([5, 3], {}, null, { nev: 'seged', ertek: null })), /mentettnev[^>]*>seged</);
  // Narrow bars: every 5th place written, the first, and those the step
  // touches, whose near neighbours then give way (10 and 15 to 13).
  const sok = markup(n.oszlopok(Array(50).fill(1), { 12: 'hasonlit' }, null, null, 5));
  assert.deepEqual([...sok.matchAll(/class="hely">(\d+)</g)].map((m) => Number(m[1])),
    [1, 5, 13, 20, 25, 30, 35, 40, 45, 50]);
  // Two marked neighbours: the second's place goes a line lower.
  assert.deepEqual([...markup(n.oszlopok(Array(50).fill(1), { 12: 'hasonlit', 13: 'hasonlit' }, null, null, 2))
    .matchAll(/class="hely masodik">(\d+)</g)].map((m) => m[1]), ['14']);
});

test('a name or figure holding markup stays one text or one attribute value: no element or attribute comes of it', () => {
  const ketto = [{ rendezes: 0, n: 250, ertek: 10 }, { rendezes: 0, n: 500, ertek: 40 }];
  const rosszak = ['"', '\'', 'a<b', 'x" onerror="alert(1)', '<img src=x onerror=alert(1)>', '</script><script>alert(1)</script>'];
  for (const [mi, fa, hol] of [
    ['the saved value\'s name', (s) => n.oszlopok([5, 3], { 2: 'mozog' }, null, { nev: s, ertek: 3, jeloles: 'mozog' }), null],
    ['the saved value\'s name before it holds one', (s) => n.oszlopok([5, 3], {}, null, { nev: s, ertek: null }), null],
    ['the chart\'s axis', (s) => n.novekedesSvg(ketto, s, 800, 500), null],
    ['a class in the chart\'s legend', (s) => n.novekedesSvg(ketto, 'idő', 360, 300, [s]), null],
    ['a cell\'s text', (s) => n.cella({ oszlop: 'ido_us', ertek: 1, szoveg: s }, {}), null],
    ['a cell\'s figure', (s) => n.cella({ oszlop: 'ido_us', ertek: s, szoveg: '1' }, {}), 'data-ertek'],
    ['a column\'s name', (s) => n.cella({ oszlop: 'ido_us', ertek: 1, szoveg: '1' }, { ido_us: s }), 'data-cim'],
  ]) {
    const alak = (b) => b.elemek.map((e) => e.tag + ' ' + Object.keys(e.attr).join());
    const sima = alak(bejar(fa('seged')));
    for (const s of rosszak) {
      const b = bejar(fa(s));
      assert.deepEqual(alak(b), sima, mi + ': ' + s);
      if (hol) assert.equal(b.elemek.filter((e) => e.attr[hol] === s).length, 1, mi + ': ' + s);
      else assert.ok(b.szovegek.some((t) => t.includes(s)), mi + ': ' + s);
    }
  }
});

test('refusals name the field and its range, in the page\'s own Hungarian', () => {
  for (const [szoveg, mezo, also, felso, v] of [
    ['5000', 'Az elemszám', 1, 5000, { ertek: 5000 }],
    [' 12 ', 'Az elemszám', 1, 5000, { ertek: 12 }],
    ['0', 'Az elemszám', 1, 5000, { hiba: 'Az elemszám 1 és 5\u00a0000 közötti egész szám lehet; „0” nem ilyen.' }],
    ['', 'A mag', 0, 4294967295, { hiba: 'A mag 0 és 4\u00a0294\u00a0967\u00a0295 közötti egész szám lehet; a mező üres.' }],
    ['1.5', 'Az ismétlések száma', 1, 100, { hiba: 'Az ismétlések száma 1 és 100 közötti egész szám lehet; „1.5” nem ilyen.' }],
    ['1e3', 'Az elemszám', 1, 5000, { hiba: 'Az elemszám 1 és 5\u00a0000 közötti egész szám lehet; „1e3” nem ilyen.' }],
  ])
    assert.deepEqual(n.egeszMezo(szoveg, mezo, also, felso), v);
  // "legfeljebb 50": how many, never read as values from 1 to 50.
  assert.equal(n.ertekekBeolvasasa('5,x', 50).hiba, 'A Számok mezőbe legfeljebb 50 egész számot írj, vesszővel elválasztva; „x” nem egész szám.');
});

// The program's source as the page embeds it.
import fs from 'node:fs';
import path from 'node:path';
const ide = path.dirname(new URL(import.meta.url).pathname);
const forras = fs.readFileSync(path.resolve(ide, '../../src/main.cpp'), 'utf8');

test('every sort\'s own lines from the source, and exactly one line for each kind of step it makes', () => {
  for (const r of n.RENDEZESEK) {
    const sorok = n.rutinSorai(forras, r.nev);
    assert.equal(sorok[0].szoveg, 'void ' + r.nev + '() {');
    assert.equal(sorok[sorok.length - 1].szoveg, '}');
    assert.ok(sorok.every((s) => forras.split('\n')[s.sor - 1] === s.szoveg));
    const k = n.kodsorok(sorok, r.nev === 'javitottbeilleszteses' ? 'y' : 'seged');
    for (const fajta of ['osszehasonlitas', 'felre', 'vissza', 'tombben']) assert.equal(k[fajta].length, 1, r.nev + ' ' + fajta);
  }
  assert.deepEqual(n.rutinSorai(forras, 'nincsilyen'), []);
  const sajat = [{ sor: 1, szoveg: 'if (r[j] < r[m]) // r[a] = r[b]' }, { sor: 2, szoveg: 'y = r[i];' }, { sor: 3, szoveg: 'r[j + 1] = y;' },
    { sor: 4, szoveg: 'r[j + 1] = r[j];' }, { sor: 5, szoveg: 'while (j >= 1 && r[j] > y) {' }, { sor: 6, szoveg: 'for (j = 1; j <= n; j++)' }];
  assert.deepEqual(n.kodsorok(sajat, 'y'), { osszehasonlitas: [1, 5], felre: [2], vissza: [3], tombben: [4] });
  for (const [l, v] of [
    [{ muvelet: 'osszehasonlitas' }, 'osszehasonlitas'], [{ muvelet: 'mozgatas', honnan: 2, hova: 'mentett' }, 'felre'],
    [{ muvelet: 'mozgatas', honnan: 'mentett', hova: 1 }, 'vissza'], [{ muvelet: 'mozgatas', honnan: 2, hova: 1 }, 'tombben'],
  ])
    assert.equal(n.lepesFajta(l), v);
});

test('what a sort knows after k steps: its final places, insertion\'s sorted front', () => {
  // Three passes of one comparison each, a move in pass 2 at position 2 (an
  // exchange leaves r[j + 1] -> r[j] written to j).
  const lep = [
    { muvelet: 'osszehasonlitas', menet: 1 },
    { muvelet: 'osszehasonlitas', menet: 2 }, { muvelet: 'mozgatas', menet: 2, honnan: 3, hova: 2 },
    { muvelet: 'osszehasonlitas', menet: 3 },
  ];
  const jel = (t) => t.map((b, i) => (b ? i + 1 : '')).filter(Boolean).join();
  for (const [rendezes, k, vegleges, rendezett] of [
    [0, 0, '', ''], [0, 1, '1', ''], [0, 3, '1,2', ''], [0, 4, '1,2,3,4', ''],
    [1, 2, '1', ''], [2, 1, '4', ''], [2, 3, '3,4', ''],
    [3, 3, '3,4', ''],
    [4, 0, '', ''], [4, 1, '', '1,2'], [4, 3, '', '1,2,3'], [5, 3, '', '1,2,3'], [5, 4, '1,2,3,4', ''],
  ]) {
    const t = n.tudottHelyek(rendezes, 4, lep, k);
    assert.deepEqual([jel(t.vegleges), jel(t.rendezett)], [vegleges, rendezett], 'rendezés ' + rendezes + ', k=' + k);
  }
});

test('the program\'s six times from its screens, in the order it ran them', () => {
  const kesz = [kepernyo('Feltölt véletlennel', 0)].concat(n.RENDEZESEK.map((r, i) => kepernyo(r.cim, 1000 * (i + 1))));
  assert.deepEqual(n.programIdok(kesz), n.RENDEZESEK.map((r, i) => ({ cim: r.cim, ido: 1000 * (i + 1) })));
  assert.deepEqual(n.programIdok(kesz.slice(0, 3)).length, 2);
});

// Simple exchange on 2,1 as the core gives its steps (kapocs_lepesek; the
// same as lepesek --adatok 2,1 --rendezes egyszerucseres --csv): compare
// places 1 and 2, then the exchange through the saved value, seged.
const csereLepesei = [
  { muvelet: 'osszehasonlitas', menet: 1, bal: 1, balErtek: 2, jel: '>', jobb: 2, jobbErtek: 1, eredmeny: true },
  { muvelet: 'mozgatas', menet: 1, honnan: 1, hova: 'mentett', ertek: 2 },
  { muvelet: 'mozgatas', menet: 1, honnan: 2, hova: 1, ertek: 1 },
  { muvelet: 'mozgatas', menet: 1, honnan: 'mentett', hova: 2, ertek: 2 },
];

test('the player: the array, the saved value, the counts and what is highlighted after each step', () => {
  for (const [k, tomb, mentett, o, m, kiemeles, mentettOsztaly] of [
    [0, [2, 1], null, 0, 0, {}, ''],
    [1, [2, 1], null, 1, 0, { 0: 'hasonlit', 1: 'hasonlit' }, ''],
    [2, [2, 1], 2, 1, 1, { 0: 'honnan' }, 'mozog'],
    [3, [1, 1], 2, 1, 2, { 1: 'honnan', 0: 'mozog' }, ''],
    [4, [1, 2], 2, 1, 3, { 1: 'mozog' }, 'honnan'],
    [9, [1, 2], 2, 1, 3, { 1: 'mozog' }, 'honnan'],
    [-1, [2, 1], null, 0, 0, {}, ''],
  ]) {
    const a = n.lejatszas([2, 1], csereLepesei, k);
    assert.deepEqual([a.tomb, a.mentett, a.osszehasonlitas, a.mozgatas, a.kiemeles, a.mentettOsztaly],
      [tomb, mentett, o, m, kiemeles, mentettOsztaly], 'k=' + k);
  }
});

test('a step in words, with the places as the console tool names them', () => {
  const [h, m1, , m3] = csereLepesei;
  assert.equal(n.lepesLeiras(h, 1, 'seged'), '1. lépés, 1. menet: összehasonlítás r[1] > r[2], azaz 2 > 1: igaz');
  assert.equal(n.lepesLeiras(m1, 2, 'seged'), '2. lépés, 1. menet: mozgatás r[1] → seged, az érték: 2');
  assert.equal(n.lepesLeiras(m3, 4, 'seged'), '4. lépés, 1. menet: mozgatás seged → r[2], az érték: 2');
});

test('the line of a pass in the core\'s pass table', () => {
  const tabla = 'Egyszerű cserés, 3 elem\n\nmenet   1  2  3\nkezdet  3  1  2\n1.     [1][3] 2\n2.      1 [2][3]\nösszesen\n';
  for (const [menet, sor] of [[1, 4], [2, 5], [3, -1], [0, -1]]) assert.equal(n.menetsor(tabla, menet), sor);
});

test('the growth chart: a line per sort, the two slopes, nothing for no data', () => {
  const pontok = [];
  for (let r = 0; r < 6; r++) for (const m of [250, 500, 1000]) pontok.push({ rendezes: r, n: m, ertek: m * m * (r + 1) });
  const svg = markup(n.novekedesSvg(pontok, 'összehasonlítás + mozgatás', 800, 500, ['N^2', 'N^2', '?', '', 'NlgN', 'N']));
  assert.equal((svg.match(/<g class="sor\d">/g) || []).length, 6);
  assert.deepEqual([...svg.matchAll(/<text x[^>]*>. ([^<]+)<\/text><\/g>/g)].map((m) => m[1]), [
    'Egyszerű cserés (N²)', 'Minimumkiválasztásos (N²)', 'Buborékos (?)', 'Javított buborékos',
    'Beillesztéses (N·lg N)', 'Javított beillesztéses (N)',
  ]);
  assert.equal((svg.match(/<path class="meredek"/g) || []).length, 2);
  assert.match(svg, />N²</);
  // Lines lying on each other keep both markers in sight: none covers another.
  const egyutt = [];
  for (const m of [250, 500, 1000]) for (const r of [1, 5]) egyutt.push({ rendezes: r, n: m, ertek: m * m });
  const jelek = [...markup(n.novekedesSvg(egyutt, 'idő', 800, 500)).matchAll(/class="jel" x="([\d.]+)" y="([\d.]+)"/g)]
    .map((m) => [+m[1], +m[2]]);
  assert.equal(jelek.length, 6);
  assert.ok(jelek.every(([x, y], i) => jelek.every(([u, v], j) => i === j || Math.abs(x - u) >= 12 || Math.abs(y - v) >= 6)));
  // Each at its point's height; only beside it.
  assert.deepEqual(jelek.slice(3).map(([x, y]) => [x - 12, y]), jelek.slice(0, 3));
  // The slopes are named past the data, right of the last markers and left of the legend.
  const legend = Math.min(...[...svg.matchAll(/<path d="M([\d.]+) [\d.]+h24"/g)].map((m) => Number(m[1])));
  const utolsoJel = Math.max(...[...svg.matchAll(/class="jel" x="([\d.]+)"/g)].map((m) => Number(m[1])));
  for (const m of svg.matchAll(/<text class="meredek" x="([\d.]+)"/g))
    assert.ok(Number(m[1]) > utolsoJel + 6 && Number(m[1]) + 24 < legend, m[1] + ' ' + utolsoJel + ' ' + legend);
  assert.equal(markup(n.novekedesSvg([], 'idő', 800, 500)).includes('<path'), false);
  // Beside the chart on a wide one, under it on a narrow one, whose sizes
  // leave out what would run together.
  assert.match(svg, /viewBox="0 0 800 500"/);
  const hetmeret = [250, 500, 1000, 2000, 3000, 4000, 5000].map((m) => ({ rendezes: 0, n: m, ertek: m * m }));
  const keskeny = markup(n.novekedesSvg(hetmeret, 'idő', 360, 300));
  assert.match(keskeny, /viewBox="0 0 360 444"/);
  assert.deepEqual([...keskeny.matchAll(/text-anchor="middle">(\d+)</g)].map((m) => m[1]), ['250', '500', '1000', '2000', '5000']);
  assert.equal(n.felso(7), '⁷');
  assert.equal(n.felso(-12), '⁻¹²');
  for (const [nev, v] of [['N^2', 'N²'], ['N^3', 'N³'], ['NlgN', 'N·lg N'], ['lgN', 'lg N'], ['1', '1'], ['?', '?']])
    assert.equal(n.osztalySzoveg(nev), v);
});

// WCAG 2 contrast of two #rrggbb colours.
function kontraszt(a, b) {
  const feny = (h) => {
    const [r, g, bl] = [1, 3, 5].map((i) => parseInt(h.slice(i, i + 2), 16) / 255)
      .map((c) => (c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4));
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [x, y] = [feny(a), feny(b)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
}

test('the page\'s colours keep WCAG AA contrast: 4.5 for text, 3 for bars, marks and borders', () => {
  const html = fs.readFileSync(path.resolve(ide, '../../web/oldal.html'), 'utf8');
  const szin = Object.fromEntries([...html.matchAll(/--(\w+): (#[0-9a-f]{6})/g)].map((m) => [m[1], m[2]]));
  szin.feher = '#ffffff';
  for (const [elo, hat, legalabb] of [
    ['szoveg', 'hatter', 4.5], ['halvany', 'hatter', 4.5], ['feher', 'kiemel', 4.5], ['szoveg', 'jelolo', 4.5],
    ['halvany', 'halvanyhatter', 4.5], ['kiemel', 'hatter', 4.5], ['mozog', 'hatter', 4.5], ['vegleges', 'hatter', 4.5],
    ['oszlop', 'hatter', 3], ['hasonlit', 'hatter', 3], ['keret', 'hatter', 3], ['szoveg', 'honnan', 3],
  ])
    assert.ok(kontraszt(szin[elo], szin[hat]) >= legalabb, elo + ' a ' + hat + ' előtt: ' + kontraszt(szin[elo], szin[hat]).toFixed(2));
});

test('the comparison explains the compilers\' difference only beside minimum selection', () => {
  for (const [valasztott, van] of [[0b111111, true], [0b000010, true], [0b000100, false], [0b001000, false],
    [0b110001, false], [0b111101, false]]) {
    const s = n.forditoSzoveg(valasztott);
    assert.equal(/Minimumkiválasztásos rendezés a böngészőben gyorsabb volt/.test(s), van,
      valasztott.toString(2) + ': ' + s);
    assert.equal(s === '', !van, valasztott.toString(2));
  }
});

test('articles as the words are read aloud: numbers and variables', () => {
  for (const [x, v] of [[1, 'az'], [2, 'a'], [5, 'az'], [10, 'a'], [11, 'a'], [15, 'a'], [50, 'az'], [55, 'az'], [100, 'a'],
    [150, 'a'], [500, 'az'], [1000, 'az'], [1500, 'az'], [2000, 'a'], [5000, 'az'], [12000, 'a']])
    assert.equal(n.szamNevelo(x), v + ' ', String(x));
  for (const [nev, v] of [['i', 'az'], ['j', 'a'], ['m', 'az'], ['y', 'az'], ['seged', 'a'], ['utolsocsere', 'az']])
    assert.equal(n.valtozoNevelo(nev), v + ' ', nev);
});

test('the code as a student reads it: the program\'s hex escapes shown as the letters they spell', () => {
  for (const [sor, v] of [
    ['    kiirasok("Bubor\\xE9kos");', '    kiirasok("Buborékos");'],
    ['    kiirasok("Egyszer\\xFB cser\\xE9s");', '    kiirasok("Egyszerű cserés");'],
    ['    kiirasok("Jav\\xEDtott beilleszt\\xE9ses");', '    kiirasok("Javított beillesztéses");'],
    ['    std::cout << "\\nEltelt id\\xF5:" << elteltido;', '    std::cout << "\\nEltelt idő:" << elteltido;'],
    ['            if (r[j] > r[j + 1]) {', '            if (r[j] > r[j + 1]) {'],
  ])
    assert.equal(n.kodSzoveg(sor), v);
});

test('the code\'s names of the places a step touches, from the very line that made it', () => {
  // Each sort's lines of the source, and the line for a kind of step, as the page finds them.
  const sor = (rendezes, fajta) => {
    const sorok = n.rutinSorai(forras, rendezes);
    const felretett = rendezes === 'javitottbeilleszteses' ? 'y' : 'seged';
    const szam = n.kodsorok(sorok, felretett)[fajta][0];
    return [sorok.find((s) => s.sor === szam).szoveg, felretett];
  };
  const h = (bal, jobb) => ({ muvelet: 'osszehasonlitas', bal, jobb });
  const m = (honnan, hova) => ({ muvelet: 'mozgatas', honnan, hova });
  for (const [rendezes, fajta, lepes, v] of [
    ['buborek', 'osszehasonlitas', h(3, 4), { 3: ['j'], 4: ['j+1'] }],
    ['buborek', 'felre', m(3, 'mentett'), { 3: ['j'] }],
    ['buborek', 'tombben', m(4, 3), { 3: ['j'], 4: ['j+1'] }],
    ['buborek', 'vissza', m('mentett', 4), { 4: ['j+1'] }],
    ['javitottbuborek', 'osszehasonlitas', h(1, 2), { 1: ['j'], 2: ['j+1'] }],
    ['egyszerucseres', 'osszehasonlitas', h(1, 3), { 1: ['i'], 3: ['j'] }],
    ['egyszerucseres', 'tombben', m(3, 1), { 1: ['i'], 3: ['j'] }],
    ['minimumkivalsztasos', 'osszehasonlitas', h(2, 1), { 2: ['j'], 1: ['m'] }],
    ['minimumkivalsztasos', 'felre', m(4, 'mentett'), { 4: ['m'] }],
    ['minimumkivalsztasos', 'tombben', m(1, 4), { 4: ['m'], 1: ['i'] }],
    ['minimumkivalsztasos', 'tombben', m(2, 2), { 2: ['m', 'i'] }],
    ['minimumkivalsztasos', 'vissza', m('mentett', 1), { 1: ['i'] }],
    ['beilleszteses', 'osszehasonlitas', h(1, 2), { 1: ['j'], 2: ['j+1'] }],
    ['javitottbeilleszteses', 'felre', m(2, 'mentett'), { 2: ['i'] }],
    ['javitottbeilleszteses', 'osszehasonlitas', h(1, 'mentett'), { 1: ['j'] }],
    ['javitottbeilleszteses', 'tombben', m(1, 2), { 2: ['j+1'], 1: ['j'] }],
    ['javitottbeilleszteses', 'vissza', m('mentett', 1), { 1: ['j+1'] }],
  ]) {
    const [szoveg, felretett] = sor(rendezes, fajta);
    assert.deepEqual(n.indexNevek(lepes, szoveg, felretett), v, rendezes + ' ' + fajta + ': ' + szoveg.trim());
  }
  // A line that makes no such step, a step of another kind, nothing to go by: no names.
  assert.deepEqual(n.indexNevek(h(1, 2), '        m = j;', 'seged'), {});
  assert.deepEqual(n.indexNevek(m(1, 2), '            if (r[j] > r[j + 1]) {', 'seged'), {});
  assert.deepEqual(n.indexNevek(null, 'r[i] = r[j];', 'seged'), {});
  assert.deepEqual(n.indexNevek(h(1, 2), '// r[i] > r[j]', 'seged'), {});
});

test('the saved value in one sentence, by the name the sort gives it', () => {
  assert.match(n.felretettMondat('seged'), /^A seged egy segédváltozó: csere közben .*\.$/);
  assert.match(n.felretettMondat('y'), /^Az y egy segédváltozó: .* beszúrandó értéket .*\.$/);
});

test('bars with the code\'s names under their places, and as buttons to guess with', () => {
  const h = markup(n.oszlopok([5, 3, 8], { 0: 'hasonlit', 1: 'hasonlit' }, null, { nev: 'seged', ertek: null }, 1,
    { nevek: { 1: ['j'], 2: ['j+1'] } }));
  assert.deepEqual([...h.matchAll(/class="index">([^<]+)</g)].map((m) => m[1]), ['j', 'j+1']);
  assert.ok(!/<button/.test(h));
  // Two names of one place as one label.
  assert.match(markup(n.oszlopok([5, 3], { 1: 'mozog' }, null, null, 1, { nevek: { 2: ['m', 'i'] } })), /class="index">m, i</);
  // A guess: every bar a button named by place and value, the saved slot one too while empty, the chosen pressed.
  const tipp = bejar(n.oszlopok([5, 3], {}, null, { nev: 'seged', ertek: null }, 1, { tipp: { valasztott: [2, 'mentett'] } }));
  const gombok = tipp.elemek.filter((e) => e.tag === 'button').map((e) =>
    [e.attr['data-hely'], e.attr['aria-pressed'], e.attr['aria-label'], e.attr.type]);
  assert.deepEqual(gombok, [[1, 'false', '1. hely: 5', 'button'], [2, 'true', '2. hely: 3', 'button'],
    ['mentett', 'true', 'seged: üres', 'button']]);
  // The chosen bars marked as such, each its button inside.
  assert.deepEqual(tipp.elemek.filter((e) => /\btippelt\b/.test(e.attr.class)).map((e) => e.attr['data-hely']), [2, 'mentett']);
  assert.equal((markup(n.oszlopok([5, 3], {}, null, null, 1, { tipp: { valasztott: [] } })).match(/<\/button><\/div>/g) || []).length, 2);
  const teli = bejar(n.oszlopok([5, 3], {}, null, { nev: 'y', ertek: 3 }, 1, { tipp: { valasztott: [] } }));
  assert.deepEqual(teli.elemek.filter((e) => e.tag === 'button').map((e) => e.attr['aria-label']), ['1. hely: 5', '2. hely: 3', 'y: 3']);
});

// A pass table as the core writes it (lepesek --adatok 3,1,2 --rendezes buborek).
const menettabla = 'Buborékos, 3 elem\nMenet: a k. menet az első n − k + 1 elem szomszédos párjait hasonlítja össze\n' +
  '       balról jobbra.\n\nmenet      1   2   3   összehasonlítás  mozgatás\nkezdet     3   1   2\n' +
  '1.        [1] [2] [3]                2         6\n2.         1   2   3                 1         0\n' +
  'összesen                            3         6\n[ ]: azok a helyek, ahová a menetben mozgatás írt (akkor is, ha ugyanaz az\n' +
  '     érték került vissza).\n';

test('the pass table in its parts, and with the totals hidden only the passes done', () => {
  const r = n.menettablaReszei(menettabla);
  assert.equal(r.leiras + '\n\n' + r.sorok.map((s) => s.szoveg).join('\n') + '\n' + r.jegyzet + '\n', menettabla);
  assert.deepEqual(r.sorok.map((s) => s.menet), [null, 0, 1, 2, null]);
  assert.ok(r.leiras.startsWith('Buborékos, 3 elem\nMenet:') && r.jegyzet.startsWith('[ ]:'));
  for (const [kesz, rejtve, menetek] of [
    [0, false, [null, 0, 1, 2, null]], [0, true, [null, 0]], [1, true, [null, 0, 1]], [2, true, [null, 0, 1, 2]],
  ])
    assert.deepEqual(n.menettablaSorai(r, kesz, rejtve).map((s) => s.menet), menetek, kesz + ' ' + rejtve);
  assert.deepEqual(n.menettablaReszei('nincs benne táblázat\n'), { leiras: 'nincs benne táblázat', sorok: [], jegyzet: '' });
  // Passes completed: a pass counts once its last step is made.
  const lep = [{ menet: 1 }, { menet: 1 }, { menet: 2 }, { menet: 3 }];
  for (const [k, v] of [[0, 0], [1, 0], [2, 1], [3, 2], [4, 3], [9, 3]]) assert.equal(n.keszMenetek(lep, k), v, 'k=' + k);
  assert.equal(n.keszMenetek([], 0), 0);
});

test('the counters and the start\'s words, with and without the totals', () => {
  const a = { osszehasonlitas: 3, mozgatas: 6 }, f = { osszehasonlitas: 45, mozgatas: 72 };
  assert.deepEqual(n.szamlalok(9, 117, a, f, false), ['Lépés: 9 / 117', 'Összehasonlítás: 3 / 45', 'Mozgatás: 6 / 72']);
  assert.deepEqual(n.szamlalok(9, 117, a, f, true), ['Lépés: 9', 'Összehasonlítás: 3', 'Mozgatás: 6']);
  assert.equal(n.kezdetLeiras(10, 117, false), 'Kezdet: 10 elem, 117 lépés a rendezés végéig.');
  assert.equal(n.kezdetLeiras(10, 117, true), 'Kezdet: 10 elem.');
  assert.equal(n.kezdetLeiras(1, 0, false), 'Kezdet: 1 elem; nincs mit rendezni.');
});

test('a guess judged against the step the routine made, in one sentence', () => {
  const h = (bal, jobb) => ({ muvelet: 'osszehasonlitas', bal, jobb });
  const m = (honnan, hova) => ({ muvelet: 'mozgatas', honnan, hova });
  for (const [tipp, lepes, felretett, jo, mondat] of [
    [[1, 2], h(1, 2), 'seged', true, 'Jó tipp: a rendezés az 1. és a 2. elemet hasonlítja össze.'],
    [[2, 1], h(1, 2), 'seged', true, 'Jó tipp: a rendezés az 1. és a 2. elemet hasonlítja össze.'],
    [[3, 2], h(2, 1), 'seged', false, 'Nem jó tipp: a rendezés az 1. és a 2. elemet hasonlítja össze, nem a 2. és a 3. elemet.'],
    [[1], h(1, 2), 'seged', false, 'Nem jó tipp: most nem mozgatás jön, hanem összehasonlítás: a rendezés az 1. és a 2. elemet hasonlítja össze.'],
    [[5, 'mentett'], h(5, 'mentett'), 'y', true, 'Jó tipp: a rendezés az 5. elemet és az y változót hasonlítja össze.'],
    [[5, 6], h(5, 'mentett'), 'y', false, 'Nem jó tipp: a rendezés az 5. elemet és az y változót hasonlítja össze, nem az 5. és a 6. elemet.'],
    [['mentett'], m(1, 'mentett'), 'seged', true, 'Jó tipp: a rendezés a seged változóba ír.'],
    [[4], m(5, 4), 'seged', true, 'Jó tipp: a rendezés a 4. helyre ír.'],
    [[5], m(5, 4), 'seged', false, 'Nem jó tipp: a rendezés a 4. helyre ír, nem az 5. helyre.'],
    [[1], m(2, 'mentett'), 'y', false, 'Nem jó tipp: a rendezés az y változóba ír, nem az 1. helyre.'],
    [[4, 5], m(5, 4), 'seged', false, 'Nem jó tipp: most nem összehasonlítás jön, hanem mozgatás: a rendezés a 4. helyre ír.'],
  ]) {
    const b = n.tippBiralat(tipp, lepes, felretett);
    assert.deepEqual([b.jo, b.mondat, b.elotag], [jo, mondat, jo ? 'Jó tipp' : 'Nem jó tipp'], JSON.stringify(tipp));
  }
  assert.equal(n.tippBiralat([], h(1, 2), 'seged'), null);
  assert.equal(n.tippBiralat([1, 2], null, 'seged'), null);
  // Clicks make the guess: a second click takes a place back, a third place pushes out the first.
  for (const [tipp, hely, v] of [[[], 3, [3]], [[3], 4, [3, 4]], [[3, 4], 3, [4]], [[3, 4], 'mentett', [4, 'mentett']]])
    assert.deepEqual(n.tippValaszt(tipp, hely), v);
  assert.equal(n.pontSzoveg(0, 0), 'Még nem tippeltél.');
  assert.equal(n.pontSzoveg(3, 5), 'Eddig 5 tipp, ebből 3 jó.');
});

test('a link names a setup and gives it back: every view, each field\'s text, each choice by its name', () => {
  for (const [nezet, mezok, hash] of [
    ['program', {}, '#nezet=program'],
    ['osztaly', {}, '#nezet=osztaly'],
    ['lepesenkent', { adatok: '5,2,9,1,7,3,8,6,4,2', rendezes: 2 },
      '#nezet=lepesenkent&adatok=5,2,9,1,7,3,8,6,4,2&rendezes=buborek'],
    ['lepesenkent', { adatok: '-4,7', rendezes: 5, masik: 4, lepes: '14', mod: 'tipp', rejtve: true },
      '#nezet=lepesenkent&adatok=-4,7&rendezes=javitottbeilleszteses&masik=beilleszteses&lepes=14&mod=tipp&rejtve=1'],
    ['lepesenkent', { alak: 3, elemszam: '12', mag: '3', rendezes: 0 },
      '#nezet=lepesenkent&alak=majdnem&elemszam=12&mag=3&rendezes=egyszerucseres'],
    ['osszevetes', { elemszam: '1000', alak: 0, mag: '2024', ismetles: '9', rendezes: [2, 4] },
      '#nezet=osszevetes&elemszam=1000&alak=veletlen&mag=2024&ismetles=9&rendezes=buborek,beilleszteses'],
    ['osszevetes', { elemszam: '5000', alak: 1, mag: '1', ismetles: '9', rendezes: [0, 1, 2, 3, 4, 5], rejtve: true },
      '#nezet=osszevetes&elemszam=5000&alak=novekvo&mag=1&ismetles=9&rendezes=egyszerucseres,minimumkivalsztasos,buborek,' +
      'javitottbuborek,beilleszteses,javitottbeilleszteses&rejtve=1'],
    ['novekedes', { alak: 2, mag: '7', abra: 'ido' }, '#nezet=novekedes&alak=csokkeno&mag=7&abra=ido'],
  ]) {
    assert.equal(n.linkKeszites(nezet, mezok), hash);
    assert.deepEqual(n.linkBeolvasasa(hash), { nezet, mezok });
    assert.deepEqual(n.linkBeolvasasa(hash.slice(1)), { nezet, mezok });
  }
  // A typed field goes as typed, so that the form refuses it in its own words; escapes are read.
  assert.deepEqual(n.linkBeolvasasa('#nezet=osszevetes&elemszam=sok%20elem&rendezes='),
    { nezet: 'osszevetes', mezok: { elemszam: 'sok elem', rendezes: [] } });
  assert.equal(n.linkKeszites('lepesenkent', { adatok: '1 2&3' }), '#nezet=lepesenkent&adatok=1%202%263');
  assert.deepEqual(n.linkBeolvasasa('#nezet=lepesenkent&rejtve=0&mod=nezes'), { nezet: 'lepesenkent', mezok: { rejtve: false, mod: 'nezes' } });
  assert.equal(n.linkBeolvasasa(''), null);
  assert.equal(n.linkBeolvasasa('#'), null);
});

test('a link with a bad view, field or choice is refused in one sentence naming it', () => {
  for (const [hash, nezet, hiba] of [
    ['#elemszam=5', null, 'A link nem mondja meg, melyik nézetet nyissa meg (nezet=…).'],
    ['#nezet=rendezes', null, 'A nézet ezek egyike lehet: program, lepesenkent, osszevetes, osztaly, novekedes; „rendezes” nem ilyen.'],
    ['#nezet=osszevetes&elemszm=5', 'osszevetes',
      'A link „elemszm” mezőjét ez a nézet nem ismeri; ezeket ismeri: elemszam, alak, mag, ismetles, rendezes, rejtve.'],
    ['#nezet=program&mag=1', 'program', 'A link „mag” mezőjét ez a nézet nem ismeri: itt nincs mit beállítani.'],
    ['#nezet=lepesenkent&rendezes=gyors', 'lepesenkent', 'A rendezés ezek egyike lehet: egyszerucseres, minimumkivalsztasos, ' +
      'buborek, javitottbuborek, beilleszteses, javitottbeilleszteses; „gyors” nem ilyen.'],
    ['#nezet=lepesenkent&rendezes=buborek,beilleszteses', 'lepesenkent', /^A rendezés ezek egyike lehet: .*; „buborek,beilleszteses” nem ilyen\.$/],
    ['#nezet=osszevetes&rendezes=buborek,x', 'osszevetes', /^A rendezés ezek egyike lehet: .*; „x” nem ilyen\.$/],
    ['#nezet=osszevetes&alak=random', 'osszevetes', 'Az alak ezek egyike lehet: veletlen, novekvo, csokkeno, majdnem; „random” nem ilyen.'],
    ['#nezet=lepesenkent&masik=', 'lepesenkent', /^A mellette futó rendezés ezek egyike lehet: .*; „” nem ilyen\.$/],
    ['#nezet=lepesenkent&mod=jatek', 'lepesenkent', 'A mód ezek egyike lehet: nezes, tipp; „jatek” nem ilyen.'],
    ['#nezet=osszevetes&rejtve=igen', 'osszevetes', 'A rejtve mező ezek egyike lehet: 0, 1; „igen” nem ilyen.'],
    ['#nezet=novekedes&abra=kor', 'novekedes', 'Az ábra ezek egyike lehet: muvelet, ido; „kor” nem ilyen.'],
    ['#nezet=lepesenkent&adatok=1,2&alak=veletlen', 'lepesenkent',
      'A link vagy számokat adjon (adatok=…), vagy kitöltést (alak=…), a kettőt együtt nem.'],
    ['#nezet=lepesenkent&elemszam=10&mag=1', 'lepesenkent', 'A link elemszámot és magot csak kitöltéssel (alak=…) együtt adhat meg.'],
    ['#nezet=lepesenkent&adatok=%E9', null, 'A link egy része („adatok=%E9”) nem olvasható.'],
  ]) {
    const b = n.linkBeolvasasa(hash);
    assert.equal(b.nezet, nezet, hash);
    assert.equal(b.mezok, undefined, hash);
    if (typeof hiba === 'string') assert.equal(b.hiba, hiba, hash);
    else assert.match(b.hiba, hiba, hash);
  }
});

// Words a student of 15 would stumble on, which belong under "Miért?".
const szakszo = /tized|adatsor|cikluskibont|fordító|óraütés|EPYC|Intel|processzor|stopper|felső korlát|Chrome|elágazás/i;

test('notes in two levels: plain words first, the machine and the method under "Miért?"', () => {
  const gep = { processzor: 'x86, 64 bites, 8 szál', bongeszo: 'Chrome 156', rendszer: 'Linux' };
  const sor = (rendezes, korlat, mintak = 9) => ({ rendezes, korlat, mintak });
  const v = (sorok) => ({ sorok, mintaido_ms: 60, adatsorszoveg: 'minden ismétlésben új adatsort rendeznek' });
  const k = (valasztott) => ({ n: 5000, alak: 0, mag: 1, ismetles: 9, valasztott });
  for (const [leiras, m, elso, miert] of [
    ['all six, measured', n.osszevetesMegjegyzes(k(63), v([sor('buborek', false)]), gep, 100),
      /^Az idők mikroszekundumban .*leggyorsabb\.$/,
      /^5000 elem, alak: véletlen, mag: 1, 9 ismétlés\. .*100 µs-onként.*tizedük.*processzor: x86, 64 bites, 8 szál; böngésző: Chrome 156; rendszer: Linux.*más fordítóprogram készíti.*Minimumkiválasztásos rendezés a böngészőben/],
    ['a bound, more repetitions, no slow sort', n.osszevetesMegjegyzes(k(0b110001), v([sor('beilleszteses', true, 18)]), gep, 100),
      /leggyorsabb\. A < jel: ezt az időt a lap nem tudta pontosan megmérni, ezért nincs helye és aránya\.$/,
      /9 ismétlést kértél\. A Beillesztéses ideje .*felső korlát\./],
    ['the clock', n.oraSzovegek(1000000, 100, 100),
      /^A képernyő az időt a program óraegységeiben írja ki; itt egy óraegység 1 µs, a másodperc milliomod része\. A böngészőben az óra azonban csak 100 µs-onként lép, ezért itt minden idő 100 többszöröse\.$/,
      /^A program saját stopperje .* 1\u00a0000\u00a0000 óraegység\. .*ott is 100 µs-onként lép\.$/],
    ['another step in the comparison', n.oraSzovegek(1000000, 1000, 5), /csak 1\u00a0000 µs-onként/, /ott 5 µs-os lépést mért a lap\.$/],
    ['growth with times, a point missing', n.novekedesMegjegyzes(true, 3, 1, true, 30, 100),
      /^Minden pont egy rendezés ideje µs-ban, 3 ismétlésből\. Ahol egy vonalról hiányzik egy pont, azt a lap nem tudta megmérni\.$/,
      /^Minden pont 3 ismétlés alsó tizede, .*legfeljebb kb\. 30 másodpercig/],
    ['growth with counts', n.novekedesMegjegyzes(false, 3, 2024, false, 30, 100), /^Az összehasonlítások .* a választott mag \(2024\) ad\.$/, /^$/],
    ['the step view', n.lepesMegjegyzes('--adatok 5,2,9', false), /^Egy csere 3 mozgatás: .*src\/main\.cpp.*ottaniak\.$/,
      /^A menettáblázat és a lépések .*\(lepesek --adatok 5,2,9\): a tömb minden menet után/],
    ['the step view, two sorts', n.lepesMegjegyzes('--adatok 5,2,9', true), /A menettáblázat akkor látszik, ha egy rendezést nézel \(Mellette: nincs\)\.$/,
      /^A lépések ugyanazok, .*\(lepesek --adatok 5,2,9\)\.$/],
  ]) {
    const mondatok = (x) => x.replace(/\d\.\s/g, '').split(/[.!?]\s+(?=[A-ZÁÉÍÓÖŐÚÜŰ<])/).filter(Boolean);
    assert.match(m.elso, elso, leiras);
    assert.match(m.miert, miert, leiras);
    assert.ok(!szakszo.test(m.elso), leiras + ': ' + (szakszo.exec(m.elso) || [])[0]);
    assert.ok(mondatok(m.elso).every((s) => s.split(' ').length <= 32), leiras + ': hosszú mondat');
  }
  // As a tree: the plain words as a paragraph, the rest folded under "Miért?"; no fold with nothing in it.
  assert.equal(markup(n.megjegyzesFa({ elso: 'Egy.', miert: 'Kettő.' })),
    '<p>Egy.</p><details><summary>Miért?</summary><p>Kettő.</p></details>');
  assert.equal(markup(n.megjegyzesFa({ elso: 'Egy.', miert: '' })), '<p>Egy.</p>');
});

test('the comparison\'s counts hidden until asked for, every other cell as the core wrote it', () => {
  const mert = { rendezes: 'buborek', elso: 1, utolso: 1, ido_us: 16008.1, median_us: 16457.9, korlat: false, arany: 1,
    osszehasonlitas: 12497500, mozgatas: 18867894, hely_szoveg: '1.', ido_szoveg: '16 008', median_szoveg: '16 458',
    arany_szoveg: '1,00×', osszehasonlitas_szoveg: '12 497 500', mozgatas_szoveg: '18 867 894' };
  assert.deepEqual(n.osszevetesCellak(mert, true).map((c) => [c.oszlop, c.szoveg]), [['hely', '1.'], ['rendezes', 'Buborékos'],
    ['ido_us', '16 008'], ['median_us', '16 458'], ['osszehasonlitas', '?'], ['mozgatas', '?'], ['arany', '1,00×']]);
  assert.deepEqual(n.osszevetesCellak(mert, false), n.osszevetesCellak(mert));
});
