// Makes tests/bongeszo/osztaly/osztaly30/: the comparison CSV files of a
// class of 30, as a teacher collects them after the lesson on bubble sort
// (5000 elements, véletlen, mag 1, 9 ismétlés, Buborékos and Javított
// buborékos ticked), for the class view's test in teszt.mjs. Every time in
// them was measured, none is made up.
//
// The files, and how each was made (names as students save them):
//
//   from the page (Összevetés tab) in headless Chromium, one measurement
//   per file, so every file has its own moment in the datum column:
//     kiss-anna.csv, nagy-bence.csv, kovacs-dora.csv, tóth-gergő.csv,
//     varga-hanna.csv, papp-istvan.csv, takacs-julia.csv,
//     juhasz-kristof.csv                     the two sorts, CSV (comma)
//     balogh-levente.csv, farkas-mira.csv, simon-noel.csv,
//     lakatos-petra.csv, mészáros-réka.csv   the two sorts, CSV magyar
//                                            táblázatkezelőnek (;, BOM)
//     kocsis-benedek.csv                     all six sorts, comma
//     oláh-csenge.csv                        all six sorts, Hungarian form
//   from the console tool osszevetes (native build, Linux, --elemszam 5000
//   --alak veletlen --mag 1 --ismetles 9):
//     biro-daniel.csv, katona-emma.csv,
//     fülöp-ádám.csv                         --rendezes buborekos,javitottbuborekos --csv
//     deak-zsofia.csv, pinter-mark.csv       --rendezes buborekos,javitottbuborekos --csv-hu
//     vincze-panna.csv                       all six, --csv
//     hegedus-tamas.csv                      all six, --csv-hu
//   from the page in a Chromium held to a sixth of one core (a slow school
//   machine) by a CPU quota on its whole process tree, workers included:
//     szűcs-vivien.csv                       the two sorts, comma
//     antal-bálint.csv                       the two sorts, Hungarian form
//     orosz-gabor.csv                        all six sorts, comma
//   the odd ones a class always brings:
//     szabo-mate.csv                         from the page, mag 2 (the seed
//                                            left as the student had set it);
//                                            meant to be loaded first
//     kiss-anna (1).csv                      the very bytes of kiss-anna.csv,
//                                            downloaded twice
//     horváth-lili.csv                       the page's Hungarian form opened
//                                            and saved again by a Hungarian
//                                            spreadsheet: Windows-1250 (iconv),
//                                            no BOM, ;, decimal commas, CRLF
//     fekete-áron.csv                        the page's Hungarian form with
//                                            markup and quotes typed into its
//                                            processzor, böngésző and rendszer
//                                            fields; otherwise valid
//     csunya-nev.csv                         the page's comma form with markup
//                                            and quotes in the same fields and
//                                            javitottbuborek's time 1e999; the
//                                            test loads it as a" onmouseover="
//                                            alert(4)" x=".csv, a name Windows
//                                            could not check out
//
// Made on a 2-core virtual machine whose processor lscpu names "AMD EPYC"
// (the processor's own brand string, which the console tools print, says
// "Oxide Virtual Turin-like Processor"), Chromium 156, while other builds
// ran beside it, as on a school network. The slow machine's quota was a
// cgroup v1 cpu controller's cpu.cfs_quota_us 16666 in cpu.cfs_period_us
// 100000 (this machine's cgroup v2 hierarchy has no cpu controller), and
// Chromium was throttled in 813 of 827 periods: its times are about seven
// times the others', and the time budget left several of its sorts only a
// bound. Where cgroup v2 has a cpu controller the script uses cpu.max
// "16666 100000" instead; with neither, it falls back to taskset (one
// core) and nice 19, and says so (lassugep.mjs).
//
// node osztalykeszito.mjs OLDAL.html OSSZEVETES_PROGRAM NPM_KONYVTAR [CELKONYVTAR]
// OLDAL.html: the built page (emcmake cmake … && cmake --build …);
// OSSZEVETES_PROGRAM: bench/osszevetes of a native build; NPM_KONYVTAR: where
// `npm ci` installed tests/bongeszo/package-lock.json (puppeteer-core, with
// PUPPETEER_SKIP_DOWNLOAD=1); CELKONYVTAR: tests/bongeszo/osztaly/osztaly30
// unless given. Needs /usr/bin/chromium (or CHROMIUM), iconv, and root for
// the CPU quota. Takes some minutes.

