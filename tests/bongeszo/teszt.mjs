// Drives the browser edition's one HTML file in headless Chromium, opened
// from disk: the seven screens of the program and its table of times; the
// comparison at n = 5000 against identities that hold for any data and
// against the same measurement run natively on the same data, and with
// sorts chosen; the step-by-step view on 5,3,8,1,9,2 against the console
// tool lepesek, the program's line marked at known steps, its presets
// against lepesek's data, two sorts side by side; on the lesson's values
// the code's names under the bars, a run of guesses scored as lepesek's
// steps say, the whole pass table in sight on a projector and the step on
// a phone, hidden totals, the keyboard alone; the lesson's links against
// the same setups typed in, and bad links; an accessibility check with
// axe-core over every view and state reached; the growth chart; the
// class view on fixture CSV files (tests/bongeszo/osztaly) and on a class
// of thirty (osztaly/osztaly30, made by osztalykeszito.mjs): its figures
// against the test's own reading of the files, a click answered while they
// load, no file's markup run; what fits on a projector and a phone without
// scrolling; the page's own Hungarian refusals; a screenshot of each view
// at a projector's and a phone's size (the class of thirty on a full-HD
// projector too) into the work directory. It also writes what the README's technical notes report: the
// file's size, how soon the page is usable, and each sort's time in the
// browser beside the native build's on the same data sets.
//
// node teszt.mjs OLDAL.html MUNKAKONYVTAR NATIV_PROGRAM LEPESEK_PROGRAM OSSZEVETES_PROGRAM ISMERETEK_PROGRAM
// puppeteer-core comes from MUNKAKONYVTAR/npm (npm ci there, see bongeszo.sh).

import { execFileSync } from 'node:child_process';
import http from 'node:http';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { RENDEZESEK, ALAKOK } from '../../web/ismeretek.js';
import { ismeretek as ismeretekBe } from './ismeretek.mjs';

const [oldal, munka, nativ, lepesekProgram, osszevetesProgram, ismeretekProgram] = process.argv.slice(2);
const require = createRequire(path.resolve(munka, 'npm') + '/');
const puppeteer = require('puppeteer-core');
const ide = path.dirname(new URL(import.meta.url).pathname);
// The sorts and shapes as the core names them, as the page takes them.
const ismeretek = ismeretekBe(ismeretekProgram);
const forrasSorai = fs.readFileSync(path.resolve(ide, '../../src/main.cpp'), 'utf8').split('\n');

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
  telefon: { width: 390, height: 844, deviceScaleFactor: 1 },
};
const NAGY = { width: 1920, height: 1080, deviceScaleFactor: 1 }; // a projector's full HD

// No English a browser or an engine might say, in what the page says.
const angol = /\b(Error|error|invalid|Invalid|Please|please|value|Value|must|undefined|null|NaN)\b/;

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

// --------------------------------------------------------- the class ----

// The test's own reading of a comparison CSV, apart from the page's: both
// forms (commas and decimal points; semicolons and decimal commas), UTF-8
// with or without a byte order mark, or Windows-1250 as a Hungarian
// spreadsheet saves it; quoted fields. {hiba} or {n, alak, mag, gep, sorok:
// {rendezes: {hely, ido, korlat, szamok}}}.
const CSV_NEVEK = {
  alak: ['alak', 'Alak'], rendezes: ['rendezes', 'Rendezés'], n: ['n', 'Elemszám'], mag: ['mag', 'Mag'],
  hely: ['helyezes', 'Hely'], ido: ['ido_us', 'Idő (µs)'], korlat: ['korlat', 'Felső korlát'],
  osszehasonlitas: ['osszehasonlitas', 'Összehasonlítások'], mozgatas: ['mozgatas', 'Mozgatások'],
  processzor: ['processzor', 'Processzor'], bongeszo: ['bongeszo', 'Böngésző'], rendszer: ['rendszer', 'Operációs rendszer'],
  datum: ['datum', 'Dátum'],
};
const RENDEZES_CIMEK = {
  egyszerucseres: 'Egyszerű cserés', minimumkivalsztasos: 'Minimumkiválasztásos', buborek: 'Buborékos',
  javitottbuborek: 'Javított buborékos', beilleszteses: 'Beillesztéses', javitottbeilleszteses: 'Javított beillesztéses',
};
const ALAK_CIMEK = { veletlen: 'véletlen', novekvo: 'növekvő', csokkeno: 'csökkenő', majdnem: 'majdnem rendezett' };

function osszevetesOlvas(bajtok) {
  let szoveg;
  try {
    szoveg = new TextDecoder('utf-8', { fatal: true }).decode(bajtok);
  } catch {
    szoveg = new TextDecoder('windows-1250').decode(bajtok);
  }
  szoveg = szoveg.replace(/^\ufeff/, '');
  const jel = szoveg.split(/\r?\n/, 1)[0].includes(';') ? ';' : ',';
  const sorok = [];
  let sor = [], mezo = '', idezet = false;
  for (let i = 0; i < szoveg.length; i++) {
    const c = szoveg[i];
    if (idezet) {
      if (c === '"' && szoveg[i + 1] === '"') mezo += '"', i++;
      else if (c === '"') idezet = false;
      else mezo += c;
    } else if (c === '"') idezet = true;
    else if (c === jel) sor.push(mezo), (mezo = '');
    else if (c === '\n' || c === '\r') {
      if (c === '\r' && szoveg[i + 1] === '\n') i++;
      sor.push(mezo), sorok.push(sor), (sor = []), (mezo = '');
    } else mezo += c;
  }
  if (mezo !== '' || sor.length) sor.push(mezo), sorok.push(sor);
  const teli = sorok.filter((s) => s.some((m) => m.trim() !== ''));
  if (teli.length < 2) return { hiba: 'üres' };
  const hol = Object.fromEntries(Object.entries(CSV_NEVEK).map(([o, nevek]) => [o, teli[0].findIndex((m) => nevek.includes(m.trim()))]));
  if (['alak', 'rendezes', 'n', 'mag', 'hely', 'ido', 'osszehasonlitas', 'mozgatas'].some((o) => hol[o] < 0)) return { hiba: 'fejléc' };
  const szam = (m) => (/^[-+0-9.,eE]+$/.test(m) ? Number(jel === ';' ? m.replace(',', '.') : m) : NaN);
  const egesz = (m) => (/^\d+$/.test(m) ? Number(m) : NaN);
  const ki = { sorok: {} };
  for (const s of teli.slice(1)) {
    const m = (o) => (hol[o] < 0 ? '' : (s[hol[o]] || '').trim());
    const alak = Object.keys(ALAK_CIMEK).find((a) => m('alak') === a || m('alak') === ALAK_CIMEK[a]);
    const rendezes = Object.keys(RENDEZES_CIMEK).find((r) => m('rendezes') === r || m('rendezes') === RENDEZES_CIMEK[r]);
    const n = egesz(m('n')), mag = egesz(m('mag')), ido = szam(m('ido')), hely = m('hely') === '' ? null : egesz(m('hely'));
    const korlat = m('korlat') === '1';
    if (!alak || !rendezes || !Number.isInteger(n) || !Number.isInteger(mag) || !Number.isFinite(ido) || ido < 0 ||
      Number.isNaN(hely) || hely === 0 || !['', '0', '1'].includes(m('korlat')) || rendezes in ki.sorok)
      return { hiba: 'sor: ' + s.join(jel) };
    if ('n' in ki && (ki.n !== n || ki.alak !== alak || ki.mag !== mag)) return { hiba: 'két mérés' };
    Object.assign(ki, { n, alak, mag });
    ki.gep = m('datum') ? ['processzor', 'bongeszo', 'rendszer', 'datum'].map(m).join('|') : null;
    ki.sorok[rendezes] = { hely: korlat ? null : hely, ido, korlat, szamok: m('osszehasonlitas') + '/' + m('mozgatas') };
  }
  return ki;
}

// What the class view should show for files loaded in this order under the
// expected size, shape and seed: the files it leaves out and why (a
// duplicate: the same figures from the same machine and moment), and from
// those it keeps each sort's row and each pair's counts.
function osztalyVarhato(fajlok, beallitas) {
  const megtartott = [], kihagyott = {};
  for (const f of fajlok) {
    const b = osszevetesOlvas(f.bajtok);
    if (f.bajtok.length > 1024 * 1024) kihagyott[f.nev] = 'meret';
    else if (f.bajtok[0] === 0xff && f.bajtok[1] === 0xfe) kihagyott[f.nev] = 'kodolas';
    else if (b.hiba) kihagyott[f.nev] = 'hibas';
    else if (b.n !== beallitas.n || b.alak !== beallitas.alak || b.mag !== beallitas.mag) kihagyott[f.nev] = 'beallitas';
    else if (megtartott.some((k) => k.gep === b.gep && JSON.stringify(Object.entries(k.sorok).sort()) ===
      JSON.stringify(Object.entries(b.sorok).sort()))) kihagyott[f.nev] = 'ismetlodik';
    else megtartott.push({ ...f, ...b });
  }
  const sorok = {};
  for (const r of Object.keys(RENDEZES_CIMEK)) {
    const sajat = megtartott.map((g) => g.sorok[r]).filter(Boolean);
    if (!sajat.length) continue;
    const idok = sajat.filter((s) => !s.korlat).map((s) => s.ido).sort((a, b) => a - b);
    const k = idok.length >> 1;
    sorok[r] = {
      gepek: idok.length, leggyorsabb: idok[0], leglassabb: idok[idok.length - 1],
      gepmedian: idok.length % 2 ? idok[k] : (idok[k - 1] + idok[k]) / 2,
      szamlalas: new Set(sajat.map((s) => s.szamok)).size === 1 ? 1 : 0,
    };
  }
  const par = (a, b) => {
    const ki = { 'a-elobb': 0, 'b-elobb': 0, dontetlen: 0, nincs: 0 };
    for (const g of megtartott) {
      const [ha, hb] = [g.sorok[a]?.hely ?? null, g.sorok[b]?.hely ?? null];
      ki[ha === null || hb === null ? 'nincs' : ha === hb ? 'dontetlen' : ha < hb ? 'a-elobb' : 'b-elobb']++;
    }
    return ki;
  };
  return { megtartott, kihagyott, sorok, par };
}

