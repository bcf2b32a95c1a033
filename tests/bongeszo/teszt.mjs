// Drives the browser edition's one HTML file in headless Chromium, opened
// from disk: the seven screens of the program; the comparison at n = 5000
// against identities that hold for any data and against the same
// measurement run natively on the same data, and at another seed and size
// against the console tool osszevetes; the step-by-step view on
// 5,3,8,1,9,2 against the console tool lepesek; the growth chart; a
// screenshot of each view at a projector's and a phone's size into the work
// directory. It also writes what the README's technical notes report: the
// file's size, how soon the page is usable, and each sort's time in the
// browser beside the native build's on the same data sets.
//
// node teszt.mjs OLDAL.html MUNKAKONYVTAR NATIV_PROGRAM LEPESEK_PROGRAM OSSZEVETES_PROGRAM
// puppeteer-core comes from MUNKAKONYVTAR/npm (npm ci there, see bongeszo.sh).

import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const [oldal, munka, nativ, lepesekProgram, osszevetesProgram] = process.argv.slice(2);
const require = createRequire(path.resolve(munka, 'npm') + '/');
const puppeteer = require('puppeteer-core');
const { RENDEZESEK } = require(path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../web/nezetek.js'));

const varas = 300000; // no wait lasts longer than this: the test never hangs
let hibak = 0;
function allit(feltetel, uzenet) {
  if (!feltetel) {
    hibak++;
    console.log('HIBA: ' + uzenet);
  }
}

// The sizes every view is photographed at: a projector's and a phone's
// (not emulated as a mobile device: puppeteer reloads the page for that).
const MERETEK = {
  projektor: { width: 1280, height: 800, deviceScaleFactor: 1 },
  telefon: { width: 390, height: 844, deviceScaleFactor: 2 },
};

// The processor time Chromium's worker threads have had so far, in ns, from
// Linux's /proc/PID/task/TID/schedstat (its first field), counting only the
// processes of the browser started here: over a measurement, against its
// wall time, how much of it the worker actually ran on a processor.
function munkasIdo(bongeszoPid) {
  const szulo = (pid) => {
    try {
      return Number(fs.readFileSync('/proc/' + pid + '/stat', 'utf8').replace(/^.*\) /s, '').split(' ')[1]);
    } catch {
      return 0;
    }
  };
  const sajat = (pid) => {
    for (let p = pid, lepes = 0; p > 1 && lepes < 20; p = szulo(p), lepes++) if (p === bongeszoPid) return true;
    return false;
  };
  let ns = 0;
  for (const pid of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d)).map(Number)) {
    if (!sajat(pid)) continue;
    let szalak = [];
    try {
      szalak = fs.readdirSync('/proc/' + pid + '/task');
    } catch {
      continue;
    }
    for (const tid of szalak)
      try {
        const hely = '/proc/' + pid + '/task/' + tid + '/';
        if (fs.readFileSync(hely + 'comm', 'utf8').startsWith('DedicatedWorker'))
          ns += Number(fs.readFileSync(hely + 'schedstat', 'utf8').split(' ')[0]);
      } catch {
        // a thread that ended meanwhile
      }
  }
  return ns;
}

// The measuring core's one generator (bench/veletlen.cpp), glibc's rand():
// the draws after srand(mag), one a call.
function glibcRand(mag) {
  const a = [mag >>> 0 || 1];
  a[0] |= 0; // glibc keeps the seed as a signed word
  for (let i = 1; i < 31; i++) {
    const hi = Math.trunc(a[i - 1] / 127773), lo = a[i - 1] % 127773;
    const u = 16807 * lo - 2836 * hi;
    a.push(u < 0 ? u + 2147483647 : u);
  }
  const allapot = Uint32Array.from(a.map((x) => x >>> 0));
  let elol = 3, hatul = 0;
  const lep = () => {
    const v = (allapot[elol] = (allapot[elol] + allapot[hatul]) >>> 0);
    elol = (elol + 1) % 31;
    hatul = (hatul + 1) % 31;
    return v >>> 1;
  };
  for (let i = 0; i < 310; i++) lep();
  return lep;
}

// ---------------------------------------------------------- Chromium ----

// As root, in a closed network: no sandbox, no GPU, nothing that phones
// home, and a profile of its own that goes at the end.
const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'rendezesek-chromium-'));
const bongeszo = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  userDataDir: profil,
  headless: true,
  protocolTimeout: varas + 60000,
  args: [
    '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
  ],
});