import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { lassuGep, statSzoveg } from './lassugep.mjs';
import { RENDEZESEK, ALAKOK } from '../../web/ismeretek.js';
import { ismeretek } from './ismeretek.mjs';

const [oldal, osszevetesProgram, npmKonyvtar, celArg] = process.argv.slice(2);
if (!oldal || !osszevetesProgram || !npmKonyvtar) {
  console.error('használat: node osztalykeszito.mjs OLDAL.html OSSZEVETES_PROGRAM NPM_KONYVTAR [CELKONYVTAR]');
  process.exit(2);
}
const require = createRequire(path.resolve(npmKonyvtar) + '/');
const puppeteer = require('puppeteer-core');
const ide = path.dirname(new URL(import.meta.url).pathname);
// The sorts and shapes as the core names them: from rendezesek_ismeretek, built in web/ beside bench/.
ismeretek(process.env.RENDEZESEK_ISMERETEK || path.resolve(path.dirname(osszevetesProgram), '../web/rendezesek_ismeretek'));
const cel = path.resolve(celArg || path.join(ide, 'osztaly', 'osztaly30'));
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const varas = 600000; // no wait lasts longer than this

const KETTO = ['buborek', 'javitottbuborek'];
const MIND = RENDEZESEK.map((r) => r.nev);
const LECKE = { n: 5000, alak: 'veletlen', mag: 1, ismetles: 9 };

// Markup and quotes, as a prankster or a careless editor leaves them in the
// machine's columns; each would set window.__xss if a page ran it.
const CSUNYA = {
  processzor: 'x86 64 bites" onmouseover="window.__xss=1" x="\'',
  bongeszo: '</script><script>window.__xss=2</script><img src=x onerror=alert(1)>',
  rendszer: "Linux'><img src=x onerror=window.__xss=3>",
};

// ------------------------------------------------------------- CSV ----

// CSV text into rows of fields (quoted fields with doubled quotes, either
// line end) and back, in the separator given.
function mezok(szoveg, jel) {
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
  return sorok;
}
const idezve = (m, jel) => (m.includes(jel) || /["\r\n]/.test(m) ? '"' + m.replace(/"/g, '""') + '"' : m);
const osszerak = (sorok, jel, vege) => sorok.map((s) => s.map((m) => idezve(m, jel)).join(jel)).join(vege) + vege;

// A downloaded CSV with some fields replaced: `csere` maps a column (by its
// plain or Hungarian header) to a value, or to a function of the row's sort.
function atir(bajtok, csere) {
  let szoveg = bajtok.toString('utf8');
  const bom = szoveg.startsWith('\ufeff');
  if (bom) szoveg = szoveg.slice(1);
  const jel = szoveg.split(/\r?\n/, 1)[0].includes(';') ? ';' : ',';
  const vege = szoveg.includes('\r\n') ? '\r\n' : '\n';
  const sorok = mezok(szoveg, jel);
  const fej = sorok[0];
  const rendezesOszlop = fej.findIndex((m) => m === 'rendezes' || m === 'Rendezés');
  for (const [oszlop, ertek] of Object.entries(csere)) {
    const i = fej.indexOf(oszlop);
    if (i < 0) throw new Error('nincs ' + oszlop + ' oszlop');
    for (const sor of sorok.slice(1)) {
      const uj = typeof ertek === 'function' ? ertek(sor[rendezesOszlop]) : ertek;
      if (uj !== undefined) sor[i] = uj;
    }
  }
  return Buffer.from((bom ? '\ufeff' : '') + osszerak(sorok, jel, vege), 'utf8');
}

// What a Hungarian spreadsheet writes when it saves the Hungarian form
// again: no byte order mark, Windows-1250, CRLF.
function tablazatkezelovel(bajtok) {
  const szoveg = bajtok.toString('utf8').replace(/^\ufeff/, '').replace(/\r?\n/g, '\r\n');
  return execFileSync('iconv', ['-f', 'UTF-8', '-t', 'CP1250'], { input: szoveg });
}

// ------------------------------------------------------- the page ----

const CHROMIUM_KAPCSOLOK = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

async function bongeszoIndit(futtathato) {
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'osztalykeszito-chromium-'));
  const bongeszo = await puppeteer.launch({
    executablePath: futtathato,
    userDataDir: profil,
    headless: true,
    protocolTimeout: varas + 60000,
    args: CHROMIUM_KAPCSOLOK,
  });
  // A fresh Chromium spends its first seconds on its own pages.
  await new Promise((ok) => setTimeout(ok, 8000));
  const lap = await bongeszo.newPage();
  lap.on('pageerror', (e) => console.log('hiba az oldalon: ' + e.message));
  await lap.goto(pathToFileURL(path.resolve(oldal)).href, { waitUntil: 'load', timeout: varas });
  await lap.waitForFunction(() => document.documentElement.dataset.kesz, { timeout: varas });
  await lap.click('#ful-osszevetes-nezet');
  return {
    lap,
    bezar: async () => {
      await bongeszo.close();
      fs.rmSync(profil, { recursive: true, force: true });
    },
  };
}