// Loads files (paths, in this order) into the class view under the given
// expected settings, waits until every one is read and the view drawn, and
// checks what it shows against the test's own reading of the files: each
// sort's row, each pair's counts, the dots, the files left out with their
// reasons, each named in a Hungarian sentence. Returns what was expected.
async function osztalyBetolt(lap, utak, beallitas, { elotte } = {}) {
  for (const [id, ertek] of [['osztaly-n', beallitas.n], ['osztaly-mag', beallitas.mag]]) {
    await lap.click('#' + id, { clickCount: 3 });
    await lap.keyboard.press('Backspace');
    await lap.type('#' + id, String(ertek));
  }
  await lap.select('#osztaly-alak', beallitas.alak);
  const bemenet = await lap.$('input#osztaly-fajlok[type="file"][multiple]');
  allit(bemenet, 'nincs input#osztaly-fajlok (type file, multiple)');
  if (!bemenet) return null;
  await bemenet.uploadFile(...utak);
  const kozben = elotte ? await elotte() : null;
  await lap.waitForFunction((db) => {
    const s = document.getElementById('osztaly');
    return s.dataset.allapot === 'kesz' && s.dataset.fajlok === String(db);
  }, { timeout: varas }, utak.length);
  const varhato = osztalyVarhato(utak.map((u) => ({ nev: path.basename(u), bajtok: fs.readFileSync(u) })), beallitas);
  const cimke = utak.length + ' fájl: ';

  const sorok = await lap.$$eval('#osztaly-tablazat tbody tr[data-rendezes]', (trk) =>
    trk.map((tr) => {
      const sor = { rendezes: tr.dataset.rendezes };
      for (const td of tr.querySelectorAll('td[data-oszlop]')) sor[td.dataset.oszlop] = Number(td.dataset.ertek);
      return sor;
    }));
  allit(sorok.map((s) => s.rendezes).sort().join() === Object.keys(varhato.sorok).sort().join(),
    cimke + 'az osztály táblázatának sorai: ' + sorok.map((s) => s.rendezes) + ', nem ' + Object.keys(varhato.sorok));
  const kozel = (a, b) => Math.abs(a - b) <= 1e-9 * Math.max(1, Math.abs(b));
  for (const s of sorok) {
    const v = varhato.sorok[s.rendezes];
    if (!v) continue;
    allit(s.gepek === v.gepek && s.szamlalas === v.szamlalas &&
      (v.gepek === 0 || ['leggyorsabb', 'gepmedian', 'leglassabb'].every((o) => kozel(s[o], v[o]))),
      cimke + s.rendezes + ' az osztály táblázatában: ' + JSON.stringify(s) + ', a fájlokból: ' + JSON.stringify(v));
  }

  const parok = await lap.$$eval('#osztaly-parok tbody tr[data-a][data-b]', (trk) =>
    trk.map((tr) => {
      const sor = { a: tr.dataset.a, b: tr.dataset.b };
      for (const td of tr.querySelectorAll('td[data-oszlop]')) sor[td.dataset.oszlop] = Number(td.dataset.ertek);
      return sor;
    }));
  for (const [a, b] of [['buborek', 'javitottbuborek'], ['egyszerucseres', 'buborek']])
    allit(parok.some((p) => p.a === a && p.b === b), cimke + 'nincs ' + a + '–' + b + ' sor az #osztaly-parok táblázatban');
  for (const p of parok) {
    const v = varhato.par(p.a, p.b);
    allit(Object.keys(v).every((o) => p[o] === v[o]), cimke + p.a + '–' + p.b + ' pár: ' + JSON.stringify(p) + ', a fájlokból: ' + JSON.stringify(v));
  }

  const pontok = (await lap.$$('#osztaly-abra svg text.gep')).length;
  const mert = Object.values(varhato.sorok).reduce((o, s) => o + s.gepek, 0);
  allit(pontok === mert, cimke + 'az ábrán ' + pontok + ' gépszám, nem ' + mert + ' (minden megtartott gép minden mért ideje)');

  const eltero = await lap.$$eval('#osztaly-eltero li[data-fajl]', (lik) =>
    lik.map((li) => ({ fajl: li.getAttribute('data-fajl'), ok: li.dataset.ok, szoveg: li.textContent })));
  allit(JSON.stringify(eltero.map((e) => [e.fajl, e.ok]).sort()) === JSON.stringify(Object.entries(varhato.kihagyott).sort()),
    cimke + 'a kihagyott fájlok: ' + JSON.stringify(eltero.map((e) => [e.fajl, e.ok])) + ', nem ' + JSON.stringify(varhato.kihagyott));
  for (const e of eltero)
    allit(e.szoveg.includes(e.fajl) && !angol.test(e.szoveg) && /[.!]$/.test(e.szoveg.trim()),
      cimke + 'nem magyar mondat, vagy nem nevezi meg a fájlt: ' + JSON.stringify(e));
  return { ...varhato, kozben };
}

// The class of thirty (tests/bongeszo/osztaly/osztaly30, made by
// osztalykeszito.mjs): the page, the console tool and a slow machine, both
// CSV forms, one file resaved by a spreadsheet in Windows-1250, one of
// another seed loaded first, one downloaded twice, one with markup in its
// name and fields. Besides the figures: the page answers a click while the
// files load, and nothing in the files runs as markup.
// The file with markup in its name is kept as csunya-nev.csv, a name every
// system can check out, and gets its real name in the work directory.
async function osztalyHarminc(lap, { kep, ful }) {
  const MASIK_MAG = 'szabo-mate.csv', EREDETI = 'kiss-anna.csv', MASOLAT = 'kiss-anna (1).csv';
  const TABLAZATKEZELO = 'horváth-lili.csv', CSUNYA = 'fekete-áron.csv', ROSSZ = 'a" onmouseover="alert(4)" x=".csv';
  const forras = path.resolve(ide, 'osztaly', 'osztaly30'), OSZTALY30 = path.join(munka, 'osztaly30');
  fs.rmSync(OSZTALY30, { recursive: true, force: true });
  fs.mkdirSync(OSZTALY30);
  for (const f of fs.readdirSync(forras)) fs.copyFileSync(path.join(forras, f), path.join(OSZTALY30, f === 'csunya-nev.csv' ? ROSSZ : f));
  const nevek = fs.readdirSync(OSZTALY30).filter((f) => f.endsWith('.csv'));
  allit(nevek.length === 30 && [MASIK_MAG, EREDETI, MASOLAT, TABLAZATKEZELO, CSUNYA, ROSSZ].every((f) => nevek.includes(f)),
    'az osztaly30 könyvtár nem a harminc fájl: ' + nevek.length);
  // The other seed first; the copy after its original.
  const sorrend = [MASIK_MAG].concat(nevek.filter((f) => f !== MASIK_MAG && f !== MASOLAT).sort(), [MASOLAT]);
  const utak = sorrend.map((f) => path.join(OSZTALY30, f));

  const parbeszedek = [];
  const parbeszed = (d) => {
    parbeszedek.push(d.message());
    d.dismiss().catch(() => {});
  };
  lap.on('dialog', parbeszed);
  try {
    await ful('osztaly');
    const elore = await lap.evaluate(() => ['osztaly-n', 'osztaly-alak', 'osztaly-mag'].map((id) => document.getElementById(id).value));
    allit(JSON.stringify(elore) === '["5000","veletlen","1"]', 'az osztály nézet elvárt beállításai: ' + elore);

    // While the files load, tabs are clicked as a teacher would; each click
    // is timed from the mouse press until the tab says it is selected.
    // Loaded 2-core machines answer in well under 200 ms even so; a page
    // that reads the files on its own thread in one go misses that.
    await lap.evaluate(() => window.scrollTo(0, 0));
    const hely = async (id) => {
      const r = await lap.$eval('#ful-' + id, (g) => g.getBoundingClientRect().toJSON());
      return { id, x: r.x + r.width / 2, y: r.y + r.height / 2 };
    };
    const gombok = [await hely('novekedes'), await hely('osztaly')];
    const kattintasok = async () => {
      const ki = [];
      for (let i = 0; i < 5; i++) {
        const g = gombok[i % 2];
        const t0 = performance.now();
        await lap.mouse.click(g.x, g.y);
        const allapot = await (await lap.waitForFunction((id) =>
          document.getElementById('ful-' + id).getAttribute('aria-selected') === 'true' &&
          (document.getElementById('osztaly').dataset.allapot || '-'), { polling: 'mutation', timeout: varas }, g.id)).jsonValue();
        ki.push({ ms: performance.now() - t0, allapot });
      }
      return ki;
    };
    const v = await osztalyBetolt(lap, utak, { n: 5000, alak: 'veletlen', mag: 1 }, { elotte: kattintasok });
    if (!v) return;
    const ms = v.kozben.map((k) => k.ms).sort((a, b) => a - b);
    const betoltesKozben = v.kozben.filter((k) => k.allapot === 'toltes').length;
    console.log('osztály, 30 fájl: kattintásra ' + ms.map((x) => x.toFixed(0)).join(', ') + ' ms múlva váltott fül; ' +
      betoltesKozben + ' kattintás a betöltés közben');
    allit(ms[ms.length >> 1] <= 200, 'a betöltés közben a fül csak ' + ms[ms.length >> 1].toFixed(0) + ' ms (medián) múlva váltott');
    await ful('osztaly');

    // The files as they were meant: the spreadsheet's and the marked-up one
    // kept, and the class is 27 machines.
    allit(v.kihagyott[MASIK_MAG] === 'beallitas' && v.kihagyott[MASOLAT] === 'ismetlodik' && v.kihagyott[ROSSZ] === 'hibas' &&
      !v.kihagyott[TABLAZATKEZELO] && !v.kihagyott[CSUNYA] && !v.kihagyott[EREDETI] && v.megtartott.length === 27,
      'az osztaly30 fájljai nem azok, amiknek készültek: ' + JSON.stringify(v.kihagyott));
    const par = v.par('buborek', 'javitottbuborek');
    allit(par.nincs < v.megtartott.length && v.par('egyszerucseres', 'buborek').nincs < v.megtartott.length,
      'az osztaly30 fájljaiban egyik párnak sincs adata: ' + JSON.stringify(par));

    // Names and fields are only ever text: the name with quotes stands
    // whole in its item's attribute and text; nothing gained an event
    // handler, no image or script came in; no payload ran, not even when
    // the pointer passes over the items.
    for (const li of await lap.$$('#osztaly-eltero li')) await li.hover().catch(() => {});
    const x = await lap.evaluate((rossz) => {
      const osztaly = document.getElementById('osztaly');
      return {
        rossz: [...document.querySelectorAll('#osztaly-eltero li')].filter((li) => li.getAttribute('data-fajl') === rossz)
          .map((li) => li.textContent.includes(rossz)),
        esemeny: [...document.querySelectorAll('[onmouseover], [onerror], [onload]')].map((e) => e.outerHTML.slice(0, 80))
          .concat([...osztaly.querySelectorAll('*')].filter((e) => [...e.attributes].some((a) => /^on/i.test(a.name)))
            .map((e) => e.outerHTML.slice(0, 80))),
        elemek: [...osztaly.querySelectorAll('img, script, iframe, object, embed')].map((e) => e.outerHTML.slice(0, 80)),
        xss: window.__xss,
      };
    }, ROSSZ);
    allit(JSON.stringify(x.rossz) === '[true]', 'a ' + ROSSZ + ' fájl neve nem egészben áll egy li-ben: ' + JSON.stringify(x.rossz));
    allit(x.esemeny.length === 0 && x.elemek.length === 0 && x.xss === undefined && parbeszedek.length === 0,
      'a fájlokból jelölés lett az oldalon: ' + JSON.stringify({ ...x, parbeszedek }));

    // The thirty on a projector and on a full-HD one.
    // The chart is drawn at the size it is shown, so its machine numbers
    // keep at least 12 px and its names the page's size, however many
    // machines stack up (a chart scaled down to fit would shrink them).
    const abraMeret = () => lap.evaluate(() => {
      const svg = document.querySelector('#osztaly-abra svg');
      const gep = svg.querySelector('text.gep');
      return { arany: svg.getBoundingClientRect().width / svg.viewBox.baseVal.width,
        betu: gep.getBoundingClientRect().height, lap: parseFloat(getComputedStyle(document.body).fontSize),
        nev: parseFloat(getComputedStyle(svg.querySelector('text.nev')).fontSize) };
    });
    await kep('osztaly');
    for (const meret of ['projektor', 'nagy']) {
      await lap.setViewport(meret === 'nagy' ? NAGY : MERETEK.projektor);
      await lap.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
      const m = await abraMeret();
      allit(m.arany > 0.95 && m.arany < 1.05 && m.betu >= 12 && m.nev >= m.lap - 0.5,
        'az osztály ábrája ' + meret + ' méretben kicsinyítve: ' + JSON.stringify(m));
      if (meret === 'nagy') await lap.screenshot({ path: path.join(munka, 'kepernyokep-osztaly-nagy.png'), fullPage: true });
    }
    await lap.setViewport(MERETEK.projektor);
  } finally {
    lap.off('dialog', parbeszed);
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
  protocolTimeout: varas + 60000,
  args: [
    '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
  ],
});

