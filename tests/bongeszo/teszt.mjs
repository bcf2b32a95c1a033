// Drives the browser edition's one HTML file in headless Chromium, opened
// from disk: the seven screens of the program and its table of times; the
// comparison at n = 5000 against identities that hold for any data and
// against the same measurement run natively on the same data, and with
// sorts chosen; the step-by-step view on 5,3,8,1,9,2 against the console
// tool lepesek, the program's line marked at known steps, its presets
// against lepesek's data, two sorts side by side; the growth chart; the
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
const ide = path.dirname(new URL(import.meta.url).pathname);
const { RENDEZESEK, ALAKOK } = require(path.resolve(ide, '../../web/nezetek.js'));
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
  const stopperFelbontas = lepesSzam(/ott (?:is )?([\d\s]+) µs-(?:onként lép|os lépést mért)/);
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
  // Its end: one table of the six times the screens showed, and no button named that is not there.
  const idok = await lap.$$eval('#program-idok tbody tr', (trk) =>
    trk.map((tr) => [tr.cells[0].textContent, Number(tr.cells[1].dataset.ertek)]));
  allit(JSON.stringify(idok) === JSON.stringify(RENDEZESEK.map((r, i) => [r.cim, figurak[i + 1]])),
    'a program időinek táblázata: ' + JSON.stringify(idok) + ' a képernyőké: ' + figurak);
  allit(!(await szoveg('program')).includes('Indítás.'), 'a vége az Indítás gombra utal, pedig az Újra nevű');
  await kep('program-vege');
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
  // The notes on the browser's own slowness stand beside the sorts they explain.
  const lassusag = async () => {
    const m = await szoveg('o-megjegyzes');
    return [/A Minimumkiválasztásos rendezés a böngészőben/.test(m), /A Buborékos és a Javított buborékos rendezés is lassabb/.test(m)];
  };
  allit(JSON.stringify(await lassusag()) === '[true,true]', 'a hat rendezés alatt nincs ott mindkét magyarázat');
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
  allit(JSON.stringify(await lassusag()) === '[false,true]', 'buborékos és beillesztéses mellett: ' + (await lassusag()));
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
  // src/main.cpp, the marked one the statement that made the step.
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
    allit(k.sorok.length > 5 && k.sorok.every(([sor, sz]) => forrasSorai[sor - 1] === sz) &&
      k.sorok[0][1] === 'void ' + nev + '() {' && k.most.length === 0,
      nev + ': a kód nem a program sorai: ' + JSON.stringify(k.sorok.slice(0, 3)));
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
  // What is refused, in the page's own words.
  for (const [ertekek, varhato] of [['5,x', '„x” nem egész szám'], ['', 'például'], [Array(51).fill(1).join(), 'most 51 szám']]) {
    await beir(ertekek);
    const h = await szoveg('l-hiba');
    allit(h.startsWith('A Számok mezőbe 1–50 egész számot írj') && h.includes(varhato) && !angol.test(h), JSON.stringify(ertekek) + ': ' + h);
  }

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
      const r = [...document.querySelectorAll('#l-oszlopok .hely')].map((e) => e.getBoundingClientRect());
      const fedi = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
      return { db: r.length, atfed: r.some((a, i) => r.some((b, j) => i < j && fedi(a, b))), magas: r.length ? r[0].height : 0 };
    }, lepesek);
    allit(atfed.db >= 10 && !atfed.atfed && atfed.magas >= 12, '50 érték helyszámai ' + lepesek + ' lépés után: ' + JSON.stringify(atfed));
  }
  await beir(kicsi);
  await lap.waitForFunction((k) => document.getElementById('l-oszlopok').dataset.tomb === k, { timeout: varas }, kicsi);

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

  // A class of thirty, on the page opened afresh.
  await lap.reload({ waitUntil: 'load' });
  await lap.waitForFunction(() => document.documentElement.dataset.kesz, { timeout: varas });
  await osztalyHarminc(lap, { kep, ful });

  // Every text each view shows: no English word, and the reader addressed
  // as "te" (the program's own prompt on its screens is the program's).
  const magazas = /Kattintson|nyomjon meg|Írjon|[Vv]álasszon|játssza|gépén\b|narancs oszlop/;
  for (const nezet of ['program', 'osszevetes-nezet', 'lepesenkent', 'novekedes', 'osztaly']) {
    await ful(nezet);
    const t = (await lap.evaluate(() => document.body.innerText)).replace(/A folytatáshoz nyomjon meg egy billentyűt/g, '');
    allit(!angol.test(t) && !magazas.test(t), nezet + ': angol szó vagy magázás: ' + (angol.exec(t) || magazas.exec(t)));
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