const datumok = new Set(); // the moments of the page's files so far: each file its own

// One measurement on the page as a student makes it: the fields typed, the
// sorts ticked, the form sent; both CSV forms the page then offers.
async function oldalon(lap, { mag = LECKE.mag, rendezesek = KETTO } = {}) {
  for (;;) {
    for (const [id, ertek] of [['o-elemszam', LECKE.n], ['o-mag', mag], ['o-ismetles', LECKE.ismetles]]) {
      await lap.click('#' + id, { clickCount: 3 });
      await lap.keyboard.press('Backspace');
      await lap.type('#' + id, String(ertek));
    }
    await lap.select('#o-alak', String(ALAKOK.findIndex((a) => a.nev === LECKE.alak)));
    for (const doboz of await lap.$$('input[name="o-rendezes"]')) {
      const [ertek, bejelolve] = await doboz.evaluate((d) => [Number(d.value), d.checked]);
      if (rendezesek.includes(RENDEZESEK[ertek].nev) !== bejelolve) await doboz.click();
    }
    await lap.evaluate(() => (document.getElementById('o-adatok').hidden = true));
    await lap.click('#osszevetes-urlap button');
    await lap.waitForFunction(() => !document.getElementById('o-adatok').hidden || !document.getElementById('o-hiba').hidden,
      { timeout: varas });
    const hiba = await lap.$eval('#o-hiba', (e) => (e.hidden ? '' : e.textContent));
    if (hiba) throw new Error('az oldal nem mért: ' + hiba);
    const [csv, hu] = await lap.evaluate(() =>
      Promise.all(['o-csv', 'o-csv-hu'].map((id) =>
        fetch(document.getElementById(id).href).then((v) => v.arrayBuffer()).then((b) => [...new Uint8Array(b)]))));
    const eredmeny = { csv: Buffer.from(csv), hu: Buffer.from(hu) };
    const sor = eredmeny.csv.toString('utf8').split('\n')[1];
    const datum = sor.slice(sor.lastIndexOf(',') + 1);
    if (datumok.has(datum)) continue; // two files of one moment would be one machine's one download
    datumok.add(datum);
    return eredmeny;
  }
}

// ---------------------------------------------------- the console ----

function konzolon(rendezesek, forma) {
  const nevek = { buborek: 'buborekos', javitottbuborek: 'javitottbuborekos' };
  return execFileSync(osszevetesProgram, [
    '--elemszam', String(LECKE.n), '--alak', LECKE.alak, '--mag', String(LECKE.mag), '--ismetles', String(LECKE.ismetles),
    '--rendezes', rendezesek.map((r) => nevek[r] || r).join(','), forma,
  ]);
}

