// A benchmark of the browser edition, not a test: nothing here passes or
// fails. It opens the one HTML file from disk in headless Chromium and
// prints (1) for each of `korok` runs the "A program" view's time of every
// sort beside the comparison view's median at n = 5000, on the same page,
// and (2) the wall time of a comparison on the defaults at n = 1, 2, 3, 10,
// 100 and 5000. Run it alone on the machine (flock) and commit what it
// prints with the machine's load: docs/bongeszo-meresek.txt.
//
// node meres.mjs OLDAL.html NPM_KONYVTAR [KOROK]
// NPM_KONYVTAR holds puppeteer-core (build/tests/bongeszo/npm after the test bongeszo).

import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [oldal, npm, korokSzoveg] = process.argv.slice(2);
const korok = Number(korokSzoveg || 5);
const require = createRequire(path.resolve(npm) + '/');
const puppeteer = require('puppeteer-core');
const { RENDEZESEK } = require(path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../web/nezetek.js'));
const varas = 600000;

const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'rendezesek-meres-'));
const bongeszo = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  userDataDir: profil,
  headless: true,
  protocolTimeout: varas + 60000,
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
});
const ki = (s) => process.stdout.write(s + '\n');

try {
  const lap = await bongeszo.newPage();
  await lap.goto(pathToFileURL(path.resolve(oldal)).href, { waitUntil: 'load' });
  await lap.waitForFunction(() => document.documentElement.dataset.kesz, { timeout: varas });
  const processzor = (/model name\s*:\s*(.*)/.exec(fs.readFileSync('/proc/cpuinfo', 'utf8')) || [])[1] || '?';
  ki('processzor: ' + processzor + '; ' + (await bongeszo.version()) + '; terhelés (loadavg) az elején: ' +
    fs.readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' '));

  // One run of the program view: its six figures, in µs.
  const program = async () => {
    await lap.click('#ful-program');
    await lap.waitForFunction(() => !document.getElementById('program-indit').disabled, { timeout: varas });
    await lap.click('#program-indit');
    const figurak = [];
    for (let i = 0; i < 7; i++) {
      await lap.waitForFunction((i) => document.getElementById('program-hol').textContent === i + 1 + '. képernyő a 7-ből',
        { timeout: varas }, i);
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
    await lap.waitForFunction(() => !document.getElementById('o-adatok').hidden, { timeout: varas });
    const mp = (performance.now() - kezd) / 1000;
    const sorok = await lap.$$eval('#osszevetes tbody tr', (trk) => trk.map((tr) => {
      const s = { rendezes: tr.dataset.rendezes };
      for (const td of tr.querySelectorAll('td[data-oszlop]')) s[td.dataset.oszlop] = td.dataset.ertek;
      s.szoveg = tr.querySelector('td[data-oszlop="ido_us"]').textContent;
      return s;
    }));
    return { mp, sor: Object.fromEntries(sorok.map((s) => [s.rendezes, s])) };
  };

  ki('\n1. "A program" nézet ideje és az Összevetés mediánja, n = 5000, véletlen, ugyanazon a lapon (µs)');
  ki('kör  rendezés                 program    medián   arány   beill. sorrend (program / összevetés)');
  for (let k = 1; k <= korok; k++) {
    const f = await program();
    const o = await osszevetes(5000, 1);
    const sorrend = (a, b) => (a < b ? 'B<J' : a > b ? 'J<B' : '=');
    const bj = o.sor.beilleszteses, jb = o.sor.javitottbeilleszteses;
    const kulon = bj.hely !== jb.hely ? sorrend(Number(bj.median_us), Number(jb.median_us)) : 'holtverseny';
    RENDEZESEK.forEach((r, i) => {
      const med = Number(o.sor[r.nev].median_us);
      ki(String(k).padEnd(5) + r.nev.padEnd(24) + String(f[i]).padStart(8) + med.toFixed(0).padStart(10) +
        (f[i] / med).toFixed(2).padStart(8) + (i === 5 ? '   ' + sorrend(f[4], f[5]) + ' / ' + kulon : ''));
    });
  }

  ki('\n2. Egy összevetés falióra-ideje az alapbeállításokkal (9 ismétlés, véletlen, mag 1)');
  ki('n      másodperc   korlát (<) sorok');
  for (const n of [1, 2, 3, 10, 100, 5000]) {
    const o = await osszevetes(n, 1);
    const korlat = Object.values(o.sor).filter((s) => s.szoveg.startsWith('<')).length;
    ki(String(n).padEnd(7) + o.mp.toFixed(1).padStart(9) + String(korlat).padStart(8));
  }
  ki('terhelés (loadavg) a végén: ' + fs.readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' '));
} finally {
  await bongeszo.close();
  fs.rmSync(profil, { recursive: true, force: true });
}
