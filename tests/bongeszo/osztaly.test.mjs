// The class files' reader and the class view's pure functions
// (web/osztaly.js), as tables of facts and, for the reader, with inputs
// fast-check generates, all with the core's names, columns and limits as
// the page takes them: node --test tests/bongeszo/osztaly.test.mjs, with
// fast-check on NODE_PATH and RENDEZESEK_ISMERETEK set
// (tests/bongeszo/node.sh).

import assert from 'node:assert/strict';
import test from 'node:test';
import fs from 'node:fs';
import path from 'node:path';
import { createRequire } from 'node:module';
import * as ismeretekModul from '../../web/ismeretek.js';
import * as alapok from '../../web/alapok.js';
import * as osztaly from '../../web/osztaly.js';
import { ismeretek } from './ismeretek.mjs';
// fast-check from NODE_PATH, where node.sh installs it; an import would not look there.
const fc = createRequire(import.meta.url)('fast-check');
const n = { ...ismeretekModul, ...alapok, ...osztaly };
// The core's names, columns and limits, as the page takes them.
ismeretek();
const ide = path.dirname(new URL(import.meta.url).pathname);

// The fixtures: gep1.csv from the console's --csv, gep2.csv the page's
// --csv-hu form with the machine added, masik-mag.csv of another seed.
const bajtok = (f) => fs.readFileSync(path.resolve(ide, 'osztaly', f));
const fixtura = (f) => ({ nev: f, szoveg: bajtok(f).toString('utf8') });
const beolvas = (nev, szoveg) => n.fajlBeolvasasa(nev, typeof szoveg === 'string' ? Buffer.from(szoveg, 'utf8') : szoveg);
const LECKE = { n: 500, alak: 0, mag: 1 };

// Text as a Hungarian spreadsheet saves it: Windows-1250 bytes.
const CP1250 = { á: 0xe1, é: 0xe9, í: 0xed, ó: 0xf3, ö: 0xf6, ő: 0xf5, ú: 0xfa, ü: 0xfc, ű: 0xfb, Á: 0xc1, É: 0xc9,
  Í: 0xcd, Ó: 0xd3, Ö: 0xd6, Ő: 0xd5, Ú: 0xda, Ü: 0xdc, Ű: 0xdb, 'µ': 0xb5 };
const cp1250 = (s) => Buffer.from([...s].map((c) => CP1250[c] ?? (c.charCodeAt(0) < 128 ? c.charCodeAt(0) : 0x3f)));