// ---------------------------------------------------------- making ----

const fajlok = {}; // name -> bytes
const lscpu = execFileSync('lscpu').toString();
const processzor = (/^Model name:\s*(.*)$/m.exec(lscpu) || [, '?'])[1].trim();
console.log('processzor (lscpu): ' + processzor);

{
  const { lap, bezar } = await bongeszoIndit(chromium);
  try {
    fajlok['szabo-mate.csv'] = (await oldalon(lap, { mag: 2 })).csv;
    for (const nev of ['kiss-anna', 'nagy-bence', 'kovacs-dora', 'tóth-gergő', 'varga-hanna', 'papp-istvan', 'takacs-julia',
      'juhasz-kristof'])
      fajlok[nev + '.csv'] = (await oldalon(lap)).csv;
    for (const nev of ['balogh-levente', 'farkas-mira', 'simon-noel', 'lakatos-petra', 'mészáros-réka'])
      fajlok[nev + '.csv'] = (await oldalon(lap)).hu;
    fajlok['kocsis-benedek.csv'] = (await oldalon(lap, { rendezesek: MIND })).csv;
    fajlok['oláh-csenge.csv'] = (await oldalon(lap, { rendezesek: MIND })).hu;
    fajlok['horváth-lili.csv'] = tablazatkezelovel((await oldalon(lap)).hu);
    fajlok['fekete-áron.csv'] = atir((await oldalon(lap)).hu,
      { Processzor: CSUNYA.processzor, Böngésző: CSUNYA.bongeszo, 'Operációs rendszer': CSUNYA.rendszer });
    fajlok['csunya-nev.csv'] = atir((await oldalon(lap)).csv, {
      processzor: CSUNYA.processzor, bongeszo: CSUNYA.bongeszo, rendszer: CSUNYA.rendszer,
      ido_us: (r) => (r === 'javitottbuborek' ? '1e999' : undefined),
    });
  } finally {
    await bezar();
  }
}
fajlok['kiss-anna (1).csv'] = fajlok['kiss-anna.csv'];

for (const nev of ['biro-daniel', 'katona-emma', 'fülöp-ádám']) fajlok[nev + '.csv'] = konzolon(KETTO, '--csv');
for (const nev of ['deak-zsofia', 'pinter-mark']) fajlok[nev + '.csv'] = konzolon(KETTO, '--csv-hu');
fajlok['vincze-panna.csv'] = konzolon(MIND, '--csv');
fajlok['hegedus-tamas.csv'] = konzolon(MIND, '--csv-hu');

const lassu = lassuGep(1 / 6, chromium);
console.log('a lassú gép: ' + lassu.modszer);
let lassuStat = '';
try {
  const { lap, bezar } = await bongeszoIndit(lassu.indito);
  try {
    fajlok['szűcs-vivien.csv'] = (await oldalon(lap)).csv;
    fajlok['antal-bálint.csv'] = (await oldalon(lap)).hu;
    fajlok['orosz-gabor.csv'] = (await oldalon(lap, { rendezesek: MIND })).csv;
  } finally {
    await bezar();
  }
} finally {
  lassuStat = statSzoveg(lassu.vege());
}
if (lassuStat) console.log('a lassú gép cgroupja (cpu.stat): ' + lassuStat);

fs.mkdirSync(cel, { recursive: true });
for (const regi of fs.readdirSync(cel)) if (regi.endsWith('.csv')) fs.rmSync(path.join(cel, regi));
for (const [nev, bajtok] of Object.entries(fajlok)) {
  if (bajtok.length >= 3000) throw new Error(nev + ': ' + bajtok.length + ' bájt');
  fs.writeFileSync(path.join(cel, nev), bajtok);
}
console.log(Object.keys(fajlok).length + ' fájl: ' + cel);
