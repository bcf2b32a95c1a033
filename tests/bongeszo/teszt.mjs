// Drives the browser edition's one HTML file in headless Chromium, opened
// from disk: the seven screens of the program, the comparison at n = 5000
// against identities that hold for any data, the counts on typed values,
// the growth chart; a screenshot of each view into the work directory. It
// also measures what the README's technical notes report: the file's size,
// how soon the page is usable, and each sort's time in the browser beside
// the native build of the same bridge on the very same values.
//
// node teszt.mjs OLDAL.html MUNKAKONYVTAR NATIV_PROGRAM
// puppeteer-core comes from MUNKAKONYVTAR/npm (npm ci there, see bongeszo.sh).

import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [oldal, munka, nativ] = process.argv.slice(2);
const require = createRequire(path.resolve(munka, 'npm') + '/');
const puppeteer = require('puppeteer-core');
const { RENDEZESEK } = require(path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../web/nezetek.js'));

const varas = 120000; // no wait lasts longer than this: the test never hangs
let hibak = 0;
function allit(feltetel, uzenet) {
  if (!feltetel) {
    hibak++;
    console.log('HIBA: ' + uzenet);
  }
}

// ---------------------------------------------------------- Chromium ----

// As root, in a closed network: no sandbox, no GPU, nothing that phones
// home, and a profile of its own that goes at the end.
const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'rendezesek-chromium-'));
const bongeszo = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  userDataDir: profil,
  headless: true,
  args: [
    '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
  ],
});