try {
  const lap = await bongeszo.newPage();
  await lap.setViewport(MERETEK.projektor);
  const halozat = [];
  lap.on('request', (k) => {
    const u = k.url();
    if (!u.startsWith('file:') && !u.startsWith('blob:') && !u.startsWith('data:')) halozat.push(u);
  });
  lap.on('pageerror', (e) => allit(false, 'hiba az oldalon: ' + e.message));
  const kep = async (nev) => {
    for (const [meret, nezet] of Object.entries(MERETEK)) {
      await lap.setViewport(nezet);
      await lap.screenshot({ path: path.join(munka, 'kepernyokep-' + nev + '-' + meret + '.png'), fullPage: true });
    }
    await lap.setViewport(MERETEK.projektor);
  };
  const ful = (id) => lap.click('#ful-' + id);
  const szoveg = (id) => lap.$eval('#' + id, (e) => e.textContent);
  const adatok = (sel) =>
    lap.$$eval(sel, (trk) =>
      trk.map((tr) => {
        const sor = { rendezes: tr.dataset.rendezes };
        for (const td of tr.querySelectorAll('td[data-oszlop]')) sor[td.dataset.oszlop] = Number(td.dataset.ertek);
        return sor;
      })
    );
  const letoltott = (id) => lap.$eval('#' + id, (a) => fetch(a.href).then((v) => v.text()));

  // --------------------------------------------------- opening it ----

  const meret = fs.statSync(oldal).size;
  allit(meret < 1024 * 1024, 'a fájl ' + meret + ' bájt, nem kisebb 1 MB-nál');
  await lap.goto(pathToFileURL(path.resolve(oldal)).href, { waitUntil: 'load' });
  await lap.waitForFunction(() => document.documentElement.dataset.kesz, { timeout: varas });
  const kesz = Number(await lap.evaluate(() => document.documentElement.dataset.kesz));
  const ora = await szoveg('program-ora');
  const lepesSzam = (re) => Number((re.exec(ora) || [, '0'])[1].replace(/\s/g, ''));
  const programFelbontas = lepesSzam(/csak ([\d\s]+) µs-onként/);
  const stopperFelbontas = lepesSzam(/finomabb órával mér: ([\d\s]+) µs-onként/);
  allit(programFelbontas > 0 && stopperFelbontas > 0, 'a lap nem mondja meg az órák felbontását: ' + ora);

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
    const kepernyo = await szoveg('kepernyo');
    const m = /^(.*)\n\nEltelt idő:(-?\d+)\nA folytatáshoz nyomjon meg egy billentyűt \. \. \. $/.exec(kepernyo);
    allit(m && m[1] === cimek[i], i + 1 + '. képernyő nem a várt: ' + JSON.stringify(kepernyo));
    if (m) figurak.push(Number(m[2]));
    if (i === 1) await kep('program');
    if (i % 2) await lap.keyboard.press('Space');
    else await lap.click('#kepernyo');
  }
  await lap.waitForFunction(() => document.getElementById('program-indit').textContent === 'Újra', { timeout: varas });
  allit(figurak[0] === 0, 'a feltöltés képernyője nem 0-t mutat: ' + figurak[0]);
  allit(figurak.every((f) => f >= 0 && f % programFelbontas === 0), 'nem mind a felbontás többszöröse: ' + figurak);
  const allapot = await lap.evaluate(() => document.documentElement.dataset.programAllapot);
  allit(allapot === '0', 'a program kilépési állapota ' + allapot);
  // Run again, it starts afresh, as a new process would: the fill shows 0.
  await lap.waitForFunction(() => !document.getElementById('program-indit').disabled, { timeout: varas });
  await lap.click('#program-indit');
  await lap.waitForFunction(() => document.getElementById('program-hol').textContent === '1. képernyő a 7-ből', {
    timeout: varas,
  });
  const ujra = await szoveg('kepernyo');
  allit(/^Feltölt véletlennel\n\nEltelt idő:0\n/.test(ujra), 'az újraindított program első képernyője: ' + JSON.stringify(ujra));

  // ---------------------------------------------- the comparison ----

  const n = 5000, ismetles = 3;
  const nativMeres = () =>
    JSON.parse(execFileSync(nativ, ['--elemszam', String(n), '--ismetles', String(ismetles)]).toString()).sorok;
  const nativSorok = nativMeres();
  await ful('osszevetes-nezet');
  await lap.evaluate((k) => {
    document.getElementById('o-ismetles').value = String(k);
  }, ismetles);
  const kezdet = { fal: performance.now(), munkas: munkasIdo(bongeszo.process().pid) };
  await lap.click('#osszevetes-urlap button');
  // The page goes on drawing while the worker sorts: the bar is seen part way.
  await lap.waitForFunction(() => {
    const sav = document.getElementById('o-halad');
    return !document.getElementById('o-haladas').hidden && sav.value > 0 && sav.value < 1;
  }, { timeout: varas });
  await lap.waitForFunction(() => !document.getElementById('o-adatok').hidden, { timeout: varas });
  const futott = (munkasIdo(bongeszo.process().pid) - kezdet.munkas) / 1e6 / (performance.now() - kezdet.fal);
  const sorok = await adatok('#osszevetes tbody tr');
  await kep('osszevetes');
  const sor = Object.fromEntries(sorok.map((s) => [s.rendezes, s]));
  allit(sorok.length === 6 && RENDEZESEK.every((r) => sor[r.nev]), 'nem a hat rendezés sora: ' + JSON.stringify(sorok));
  const mind = (n * (n - 1)) / 2;
  for (const r of ['egyszerucseres', 'minimumkivalsztasos', 'buborek'])
    allit(sor[r].osszehasonlitas === mind, r + ': ' + sor[r].osszehasonlitas + ' összehasonlítás, nem n(n−1)/2');
  allit(sor.minimumkivalsztasos.mozgatas === 3 * (n - 1), 'minimumkiválasztás: nem 3(n−1) mozgatás');
  allit(sor.javitottbeilleszteses.mozgatas === sor.beilleszteses.mozgatas / 3 + 2 * (n - 1),
    'a javított beillesztés mozgatásai nem a beillesztéses harmada + 2(n−1)');
  // The core's ranking: places never go down, a tie's rows share one; a
  // bound (place 0: below the clock, or not measured within the time
  // budget, as on a machine too busy to give the worker its time) comes
  // after every ranked row.
  const rangsorolt = sorok.filter((s) => s.hely >= 1);
  allit(sorok.every((s, i) => (i < rangsorolt.length ? s.hely >= 1 && (i === 0 || sorok[i - 1].hely <= s.hely) : s.hely === 0)),
    'a helyek sorrendje: ' + JSON.stringify(sorok));
  allit(rangsorolt.every((s, i) => i === 0 || rangsorolt[i - 1].ido_us <= s.ido_us), 'nem a leggyorsabbal kezdődik a sorrend');
  if (rangsorolt.length < 6) console.log('megjegyzés: ' + (6 - rangsorolt.length) + ' rendezés csak korlátot kapott (időkeret)');
  // The CSV is the core's own, row for row the table's.
  const csv = (await letoltott('o-csv')).trim().split('\n').map((s) => s.split(','));
  const fej = csv.shift();
  allit(fej.join(',') === 'alak,rendezes,n,mag,adatsorok,ismetles,helyezes,ido_us,median_us,korlat,arany,osszehasonlitas,mozgatas,processzormag',
    'a CSV fejléce: ' + fej);
  const o = (nev) => fej.indexOf(nev);
  allit(csv.length === 6 && csv.every((c, i) => c[o('rendezes')] === sorok[i].rendezes && Number(c[o('helyezes')]) === sorok[i].hely &&
    Number(c[o('osszehasonlitas')]) === sorok[i].osszehasonlitas && Number(c[o('mozgatas')]) === sorok[i].mozgatas &&
    c[o('n')] === String(n) && Number(c[o('ismetles')]) >= 1), 'a CSV sorai nem a táblázatéi: ' + JSON.stringify(csv));
  // The Hungarian form opens in a spreadsheet by itself: a byte order mark first.
  const csvHu = await lap.$eval('#o-csv-hu', (a) => fetch(a.href).then((v) => v.arrayBuffer()).then((b) => [...new Uint8Array(b)]));
  const huSzoveg = Buffer.from(csvHu).toString('utf8');
  allit(huSzoveg.startsWith('\ufeffAlak;Rendezés;') && huSzoveg.includes('\r\n'), 'a magyar CSV: ' + JSON.stringify(huSzoveg.slice(0, 40)));
  allit((await szoveg('o-holtverseny')).startsWith('Holtverseny'), 'nincs kiírva a holtverseny szabálya');

  // The data are the core's one generator's, glibc's rand() after srand(1)
  // (glibcRand below), the fill taking rand() % n + 1 for every element.
  const ertekek = (await letoltott('o-adatok')).trim().split('\n').map(Number);
  const rand = glibcRand(1);
  const varhato = Array.from({ length: n }, () => (rand() % n) + 1);
  allit(ertekek.length === n && ertekek.every((v, i) => v === varhato[i]), 'az adatok nem a megnevezett generátoréi');

  // The same measurement natively, with the same generator, so on the same
  // data sets: the counts must agree to the last one. It ran once
  // before the browser's and runs once after it; each sort's better figure
  // counts, as a busy spell of a shared machine only ever slows one. Its
  // clock is the console's, processor time, which others' work on a shared
  // machine hardly touches; the browser has only a wall clock, which counts
  // their time too, so the ratio below is at most what it would be on an
  // idle machine.
  nativSorok.push(...nativMeres());
  const nativIdo = {};
  for (const s of nativSorok) {
    nativIdo[s.rendezes] = Math.min(nativIdo[s.rendezes] ?? Infinity, s.ido_us);
    allit(s.osszehasonlitas === sor[s.rendezes].osszehasonlitas && s.mozgatas === sor[s.rendezes].mozgatas,
      s.rendezes + ': a natív mérés más adatot rendezett');
  }

  // Another seed and size: every count is the console tool's for them on
  // Linux, as the same seed draws the same data everywhere. The wall time
  // goes into the report (the budget keeps it under 20 s; not asserted).
  const masik = { n: 100, mag: 2024 };
  await lap.evaluate((m) => {
    document.getElementById('o-elemszam').value = String(m.n);
    document.getElementById('o-mag').value = String(m.mag);
    document.getElementById('o-ismetles').value = '9';
    document.getElementById('o-adatok').hidden = true;
  }, masik);
  const masikKezdet = performance.now();
  await lap.click('#osszevetes-urlap button');
  await lap.waitForFunction(() => !document.getElementById('o-adatok').hidden, { timeout: varas });
  const masikIdo = (performance.now() - masikKezdet) / 1000;
  const masikSorok = Object.fromEntries((await adatok('#osszevetes tbody tr')).map((s) => [s.rendezes, s]));
  const konzolCsv = execFileSync(osszevetesProgram, ['--elemszam', String(masik.n), '--mag', String(masik.mag), '--ismetles', '1', '--csv'])
    .toString().trim().split('\n').map((s) => s.split(','));
  const kfej = konzolCsv.shift();
  allit(konzolCsv.length === 6 && konzolCsv.every((c) => {
    const b = masikSorok[c[kfej.indexOf('rendezes')]];
    return b && b.osszehasonlitas === Number(c[kfej.indexOf('osszehasonlitas')]) && b.mozgatas === Number(c[kfej.indexOf('mozgatas')]);
  }), 'mag ' + masik.mag + ', n = ' + masik.n + ': a böngésző számai nem az osszevetes számai: ' + JSON.stringify(masikSorok));

  // ------------------------------------------------ step by step ----

  const kicsi = '5,3,8,1,9,2';
  await ful('lepesenkent');
  await lap.click('#l-ertekek', { clickCount: 3 });
  await lap.keyboard.press('Backspace');
  await lap.type('#l-ertekek', kicsi);
  await lap.click('#lepes-urlap button');
  await lap.waitForFunction(() => document.querySelectorAll('#lepes-szamok tbody tr').length === 6, { timeout: varas });
  const lepesSorok = Object.fromEntries((await adatok('#lepes-szamok tbody tr')).map((s) => [s.rendezes, s]));
  const konzol = (...k) => execFileSync(lepesekProgram, ['--adatok', kicsi, ...k]).toString();
  allit((await letoltott('l-csv')) === konzol('--csv'), 'a lépések CSV-je nem a lepesek --csv kimenete');
  for (const [i, r] of RENDEZESEK.entries()) {
    await lap.select('#l-rendezes', String(i));
    const tabla = konzol('--rendezes', r.nev);
    allit((await szoveg('l-menettabla')) === tabla, r.nev + ': a menettáblázat nem a lepesek kimenete:\n' + (await szoveg('l-menettabla')));
    const [, o, m] = /^összesen\s+(\d+)\s+(\d+)$/m.exec(tabla);
    allit(lepesSorok[r.nev].osszehasonlitas === Number(o) && lepesSorok[r.nev].mozgatas === Number(m),
      r.nev + ': ' + JSON.stringify(lepesSorok[r.nev]) + ', a lepesek összesen sora: ' + o + ' ' + m);
  }

  // The player on insertion by shifting: its first step moves r[2] into y,
  // so the saved value is highlighted; steps and back; the counts tick.
  await lap.select('#l-rendezes', '5');
  const allas = () =>
    lap.evaluate(() => ({
      ...document.getElementById('l-szamlalo').dataset,
      tomb: document.getElementById('l-oszlopok').dataset.tomb,
      menet: document.getElementById('l-menettabla').dataset.menet,
      jelolt: document.querySelector('#l-menettabla mark')?.textContent || '',
      hasonlit: document.querySelectorAll('#l-oszlopok rect.hasonlit').length,
      mozog: document.querySelectorAll('#l-oszlopok rect.mozog').length,
    }));
  for (let k = 0; k < 2; k++) await lap.click('#l-lepes');
  let a = await allas();
  allit(a.lepes === '2' && a.osszehasonlitas === '1' && a.mozgatas === '1' && a.hasonlit === 2,
    'két lépés után (mozgatás r[2] → y, összehasonlítás r[1] > y): ' + JSON.stringify(a));
  allit(a.menet === '1' && a.jelolt.startsWith('1. '), 'az első menet nincs kiemelve: ' + JSON.stringify(a));
  await lap.click('#l-lepes');
  await kep('lepesenkent');
  await lap.click('#l-vissza');
  a = await allas();
  allit(a.lepes === '2' && a.osszehasonlitas === '1', 'egy lépés vissza: ' + JSON.stringify(a));
  await lap.$eval('#l-sebesseg', (e) => {
    e.value = e.max;
  });
  await lap.click('#l-lejatszas');
  await lap.waitForFunction(() => document.getElementById('l-lepes').disabled, { timeout: varas });
  a = await allas();
  const vege = lepesSorok.javitottbeilleszteses;
  allit(a.tomb === '1,2,3,5,8,9' && Number(a.osszehasonlitas) === vege.osszehasonlitas && Number(a.mozgatas) === vege.mozgatas &&
    Number(a.lepes) === vege.osszehasonlitas + vege.mozgatas, 'a lejátszás vége: ' + JSON.stringify(a));

  // ------------------------------------------------------ growth ----

  await ful('novekedes');
  for (const mertek of ['muvelet', 'ido']) {
    await lap.select('#n-mertek', mertek);
    await lap.evaluate(() => (document.getElementById('n-abra').innerHTML = ''));
    await lap.click('#novekedes-urlap button');
    await lap.waitForSelector('#n-abra svg', { timeout: varas });
    allit((await lap.$$('#n-abra g[class^="sor"]')).length === 6, mertek + ': nem hat sor a növekedés ábráján');
    allit((await lap.$$('#n-abra path.meredek')).length === 2, mertek + ': nincs N és N² meredekség');
    if (mertek === 'muvelet') {
      const abra = await szoveg('n-abra');
      allit(abra.includes('Buborékos (N²)'), 'a buborékos rendezés osztálya nem N²: ' + abra);
      await kep('novekedes');
    } else {
      await kep('novekedes-ido');
    }
  }

  await ful('program');
  allit(halozat.length === 0, 'hálózati kérés: ' + halozat.join(' '));

  // --------------------------------------------------- the report ----

  // The processor as the native tools name it, from the same source as theirs.
  const processzor = JSON.parse(execFileSync(nativ, ['--elemszam', '1', '--ismetles', '1']).toString()).processzor || '?';
  const terheles = fs.readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');
  let jelentes = 'processzor: ' + processzor + '; ' + (await bongeszo.version()) + '; terhelés (loadavg): ' + terheles + '\n';
  jelentes += 'fájl: ' + meret + ' bájt; használható ' + kesz.toFixed(0) + ' ms-mal a megnyitás után\n';
  jelentes += 'a program clock()-ja ' + programFelbontas + ' µs-onként lép, a mérőmag stopperje ' + stopperFelbontas + ' µs-onként\n';
  jelentes += 'n = ' + n + ', ' + ismetles + ' ismétlés, ugyanazok az adatsorok; böngésző: falióra, natív: processzoridő\n';
  jelentes += 'összevetés n = ' + masik.n + ', mag ' + masik.mag + ', 9 ismétlés: ' + masikIdo.toFixed(1) + ' s falióra-idő\n';
  jelentes += 'a böngésző munkás szálai a mérés falióra-idejének ' + (100 * futott).toFixed(0) + ' %-ában futottak processzoron\n';
  jelentes += 'rendezés                 böngésző µs   natív µs   arány\n';
  for (const r of RENDEZESEK) {
    const b = sor[r.nev].ido_us, nv = nativIdo[r.nev];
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
