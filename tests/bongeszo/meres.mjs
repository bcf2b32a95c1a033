// A benchmark of the browser edition, not a test: nothing here passes or
// fails. It opens the one HTML file from disk in headless Chromium and
// prints (1) for each of `korok` runs the "A program" view's time of every
// sort beside the comparison view's median at n = 5000, on the same page;
// (2) the wall time of a comparison on the defaults at n = 1, 2, 3, 10, 100
// and 5000; (3) `korok` rounds of the page's comparison and the native
// driver's in turns, on the very same data sets, each sort's best-tenth
// time on both sides; (4) the wall time of the growth chart with times.
// Run it alone on the machine and commit what it prints with the
// machine's load: docs/bongeszo-meresek.txt.
//
// node meres.mjs OLDAL.html NPM_KONYVTAR NATIV [KOROK]
// NPM_KONYVTAR holds puppeteer-core (build/tests/bongeszo/npm after the test
// bongeszo); NATIV is the native driver (build/web/rendezesek_web_nativ),
// which also names the processor as every tool does. RENDEZESEK_JS_FLAGS,
// if set, goes to Chromium's V8 as --js-flags (an experiment: a student's
// browser runs with none); RENDEZESEK_RESZEK, if set, names the parts to
// run (for example 3, or 1,3).
//
// Every wait below watches the page for changes (polling: 'mutation')
// instead of asking it on every frame: on a two-core machine puppeteer's
// per-frame polling took processor time from the very worker being timed.

import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { execFileSync } from 'node:child_process';

const [oldal, npm, nativ, korokSzoveg] = process.argv.slice(2);
const korok = Number(korokSzoveg || 5);
const reszek = (process.env.RENDEZESEK_RESZEK || '1,2,3,4').split(',').map(Number);
if (!reszek.every((r) => [1, 2, 3, 4].includes(r))) {
  process.stderr.write('meres.mjs: a RENDEZESEK_RESZEK 1, 2, 3 és 4 közül sorol fel részeket, vesszővel\n');
  process.exit(2);
}
const require = createRequire(path.resolve(npm) + '/');
const puppeteer = require('puppeteer-core');
const { RENDEZESEK } = require(path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../web/nezetek.js'));
const varas = 600000;
const figyel = { timeout: varas, polling: 'mutation' };

const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'rendezesek-meres-'));
const bongeszo = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  userDataDir: profil,
  headless: true,
  protocolTimeout: varas + 60000,
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking']
    .concat(process.env.RENDEZESEK_JS_FLAGS ? ['--js-flags=' + process.env.RENDEZESEK_JS_FLAGS] : []),
});
const ki = (s) => process.stdout.write(s + '\n');