try {
  // A freshly launched Chromium spends its first seconds on its own pages,
  // which a student's browser, long open, has finished: the page opens
  // after them, so that the program's times on the screenshots are what a
  // student sees (tests/bongeszo/meres.mjs waits the same).
  await new Promise((ok) => setTimeout(ok, 8000));
  const lap = await bongeszo.newPage();
  await lap.setViewport(MERETEK.projektor);
  const halozat = [];
  lap.on('request', (k) => {
    const u = k.url();
    if (!u.startsWith('file:') && !u.startsWith('blob:') && !u.startsWith('data:')) halozat.push(u);
  });
  lap.on('pageerror', (e) => allit(false, 'hiba az oldalon: ' + e.message));
  // With `nagy`, at a full-HD projector's size too.
  const kep = async (nev, nagy) => {
    for (const [meret, nezet] of Object.entries(nagy ? { ...MERETEK, nagy: NAGY } : MERETEK)) {
      await lap.setViewport(nezet);
      await lap.screenshot({ path: path.join(munka, 'kepernyokep-' + nev + '-' + meret + '.png'), fullPage: true });
    }
    await lap.setViewport(MERETEK.projektor);
  };
  // The accessibility check: axe-core, as the lockfile pins it, over the
  // whole page as it stands, against WCAG 2.1 AA; every violation a fault.
  const axeForras = fs.readFileSync(path.join(path.dirname(require.resolve('axe-core')), 'axe.min.js'), 'utf8');
  const vizsgalt = [];
  const akadaly = async (nev, oldal = lap) => {
    if (!(await oldal.evaluate(() => !!window.axe))) await oldal.evaluate(axeForras);
    const r = await oldal.evaluate(() => window.axe.run(document, { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] } }));
    for (const v of r.violations)
      allit(false, 'akadálymentesség, ' + nev + ': ' + v.id + ' (' + v.help + '): ' + v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', '));
    vizsgalt.push(nev);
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
  const stopperFelbontas = lepesSzam(/ott (?:is )?([\d\s]+) µs-(?:onként lép|os lépést mért)/);
  allit(programFelbontas > 0 && stopperFelbontas > 0, 'a lap nem mondja meg az órák felbontását: ' + ora);
  // The limits the labels and texts state are the core's, filled in by the
  // time the forms are usable (the template holds none: ismeretek.test.mjs).
  const cimkek = await lap.evaluate(() => ['o-elemszam', 'o-ismetles', 'l-ertekek', 'l-elemszam']
    .map((id) => document.getElementById(id).closest('label').textContent.trim()));
  const hat = ismeretek.hatarok;
  allit(JSON.stringify(cimkek) === JSON.stringify(['Elemszám (1–' + hat.elem + ')', 'Ismétlés (1–' + hat.ismetles + ')',
    'Számok (legfeljebb ' + hat.ertek + ')', 'Elemszám (1–' + hat.ertek + ')']), 'a mezők címkéi: ' + JSON.stringify(cimkek));
  allit(await lap.evaluate(() => [...document.querySelectorAll('[data-hatar]')].every((e) => /^\d+$/.test(e.textContent))),
    'egy határ helye üresen maradt');

  // ------------------------------------------- the seven screens ----

  await akadaly('a program, indítás előtt');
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
    if (i === 1) {
      await kep('program');
      await akadaly('a program fut');
    }
    if (i % 2) await lap.keyboard.press('Space');
    else await lap.click('#kepernyo');
  }
  await lap.waitForFunction(() => document.getElementById('program-indit').textContent === 'Újra', { timeout: varas });
  allit(figurak[0] === 0, 'a feltöltés képernyője nem 0-t mutat: ' + figurak[0]);
  allit(figurak.every((f) => f >= 0 && f % programFelbontas === 0), 'nem mind a felbontás többszöröse: ' + figurak);
  const allapot = await lap.evaluate(() => document.documentElement.dataset.programAllapot);
  allit(allapot === '0', 'a program kilépési állapota ' + allapot);
  // Its end: one table of the six times the screens showed, and no button named that is not there.
  const idok = await lap.$$eval('#program-idok tbody tr', (trk) =>
    trk.map((tr) => [tr.cells[0].textContent, Number(tr.cells[1].dataset.ertek)]));
  allit(JSON.stringify(idok) === JSON.stringify(RENDEZESEK.map((r, i) => [r.cim, figurak[i + 1]])),
    'a program időinek táblázata: ' + JSON.stringify(idok) + ' a képernyőké: ' + figurak);
  allit(!(await szoveg('program')).includes('Indítás.'), 'a vége az Indítás gombra utal, pedig az Újra nevű');
  await kep('program-vege');
  await akadaly('a program véget ért');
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
  await akadaly('összevetés');
  const sor = Object.fromEntries(sorok.map((s) => [s.rendezes, s]));
  allit(sorok.length === 6 && RENDEZESEK.every((r) => sor[r.nev]), 'nem a hat rendezés sora: ' + JSON.stringify(sorok));
  // The note on the two compilers stands beside minimum selection only.
  const forditok = async () => /más fordítóprogram készíti/.test(await szoveg('o-megjegyzes'));
  allit(await forditok(), 'a hat rendezés alatt nincs ott a fordítók magyarázata');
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
  allit(fej.join(',').startsWith('alak,rendezes,n,mag,adatsorok,ismetles,helyezes,ido_us,median_us,korlat,arany,osszehasonlitas,mozgatas'),
    'a CSV fejléce: ' + fej);
  // Every row names the machine, as far as the browser tells it, and the date.
  const gepOszlopok = ['processzor', 'bongeszo', 'rendszer', 'datum'].map((o) => fej.indexOf(o));
  allit(gepOszlopok.every((i) => i >= 0) && csv.every((c) => gepOszlopok.every((i) => c[i])) &&
    /Chrom/.test(csv[0][gepOszlopok[1]]) && /Linux/.test(csv[0][gepOszlopok[2]]) && /^\d{4}-\d\d-\d\d /.test(csv[0][gepOszlopok[3]]),
    'a CSV nem nevezi meg a gépet: ' + JSON.stringify(csv[0]));
  const o = (nev) => fej.indexOf(nev);
  allit(csv.length === 6 && csv.every((c, i) => c[o('rendezes')] === sorok[i].rendezes && Number(c[o('helyezes')]) === sorok[i].hely &&
    Number(c[o('osszehasonlitas')]) === sorok[i].osszehasonlitas && Number(c[o('mozgatas')]) === sorok[i].mozgatas &&
    c[o('n')] === String(n) && Number(c[o('ismetles')]) >= 1), 'a CSV sorai nem a táblázatéi: ' + JSON.stringify(csv));
  // The Hungarian form opens in a spreadsheet by itself: a byte order mark first.
  const csvHu = await lap.$eval('#o-csv-hu', (a) => fetch(a.href).then((v) => v.arrayBuffer()).then((b) => [...new Uint8Array(b)]));
  const huSzoveg = Buffer.from(csvHu).toString('utf8');
  allit(huSzoveg.startsWith('\ufeffAlak;Rendezés;') && huSzoveg.includes('\r\n') && huSzoveg.includes(';Böngésző;'),
    'a magyar CSV: ' + JSON.stringify(huSzoveg.slice(0, 40)));
  fs.writeFileSync(path.join(munka, 'letoltott-osszevetes.csv'), (await letoltott('o-csv')));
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

  // On a phone every column of the comparison is in reach without scrolling sideways.
  await lap.setViewport(MERETEK.telefon);
  const telefonon = await lap.evaluate(() => ({
    szeles: document.documentElement.scrollWidth,
    cellak: [...document.querySelectorAll('#osszevetes tbody td')].every((td) => {
      const r = td.getBoundingClientRect();
      return r.left >= 0 && r.right <= window.innerWidth;
    }),
  }));
  allit(telefonon.szeles <= 390 && telefonon.cellak, 'telefonon az összevetés oldalra görgetni kell: ' + JSON.stringify(telefonon));
  await lap.setViewport(MERETEK.projektor);

  // Sorts chosen, as osszevetes --rendezes chooses them: only their rows, ranked among themselves.
  const tick = async (nevek) =>
    lap.$$eval('input[name="o-rendezes"]', (dk, nevek) => dk.forEach((d, i) => (d.checked = nevek.includes(i))), nevek);
  await lap.evaluate(() => {
    document.getElementById('o-elemszam').value = '300';
    document.getElementById('o-ismetles').value = '1';
  });
  await tick([2, 4]);
  await lap.click('#osszevetes-urlap button');
  await lap.waitForFunction(() => document.querySelectorAll('#osszevetes tbody tr').length === 2, { timeout: varas });
  const ketSor = await adatok('#osszevetes tbody tr');
  allit(ketSor.map((s) => s.rendezes).sort().join() === 'beilleszteses,buborek' && ketSor[0].hely === 1,
    'a választott két rendezés: ' + JSON.stringify(ketSor));
  allit(!(await forditok()), 'buborékos és beillesztéses mellett is ott a fordítók magyarázata');
  // The counts hidden until asked for: a question mark in each count's
  // cell, and the numbers on "Mutasd".
  await lap.click('#o-rejtve');
  await lap.evaluate(() => (document.getElementById('o-adatok').hidden = true));
  await lap.click('#osszevetes-urlap button');
  await lap.waitForFunction(() => !document.getElementById('o-adatok').hidden, { timeout: varas });
  const szamcellak = () => lap.$$eval('#osszevetes td[data-oszlop="osszehasonlitas"], #osszevetes td[data-oszlop="mozgatas"]',
    (tdk) => tdk.map((td) => [td.textContent.replace(/\s/g, ''), td.dataset.ertek]));
  const rejtettSzamok = await szamcellak();
  await akadaly('összevetés, rejtett számok');
  allit(rejtettSzamok.length === 4 && rejtettSzamok.every(([sz]) => sz === '?') && !(await lap.$eval('#o-mutasd', (g) => g.hidden)),
    'rejtett számok: ' + JSON.stringify(rejtettSzamok));
  await lap.click('#o-mutasd');
  const mutatott = await szamcellak();
  allit(mutatott.every(([sz, e]) => sz === e) && (await lap.$eval('#o-mutasd', (g) => g.hidden)), 'a Mutasd után: ' + JSON.stringify(mutatott));
  await lap.click('#o-rejtve');
  // What the figures mean comes first, in plain words; how they were
  // measured, the machine and the browser's own slowness under "Miért?".
  const elso = await lap.$eval('#o-megjegyzes', (d) => d.innerText.replace(/Miért\?\s*$/, ''));
  allit(/^Az idők mikroszekundumban/.test(elso) && !/tized|adatsor|cikluskibont|fordító|EPYC|processzor|stopper/.test(elso) &&
    (await lap.$eval('#o-megjegyzes details', (d) => !d.open && d.textContent.includes('tizedük'))),
    'az összevetés megjegyzésének első szintje: ' + elso);
  // Refusals: the page's own sentence, naming the field and its range, no browser's message, no English.
  for (const [mezo, ertek, varhato] of [
    ['o-elemszam', '0', 'Az elemszám 1 és 5\u00a0000 közötti egész szám lehet'],
    ['o-elemszam', 'sok', 'Az elemszám 1 és 5\u00a0000 közötti egész szám lehet'],
    ['o-mag', '-1', 'A mag 0 és 4\u00a0294\u00a0967\u00a0295 közötti egész szám lehet'],
    ['o-ismetles', '101', 'Az ismétlések száma 1 és 100 közötti egész szám lehet'],
  ]) {
    await lap.evaluate((m, e) => {
      document.getElementById('o-elemszam').value = '300';
      document.getElementById('o-mag').value = '1';
      document.getElementById('o-ismetles').value = '1';
      document.getElementById(m).value = e;
    }, mezo, ertek);
    await lap.click('#osszevetes-urlap button');
    const h = await szoveg('o-hiba');
    allit(h.startsWith(varhato) && !angol.test(h), mezo + ' = ' + ertek + ': ' + h);
    // Nothing of the comparison before stays, as if it were this one's.
    const marad = await lap.evaluate(() => document.querySelectorAll('#osszevetes tbody tr').length +
      document.getElementById('o-megjegyzes').textContent.length + (document.getElementById('o-csv').hidden ? 0 : 1));
    allit(marad === 0, mezo + ' = ' + ertek + ': az előző összevetés a lapon maradt');
  }
  await tick([]);
  await lap.evaluate(() => (document.getElementById('o-ismetles').value = '1'));
  await lap.click('#osszevetes-urlap button');
  allit((await szoveg('o-hiba')).startsWith('Válassz legalább egy rendezést'), 'rendezés nélkül: ' + (await szoveg('o-hiba')));
  await tick([0, 1, 2, 3, 4, 5]);
  await lap.evaluate(() => (document.getElementById('o-elemszam').value = '5000'));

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
  // The pass table in its parts: what a pass is and the note folded away, the table itself in sight.
  const menettabla = async () =>
    (await szoveg('l-menetleiras')) + '\n\n' + (await szoveg('l-menettabla')) + '\n' + (await szoveg('l-menetjegyzet')) + '\n';
  for (const [i, r] of RENDEZESEK.entries()) {
    await lap.select('#l-rendezes', String(i));
    const tabla = konzol('--rendezes', r.nev);
    allit((await menettabla()) === tabla && (await szoveg('l-menettabla')).startsWith('menet '),
      r.nev + ': a menettáblázat nem a lepesek kimenete:\n' + (await menettabla()));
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
      hasonlit: document.querySelectorAll('#l-oszlopok .hasonlit').length,
      mozog: document.querySelectorAll('#l-oszlopok .mozog').length,
    }));
  for (let k = 0; k < 2; k++) await lap.click('#l-lepes');
  let a = await allas();
  allit(a.lepes === '2' && a.osszehasonlitas === '1' && a.mozgatas === '1' && a.hasonlit === 2,
    'két lépés után (mozgatás r[2] → y, összehasonlítás r[1] > y): ' + JSON.stringify(a));
  allit(a.menet === '1' && a.jelolt.startsWith('1. '), 'az első menet nincs kiemelve: ' + JSON.stringify(a));
  // A move slides to its place (the first step here, r[2] -> y), unless
  // the reader asks for less motion.
  const csuszik = async (kevesebb) => {
    await lap.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: kevesebb ? 'reduce' : 'no-preference' }]);
    return lap.evaluate(() => {
      document.getElementById('l-elejere').click();
      document.getElementById('l-lepes').click();
      return document.getAnimations().length;
    });
  };
  const csuszas = [await csuszik(false), await csuszik(true)];
  allit(csuszas[0] > 0 && csuszas[1] === 0, 'a mozgatás csúszása (kérés nélkül, kevesebb mozgást kérve): ' + csuszas);
  await lap.emulateMediaFeatures([]);
  await lap.click('#l-lepes');
  await lap.click('#l-lepes');
  await kep('lepesenkent');
  await akadaly('lépésenként');
  await lap.click('#l-vissza');
  a = await allas();
  allit(a.lepes === '2' && a.osszehasonlitas === '1', 'egy lépés vissza: ' + JSON.stringify(a));
  await lap.$eval('#l-sebesseg', (e) => {
    e.value = e.max;
    e.dispatchEvent(new Event('input'));
  });
  allit((await szoveg('l-sebesseg-szoveg')) === 'azonnal a végére', 'a leggyorsabb sebesség: ' + (await szoveg('l-sebesseg-szoveg')));
  await lap.click('#l-lejatszas');
  await lap.waitForFunction(() => document.getElementById('l-lepes').disabled, { timeout: varas });
  a = await allas();
  const vege = lepesSorok.javitottbeilleszteses;
  allit(a.tomb === '1,2,3,5,8,9' && Number(a.osszehasonlitas) === vege.osszehasonlitas && Number(a.mozgatas) === vege.mozgatas &&
    Number(a.lepes) === vege.osszehasonlitas + vege.mozgatas, 'a lejátszás vége: ' + JSON.stringify(a));

  // The program's own line beside the bars, marked at known steps of each
  // sort on 5,3,8,1,9,2: the routine's lines with their numbers in
  // src/main.cpp, the program's hex escapes shown as the Windows-1250
  // letters they spell, the marked one the statement that made the step.
  const betukkel = (sor) => sor.replace(/\\x([0-9A-Fa-f]{2})/g, (_, h) =>
    new TextDecoder('windows-1250').decode(Uint8Array.of(parseInt(h, 16))));
  const kodAllas = () =>
    lap.evaluate(() => ({
      sorok: [...document.querySelectorAll('#l-kod li[data-sor]')].map((li) => [Number(li.dataset.sor), li.textContent]),
      most: [...document.querySelectorAll('#l-kod li[aria-current="step"]')].map((li) => Number(li.dataset.sor)),
    }));
  for (const [nev, lepesei] of Object.entries({
    egyszerucseres: [[1, 'if (r[i] > r[j]) {'], [2, 'int seged = r[i];'], [3, 'r[i] = r[j];'], [4, 'r[j] = seged;']],
    minimumkivalsztasos: [[1, 'if (r[j] < r[m])'], [6, 'int seged = r[m];'], [7, 'r[m] = r[i];'], [8, 'r[i] = seged;']],
    buborek: [[1, 'if (r[j] > r[j + 1]) {'], [2, 'int seged = r[j];'], [3, 'r[j] = r[j + 1];']],
    javitottbuborek: [[1, 'if (r[j] > r[j + 1]) {'], [2, 'int seged = r[j];'], [4, 'r[j + 1] = seged;']],
    beilleszteses: [[1, 'while (j >= 1 && r[j] > r[j + 1]) {'], [2, 'int seged = r[j];'], [3, 'r[j] = r[j + 1];']],
    javitottbeilleszteses: [[1, 'int y = r[i];'], [2, 'while (j >= 1 && r[j] > y) {'], [3, 'r[j + 1] = r[j];']],
  })) {
    await lap.select('#l-rendezes', String(RENDEZESEK.findIndex((r) => r.nev === nev)));
    let k = await kodAllas();
    const cime = RENDEZESEK.find((r) => r.nev === nev).cim;
    allit(k.sorok.length > 5 && k.sorok.every(([sor, sz]) => betukkel(forrasSorai[sor - 1]) === sz) &&
      k.sorok[0][1] === 'void ' + nev + '() {' && k.most.length === 0 &&
      k.sorok.some(([, sz]) => sz.trim() === 'kiirasok("' + cime + '");') && !k.sorok.some(([, sz]) => sz.includes('\\x')),
      nev + ': a kód nem a program sorai, betűkkel: ' + JSON.stringify(k.sorok.filter(([, sz]) => /kiirasok/.test(sz))));
    for (const [lepes, sor] of lepesei) {
      await lap.evaluate((l) => {
        document.getElementById('l-elejere').click();
        for (let i = 0; i < l; i++) document.getElementById('l-lepes').click();
      }, lepes);
      k = await kodAllas();
      allit(k.most.length === 1 && forrasSorai[k.most[0] - 1].trim() === sor,
        nev + ', ' + lepes + '. lépés: a kiemelt sor ' + k.most + ' („' + (forrasSorai[k.most[0] - 1] || '').trim() + '”), nem „' + sor + '”');
    }
  }

  // What bubble sort knows: after its first pass (5 comparisons and 3
  // exchanges on these values) the last position is final, before it none;
  // at the end every one.
  await lap.select('#l-rendezes', '2');
  const vegleges = (k) =>
    lap.evaluate((k) => {
      document.getElementById('l-elejere').click();
      for (let i = 0; i < k; i++) document.getElementById('l-lepes').click();
      return [...document.querySelectorAll('#l-oszlopok .vegleges')].map((d) => d.dataset.hely).join();
    }, k);
  allit((await vegleges(13)) === '' && (await vegleges(14)) === '6' && (await vegleges(999)) === '1,2,3,4,5,6',
    'a buborékos rendezés végleges helyei: ' + [await vegleges(13), await vegleges(14)].join(' | '));

  // Two sorts side by side on the same values, stepping together: each its
  // own counts; the shorter one done while the other goes on.
  await lap.select('#l-rendezes', '4');
  await lap.select('#l-masik', '0');
  const ketto = (k) =>
    lap.evaluate((k) => {
      document.getElementById('l-elejere').click();
      for (let i = 0; i < k; i++) document.getElementById('l-lepes').click();
      const d = (id) => ({ ...document.getElementById(id).dataset });
      return { egy: d('l-szamlalo'), ketto: d('l2-szamlalo'), lathato: !document.getElementById('l2-panel').hidden,
        kod: document.querySelectorAll('#l2-kod li[data-sor]').length };
    }, k);
  const beill = lepesSorok.beilleszteses, egysz = lepesSorok.egyszerucseres;
  let kt = await ketto(beill.osszehasonlitas + beill.mozgatas);
  allit(kt.lathato && kt.kod > 5 && Number(kt.egy.lepes) === beill.osszehasonlitas + beill.mozgatas &&
    Number(kt.ketto.lepes) === beill.osszehasonlitas + beill.mozgatas && !(await lap.$eval('#l-lepes', (g) => g.disabled)),
    'két rendezés egymás mellett: ' + JSON.stringify(kt));
  kt = await ketto(9999);
  allit(Number(kt.ketto.osszehasonlitas) === egysz.osszehasonlitas && Number(kt.ketto.mozgatas) === egysz.mozgatas &&
    Number(kt.egy.lepes) === beill.osszehasonlitas + beill.mozgatas, 'két rendezés a végén: ' + JSON.stringify(kt));
  await kep('lepesenkent-ketto', true);
  await akadaly('lépésenként, két rendezés');
  await lap.select('#l-masik', '');

  // One value: no step, so nothing to play and nothing to go back to.
  const beir = async (ertekek) => {
    await lap.select('#l-adat', 'beirt');
    await lap.$eval('#l-ertekek', (e, v) => (e.value = v), ertekek);
    await lap.click('#lepes-urlap button');
  };
  await beir('42');
  await lap.waitForFunction(() => document.getElementById('l-szamlalo').dataset.lepes === '0' &&
    document.getElementById('l-oszlopok').dataset.tomb === '42', { timeout: varas });
  await lap.click('#l-lejatszas');
  const egy = await lap.evaluate(() => ({
    szamlalo: document.getElementById('l-szamlalo').textContent,
    gombok: ['l-elejere', 'l-vissza', 'l-lejatszas', 'l-lepes'].map((id) => document.getElementById(id).disabled),
  }));
  allit(egy.szamlalo.startsWith('Lépés: 0 / 0') && egy.gombok.every(Boolean), 'egy érték: ' + JSON.stringify(egy));
  // What is refused, in the page's own words; each refusal clears the run
  // before it, which was playing: nothing of it stays on screen or plays on.
  const legtobb = ismeretek.hatarok.ertek;
  for (const [ertekek, varhato] of [['5,x', '„x” nem egész szám'], ['', 'például'],
    [Array(legtobb + 1).fill(1).join(), 'most ' + (legtobb + 1) + ' szám']]) {
    await beir(kicsi);
    await lap.waitForFunction((k) => document.getElementById('l-oszlopok').dataset.tomb === k, { timeout: varas }, kicsi);
    await lap.$eval('#l-sebesseg', (e) => {
      e.value = '4';
      e.dispatchEvent(new Event('input'));
    });
    await lap.click('#l-lejatszas');
    await beir(ertekek);
    const h = await szoveg('l-hiba');
    allit(h.startsWith('A Számok mezőbe legfeljebb ' + legtobb + ' egész számot írj') && h.includes(varhato) && !angol.test(h), JSON.stringify(ertekek) + ': ' + h);
    const utana = () => lap.evaluate(() => ({
      oszlopok: document.querySelectorAll('#l-oszlopok > *').length, kod: document.querySelectorAll('#l-kod li').length,
      tabla: document.getElementById('l-menettabla').textContent, szamok: document.querySelectorAll('#lepes-szamok tbody tr').length,
      szamlalo: document.getElementById('l-szamlalo').textContent, leiras: document.getElementById('l-leiras').textContent,
      gombok: ['l-elejere', 'l-vissza', 'l-lejatszas', 'l-lepes'].map((id) => document.getElementById(id).disabled),
      csv: document.getElementById('l-csv').hidden,
    }));
    const most = await utana();
    await new Promise((ok) => setTimeout(ok, 400)); // two steps' time at 5 a second
    allit(JSON.stringify(most) === JSON.stringify(await utana()) && most.oszlopok === 0 && most.kod === 0 && most.tabla === '' &&
      most.szamok === 0 && most.szamlalo === '' && most.leiras === '' && most.gombok.every(Boolean) && most.csv,
      JSON.stringify(ertekek) + ' után a régi futás a lapon maradt: ' + JSON.stringify(most));
  }
  await akadaly('lépésenként, elutasított számok');
  await lap.$eval('#l-sebesseg', (e) => {
    e.value = '3';
    e.dispatchEvent(new Event('input'));
  });

  // ------------------------------------ step by step in the lesson ----

  // The lesson's ten values (docs/ora.md) and its sorts, with the steps
  // as the console tool lepesek gives them, for what follows.
  const oraSzamai = '5,2,9,1,7,3,8,6,4,2';
  const esemenyek = (rendezes) => {
    const [fej, ...sorok] = execFileSync(lepesekProgram, ['--adatok', oraSzamai, '--rendezes', rendezes, '--csv']).toString().trim().split('\n')
      .map((s) => s.split(','));
    const hely = (h) => (/^\d+$/.test(h) ? Number(h) : 'mentett');
    return sorok.map((c) => {
      const m = (nev) => c[fej.indexOf(nev)];
      return m('muvelet') === 'osszehasonlitas'
        ? { muvelet: 'osszehasonlitas', menet: Number(m('menet')), bal: hely(m('bal_hely')), jobb: hely(m('jobb_hely')) }
        : { muvelet: 'mozgatas', menet: Number(m('menet')), honnan: hely(m('honnan')), hova: hely(m('hova')) };
    });
  };
  const lepesig = (k) => lap.evaluate((k) => {
    document.getElementById('l-elejere').click();
    for (let i = 0; i < k; i++) document.getElementById('l-lepes').click();
  }, k);
  await beir(oraSzamai);
  await lap.waitForFunction((k) => document.getElementById('l-oszlopok').dataset.tomb === k, { timeout: varas }, oraSzamai);
  await lap.select('#l-rendezes', '2');

  // The code's own names under the bars: the places the marked line names,
  // as it names them (j and j+1 in bubble sort; j and m, the minimum's
  // place, then m and i in minimum selection; m and i on one place when the
  // minimum stays where it is), at known steps on these values.
  const indexek = () => lap.evaluate(() => Object.fromEntries([...document.querySelectorAll('#l-oszlopok .oszlop')]
    .filter((d) => d.querySelector('.index')).map((d) => [d.dataset.hely, d.querySelector('.index').textContent])));
  for (const [rendezes, lepesek] of [
    [2, [[0, {}], [1, { 1: 'j', 2: 'j+1' }], [2, { 1: 'j' }], [3, { 1: 'j', 2: 'j+1' }], [4, { 2: 'j+1' }], [14, { 5: 'j', 6: 'j+1' }]]],
    [1, [[1, { 2: 'j', 1: 'm' }], [3, { 4: 'j', 2: 'm' }], [10, { 4: 'm' }], [11, { 4: 'm', 1: 'i' }], [12, { 1: 'i' }],
      [22, { 2: 'm, i' }]]],
  ]) {
    await lap.select('#l-rendezes', String(rendezes));
    for (const [k, varhato] of lepesek) {
      await lepesig(k);
      const i = await indexek();
      allit(JSON.stringify(Object.entries(i).sort()) === JSON.stringify(Object.entries(varhato).map(([h, v]) => [String(h), v]).sort()),
        RENDEZESEK[rendezes].nev + ', ' + k + '. lépés: a nevek az oszlopok alatt ' + JSON.stringify(i) + ', nem ' + JSON.stringify(varhato));
    }
  }
  // What seged is, in one sentence beside it.
  allit(/^A seged egy segédváltozó: .*\.$/.test(await szoveg('l-seged')), 'a seged nincs megmagyarázva: ' + (await szoveg('l-seged')));
  await lap.select('#l-rendezes', '2');

  // Guess, then see: before each step the guess is made on the bars (two
  // for the pair compared, one for where a move writes; the saved value's
  // slot too), and scored against the step the routine makes, as lepesek
  // lists it. Right guesses, guesses of the wrong places and of the wrong
  // kind, steps with no guess (not scored), a place chosen and taken back,
  // and one guess made from the keyboard alone.
  await lap.click('#l-tipp');
  await lap.waitForFunction(() => !document.getElementById('l-tipphely').hidden, { timeout: varas });
  allit(await lap.$eval('#l-lejatszas', (g) => g.disabled), 'tippeléskor is lejátszható');
  const bubEsemenyek = esemenyek('buborek');
  const terv = ['jo', 'rossz', 'mas', 'nincs', 'jo', 'jo', 'rossz', 'mas', 'billentyu', 'nincs', 'rossz', 'jo', 'jo', 'mas', 'rossz', 'jo'];
  const gomb = (h) => '#l-oszlopok button[data-hely="' + h + '"]';
  let jo = 0, osszes = 0;
  for (const [i, mit] of terv.entries()) {
    const e = bubEsemenyek[i];
    const masik = (...nem) => [1, 2, 3, 4, 5, 6, 7, 8, 9, 10].find((h) => !nem.includes(h));
    const helyek = e.muvelet === 'osszehasonlitas'
      ? { jo: [e.jobb, e.bal], billentyu: [e.bal, e.jobb], rossz: [e.bal, masik(e.bal, e.jobb)], mas: [e.bal], nincs: [] }[mit]
      : { jo: [e.hova], billentyu: [e.hova], rossz: [masik(e.hova)], mas: [e.hova, masik(e.hova)], nincs: [] }[mit];
    if (i === 0) {
      await lap.click(gomb(7));
      await lap.click(gomb(7));
    }
    if (mit === 'billentyu') {
      for (const h of helyek) {
        await lap.focus(gomb(h));
        await lap.keyboard.press('Space');
      }
      await lap.keyboard.press('ArrowRight');
    } else {
      for (const h of helyek) await lap.click(gomb(h));
      const valasztott = await lap.$$eval('#l-oszlopok button[aria-pressed="true"]', (g) => g.map((b) => b.dataset.hely));
      allit(JSON.stringify(valasztott.sort()) === JSON.stringify(helyek.map(String).sort()), i + 1 + '. tipp: kiválasztva ' + valasztott);
      await lap.click('#l-lepes');
    }
    if (mit !== 'nincs') osszes++;
    if (mit === 'jo' || mit === 'billentyu') jo++;
    const allapot = await lap.evaluate(() => ({ ...document.getElementById('l-pont').dataset, lepes: document.getElementById('l-szamlalo').dataset.lepes,
      leiras: document.getElementById('l-leiras').textContent, valasz: document.getElementById('l-tipp-valasz').textContent }));
    const elotag = mit === 'nincs' ? /^\d+\. lépés/ : mit === 'jo' || mit === 'billentyu' ? /^Jó tipp: \d+\. lépés/ : /^Nem jó tipp: \d+\. lépés/;
    allit(allapot.jo === String(jo) && allapot.osszes === String(osszes) && allapot.lepes === String(i + 1) && elotag.test(allapot.leiras) &&
      (mit === 'nincs' || /^(Jó tipp|Nem jó tipp): a rendezés|^Nem jó tipp: most nem/.test(allapot.valasz)),
      i + 1 + '. lépés, ' + mit + ' (' + JSON.stringify(e) + '): ' + JSON.stringify(allapot) + ', várt ' + jo + '/' + osszes);
  }
  // Back one step and guessed again, right this time: the verdict shows,
  // the score does not change, so points cannot be farmed.
  await lap.click('#l-vissza');
  const utolso = bubEsemenyek[terv.length - 1];
  for (const h of utolso.muvelet === 'osszehasonlitas' ? [utolso.bal, utolso.jobb] : [utolso.hova]) await lap.click(gomb(h));
  await lap.click('#l-lepes');
  const ujraTipp = await lap.evaluate(() => ({ ...document.getElementById('l-pont').dataset }));
  allit(ujraTipp.jo === String(jo) && ujraTipp.osszes === String(osszes), 'visszalépve újra tippelve a pont: ' + JSON.stringify(ujraTipp) +
    ', várt ' + jo + '/' + osszes);
  await lap.click(gomb(3));
  await kep('lepesenkent-tipp', true);
  await akadaly('lépésenként, tippelés');

  // Readable where the lesson happens: on a projector (1280×800 and
  // 1920×1080) the bars with their labels, the step's sentence, the current
  // line and the whole pass table, every column and its totals, in sight
  // together without scrolling, guessing or not.
  const lathato = (sels) => lap.evaluate((sels) => {
    const gombok = document.getElementById('l-lejatszo').getBoundingClientRect();
    return sels.map((sel) => {
      const e = document.querySelector(sel);
      if (!e) return sel + ' nincs';
      // Bars with the values above and the places and names under them.
      const reszek = [e, ...e.querySelectorAll('.ertek, .hely, .index')].map((x) => x.getBoundingClientRect());
      const r = { top: Math.min(...reszek.map((x) => x.top)), bottom: Math.max(...reszek.map((x) => x.bottom)),
        left: Math.min(...reszek.map((x) => x.left)), right: Math.max(...reszek.map((x) => x.right)) };
      const doboz = e.parentElement.closest('.tablahely2, ol.kod');
      const d = doboz ? doboz.getBoundingClientRect() : { top: -1e9, bottom: 1e9, left: -1e9, right: 1e9 };
      const sehol = r.top < Math.max(0, gombok.bottom) - 1 && !e.closest('#l-lejatszo');
      return r.top >= 0 && r.bottom <= window.innerHeight && r.left >= 0 && r.right <= window.innerWidth && !sehol &&
        r.top >= d.top - 1 && r.bottom <= d.bottom + 1 && r.left >= d.left - 1 && r.right <= d.right + 1 ? '' : sel;
    }).filter(Boolean);
  }, sels);
  await lap.select('#l-rendezes', '2');
  for (const meret of [MERETEK.projektor, NAGY])
    for (const tippel of [true, false]) {
      await lap.setViewport(meret);
      if ((await lap.$eval('#l-tipp', (d) => d.checked)) !== tippel) await lap.click('#l-tipp');
      await lap.evaluate(() => window.scrollTo(0, 0));
      await lepesig(14);
      const nem = await lathato(['#l-oszlopok', '#l-leiras', '#l-kod li[aria-current="step"]', '#l-menettabla']);
      const tabla = await lap.evaluate(() => {
        const d = document.getElementById('l-tablahely');
        return { ki: d.scrollWidth > d.clientWidth + 1 || d.scrollHeight > d.clientHeight + 1,
          sorok: document.getElementById('l-menettabla').textContent.split('\n') };
      });
      allit(nem.length === 0 && !tabla.ki && tabla.sorok[0].includes(' 10 ') && tabla.sorok[0].trim().endsWith('mozgatás') &&
        tabla.sorok[tabla.sorok.length - 1].startsWith('összesen'),
        meret.width + '×' + meret.height + (tippel ? ', tippelve' : '') + ': nem látszik egyszerre: ' + nem +
        (tabla.ki ? ' (a menettáblázat nem fér a dobozába)' : ''));
    }
  await kep('lepesenkent-menettabla', true);

  // On a phone, after each step the bars, the step's sentence and the
  // current line are on the screen, under the buttons that stay at its top;
  // a race shows both sorts so at once.
  await lap.setViewport(MERETEK.telefon);
  await lap.evaluate(() => window.scrollTo(0, 0));
  await lepesig(0);
  for (let i = 1; i <= 12; i++) {
    await lap.click('#l-lepes');
    const nem = await lathato(['#l-oszlopok', '#l-leiras', '#l-kod li[aria-current="step"]']);
    allit(nem.length === 0, 'telefonon a ' + i + '. lépés után nem látszik: ' + nem);
  }
  await lap.select('#l-masik', '4');
  await lap.evaluate(() => window.scrollTo(0, 0));
  for (let i = 1; i <= 6; i++) {
    await lap.click('#l-lepes');
    const nem = await lathato(['#l-oszlopok', '#l-leiras', '#l-kod li[aria-current="step"]', '#l2-oszlopok', '#l2-leiras',
      '#l2-kod li[aria-current="step"]']);
    allit(nem.length === 0, 'telefonon a versenyben a ' + i + '. lépés után nem látszik: ' + nem);
  }
  await akadaly('lépésenként, verseny telefonon');
  await lap.setViewport(MERETEK.projektor);
  await kep('lepesenkent-verseny', true);
  await akadaly('lépésenként, verseny');
  await lap.select('#l-masik', '');

  // Every step read out in one short sentence, politely, and nothing read
  // out while playing.
  await lepesig(5);
  const felolvas = await lap.evaluate(() => ({ elo: document.getElementById('l-leiras').getAttribute('aria-live'),
    szoveg: document.getElementById('l-leiras').textContent }));
  allit(felolvas.elo === 'polite' && felolvas.szoveg.length <= 120 && /\.$/.test(felolvas.szoveg) &&
    !/[.!?]\s+[A-ZÁÉÍÓÖŐÚÜŰ]/.test(felolvas.szoveg), 'a lépés felolvasása: ' + JSON.stringify(felolvas));
  await lap.click('#l-lejatszas');
  const jatszva = await lap.$eval('#l-leiras', (p) => p.getAttribute('aria-live'));
  await lap.click('#l-lejatszas');
  allit(jatszva === 'off' && (await lap.$eval('#l-leiras', (p) => p.getAttribute('aria-live'))) === 'polite',
    'lejátszás közben is felolvas: ' + jatszva);

  // Totals hidden until asked for, so that the worksheet's questions come
  // first: no "/ 45", no totals line, only the passes done, no table of
  // the six; the first pass's line once it is done; all of it on "Mutasd".
  await lap.click('#l-rejtve');
  const rejtve = async (k) => {
    await lepesig(k);
    return lap.evaluate(() => ({ szamlalo: document.getElementById('l-szamlalo').textContent,
      sorok: document.getElementById('l-menettabla').textContent.split('\n').map((s) => s.split(/\s+/)[0]),
      hat: !document.getElementById('l-szamok-hely').hidden, mutasd: !document.getElementById('l-mutasd').hidden,
      leiras: document.getElementById('l-leiras').textContent }));
  };
  let r0 = await rejtve(0);
  await akadaly('lépésenként, rejtett végösszegek');
  allit(r0.szamlalo === 'Lépés: 0Összehasonlítás: 0Mozgatás: 0' && JSON.stringify(r0.sorok) === '["menet","kezdet"]' && !r0.hat &&
    r0.mutasd && r0.leiras === 'Kezdet: 10 elem.', 'rejtett végösszegek a kezdetén: ' + JSON.stringify(r0));
  r0 = await rejtve(bubEsemenyek.filter((e) => e.menet === 1).length);
  allit(JSON.stringify(r0.sorok) === '["menet","kezdet","1."]' && !r0.szamlalo.includes('/'), 'rejtve az első menet után: ' + JSON.stringify(r0));
  await lap.click('#l-mutasd');
  r0 = await lap.evaluate(() => ({ szamlalo: document.getElementById('l-szamlalo').textContent,
    sorok: document.getElementById('l-menettabla').textContent.split('\n').map((s) => s.split(/\s+/)[0]),
    hat: !document.getElementById('l-szamok-hely').hidden, mutasd: !document.getElementById('l-mutasd').hidden }));
  allit(r0.szamlalo.includes('/ 45') && r0.sorok[r0.sorok.length - 1] === 'összesen' && r0.hat && !r0.mutasd,
    'a Mutasd után: ' + JSON.stringify(r0));
  await lap.click('#l-rejtve');

  // The keyboard alone: the tabs by the arrows; every control of the view,
  // the bars of a guess among them, reached by Tab, its focus in sight.
  const fokuszok = async (db) => {
    const ki = [];
    for (let i = 0; i < db; i++) {
      await lap.keyboard.press('Tab');
      const f = await lap.evaluate(() => {
        const e = document.activeElement;
        if (!e || e === document.body) return null;
        const st = getComputedStyle(e);
        return { mi: e.id || e.getAttribute('data-hely') || e.tagName, latszik: st.outlineStyle !== 'none' && parseFloat(st.outlineWidth) >= 2 };
      });
      if (!f) break;
      ki.push(f);
    }
    return ki;
  };
  if (!(await lap.$eval('#l-tipp', (d) => d.checked))) await lap.click('#l-tipp');
  await lepesig(3);
  await lap.focus('#ful-lepesenkent');
  const bejart = await fokuszok(60);
  const nemLatszik = bejart.filter((f) => !f.latszik).map((f) => f.mi);
  allit(nemLatszik.length === 0, 'a billentyűzet fókusza nem látszik itt: ' + nemLatszik);
  for (const id of ['l-ertekek', 'l-rendezes', 'l-lepes', 'l-tipp', 'l-rejtve', '1', 'mentett', 'l-kod', 'l-tablahely'])
    allit(bejart.some((f) => f.mi === id), 'Tabbal nem érhető el: ' + id + ' (' + bejart.map((f) => f.mi).join(' ') + ')');
  await lap.focus('#ful-lepesenkent');
  await lap.keyboard.press('ArrowRight');
  const kovetkezo = await lap.evaluate(() => [document.activeElement.id,
    document.getElementById('ful-osszevetes-nezet').getAttribute('aria-selected'), !document.getElementById('osszevetes-nezet').hidden]);
  allit(JSON.stringify(kovetkezo) === '["ful-osszevetes-nezet","true",true]', 'a nyíl nem a következő fülre lép: ' + kovetkezo);
  await lap.keyboard.press('ArrowLeft');
  await lap.click('#l-tipp');

  // The presets are the program's own fills, the very data lepesek
  // --elemszam N --alak A --mag S sorts.
  for (const [alak, a] of ALAKOK.entries()) {
    await lap.select('#l-adat', String(alak));
    await lap.$eval('#l-elemszam', (e) => (e.value = '12'));
    await lap.$eval('#l-mag', (e) => (e.value = '3'));
    await lap.evaluate(() => (document.getElementById('l-oszlopok').dataset.tomb = ''));
    await lap.click('#lepes-urlap button');
    await lap.waitForFunction(() => document.getElementById('l-oszlopok').dataset.tomb, { timeout: varas });
    const oldalon = await lap.$eval('#l-oszlopok', (d) => d.dataset.tomb);
    const kezdet = /^kezdet\s+(.*)$/m.exec(execFileSync(lepesekProgram,
      ['--elemszam', '12', '--alak', a.nev, '--mag', '3', '--rendezes', 'buborek']).toString());
    allit(kezdet && kezdet[1].trim().split(/\s+/).join(',') === oldalon,
      a.nev + ': a lap adatai ' + oldalon + ', a lepeseké ' + (kezdet && kezdet[1]));
    allit((await szoveg('l-megjegyzes')).includes('lepesek --elemszam 12 --alak ' + a.nev + ' --mag 3'),
      a.nev + ': a megjegyzés nem ezt a parancsot nevezi meg');
  }

  // On a projector, up to 20 values: bars, counts, code and the current
  // pass in sight together, without scrolling; 50 values keep their places
  // legible (no two labels overlap).
  await beir(Array.from({ length: 20 }, (_, i) => (i * 7) % 20 + 1).join());
  await lap.waitForFunction(() => document.getElementById('l-oszlopok').dataset.tomb.split(',').length === 20, { timeout: varas });
  for (const meret of [MERETEK.projektor, NAGY]) {
    await lap.setViewport(meret);
    await lap.evaluate(() => {
      window.scrollTo(0, 0);
      for (let i = 0; i < 60; i++) document.getElementById('l-lepes').click();
    });
    const lathato = await lap.evaluate(() =>
      ['#l-oszlopok', '#l-szamlalo', '#l-kod', '#l-menettabla mark', '#l-kod li[aria-current="step"]'].map((sel) => {
        const e = document.querySelector(sel);
        if (!e) return sel + ' nincs';
        const r = e.getBoundingClientRect();
        const doboz = e.closest('.tablahely2');
        const d = doboz ? doboz.getBoundingClientRect() : { top: 0, bottom: window.innerHeight };
        return r.top >= 0 && r.bottom <= window.innerHeight && r.top >= d.top - 1 && r.bottom <= d.bottom + 1 ? '' : sel;
      }).filter(Boolean));
    allit(lathato.length === 0, meret.width + '×' + meret.height + ', 20 érték: nem látszik görgetés nélkül: ' + lathato);
  }
  await lap.setViewport(MERETEK.projektor);
  await beir(Array.from({ length: 50 }, (_, i) => (i * 17) % 50 + 1).join());
  await lap.waitForFunction(() => document.getElementById('l-oszlopok').dataset.tomb.split(',').length === 50, { timeout: varas });
  // At the start and in the middle of the sort, with a pair or a move marked and the saved value out.
  for (const lepesek of [0, 300, 301, 302]) {
    const atfed = await lap.evaluate((k) => {
      document.getElementById('l-elejere').click();
      for (let i = 0; i < k; i++) document.getElementById('l-lepes').click();
      const r = [...document.querySelectorAll('#l-oszlopok .hely, #l-oszlopok .index')].map((e) => e.getBoundingClientRect());
      const fedi = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
      return { db: r.length, atfed: r.some((a, i) => r.some((b, j) => i < j && fedi(a, b))), magas: r.length ? r[0].height : 0 };
    }, lepesek);
    allit(atfed.db >= 10 && !atfed.atfed && atfed.magas >= 12, '50 érték helyszámai ' + lepesek + ' lépés után: ' + JSON.stringify(atfed));
  }
  await beir(kicsi);
  await lap.waitForFunction((k) => document.getElementById('l-oszlopok').dataset.tomb === k, { timeout: varas }, kicsi);

  // -------------------------------------------------------- links ----

  // A link for every setup. The page keeps the link of what is on screen
  // in a#link; opened afresh, from disk and from a web address, it shows
  // the very same. Each of the lesson's setups (docs/ora.md, step by step:
  // its ten values, its sizes, shapes, seeds and sorts) opened by its link
  // shows the figures that typing it in shows, and typing it in gives that
  // same link. A link with a bad value opens its
  // view with the refusal typing that value gives, and runs nothing.
  const cim = pathToFileURL(path.resolve(oldal)).href;
  const szerver = http.createServer((k, v) => {
    v.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
    v.end(fs.readFileSync(oldal));
  });
  await new Promise((ok) => szerver.listen(0, '127.0.0.1', ok));
  const webcim = 'http://127.0.0.1:' + szerver.address().port + '/rendezesek.html';
  const uj = await bongeszo.newPage();
  uj.on('pageerror', (e) => allit(false, 'hiba az oldalon (link): ' + e.message));
  await uj.setViewport(MERETEK.projektor);
  // The page in front: one behind draws no frame, and a click waits for one.
  const megnyit = async (hova) => {
    await uj.bringToFront();
    await uj.goto('about:blank');
    await uj.goto(hova, { waitUntil: 'load' });
    await uj.waitForFunction(() => document.documentElement.dataset.kesz, { timeout: varas });
  };
  // What a view shows: its fields, its figures, its refusal and its link.
  const mutat = () => uj.evaluate(() => {
    const e = (id) => document.getElementById(id);
    const ertek = (ids) => ids.map((id) => (e(id).type === 'checkbox' ? e(id).checked : e(id).value));
    return {
      nezet: document.querySelector('nav [aria-selected="true"]').id,
      link: e('link').getAttribute('href').replace(/^[^#]*/, ''),
      lepesenkent: { mezok: ertek(['l-adat', 'l-ertekek', 'l-elemszam', 'l-mag', 'l-rendezes', 'l-masik', 'l-tipp', 'l-rejtve']),
        tomb: e('l-oszlopok').dataset.tomb, egy: { ...e('l-szamlalo').dataset }, ketto: e('l2-panel').hidden ? null : { ...e('l2-szamlalo').dataset },
        tabla: e('l-menettabla').textContent, hiba: e('l-hiba').hidden ? '' : e('l-hiba').textContent },
      osszevetes: { mezok: ertek(['o-elemszam', 'o-alak', 'o-mag', 'o-ismetles', 'o-rejtve']).concat(
        [...document.querySelectorAll('input[name="o-rendezes"]')].map((d) => d.checked)),
        sorok: [...document.querySelectorAll('#osszevetes tbody tr')].map((tr) => [tr.dataset.rendezes,
          ...[...tr.querySelectorAll('td[data-oszlop="osszehasonlitas"], td[data-oszlop="mozgatas"]')].map((td) => td.dataset.ertek)]).sort(),
        hiba: e('o-hiba').hidden ? '' : e('o-hiba').textContent },
      novekedes: { abra: !!document.querySelector('#n-abra svg'), hiba: e('n-hiba').hidden ? '' : e('n-hiba').textContent },
      linkHiba: e('link-hiba').hidden ? '' : e('link-hiba').textContent,
    };
  });
  const elkeszult = { lepesenkent: () => document.getElementById('l-oszlopok').dataset.tomb || !document.getElementById('l-hiba').hidden,
    osszevetes: () => !document.getElementById('o-adatok').hidden || !document.getElementById('o-hiba').hidden,
    novekedes: () => document.querySelector('#n-abra svg') || !document.getElementById('n-hiba').hidden };
  const var_ = (nezet) => elkeszult[nezet] && uj.waitForFunction(elkeszult[nezet], { timeout: varas });
  // The same setup typed in and chosen on the page opened without a link.
  const beirva = async (hash) => {
    await megnyit(cim);
    const { nezet, mezok: m } = Object.fromEntries([['nezet', new URLSearchParams(hash.slice(1)).get('nezet')],
      ['mezok', Object.fromEntries(new URLSearchParams(hash.slice(1)))]]);
    const ful = { lepesenkent: 'lepesenkent', osszevetes: 'osszevetes-nezet', novekedes: 'novekedes', program: 'program', osztaly: 'osztaly' }[nezet];
    await uj.click('#ful-' + ful);
    const ir = async (id, v) => {
      await uj.click('#' + id, { clickCount: 3 });
      await uj.keyboard.press('Backspace');
      await uj.type('#' + id, v);
    };
    const nev = (lista, n) => String(lista.findIndex((x) => x.nev === n));
    if (nezet === 'lepesenkent') {
      if (m.adatok !== undefined) await ir('l-ertekek', m.adatok);
      if (m.rendezes) await uj.select('#l-rendezes', nev(RENDEZESEK, m.rendezes));
      if (m.masik) await uj.select('#l-masik', nev(RENDEZESEK, m.masik));
      if (m.mod === 'tipp') await uj.click('#l-tipp');
      if (m.rejtve === '1') await uj.click('#l-rejtve');
      await uj.click('#lepes-urlap button');
    } else if (nezet === 'osszevetes') {
      for (const k of ['elemszam', 'mag', 'ismetles']) if (m[k] !== undefined) await ir('o-' + k, m[k]);
      if (m.alak) await uj.select('#o-alak', nev(ALAKOK, m.alak));
      if (m.rendezes)
        for (const [i, r] of RENDEZESEK.entries())
          if ((await uj.$eval('input[name="o-rendezes"][value="' + i + '"]', (d) => d.checked)) !== m.rendezes.split(',').includes(r.nev))
            await uj.click('input[name="o-rendezes"][value="' + i + '"]');
      if (m.rejtve === '1') await uj.click('#o-rejtve');
      await uj.click('#osszevetes-urlap button');
    } else if (nezet === 'novekedes') {
      if (m.mag !== undefined) await ir('n-mag', m.mag);
      await uj.click('#novekedes-urlap button');
    }
    await var_(nezet);
    return mutat();
  };
  const ORA_LINKEK = [
    '#nezet=program',
    '#nezet=lepesenkent&adatok=7,1,9,3,2,5,8,5,4,6&rendezes=buborek',
    '#nezet=lepesenkent&adatok=7,1,9,3,2,5,8,5,4,6&rendezes=buborek&mod=tipp',
    '#nezet=lepesenkent&adatok=7,1,9,3,2,5,8,5,4,6&rendezes=buborek&masik=javitottbuborek&rejtve=1',
    '#nezet=lepesenkent&adatok=7,1,9,3,2,5,8,5,4,6&rendezes=beilleszteses&masik=javitottbeilleszteses',
    '#nezet=osszevetes&elemszam=1500&alak=veletlen&mag=2024&ismetles=9&rendezes=buborek,beilleszteses',
    '#nezet=osszevetes&elemszam=3000&alak=veletlen&mag=2024&ismetles=9&rendezes=buborek,beilleszteses&rejtve=1',
    '#nezet=osszevetes&elemszam=3000&alak=novekvo&mag=2024&ismetles=9&rendezes=buborek,javitottbuborek',
    '#nezet=osszevetes&elemszam=5000&alak=veletlen&mag=1&ismetles=9&rendezes=buborek,javitottbuborek',
    '#nezet=osztaly',
    '#nezet=osszevetes&elemszam=5000&alak=veletlen&mag=1&ismetles=9&rendezes=egyszerucseres,buborek',
    '#nezet=osszevetes&elemszam=5000&alak=novekvo&mag=1&ismetles=9&rendezes=egyszerucseres,buborek',
  ];

  for (const link of ORA_LINKEK) {
    const nezet = new URLSearchParams(link.slice(1)).get('nezet');
    await megnyit(cim + link);
    await var_(nezet);
    const linkkel = await mutat();
    const kezzel = await beirva(link);
    const resz = (m) => m[nezet] || {};
    allit(linkkel.nezet === kezzel.nezet && linkkel.nezet === 'ful-' + ({ osszevetes: 'osszevetes-nezet' }[nezet] || nezet) &&
      JSON.stringify(resz(linkkel)) === JSON.stringify(resz(kezzel)) && linkkel.link === link && kezzel.link === link &&
      (nezet !== 'lepesenkent' || linkkel.lepesenkent.tomb === new URLSearchParams(link.slice(1)).get('adatok')) &&
      (nezet !== 'osszevetes' || linkkel.osszevetes.sorok.length === 2),
      'az óra linkje (' + link + ') mást mutat, mint a beírás: ' + JSON.stringify({ linkkel, kezzel }));
  }
  // A link pasted while a comparison still measures: each job keeps its
  // own reply, so the comparison ends with its table and the step view
  // shows its run, no refusal on either.
  await megnyit(cim + '#nezet=osszevetes&elemszam=3000&mag=1&ismetles=5&rendezes=buborek,beilleszteses');
  await uj.evaluate(() => (location.hash = '#nezet=lepesenkent&adatok=5,2,9,1,7,3,8,6,4,2&rendezes=buborek'));
  await var_('lepesenkent');
  await var_('osszevetes');
  const kozben = await mutat();
  allit(kozben.lepesenkent.tomb === '5,2,9,1,7,3,8,6,4,2' && !kozben.lepesenkent.hiba && kozben.osszevetes.sorok.length === 2 &&
    !kozben.osszevetes.hiba, 'mérés közben megnyitott link: ' + JSON.stringify({ l: kozben.lepesenkent, o: kozben.osszevetes }));
  // The link of what is on screen, a step of a race while guessing, opened
  // afresh from disk and from a web address: the same values, sorts, step
  // and mode; the copy button says in words what it did.
  await lap.bringToFront();
  await lap.select('#l-rendezes', '2');
  await lap.select('#l-masik', '3');
  await lap.click('#l-tipp');
  await lepesig(17);
  const itt = await lap.evaluate(() => ({ link: document.getElementById('link').href, tomb: document.getElementById('l-oszlopok').dataset.tomb,
    egy: { ...document.getElementById('l-szamlalo').dataset }, ketto: { ...document.getElementById('l2-szamlalo').dataset } }));
  allit(itt.link.endsWith('#nezet=lepesenkent&adatok=' + kicsi + '&rendezes=buborek&masik=javitottbuborek&lepes=17&mod=tipp'),
    'a#link nem a képernyőn állót mutatja: ' + itt.link);
  for (const hova of [itt.link, webcim + itt.link.replace(/^[^#]*/, '')]) {
    await megnyit(hova);
    await var_('lepesenkent');
    const ott = (await mutat()).lepesenkent;
    allit(ott.tomb === itt.tomb && JSON.stringify(ott.egy) === JSON.stringify(itt.egy) && JSON.stringify(ott.ketto) === JSON.stringify(itt.ketto) &&
      ott.mezok[6] === true, hova + ' mást mutat: ' + JSON.stringify({ itt, ott }));
  }
  await lap.bringToFront();
  await lap.click('#l-tipp');
  await lap.select('#l-masik', '');
  await lap.click('#link-masol');
  await lap.waitForFunction(() => document.getElementById('link-uzenet').textContent, { timeout: varas });
  allit(/^(A link a vágólapon|A lap nem tudta másolni)/.test(await szoveg('link-uzenet')), 'a másolás: ' + (await szoveg('link-uzenet')));
  // Bad links: a typed field refused in the very words typing it gives; a
  // choice, a step or a view that does not exist in the page's own words;
  // nothing run.
  for (const [link, nezet, varhato] of [
    ['#nezet=osszevetes&elemszam=0&rendezes=buborek', 'osszevetes', null],
    ['#nezet=osszevetes&elemszam=300&mag=sok', 'osszevetes', null],
    ['#nezet=lepesenkent&adatok=5,x&rendezes=buborek', 'lepesenkent', null],
    ['#nezet=novekedes&mag=-1', 'novekedes', null],
    ['#nezet=lepesenkent&adatok=5,2,9&rendezes=gyors', 'lepesenkent', /^A rendezés ezek egyike lehet: egyszerucseres, .*; „gyors” nem ilyen\.$/],
    ['#nezet=lepesenkent&adatok=5,2,9&rendezes=buborek&lepes=99', 'lepesenkent', /^A lépés 0 és \d+ közötti egész szám lehet; „99” nem ilyen\.$/],
    ['#nezet=osszevetes&alak=random', 'osszevetes', /^Az alak ezek egyike lehet: veletlen, novekvo, csokkeno, majdnem; „random” nem ilyen\.$/],
    ['#nezet=tanar', 'program', /^A nézet ezek egyike lehet: .*; „tanar” nem ilyen\.$/],
  ]) {
    await megnyit(cim + link);
    await var_(nezet);
    const m = await mutat();
    const hiba = nezet === 'program' ? m.linkHiba : m[nezet].hiba;
    const semmi = !m.lepesenkent.tomb && m.osszevetes.sorok.length === 0 && !m.novekedes.abra;
    const kezzel = varhato ? null : await beirva(link);
    allit(m.nezet === 'ful-' + ({ osszevetes: 'osszevetes-nezet' }[nezet] || nezet) && semmi && !angol.test(hiba) &&
      (varhato ? varhato.test(hiba) : hiba !== '' && hiba === kezzel[nezet].hiba),
      'rossz link (' + link + '): ' + JSON.stringify({ nezet: m.nezet, hiba, semmi, kezzel: kezzel && kezzel[nezet].hiba }));
  }
  await akadaly('elutasított link', uj);
  await uj.close();
  szerver.close();
  await lap.bringToFront();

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
      await akadaly('növekedés');
    } else {
      await kep('novekedes-ido');
      await akadaly('növekedés, idő');
    }
  }

  // ------------------------------------------------------ the class ----

  // The fixtures beside this script: two comparison files of n = 500 (the
  // console tool's --csv, and the page's Hungarian form with its machine),
  // one of another seed, and a file that is no such CSV at all. The two are
  // kept, every figure and the twelve dots theirs; the other two are named,
  // with why.
  await ful('osztaly');
  // With them, made here: a 2 MB file, over the cap, and gep1.csv saved as
  // UTF-16 ("Unicode text"), which the worker names by its encoding.
  const nagy = path.join(munka, 'nagy.csv'), utf16 = path.join(munka, 'unicode.csv');
  fs.writeFileSync(nagy, Buffer.alloc(2 * 1024 * 1024, 'a'));
  fs.writeFileSync(utf16, Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(fs.readFileSync(path.resolve(ide, 'osztaly', 'gep1.csv'), 'utf8'), 'utf16le')]));
  const mintaOsztaly = await osztalyBetolt(lap, ['gep1.csv', 'gep2.csv', 'masik-mag.csv'].map((f) => path.resolve(ide, 'osztaly', f))
    .concat([path.resolve(ide, 'package.json'), nagy, utf16]), { n: 500, alak: 'veletlen', mag: 1 });
  if (mintaOsztaly)
    allit(mintaOsztaly.megtartott.length === 2 && mintaOsztaly.kihagyott['masik-mag.csv'] === 'beallitas' &&
      mintaOsztaly.kihagyott['package.json'] === 'hibas' && mintaOsztaly.kihagyott['nagy.csv'] === 'meret' &&
      mintaOsztaly.kihagyott['unicode.csv'] === 'kodolas' && Object.values(mintaOsztaly.sorok).reduce((o, s) => o + s.gepek, 0) === 12,
    'a tests/bongeszo/osztaly fájljai nem azok, amiknek készültek: ' + JSON.stringify(mintaOsztaly.kihagyott));

  await akadaly('osztály, a minta fájlok');

  // A class of thirty, on the page opened afresh.
  await lap.reload({ waitUntil: 'load' });
  await lap.waitForFunction(() => document.documentElement.dataset.kesz, { timeout: varas });
  await osztalyHarminc(lap, { kep, ful });
  await ful('osztaly');
  await akadaly('osztály, harminc fájl');

  // Every text each view shows: no English word, and the reader addressed
  // as "te" (the program's own prompt on its screens is the program's). On
  // the first level of the views of the lesson (what shows with every
  // "Miért?" and "Részletek" closed) no word of machines, compilers and
  // methods a student of 15 would stumble on: those are folded away.
  const magazas = /Kattintson|nyomjon meg|Írjon|[Vv]álasszon|játssza|gépén\b|narancs oszlop/;
  const szakszo = /tizedük|adatsor|cikluskibont|fordító|óraütés|logaritmikus|EPYC|Intel|processzor|véletlenszám-készítő|stopper|felső korlát/i;
  for (const nezet of ['program', 'lepesenkent', 'osszevetes-nezet', 'osztaly', 'novekedes']) {
    await ful(nezet);
    const t = (await lap.evaluate(() => document.body.innerText)).replace(/A folytatáshoz nyomjon meg egy billentyűt/g, '');
    allit(!angol.test(t) && !magazas.test(t), nezet + ': angol szó vagy magázás: ' + (angol.exec(t) || magazas.exec(t)));
    if (nezet !== 'osztaly') allit(!szakszo.test(t), nezet + ': szakszó az első szinten: ' + szakszo.exec(t));
  }
  // The tabs in the lesson's order (docs/ora.md): the program, step by
  // step, the comparison, the class; growth after.
  const fulSorrend = await lap.$$eval('nav [role="tab"]', (f) => f.map((g) => g.getAttribute('aria-controls')).join());
  allit(fulSorrend === 'program,lepesenkent,osszevetes-nezet,osztaly,novekedes', 'a fülek sorrendje: ' + fulSorrend);

  await ful('program');
  allit(halozat.length === 0, 'hálózati kérés: ' + halozat.join(' '));
  console.log('akadálymentesség (axe-core, WCAG 2.1 AA): ' + vizsgalt.length + ' állapot: ' + vizsgalt.join('; '));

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
