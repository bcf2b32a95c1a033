// The browser edition's pure functions (web/nezetek.js), as tables of
// facts: node --test tests/bongeszo/nezetek.test.js
'use strict';

const assert = require('node:assert/strict');
const test = require('node:test');
const n = require('../../web/nezetek.js');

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
    assert.equal(n.csoportos(x), v);
  for (const [x, v] of [[4200, '4200'], [123.456, '123'], [2.5, '2,50'], [0.0585, '0,0585'], [0, '0,000']])
    assert.equal(n.idoSzoveg(x), v);
});

test('comparison rows: best and median of the repetitions, fastest first, ties in the program order', () => {
  const m = (o) => ({ osszehasonlitas: o, mozgatas: 2 * o });
  const sorok = n.osszevetesSorok(
    [[30, 10, 20], [5, 7, 6], [10, 40], [9, 9, 9, 9], [100], [10, 11]],
    [m(1), m(2), m(3), m(4), m(5), m(6)]
  );
  assert.deepEqual(
    sorok.map((s) => [s.rendezes, s.legjobb, s.median, s.osszehasonlitas, s.mozgatas]),
    [[1, 5, 6, 2, 4], [3, 9, 9, 4, 8], [0, 10, 20, 1, 2], [2, 10, 10, 3, 6], [5, 10, 10, 6, 12], [4, 100, 100, 5, 10]]
  );
});

test('the CSV is the console tool\'s: routine names, times with a point, whole counts', () => {
  const sorok = [
    { rendezes: 5, legjobb: 2016.25, median: 2100, osszehasonlitas: 6249168, mozgatas: 6254172 },
    { rendezes: 1, legjobb: 0.0585, median: 0.06, osszehasonlitas: 15, mozgatas: 15 },
  ];
  assert.equal(
    n.osszevetesCsv(sorok),
    'rendezes,ido_us,median_us,osszehasonlitas,mozgatas\n' +
      'javitottbeilleszteses,2016,2100,6249168,6254172\n' +
      'minimumkivalsztasos,0.05850,0.06000,15,15\n'
  );
});

test('typed values: separators, signs, and what is refused', () => {
  for (const [szoveg, v] of [
    ['5,3,8,1,9,2', [5, 3, 8, 1, 9, 2]],
    [' 5; 3  8,\n1 ', [5, 3, 8, 1]],
    ['-4,+7,−2', [-4, 7, -2]],
    ['2147483647,-2147483648', [2147483647, -2147483648]],
  ])
    assert.deepEqual(n.ertekekBeolvasasa(szoveg), { ertekek: v });
  for (const szoveg of ['', ' , ', '5,x', '1.5', '2147483648', Array(5001).fill('1').join(',')])
    assert.ok(n.ertekekBeolvasasa(szoveg).hiba, szoveg.slice(0, 20));
});

test('bars: one per value, the highlighted ones by their class, values written on a small array', () => {
  const svg = n.oszlopokSvg([5, 3, 8], { 0: 'hasonlit', 2: 'mozog' }, 300, 200);
  assert.deepEqual([...svg.matchAll(/<rect class="(\w+)"/g)].map((m) => m[1]), ['hasonlit', 'oszlop', 'mozog']);
  assert.deepEqual([...svg.matchAll(/<text[^>]*>(-?\d+)</g)].map((m) => m[1]), ['5', '3', '8']);
  assert.equal((n.oszlopokSvg(Array(40).fill(1), {}, 300, 200).match(/<text/g) || []).length, 0);
});

// Simple exchange on 2,1, event by event: compare places 1 and 2, then the
// exchange through the saved value.
const esemenyek = [
  { fajta: 'osszehasonlitas', helyek: [1, 2] },
  { fajta: 'mozgatas', honnan: 1, hova: 'mentett' },
  { fajta: 'mozgatas', honnan: 2, hova: 1 },
  { fajta: 'mozgatas', honnan: 'mentett', hova: 2 },
];

test('the player: the array, the saved value and the counts after each step', () => {
  for (const [k, tomb, mentett, o, m, kiemeles] of [
    [0, [2, 1], null, 0, 0, {}],
    [1, [2, 1], null, 1, 0, { 0: 'hasonlit', 1: 'hasonlit' }],
    [2, [2, 1], 2, 1, 1, {}],
    [3, [1, 1], 2, 1, 2, { 0: 'mozog' }],
    [4, [1, 2], 2, 1, 3, { 1: 'mozog' }],
    [9, [1, 2], 2, 1, 3, { 1: 'mozog' }],
  ]) {
    const a = n.lejatszas([2, 1], esemenyek, k);
    assert.deepEqual([a.tomb, a.mentett, a.osszehasonlitas, a.mozgatas, a.kiemeles], [tomb, mentett, o, m, kiemeles], 'k=' + k);
  }
});

test('the growth chart: a line per sort, the two slopes, nothing for no data', () => {
  const pontok = [];
  for (let r = 0; r < 6; r++) for (const m of [250, 500, 1000]) pontok.push({ rendezes: r, n: m, ertek: m * m * (r + 1) });
  const svg = n.novekedesSvg(pontok, 'összehasonlítás + mozgatás', 800, 500);
  assert.equal((svg.match(/<g class="sor\d">/g) || []).length, 6);
  assert.equal((svg.match(/<path class="meredek"/g) || []).length, 2);
  assert.match(svg, />N²</);
  assert.equal(n.novekedesSvg([], 'idő', 800, 500).includes('<path'), false);
  assert.equal(n.felso(7), '⁷');
  assert.equal(n.felso(-12), '⁻¹²');
});
