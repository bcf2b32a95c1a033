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
  for (const szoveg of ['', ' , ', '5,x', '1.5', '2147483648', Array(5001).fill('1').join(',')])
    assert.ok(n.ertekekBeolvasasa(szoveg).hiba, szoveg.slice(0, 20));
  assert.equal(n.ertekekBeolvasasa(Array(50).fill('1').join(','), n.LEGTOBB_LEPES).ertekek.length, 50);
  assert.ok(n.ertekekBeolvasasa(Array(51).fill('1').join(','), n.LEGTOBB_LEPES).hiba);
});

test('bars: one per value, highlighted by class, values above and places below, the saved value apart', () => {
  const svg = n.oszlopokSvg([5, 3, 8], { 0: 'hasonlit', 2: 'mozog' }, 300, 200);
  assert.deepEqual([...svg.matchAll(/<rect class="(\w+)"/g)].map((m) => m[1]), ['hasonlit', 'oszlop', 'mozog']);
  assert.deepEqual([...svg.matchAll(/<text x[^>]*>(-?\d+)</g)].map((m) => m[1]), ['5', '3', '8']);
  assert.deepEqual([...svg.matchAll(/<text class="hely"[^>]*>([^<]+)</g)].map((m) => m[1]), ['1', '2', '3']);
  const mentett = n.oszlopokSvg([5, 3], {}, 300, 200, { nev: 'y', ertek: 3, osztaly: 'mozog' });
  assert.deepEqual([...mentett.matchAll(/<rect class="(\w+)"/g)].map((m) => m[1]), ['oszlop', 'oszlop', 'mentetthely', 'mozog']);
  assert.deepEqual([...mentett.matchAll(/<text class="hely"[^>]*>([^<]+)</g)].map((m) => m[1]), ['1', '2', 'y']);
  const ures = n.oszlopokSvg([5, 3], {}, 300, 200, { nev: 'seged', ertek: null, osztaly: '' });
  assert.deepEqual([...ures.matchAll(/<rect class="(\w+)"/g)].map((m) => m[1]), ['oszlop', 'oszlop', 'mentetthely']);
  assert.equal((n.oszlopokSvg(Array(60).fill(1), {}, 300, 200).match(/<text/g) || []).length, 0);
});

// Simple exchange on 2,1 as the core's CSV has it (lepesek --adatok 2,1
// --rendezes egyszerucseres --csv): compare places 1 and 2, then the
// exchange through the saved value, seged.
const csv =
  'rendezes,sorszam,muvelet,menet,bal_hely,bal_ertek,jel,jobb_hely,jobb_ertek,eredmeny,honnan,hova,ertek\n' +
  'egyszerucseres,1,osszehasonlitas,1,1,2,>,2,1,1,,,\n' +
  'egyszerucseres,2,mozgatas,1,,,,,,,1,seged,2\n' +
  'egyszerucseres,3,mozgatas,1,,,,,,,2,1,1\n' +
  'egyszerucseres,4,mozgatas,1,,,,,,,seged,2,2\n';

test('the core\'s CSV of the steps read back: kinds, places, the saved value, values, results', () => {
  assert.deepEqual(n.lepesekBeolvasasa(csv), [
    { muvelet: 'osszehasonlitas', menet: 1, bal: 1, balErtek: 2, jel: '>', jobb: 2, jobbErtek: 1, eredmeny: true },
    { muvelet: 'mozgatas', menet: 1, honnan: 1, hova: 'mentett', ertek: 2 },
    { muvelet: 'mozgatas', menet: 1, honnan: 2, hova: 1, ertek: 1 },
    { muvelet: 'mozgatas', menet: 1, honnan: 'mentett', hova: 2, ertek: 2 },
  ]);
  assert.deepEqual(n.lepesekBeolvasasa(csv.split('\n')[0] + '\n'), []);
});

test('the player: the array, the saved value, the counts and what is highlighted after each step', () => {
  const lepesek = n.lepesekBeolvasasa(csv);
  for (const [k, tomb, mentett, o, m, kiemeles, mentettOsztaly] of [
    [0, [2, 1], null, 0, 0, {}, ''],
    [1, [2, 1], null, 1, 0, { 0: 'hasonlit', 1: 'hasonlit' }, ''],
    [2, [2, 1], 2, 1, 1, { 0: 'honnan' }, 'mozog'],
    [3, [1, 1], 2, 1, 2, { 1: 'honnan', 0: 'mozog' }, ''],
    [4, [1, 2], 2, 1, 3, { 1: 'mozog' }, 'honnan'],
    [9, [1, 2], 2, 1, 3, { 1: 'mozog' }, 'honnan'],
    [-1, [2, 1], null, 0, 0, {}, ''],
  ]) {
    const a = n.lejatszas([2, 1], lepesek, k);
    assert.deepEqual([a.tomb, a.mentett, a.osszehasonlitas, a.mozgatas, a.kiemeles, a.mentettOsztaly],
      [tomb, mentett, o, m, kiemeles, mentettOsztaly], 'k=' + k);
  }
});

test('a step in words, with the places as the console tool names them', () => {
  const [h, m1, , m3] = n.lepesekBeolvasasa(csv);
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
  const svg = n.novekedesSvg(pontok, 'összehasonlítás + mozgatás', 800, 500, ['N^2', 'N^2', '?', '', 'NlgN', 'N']);
  assert.equal((svg.match(/<g class="sor\d">/g) || []).length, 6);
  assert.deepEqual([...svg.matchAll(/<text x[^>]*>. ([^<]+)<\/text><\/g>/g)].map((m) => m[1]), [
    'Egyszerű cserés (N²)', 'Minimumkiválasztásos (N²)', 'Buborékos (?)', 'Javított buborékos',
    'Beillesztéses (N·lg N)', 'Javított beillesztéses (N)',
  ]);
  assert.equal((svg.match(/<path class="meredek"/g) || []).length, 2);
  assert.match(svg, />N²</);
  assert.equal(n.novekedesSvg([], 'idő', 800, 500).includes('<path'), false);
  // Beside the chart on a wide one, under it on a narrow one, whose sizes
  // leave out what would run together.
  assert.match(svg, /viewBox="0 0 800 500"/);
  const hetmeret = [250, 500, 1000, 2000, 3000, 4000, 5000].map((m) => ({ rendezes: 0, n: m, ertek: m * m }));
  const keskeny = n.novekedesSvg(hetmeret, 'idő', 360, 300);
  assert.match(keskeny, /viewBox="0 0 360 444"/);
  assert.deepEqual([...keskeny.matchAll(/text-anchor="middle">(\d+)</g)].map((m) => m[1]), ['250', '500', '1000', '2000', '5000']);
  assert.equal(n.felso(7), '⁷');
  assert.equal(n.felso(-12), '⁻¹²');
  for (const [nev, v] of [['N^2', 'N²'], ['N^3', 'N³'], ['NlgN', 'N·lg N'], ['lgN', 'lg N'], ['1', '1'], ['?', '?']])
    assert.equal(n.osztalySzoveg(nev), v);
});