try {
  const lap = await bongeszo.newPage();
  await lap.setViewport({ width: 1280, height: 900 });
  const halozat = [];
  lap.on('request', (k) => {
    const u = k.url();
    if (!u.startsWith('file:') && !u.startsWith('blob:') && !u.startsWith('data:')) halozat.push(u);
  });
  lap.on('pageerror', (e) => allit(false, 'hiba az oldalon: ' + e.message));
  const kep = (nev) => lap.screenshot({ path: path.join(munka, 'kepernyokep-' + nev + '.png'), fullPage: true });
  const ful = (id) => lap.click('#ful-' + id);

  // --------------------------------------------------- opening it ----

  const meret = fs.statSync(oldal).size;
  allit(meret < 1024 * 1024, 'a fájl ' + meret + ' bájt, nem kisebb 1 MB-nál');
  await lap.goto(pathToFileURL(path.resolve(oldal)).href, { waitUntil: 'load' });
  await lap.waitForFunction(() => document.documentElement.dataset.kesz, { timeout: varas });
  const kesz = Number(await lap.evaluate(() => document.documentElement.dataset.kesz));
  const ora = await lap.evaluate(() => document.getElementById('program-ora').textContent);
  const felbontas = Number(/csak ([\d ]+) µs-onként/.exec(ora)[1].replace(/ /g, ''));
  allit(felbontas > 0, 'a lap nem mondja meg az óra felbontását: ' + ora);

  // ------------------------------------------- the seven screens ----

  await lap.click('#program-indit');
  const cimek = ['Feltölt véletlennel'].concat(RENDEZESEK.map((r) => r.cim));
  const figurak = [];
  for (let i = 0; i < 7; i++) {
    await lap.waitForFunction(
      (i) => document.getElementById('program-hol').textContent === i + 1 + '. képernyő a 7-ből',
      { timeout: varas },
      i
    );
    const kepernyo = await lap.$eval('#kepernyo', (e) => e.textContent);
    const m = /^(.*)\n\nEltelt idő:(-?\d+)\nA folytatáshoz nyomjon meg egy billentyűt \. \. \. $/.exec(kepernyo);
    allit(m && m[1] === cimek[i], (i + 1) + '. képernyő nem a várt: ' + JSON.stringify(kepernyo));
    if (m) figurak.push(Number(m[2]));
    if (i === 1) await kep('program');
    if (i % 2) await lap.keyboard.press('Space');
    else await lap.click('#kepernyo');
  }
  await lap.waitForFunction(() => document.getElementById('program-indit').textContent === 'Újra', { timeout: varas });
  allit(figurak[0] === 0, 'a feltöltés képernyője nem 0-t mutat: ' + figurak[0]);
  allit(figurak.every((f) => f >= 0 && f % felbontas === 0), 'nem mind a felbontás többszöröse: ' + figurak);
  const allapot = await lap.evaluate(() => document.documentElement.dataset.programAllapot);
  allit(allapot === '0', 'a program kilépési állapota ' + allapot);
  // Run again, it starts afresh, as a new process would: the fill shows 0.
  await lap.click('#program-indit');
  await lap.waitForFunction(() => document.getElementById('program-hol').textContent === '1. képernyő a 7-ből', { timeout: varas });
  const ujra = await lap.$eval('#kepernyo', (e) => e.textContent);
  allit(/^Feltölt véletlennel\n\nEltelt idő:0\n/.test(ujra), 'az újraindított program első képernyője: ' + JSON.stringify(ujra));

  // ---------------------------------------------- the comparison ----

  const n = 5000;
  await ful('osszevetes-nezet');
  await lap.evaluate(() => {
    document.getElementById('o-ismetles').value = '3';
  });
  await lap.click('#osszevetes-urlap button');
  // The page goes on drawing while the worker sorts: the bar is seen part way.
  await lap.waitForFunction(() => {
    const sav = document.getElementById('o-halad');
    return !sav.hidden && sav.value > 0 && sav.value < 1;
  }, { timeout: varas });
  await lap.waitForFunction(() => !document.getElementById('o-adatok').hidden, { timeout: varas });
  const sorok = await lap.$$eval('#osszevetes tbody tr', (trk) =>
    trk.map((tr) => {
      const sor = { rendezes: tr.dataset.rendezes };
      for (const td of tr.querySelectorAll('td[data-oszlop]')) sor[td.dataset.oszlop] = Number(td.dataset.ertek);
      return sor;
    })
  );
  await kep('osszevetes');
  const sor = Object.fromEntries(sorok.map((s) => [s.rendezes, s]));
  allit(sorok.length === 6 && RENDEZESEK.every((r) => sor[r.nev]), 'nem a hat rendezés sora: ' + JSON.stringify(sorok));
  const mind = n * (n - 1) / 2;
  for (const r of ['egyszerucseres', 'minimumkivalsztasos', 'buborek'])
    allit(sor[r].osszehasonlitas === mind, r + ': ' + sor[r].osszehasonlitas + ' összehasonlítás, nem n(n−1)/2');
  allit(sor.minimumkivalsztasos.mozgatas === 3 * (n - 1), 'minimumkiválasztás: nem 3(n−1) mozgatás');
  allit(sor.javitottbeilleszteses.mozgatas === sor.beilleszteses.mozgatas / 3 + 2 * (n - 1),
    'a javított beillesztés mozgatásai nem a beillesztéses harmada + 2(n−1)');
  allit(sorok.every((s, i) => i === 0 || sorok[i - 1].ido_us <= s.ido_us), 'nem a leggyorsabbal kezdődik a sorrend');
  const szoveg = async (id) => lap.$eval('#' + id, (a) => fetch(a.href).then((v) => v.text()));
  const csv = (await szoveg('o-csv')).trim().split('\n');
  allit(csv[0] === 'rendezes,ido_us,median_us,osszehasonlitas,mozgatas' && csv.length === 7, 'a CSV: ' + csv[0]);
  allit(csv.slice(1).every((s, i) => s.startsWith(sorok[i].rendezes + ',') && s.endsWith(',' + sorok[i].osszehasonlitas + ',' + sorok[i].mozgatas)),
    'a CSV sorai nem a táblázatéi');

  // The data are the generator's the page names: musl's rand() after
  // srand(1), the fill taking rand() % n + 1 for every element.
  const adatok = (await szoveg('o-adatok')).trim().split('\n').map(Number);
  let x = 0n;
  const varhato = [];
  for (let i = 0; i < n; i++) {
    x = (6364136223846793005n * x + 1n) & ((1n << 64n) - 1n);
    varhato.push(Number(x >> 33n) % n + 1);
  }
  allit(adatok.length === n && adatok.every((v, i) => v === varhato[i]), 'az adatok nem a megnevezett generátoréi');

  // The same values timed natively, by the same bridge built with g++;
  // the browser's figure is its best of three, so the native one is too.
  const adatfajl = path.join(munka, 'adatok-veletlen-5000-mag1.txt');
  fs.writeFileSync(adatfajl, adatok.join('\n') + '\n');
  const nativIdok = {};
  for (let k = 0; k < 3; k++)
    for (const s of execFileSync(nativ, { input: fs.readFileSync(adatfajl) }).toString().trim().split('\n')) {
      const [nev, us] = s.split(' ');
      nativIdok[nev] = Math.min(nativIdok[nev] ?? Infinity, Number(us));
    }

  // ------------------------------------------------ step by step ----

  await ful('lepesenkent');
  await lap.click('#lepes-urlap button');
  await lap.waitForFunction(() => document.querySelectorAll('#lepes-szamok tbody tr').length === 6, { timeout: varas });
  const kicsi = Object.fromEntries(
    await lap.$$eval('#lepes-szamok tbody tr', (trk) =>
      trk.map((tr) => [tr.dataset.rendezes, Object.fromEntries([...tr.querySelectorAll('td[data-oszlop]')].map((td) => [td.dataset.oszlop, Number(td.dataset.ertek)]))])
    )
  );
  allit(kicsi.egyszerucseres.osszehasonlitas === 15 && kicsi.minimumkivalsztasos.mozgatas === 15 &&
    kicsi.javitottbeilleszteses.mozgatas === kicsi.beilleszteses.mozgatas / 3 + 10, '5,3,8,1,9,2: ' + JSON.stringify(kicsi));
  allit((await lap.$$('#l-oszlopok rect')).length === 6, 'nem hat oszlop az 5,3,8,1,9,2-re');
  await kep('lepesenkent');

  // ------------------------------------------------------ growth ----

  await ful('novekedes');
  await lap.click('#novekedes-urlap button');
  await lap.waitForSelector('#n-abra svg', { timeout: varas });
  allit((await lap.$$('#n-abra g[class^="sor"]')).length === 6, 'nem hat sor a növekedés ábráján');
  allit((await lap.$$('#n-abra path.meredek')).length === 2, 'nincs N és N² meredekség');
  await kep('novekedes');

  // Phone-sized: the program's screen must still fit.
  await ful('program');
  await lap.setViewport({ width: 390, height: 844, deviceScaleFactor: 2 });
  await kep('telefon');

  allit(halozat.length === 0, 'hálózati kérés: ' + halozat.join(' '));

  // --------------------------------------------------- the report ----

  const processzor = (/model name\s*:\s*(.*)/.exec(fs.readFileSync('/proc/cpuinfo', 'utf8')) || [])[1] || '?';
  let jelentes = 'processzor: ' + processzor + '\n';
  jelentes += 'fájl: ' + meret + ' bájt; használható ' + kesz.toFixed(0) + ' ms-mal a megnyitás után\n';
  jelentes += 'a böngésző clock()-ja ' + felbontas + ' µs-onként lép\n';
  jelentes += 'rendezés                 böngésző µs   natív µs   arány\n';
  for (const r of RENDEZESEK) {
    const b = sor[r.nev].ido_us, nv = nativIdok[r.nev];
    jelentes += r.nev.padEnd(24) + b.toFixed(1).padStart(12) + nv.toFixed(1).padStart(11) + (b / nv).toFixed(2).padStart(8) + '\n';
  }
  fs.writeFileSync(path.join(munka, 'meresek.txt'), jelentes);
  process.stdout.write(jelentes);
} finally {
  await bongeszo.close();
  fs.rmSync(profil, { recursive: true, force: true });
}

console.log(hibak ? hibak + ' hiba' : 'a böngészős változat minden ellenőrzésen átment');
process.exit(hibak ? 1 : 0);