try {
  // A freshly launched Chromium spends its first seconds on its own pages
  // (its "WebUI Top Renderer" kept a processor busy for 2.3 s here), which
  // a student's browser, already open, has long finished; the page is
  // opened once that is over, and measured at once, as a student would.
  await new Promise((ok) => setTimeout(ok, 8000));
  const lap = await bongeszo.newPage();
  await lap.goto(pathToFileURL(path.resolve(oldal)).href, { waitUntil: 'load' });
  await lap.waitForFunction(() => document.documentElement.dataset.kesz, figyel);
  const nativMeres = (n) => JSON.parse(execFileSync(nativ, ['--elemszam', String(n), '--ismetles', '9']).toString());
  const processzor = nativMeres(1).processzor;
  ki('processzor: ' + processzor + '; ' + (await bongeszo.version()) +
    (process.env.RENDEZESEK_JS_FLAGS ? ' --js-flags=' + process.env.RENDEZESEK_JS_FLAGS : '') + '; terhelés (loadavg) az elején: ' +
    fs.readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' '));

  // One run of the program view: its six figures, in µs. The screens are
  // clicked through only once the program has ended, as a student reading
  // them would, so that no redrawing shares the processors with the sorts.
  const program = async () => {
    await lap.click('#ful-program');
    await lap.waitForFunction(() => !document.getElementById('program-indit').disabled, figyel);
    await lap.click('#program-indit');
    await lap.waitForFunction(() => document.documentElement.dataset.programAllapot !== undefined, figyel);
    const figurak = [];
    for (let i = 0; i < 7; i++) {
      await lap.waitForFunction((i) => document.getElementById('program-hol').textContent === i + 1 + '. képernyő a 7-ből',
        figyel, i);
      const m = /Eltelt idő:(-?\d+)/.exec(await lap.$eval('#kepernyo', (e) => e.textContent));
      if (i > 0) figurak.push(Number(m[1]));
      await lap.click('#kepernyo');
    }
    return figurak;
  };
  // One comparison on the defaults but n and the seed: its rows by sort, and its wall time in s.
  const osszevetes = async (n, mag) => {
    await lap.click('#ful-osszevetes-nezet');
    await lap.evaluate((n, mag) => {
      document.getElementById('o-elemszam').value = String(n);
      document.getElementById('o-mag').value = String(mag);
      document.getElementById('o-ismetles').value = '9';
      document.getElementById('o-adatok').hidden = true;
    }, n, mag);
    const kezd = performance.now();
    await lap.click('#osszevetes-urlap button');
    await lap.waitForFunction(() => !document.getElementById('o-adatok').hidden, figyel);
    const mp = (performance.now() - kezd) / 1000;
    const sorok = await lap.$$eval('#osszevetes tbody tr', (trk) => trk.map((tr) => {
      const s = { rendezes: tr.dataset.rendezes };
      for (const td of tr.querySelectorAll('td[data-oszlop]')) s[td.dataset.oszlop] = td.dataset.ertek;
      s.szoveg = tr.querySelector('td[data-oszlop="ido_us"]').textContent;
      return s;
    }));
    return { mp, sor: Object.fromEntries(sorok.map((s) => [s.rendezes, s])) };
  };

  if (reszek.includes(1)) {
    ki('\n1. "A program" nézet ideje és az Összevetés mediánja, n = 5000, véletlen, ugyanazon a lapon (µs)');
    ki('kör  rendezés                 program    medián   arány   beill. sorrend (program / összevetés)');
    let belul = 0, szetvalasztott = 0, egyezo = 0;
    for (let k = 1; k <= korok; k++) {
      const f = await program();
      const o = await osszevetes(5000, 1);
      const sorrend = (a, b) => (a < b ? 'B<J' : a > b ? 'J<B' : '=');
      const bj = o.sor.beilleszteses, jb = o.sor.javitottbeilleszteses;
      const kulon = bj.hely !== jb.hely ? sorrend(Number(bj.median_us), Number(jb.median_us)) : 'holtverseny';
      if (kulon !== 'holtverseny') {
        szetvalasztott++;
        if (sorrend(f[4], f[5]) === kulon) egyezo++;
      }
      RENDEZESEK.forEach((r, i) => {
        const med = Number(o.sor[r.nev].median_us);
        if (f[i] / med <= 1.5 && med / f[i] <= 1.5) belul++;
        ki(String(k).padEnd(5) + r.nev.padEnd(24) + String(f[i]).padStart(8) + med.toFixed(0).padStart(10) +
          (f[i] / med).toFixed(2).padStart(8) + (i === 5 ? '   ' + sorrend(f[4], f[5]) + ' / ' + kulon : ''));
      });
    }
    ki('arány 1/1,5 és 1,5 között: ' + belul + ' a ' + 6 * korok + '-ből; a két beillesztéses sorrendje egyezik: ' +
      egyezo + ' a ' + szetvalasztott + ' körből, amelyben az összevetés szétválasztotta őket');
  }

  if (reszek.includes(2)) {
    ki('\n2. Egy összevetés falióra-ideje az alapbeállításokkal (9 ismétlés, véletlen, mag 1)');
    ki('n      másodperc   korlát (<) sorok');
    for (const n of [1, 2, 3, 10, 100, 5000]) {
      const o = await osszevetes(n, 1);
      const korlat = Object.values(o.sor).filter((s) => s.szoveg.startsWith('<')).length;
      ki(String(n).padEnd(7) + o.mp.toFixed(1).padStart(9) + String(korlat).padStart(8));
    }
  }

  if (reszek.includes(3)) {
    ki('\n3. Ugyanaz az összevetés a böngészőben és natívan (g++), felváltva, n = 5000, véletlen, mag 1, 9 ismétlés;');
    ki('   mindkét oldalon az ismétlések alsó tizede (µs); böngésző: falióra, natív: processzoridő');
    ki('kör  rendezés                böngésző     natív   arány');
    const parok = Object.fromEntries(RENDEZESEK.map((r) => [r.nev, []]));
    for (let k = 1; k <= korok; k++) {
      const o = await osszevetes(5000, 1);
      const nat = Object.fromEntries(nativMeres(5000).sorok.map((s) => [s.rendezes, s.ido_us]));
      for (const r of RENDEZESEK) {
        const b = Number(o.sor[r.nev].ido_us);
        parok[r.nev].push([b, nat[r.nev]]);
        ki(String(k).padEnd(5) + r.nev.padEnd(22) + b.toFixed(0).padStart(10) + nat[r.nev].toFixed(0).padStart(10) +
          (b / nat[r.nev]).toFixed(2).padStart(8));
      }
    }
    const median = (t) => {
      const u = [...t].sort((a, b) => a - b), f = u.length >> 1;
      return u.length % 2 ? u[f] : (u[f - 1] + u[f]) / 2;
    };
    ki('a körök mediánja:');
    for (const r of RENDEZESEK) {
      const b = median(parok[r.nev].map((p) => p[0])), nv = median(parok[r.nev].map((p) => p[1]));
      const aranyok = parok[r.nev].map((p) => p[0] / p[1]);
      ki('     ' + r.nev.padEnd(22) + b.toFixed(0).padStart(10) + nv.toFixed(0).padStart(10) + (b / nv).toFixed(2).padStart(8) +
        '   (körönként ' + Math.min(...aranyok).toFixed(2) + ' … ' + Math.max(...aranyok).toFixed(2) + ')');
    }
  }

  if (reszek.includes(4)) {
    ki('\n4. A Növekedés ábrája idővel, az alapbeállításokkal (42 pont, 3 ismétlés, véletlen, mag 1)');
    await lap.click('#ful-novekedes');
    await lap.select('#n-mertek', 'ido');
    const kezd = performance.now();
    await lap.click('#novekedes-urlap button');
    await lap.waitForFunction(() => document.getElementById('n-haladas').hidden && document.querySelector('#n-abra svg'), figyel);
    const hianyzo = (await lap.$eval('#n-megjegyzes', (e) => e.textContent)).includes('hiányzik egy pont');
    ki('másodperc: ' + ((performance.now() - kezd) / 1000).toFixed(1) + (hianyzo ? '; pont hiányzik (korlát)' : '; minden pont megvan'));
  }
  ki('terhelés (loadavg) a végén: ' + fs.readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' '));
} finally {
  await bongeszo.close();
  fs.rmSync(profil, { recursive: true, force: true });
}