test('the machine as far as the browser tells it', () => {
  for (const [nav, v] of [
    [{ userAgent: 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) HeadlessChrome/156.0.0.0 Safari/537.36',
      hardwareConcurrency: 2 }, { processzor: 'x86 64 bites / 2 szál', bongeszo: 'Chrome/Chromium 156', rendszer: 'Linux' }],
    [{ userAgent: 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36 Edg/120.0',
      hardwareConcurrency: 8, architektura: 'x86', bitek: '64' }, { processzor: 'x86 64 bites / 8 szál', bongeszo: 'Edge 120', rendszer: 'Windows 10/11' }],
    [{ userAgent: 'Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:121.0) Gecko/20100101 Firefox/121.0', hardwareConcurrency: 4 },
      { processzor: 'x86 64 bites / 4 szál', bongeszo: 'Firefox 121', rendszer: 'Windows 10/11' }],
    [{ userAgent: 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_1 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.1 Mobile/15E148 Safari/604.1' },
      { processzor: 'ismeretlen', bongeszo: 'Safari 17', rendszer: 'iOS 17' }],
    [{ userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Mobile Safari/537.36', hardwareConcurrency: 8 },
      { processzor: '8 szál', bongeszo: 'Chrome/Chromium 120', rendszer: 'Android 14' }],
  ])
    assert.deepEqual(n.gepLeiras(nav), v);
});

test('a downloaded CSV names the machine on every row, in either form, the core\'s columns untouched', () => {
  const gep = { processzor: 'x86 64 bites / 2 szál', bongeszo: 'Firefox 121', rendszer: 'Linux' };
  const sima = 'alak,rendezes,n\nveletlen,buborek,5\n';
  assert.equal(n.csvGeppel(sima, gep, '2026-12-16 10:00:00 UTC'),
    'alak,rendezes,n,processzor,bongeszo,rendszer,datum\nveletlen,buborek,5,x86 64 bites / 2 szál,Firefox 121,Linux,2026-12-16 10:00:00 UTC\n');
  const hu = '\ufeffAlak;Rendezés;Idő (µs)\r\nvéletlen;Buborékos;1,5\r\n';
  assert.equal(n.csvGeppel(hu, { ...gep, rendszer: 'a;b "c"' }, 'ma'),
    '\ufeffAlak;Rendezés;Idő (µs);Processzor;Böngésző;Operációs rendszer;Dátum\r\nvéletlen;Buborékos;1,5;x86 64 bites / 2 szál;Firefox 121;' +
    '"a;b ""c""' + '";ma\r\n');
  // A processor column the core already writes is not written twice.
  assert.equal(n.csvGeppel('rendezes,processzor\nbuborek,AMD\n', gep, 'ma'), 'rendezes,processzor,bongeszo,rendszer,datum\nbuborek,AMD,Firefox 121,Linux,ma\n');
  const vissza = n.osszevetesCsv(n.csvGeppel(fixtura('gep1.csv').szoveg, gep, 'ma'));
  assert.deepEqual(vissza.gep, { ...gep, datum: 'ma' });
  assert.deepEqual(vissza.sorok, n.osszevetesCsv(fixtura('gep1.csv').szoveg).sorok);
});

test('a comparison CSV read back in either form, and as a spreadsheet re-saves it', () => {
  const sima = n.osszevetesCsv(fixtura('gep1.csv').szoveg), hu = n.osszevetesCsv(fixtura('gep2.csv').szoveg);
  assert.deepEqual([sima.n, sima.alak, sima.mag, sima.sorok.length], [500, 0, 1, 6]);
  assert.deepEqual([hu.n, hu.alak, hu.mag, hu.sorok.length], [500, 0, 1, 6]);
  assert.deepEqual(hu.sorok.find((s) => s.rendezes === 'javitottbeilleszteses'), { rendezes: 'javitottbeilleszteses', hely: 1,
    ido_us: 25.844, median_us: 25.854, korlat: false, ismetles: 3, osszehasonlitas: 64379, mozgatas: 64886 });
  assert.equal(hu.gep.bongeszo, 'Chrome/Chromium 156');
  // Re-saved by a spreadsheet: Windows-1250, no byte order mark, CRLF.
  const ujra = cp1250(fixtura('gep2.csv').szoveg.replace(/^\ufeff/, '').replace(/\r?\n/g, '\r\n'));
  const b = beolvas('ujramentve.csv', ujra);
  assert.equal(b.kodolas, 'Windows-1250');
  assert.deepEqual(b.sorok, hu.sorok);
  // The same with a bad figure: the row is named, not the encoding.
  const rossz = beolvas('ujramentve.csv', cp1250(fixtura('gep2.csv').szoveg.replace(/^\ufeff/, '').replace('25,844', '25,844 µs')));
  assert.equal(rossz.ok, 'hibas');
  assert.match(rossz.hiba, /^a 2\. sorában az Idő \(µs\) mező \(„25,844 µs”\) nem szám/);
  // Semicolons with decimal points, as a plain file re-saved with another
  // separator; and a blank line before the header.
  const pontos = beolvas('pontos.csv', fixtura('gep1.csv').szoveg.replace(/,/g, ';'));
  assert.deepEqual(pontos.sorok, sima.sorok);
  assert.deepEqual(beolvas('ures-sor.csv', '\r\n' + fixtura('gep2.csv').szoveg.replace(/^\ufeff/, '')).sorok, hu.sorok);
});

test('what is not a comparison file, and why, in one sentence naming the line and quoting it', () => {
  const fej = 'alak,rendezes,n,mag,ismetles,helyezes,ido_us,korlat,osszehasonlitas,mozgatas\n';
  const sor = (ido = '2.5', n2 = '5', mag = '1', ism = '9', hely = '1', o = '10', r = 'buborek') =>
    'veletlen,' + r + ',' + n2 + ',' + mag + ',' + ism + ',' + hely + ',' + ido + ',0,' + o + ',7\n';
  const rossz = (mezo, ertek, miert) => 'a 2. sorában ' + mezo + ' mező („' + ertek + '”) nem ' + miert;
  const nemSzam = 'szám: csak számjegyek és egy tizedespont lehet benne', nemEgesz = 'egész szám: csak számjegyek lehetnek benne';
  for (const [szoveg, eleje] of [
    ['', 'üres, vagy csak fejléc van benne'],
    ['{"name": "x"}\n{}\n', 'nem az Összevetés fül letöltött CSV-je'],
    ['alak,rendezes,n,mag,ido_us\nveletlen,buborek,5,1,2\n', 'nem az Összevetés fül letöltött CSV-je: hiányzik belőle az Összehasonlítások, a Mozgatások oszlop'],
    [fej + sor('0x10'), rossz('az Idő (µs)', '0x10', nemSzam + '; a sor: „veletlen,buborek,5,1,9,1,0x10,0,10,7”')],
    [fej + sor('1e999'), rossz('az Idő (µs)', '1e999', nemSzam)],
    [fej + sor('Infinity'), rossz('az Idő (µs)', 'Infinity', nemSzam)],
    [fej + sor('NaN'), rossz('az Idő (µs)', 'NaN', nemSzam)],
    [fej + sor('"14 929"'), rossz('az Idő (µs)', '14 929', nemSzam)],
    [fej + sor('"2,5"'), rossz('az Idő (µs)', '2,5', nemSzam)],
    [fej + sor('2000000000'), rossz('az Idő (µs)', '2000000000', '0 és 1\u00a0000\u00a0000\u00a0000 között van')],
    [fej + sor('2.5', '-7'), rossz('az Elemszám', '-7', nemEgesz)],
    [fej + sor('2.5', '5001'), rossz('az Elemszám', '5001', '1 és 5\u00a0000 között van')],
    [fej + sor('2.5', '5', '1e3'), rossz('a Mag', '1e3', nemEgesz)],
    [fej + sor('2.5', '5', '4294967296'), rossz('a Mag', '4294967296', '0 és 4\u00a0294\u00a0967\u00a0295 között van')],
    [fej + sor('2.5', '5', '1', '9', '1', 'NaN'), rossz('az Összehasonlítások', 'NaN', nemEgesz)],
    [fej + sor('2.5', '5', '1', '9', '1', '1.5'), rossz('az Összehasonlítások', '1.5', nemEgesz)],
    [fej + sor('2.5', '5', '1', '9', '7'), rossz('a Hely', '7', '1 és 6 között van')],
    [fej + sor('2.5', '5', '1', '0'), rossz('az Ismétlések', '0', '1 és 200 között van')],
    [fej + sor().replace('buborek', 'gyors'), 'a 2. sorában a Rendezés mező („gyors”) nem a hat rendezés egyike'],
    [fej + sor('2.5', ''), 'a 2. sorában az Elemszám mező üres, pedig egy 1 és 5\u00a0000 között levő egész számnak kell benne állnia'],
    [fej + sor() + sor('2.5', '6', '1', '9', '2', '10', 'beilleszteses'), 'több mérés van benne (a 3. sorában más az elemszám, mint az előzőkben)'],
    [fej + sor() + sor(), 'a Buborékos rendezés kétszer szerepel benne (a 3. sorában másodszor)'],
    [fej + sor().replace('veletlen', 'x'.repeat(201)), 'a 2. sorában egy mező 200 karakternél hosszabb; a sor: „' + 'x'.repeat(79) + '…”'],
    [fej + n.RENDEZESEK.map((r) => sor('1', '5', '1', '9', '1', '1', r.nev)).join('') + sor(), 'több sor van benne, mint ahány rendezés (6)'],
  ]) {
    const b = n.osszevetesCsv(szoveg);
    assert.ok(b.hiba && b.hiba.startsWith(eleje), JSON.stringify(szoveg).slice(0, 90) + ' → ' + b.hiba);
  }
  // A quoted field over two lines: the next row starts on line 4.
  const b = n.osszevetesCsv(fej + '"veletlen\n",buborek,5,1,9,1,2,0,1,1\n' + sor('x', '5', '1', '9', '2', '1', 'beilleszteses'));
  assert.match(b.hiba, /^a 4\. sorában/);
  assert.match(n.osszevetesCsv(fej + sor() + '\n\n' + sor('x')).hiba, /^a 5\. sorában/);
});

test('bytes into text: UTF-8 with a mark or without, Windows-1250, and what no text is named', () => {
  const szoveg = 'Alak;Idő (µs)\r\n';
  assert.deepEqual(n.szovegge(Buffer.from('\ufeff' + szoveg)), { szoveg, kodolas: 'UTF-8' });
  assert.deepEqual(n.szovegge(Buffer.from(szoveg)), { szoveg, kodolas: 'UTF-8' });
  assert.deepEqual(n.szovegge(cp1250(szoveg)), { szoveg, kodolas: 'Windows-1250' });
  for (const [b, minta] of [
    [Buffer.from('\ufeff' + szoveg, 'utf16le'), /^UTF-16/],
    [Buffer.from([0x50, 0x4b, 3, 4, 0, 0]), /Excel-munkafüzet/],
    [Buffer.from([0x41, 0, 0x42]), /^nem szöveges fájl/],
  ])
    assert.match(n.szovegge(b).hiba, minta);
  const nagy = n.fajlBeolvasasa('nagy.csv', new Uint8Array(n.LEGNAGYOBB_FAJL + 1));
  assert.deepEqual([nagy.ok, nagy.hiba], ['meret', 'túl nagy (1\u00a0025 KB); az Összevetés CSV-je néhány KB, a lap legfeljebb 1\u00a0024 KB-os fájlt olvas be']);
  // Not UTF-8 and not a comparison as Windows-1250 either: named as such.
  const mas = beolvas('mas.csv', Buffer.from([0x41, 0xff, 0x0a, 0x42, 0x0a]));
  assert.equal(mas.ok, 'kodolas');
  assert.match(mas.hiba, /^nem UTF-8 kódolású, és Windows-1250 kódolásúként olvasva sem/);
});

// A comparison file of one machine, in the plain form: {sorszam: [place,
// time, comparisons]}, a bound where the place is null.
function gepfajl(sorok, { mag = 1, gep = null, ism = 9, hu = false } = {}) {
  const fej = ['alak', 'rendezes', 'n', 'mag', 'ismetles', 'helyezes', 'ido_us', 'median_us', 'korlat', 'osszehasonlitas',
    'mozgatas'].concat(gep ? ['processzor', 'bongeszo', 'rendszer', 'datum'] : []).map((o) => n.csvOszlopok()[o][hu ? 1 : 0]);
  const tort = (x) => String(x).replace('.', hu ? ',' : '.');
  return n.csvSzoveg([fej].concat(Object.entries(sorok).map(([r, [hely, ido, o = 10]]) => [hu ? 'véletlen' : 'veletlen',
    hu ? n.cim(r) : r, 500, mag, ism, hely ?? '', tort(ido), tort(ido * 2), hely ? 0 : 1, o, 20]
    .concat(gep ? [gep.processzor, gep.bongeszo, gep.rendszer, gep.datum] : []))), hu);
}

test('a class: each machine once, against the settings the teacher expects, every file left out named with its reason', () => {
  const gep = { processzor: 'x86 64 bites / 4 szál', bongeszo: 'Chrome/Chromium 156', rendszer: 'Linux', datum: '2026-12-16 10:00:00 UTC' };
  const fajlok = [
    beolvas('masik-mag.csv', bajtok('masik-mag.csv')), // another seed, loaded first
    beolvas('gep1.csv', bajtok('gep1.csv')),
    beolvas('gep1 (1).csv', bajtok('gep1.csv')), // the same file twice
    beolvas('gep1-crlf.csv', fixtura('gep1.csv').szoveg.replace(/\n/g, '\r\n')), // the same figures re-saved
    beolvas('gep2.csv', bajtok('gep2.csv')),
    beolvas('reggel.csv', gepfajl({ buborek: [1, 100] }, { gep })),
    beolvas('reggel-hu.csv', gepfajl({ buborek: [1, 100] }, { gep, hu: true })), // the other form of the same download
    // A lab's identical machine downloading in the same second, and one
    // whose figures are all the same bound as another's: both machines of their own.
    beolvas('szomszed.csv', gepfajl({ buborek: [1, 101] }, { gep })),
    beolvas('korlat1.csv', gepfajl({ beilleszteses: [null, 100] }, { gep })),
    beolvas('korlat2.csv', gepfajl({ beilleszteses: [null, 100] }, { gep: { ...gep, datum: '2026-12-16 10:00:07 UTC' } })),
    beolvas('jegyzet.txt', 'hello\n'),
    beolvas('a" onmouseover="alert(4)" x=".csv', 'alak,rendezes\n<img src=x onerror=alert(1)>,</script>\n'),
  ];
  const o = n.osztalyOsszesites(fajlok, LECKE);
  assert.deepEqual(o.gepek.map((g) => g.nev), ['gep1.csv', 'gep2.csv', 'reggel.csv', 'szomszed.csv', 'korlat1.csv', 'korlat2.csv']);
  assert.deepEqual(o.eltero.map((e) => [e.nev, e.ok]), [['masik-mag.csv', 'beallitas'], ['gep1 (1).csv', 'ismetlodik'],
    ['gep1-crlf.csv', 'ismetlodik'], ['reggel-hu.csv', 'ismetlodik'], ['jegyzet.txt', 'hibas'],
    ['a" onmouseover="alert(4)" x=".csv', 'hibas']]);
  assert.deepEqual(o.eltero.slice(0, 2).map((e) => e.szoveg), ['„masik-mag.csv” kimaradt: más beállítással mért: a magja 2 (nem 1).',
    '„gep1 (1).csv” kimaradt: ezt a mérést már betöltötted „gep1.csv” néven.']);
  // The majority is the class's, whichever file came first.
  assert.deepEqual(n.tobbseg(fajlok), { n: 500, alak: 0, mag: 1, db: 6 });
  assert.equal(n.tobbseg([fajlok.find((f) => f.nev === 'jegyzet.txt')]), null);
  // One wrong file downloaded three times is one measurement, not a majority.
  const masik = bajtok('masik-mag.csv');
  assert.deepEqual(n.tobbseg(['osszevetes.csv', 'osszevetes (1).csv', 'osszevetes (2).csv'].map((f) => beolvas(f, masik))
    .concat([beolvas('gep1.csv', bajtok('gep1.csv')), beolvas('gep2.csv', bajtok('gep2.csv'))])), { n: 500, alak: 0, mag: 1, db: 2 });
  const bub = o.sorok.find((s) => s.rendezes === 'buborek');
  assert.deepEqual([bub.gepek, bub.leggyorsabb, bub.gepmedian, bub.leglassabb, bub.idok, bub.egyezik],
    [4, 100, 108.325, 118.7, [115.65, 118.7, 100, 101, null, null], false]);
  assert.deepEqual(o.sorok.map((s) => s.rendezes), n.RENDEZESEK.map((r) => r.nev));
  // A bound counts no machine.
  const k = n.osztalyOsszesites([beolvas('a', gepfajl({ buborek: [1, 3] })), beolvas('b', gepfajl({ buborek: [null, 0.5] }))], LECKE);
  assert.deepEqual(k.sorok.map((s) => [s.gepek, s.leggyorsabb, s.gepmedian, s.idok]), [[1, 3, 3, [3, null]]]);
  assert.deepEqual(n.osztalyOsszesites([], LECKE).gepek, []);
  assert.equal(n.median([3, 1, 2]), 2);
  assert.equal(n.median([]), null);
});

test('pairs: on how many machines each sort placed ahead, or they tied, or one had no place', () => {
  const gepek = [
    { buborek: [1, 9], javitottbuborek: [2, 10], egyszerucseres: [3, 30] }, // bubble ahead
    { buborek: [2, 10], javitottbuborek: [1, 9], egyszerucseres: [3, 30] }, // improved ahead
    { buborek: [1, 9], javitottbuborek: [1, 9.1], egyszerucseres: [3, 30] }, // a tie: one place shared
    { buborek: [1, 9], javitottbuborek: [null, 9] }, // a bound: no place
    { javitottbuborek: [1, 9] }, // bubble sort not measured
  ].map((s, i) => beolvas('g' + i, gepfajl(s, { ism: 9 + i })));
  const o = n.osztalyOsszesites(gepek, LECKE);
  assert.deepEqual(n.parok(o.gepek, n.LECKE_PAROK.concat([['javitottbuborek', 'buborek']])).map((p) => [p.a, p.b, p.aElobb, p.bElobb, p.dontetlen, p.nincs]), [
    ['buborek', 'javitottbuborek', 1, 1, 1, 2],
    ['egyszerucseres', 'buborek', 0, 3, 0, 2],
    ['javitottbuborek', 'buborek', 1, 1, 1, 2],
  ]);
});

test('repetitions as the files report them: the fewest and the most', () => {
  const fajl = (ism) => ({ sorok: ism.map((x) => ({ ismetles: x })) });
  assert.deepEqual(n.ismetlesek([fajl([9, 18]), fajl([9, 9]), fajl([null])]), { legkevesebb: 9, legtobb: 18 });
  // A machine that took twice as many for every sort still shows as a range.
  assert.deepEqual(n.ismetlesek([fajl([9, 9]), fajl([18, 18])]), { legkevesebb: 9, legtobb: 18 });
  assert.deepEqual(n.ismetlesek([fajl([3, 3])]), { legkevesebb: 3, legtobb: 3 });
  assert.equal(n.ismetlesek([fajl([null])]), null);
});

// Every element of a tree, depth first.
const elemek = (fa) => (typeof fa === 'object' ? [fa].concat(fa.gyerekek.flatMap(elemek)) : []);
const szoveg = (fa) => (typeof fa === 'object' ? fa.gyerekek.map(szoveg).join('') : String(fa));

test('the chart: thirty machines, no disc on another, an axis fitted to the figures, no label on another', () => {
  // Thirty machines, many within a few per cent of one another.
  const idok = Array.from({ length: 30 }, (_, i) => 12000 * (1 + 0.01 * (i % 7)) * (i % 10 === 9 ? 3 : 1));
  const sorok = [{ rendezes: 'buborek', gepmedian: 12500, idok }, { rendezes: 'javitottbuborek', gepmedian: 13000,
    idok: idok.map((t, i) => (i === 4 ? null : t * 1.1)) }, { rendezes: 'javitottbeilleszteses', gepmedian: 2050, idok: [2000, 2100] }];
  for (const szeles of [1280, 1920, 800, 600, 390]) {
    const svg = n.osztalySvg(sorok, szeles);
    const e = elemek(svg);
    // Text, at about 0.55 of its size a letter, stays inside the width.
    for (const t of e.filter((x) => x.tag === 'text' && x.attr.class !== 'gep')) {
      const hossz = 0.55 * 16 * szoveg(t).length, x = +t.attr.x;
      const [bal, jobb] = { end: [x - hossz, x], middle: [x - hossz / 2, x + hossz / 2] }[t.attr['text-anchor']] || [x, x + hossz];
      assert.ok(bal >= 0 && jobb <= szeles, szeles + ': „' + szoveg(t) + '” at ' + bal.toFixed(0) + '…' + jobb.toFixed(0));
    }
    const korok = e.filter((x) => x.tag === 'circle').map((c) => [+c.attr.cx, +c.attr.cy, c.attr.r]);
    assert.equal(korok.length, 61);
    assert.equal(e.filter((x) => x.attr.class === 'gep').length, 61);
    for (const [i, a] of korok.entries())
      for (const b of korok.slice(i + 1)) assert.ok(Math.hypot(a[0] - b[0], a[1] - b[1]) >= 2 * a[2], szeles + ': ' + a + ' / ' + b);
    assert.ok(korok.every(([x, , r]) => x - r >= 0 && x + r <= szeles), 'a disc cut at ' + szeles);
    const osztas = e.filter((x) => x.tag === 'text' && x.attr.y && e.find((g) => g.attr.class === 'tengely').gyerekek.some(
      (g) => typeof g === 'object' && g.gyerekek.includes(x)));
    const xek = osztas.map((t) => +t.attr.x);
    assert.ok(xek.length >= 2, 'ticks at ' + szeles + ': ' + osztas.map(szoveg));
    assert.ok(xek.every((x, i) => i === 0 || x - xek[i - 1] >= 80), 'labels closer than 80 at ' + szeles);
    assert.ok(xek.every((x) => x >= 0 && x <= szeles));
  }
  // Ticks: decades for figures far apart, even steps for figures close together, always apart.
  for (const [lo, hi, hossz, varhato] of [
    [10, 100000, 400, [10, 100, 1000, 10000, 100000]],
    [2000, 120000, 850, [2000, 5000, 10000, 20000, 50000, 100000]],
    [13400, 18400, 850, [14000, 15000, 16000, 17000, 18000]],
    [92, 151.25, 1000, [100, 110, 120, 130, 140, 150]],
    [0.02, 0.09, 600, [0.02, 0.04, 0.06, 0.08]],
  ])
    assert.deepEqual(n.logOsztas(lo, hi, hossz, 90).map((t) => t.ertek), varhato, lo + '…' + hi);
  assert.deepEqual(n.osztalySvg([], 800).gyerekek, []);
});

test('a file\'s name and fields reach the chart and the summary only as text and single attribute values', () => {
  const csunya = '"><img src=x onerror=alert(1)></script>\'';
  const o = n.osztalyOsszesites([beolvas(csunya + '.csv', gepfajl({ buborek: [1, 5] }, { gep: { processzor: csunya,
    bongeszo: csunya, rendszer: 'x', datum: 'y' } })), beolvas(csunya, 'x')], LECKE);
  assert.equal(o.gepek[0].gep.processzor, csunya);
  assert.equal(o.eltero[0].nev, csunya);
  const e = elemek(n.osztalySvg(o.sorok, 800));
  assert.ok(e.every((x) => /^[a-z]+$/.test(x.tag) && x.tag !== 'img' && Object.keys(x.attr).every((k) => !/^on/.test(k))));
});

test('the class\'s CSV: the machines\' median by its own name, read back by the same reader', () => {
  const o = n.osztalyOsszesites([beolvas('gep1.csv', bajtok('gep1.csv')), beolvas('gep2.csv', bajtok('gep2.csv'))], LECKE);
  for (const hu of [false, true]) {
    const { sorok } = n.csvMezok(n.osztalyCsv(o, hu));
    assert.equal(sorok.length, 7);
    assert.ok(sorok[0].includes(hu ? 'Gépek mediánja (µs)' : 'gepek_median_us'));
    assert.equal(sorok[3][6], hu ? '117,175' : '117.175');
  }
});

// ------------------------------------------- generated inputs (fast-check) ----

// A comparison as the core and the page write it: the rows of some sorts.
const meres = fc.record({
  alak: fc.integer({ min: 0, max: 3 }), n: fc.integer({ min: 1, max: 5000 }), mag: fc.integer({ min: 0, max: 4294967295 }),
  sorok: fc.subarray(n.RENDEZESEK.map((r) => r.nev), { minLength: 1 }).chain((nevek) => fc.tuple(...nevek.map((rendezes) =>
    fc.record({ rendezes: fc.constant(rendezes), hely: fc.option(fc.integer({ min: 1, max: 6 }), { nil: null }),
      ido_us: fc.double({ min: 0, max: 1e9, noNaN: true }), ismetles: fc.integer({ min: 1, max: 200 }),
      osszehasonlitas: fc.nat(), mozgatas: fc.nat() })))),
});
// Its CSV as the console tool writes it, in either form: five significant figures.
function meresCsv(m, hu) {
  const jegyek = (x) => Math.max(0, 4 - Math.floor(Math.log10(Math.max(x, 1e-300))));
  const ido = (x) => x.toFixed(Math.min(jegyek(x), 20)).replace('.', hu ? ',' : '.');
  const fej = hu ? ['Alak', 'Rendezés', 'Elemszám', 'Mag', 'Ismétlések', 'Hely', 'Idő (µs)', 'Felső korlát', 'Összehasonlítások', 'Mozgatások']
    : ['alak', 'rendezes', 'n', 'mag', 'ismetles', 'helyezes', 'ido_us', 'korlat', 'osszehasonlitas', 'mozgatas'];
  return n.csvSzoveg([fej].concat(m.sorok.map((s) => [hu ? n.ALAKOK[m.alak].cim : n.ALAKOK[m.alak].nev,
    hu ? n.RENDEZESEK.find((r) => r.nev === s.rendezes).cim : s.rendezes, m.n, m.mag, s.ismetles, s.hely ?? '', ido(s.ido_us),
    s.hely === null ? 1 : 0, s.osszehasonlitas, s.mozgatas])), hu);
}

test('generated: the reader reads back exactly what the tools and the page write, machine and all', () => {
  const szoveg = fc.string({ unit: 'grapheme', maxLength: 60 });
  fc.assert(fc.property(meres, fc.boolean(), fc.record({ processzor: szoveg, bongeszo: szoveg, rendszer: szoveg }), szoveg,
    (m, hu, gep, datum) => {
      const csv = meresCsv(m, hu);
      const b = n.fajlBeolvasasa('g.csv', Buffer.from(n.csvGeppel(csv, gep, datum), 'utf8'));
      assert.equal(b.hiba, undefined, b.hiba);
      assert.deepEqual([b.alak, b.n, b.mag], [m.alak, m.n, m.mag]);
      const { sorok } = n.csvMezok(csv);
      assert.deepEqual(b.sorok.map((s) => [s.rendezes, s.hely, s.ismetles, s.osszehasonlitas, s.mozgatas, s.korlat]),
        m.sorok.map((s) => [s.rendezes, s.hely, s.ismetles, s.osszehasonlitas, s.mozgatas, s.hely === null]));
      assert.deepEqual(b.sorok.map((s) => s.ido_us), sorok.slice(1).map((s) => Number(s[6].replace(',', '.'))));
      // The machine's columns as given, blanks at either end aside.
      for (const o of ['processzor', 'bongeszo', 'rendszer']) assert.equal(b.gep[o] || '', gep[o].trim());
    }), { numRuns: 300 });
});

// What an accepted file may hold: only finite figures within the tools' ranges.
function ervenyes(b) {
  if (b.hiba) return ['meret', 'kodolas', 'hibas'].includes(b.ok) && typeof b.hiba === 'string' && b.hiba.length > 0;
  const egesz = (x, also, felso) => Number.isInteger(x) && x >= also && x <= felso;
  return egesz(b.n, 1, 5000) && egesz(b.mag, 0, 4294967295) && egesz(b.alak, 0, 3) && b.sorok.length >= 1 &&
    b.sorok.every((s) => Number.isFinite(s.ido_us) && s.ido_us >= 0 && s.ido_us <= 1e9 &&
      egesz(s.osszehasonlitas, 0, Number.MAX_SAFE_INTEGER) && egesz(s.mozgatas, 0, Number.MAX_SAFE_INTEGER) &&
      (s.hely === null || egesz(s.hely, 1, 6)) && (s.ismetles === null || egesz(s.ismetles, 1, 200)));
}

test('generated: any bytes and any field put into a good file are refused in words or read within range, never a throw', () => {
  fc.assert(fc.property(fc.uint8Array({ maxLength: 400 }), (b) => ervenyes(n.fajlBeolvasasa('x.csv', b))), { numRuns: 500 });
  const mezo = fc.oneof(fc.string({ maxLength: 12 }), fc.constantFrom('1e999', 'Infinity', '-0', 'NaN', '0x10', '1e3', '-7',
    '１２', '٣', '1_000', ' 5 ', '5.', '.5', '9'.repeat(400), '"', '""', '\r', '\n', ';', ','), fc.double().map(String));
  fc.assert(fc.property(meres, fc.boolean(), fc.nat(), fc.nat(), mezo, (m, hu, i, j, uj) => {
    const { sorok } = n.csvMezok(meresCsv(m, hu));
    const r = 1 + (i % (sorok.length - 1)), k = j % sorok[0].length;
    sorok[r][k] = uj;
    const b = n.fajlBeolvasasa('x.csv', Buffer.from(n.csvSzoveg(sorok, hu), 'utf8'));
    return ervenyes(b);
  }), { numRuns: 1000 });
});
