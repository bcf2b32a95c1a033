// A benchmark of the browser edition, not a test: nothing here passes or
// fails. It opens the one HTML file from disk in headless Chromium and
// prints (1) for each of `korok` runs the "A program" view's time of every
// sort beside the comparison view's median at n = 5000, on the same page;
// (2) the wall time of a comparison on the defaults at n = 1, 2, 3, 10, 100
// and 5000; (3) `korok` rounds of the page's comparison and the native
// driver's in turns, on the very same data sets, each sort's best-tenth
// time on both sides; (4) the wall time of the growth chart with times;
// (5) a slow school machine: the whole browser, every process and worker,
// held to a sixth and then a twelfth of one core by a CPU quota
// (lassugep.mjs), each time a fresh Chromium running one comparison on the
// page's defaults (n = 5000, véletlen, mag 1, 9 ismétlés, all six sorts),
// with each sort's place and time, the wall time, the quota's throttling
// and whether all six got a place within the page's time budget (on the
// AMD EPYC, even idle, most were only bounds: section 13 there).
// Run it alone on the machine and commit what it prints with the
// machine's load: docs/bongeszo-meresek.txt.
//
// node meres.mjs OLDAL.html NPM_KONYVTAR NATIV [KOROK]
// NPM_KONYVTAR holds puppeteer-core (build/tests/bongeszo/npm after the test
// bongeszo); NATIV is the native driver (build/web/rendezesek_web_nativ),
// which also names the processor as every tool does. RENDEZESEK_JS_FLAGS,
// if set, goes to Chromium's V8 as --js-flags (an experiment: a student's
// browser runs with none); RENDEZESEK_RESZEK, if set, names the parts to
// run, from 1, 2, 3, 4 and 5 (for example 3, or 1,3, or 5); unset, 1,2,3,4.
// Part 5 needs root for its cgroups; without a writable cgroup CPU
// controller it falls back to taskset and nice, and says so.
//
// Processor time beside wall time. The page's figures are wall time
// (performance.now()): a sort's span counts every moment its worker was
// kept off a processor by anything else, the page's own drawing, the other
// worker, others' programs. So parts 1 and 3 also read, for each action
// (the program's run; a comparison), the kernel's counters of every thread
// of this Chromium (szalido.mjs: /proc/PID/task/TID/schedstat, ns run and
// ns waited for a processor; Chromium 156 names a Web Worker's thread
// "DedicatedWorker"). The worker whose run time grew most did the action,
// and its line says: the action's wall time as the page saw it (from the
// button's click to the page showing it done), the worker's processor time
// over it and that time's share of the wall time, how long it was ready to
// run but waited for a processor, what the page's other threads and
// Chromium's other processes ran meanwhile, and the time the virtual
// machine's host took away (steal). The program's worker ends with its run
// and takes its counters with it, so the workers are read every 2 ms
// meanwhile, and the worker's figures are taken over the page's window
// alone (its clock and node's both count from the epoch): its wake-up
// before the click and its teardown after the run stay out. A running
// thread's counter moves at the kernel's clock tick (4 ms here), so each
// end of that window may be off by a tick and 2 ms; where node read the
// ended worker last some time before the end (its own event loop busy),
// the line says how long, which bounds what is missing. The other threads'
// figures cover the whole action as node saw it, a little wider.
// No web page can read its thread's processor clock, so the page's own
// per-sort figures stay wall time. Part 3 gives beside them an estimate in
// processor time: the figure times the share of the time the core's worker
// wanted a processor that it had one (run / (run + waited), over the whole
// comparison). It assumes the waits fell evenly on all samples; the figure
// is the lowest tenth of the calls, which the waits touch less than the
// mean, so the estimate is, if anything, below the processor time, and
// the truth lies between it and the wall-time figure.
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
import { lassuGep } from './lassugep.mjs';
import { pillanatkep, munkasok, figyel as szalFigyel, kulonbseg, elvettMs, ablakban } from './szalido.mjs';
import { RENDEZESEK, ALAKOK } from '../../web/ismeretek.js';
import { ismeretek } from './ismeretek.mjs';

const [oldal, npm, nativ, korokSzoveg] = process.argv.slice(2);
const korok = Number(korokSzoveg || 5);
const reszek = (process.env.RENDEZESEK_RESZEK || '1,2,3,4').split(',').map(Number);
if (!reszek.every((r) => [1, 2, 3, 4, 5].includes(r))) {
  process.stderr.write('meres.mjs: a RENDEZESEK_RESZEK 1, 2, 3, 4 és 5 közül sorol fel részeket, vesszővel\n');
  process.exit(2);
}
const require = createRequire(path.resolve(npm) + '/');
const puppeteer = require('puppeteer-core');
// The sorts and shapes as the core names them: from rendezesek_ismeretek, built beside NATIV.
ismeretek(process.env.RENDEZESEK_ISMERETEK || path.join(path.dirname(nativ), 'rendezesek_ismeretek'));
const varas = 600000;
const figyel = { timeout: varas, polling: 'mutation' };

const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const varj = (ms) => new Promise((ok) => setTimeout(ok, ms));
const terheles = () => fs.readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');

// A headless Chromium from `futtathato` (the browser or a launcher of it)
// with a profile of its own, and how to close it.
const indit = async (futtathato) => {
  const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'rendezesek-meres-'));
  const bongeszo = await puppeteer.launch({
    executablePath: futtathato,
    userDataDir: profil,
    headless: true,
    timeout: varas,
    protocolTimeout: varas + 60000,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking']
      .concat(process.env.RENDEZESEK_JS_FLAGS ? ['--js-flags=' + process.env.RENDEZESEK_JS_FLAGS] : []),
  });
  return {
    bongeszo,
    bezar: async () => {
      await bongeszo.close();
      fs.rmSync(profil, { recursive: true, force: true });
    },
  };
};
// The page opened in it, once it is ready.
const megnyit = async (bongeszo) => {
  const lap = await bongeszo.newPage();
  await lap.goto(pathToFileURL(path.resolve(oldal)).href, { waitUntil: 'load', timeout: varas });
  await lap.waitForFunction(() => document.documentElement.dataset.kesz, figyel);
  return lap;
};

// Parts 1 to 4 share one browser; part 5 starts its own slow ones.
const fo = reszek.some((r) => r <= 4) ? await indit(chromium) : null;
const ki = (s) => process.stdout.write(s + '\n');

// One action on the page with what Chromium's threads did meanwhile
// (szalido.mjs): the worker that ran most is the one that did it. The
// action's wall time is the page's own, from the click on its button to
// the moment the page shows it done, so that the protocol's delays before the
// click arrives (up to 200 ms here) count neither as the worker's nor as
// its waits. Gives that worker's row, the wall ms, the others' run time and
// the machine's stolen time.
const ms = (ns) => ns / 1e6;
const GOMBOK = { program: '#program-indit', osszevetes: '#osszevetes-urlap button' };
async function szalakkal(lap, mi) {
  const gyoker = fo.bongeszo.process().pid;
  await lap.evaluate((mi, gomb) => {
    const ido = (window.meresIdo = { kezd: null, vege: null });
    const most = () => performance.timeOrigin + performance.now();
    document.querySelector(gomb).addEventListener('click', () => (ido.kezd = most()), { once: true, capture: true });
    const vege = mi === 'program'
      ? () => document.documentElement.dataset.programAllapot !== undefined
      : () => !document.getElementById('o-adatok').hidden;
    new MutationObserver((l, o) => {
      if (ido.kezd !== null && vege()) {
        ido.vege = most();
        o.disconnect();
      }
    }).observe(document.documentElement, { attributes: true, childList: true, subtree: true });
  }, mi, GOMBOK[mi]);
  const elotte = pillanatkep(gyoker);
  const elvettElotte = elvettMs();
  // The program's worker ends with its run: read it every 2 ms meanwhile.
  const figyelo = szalFigyel(munkasok(elotte), 2);
  await lap.click(GOMBOK[mi]);
  await lap.waitForFunction(() => window.meresIdo.vege !== null, figyel);
  const sorok = kulonbseg(elotte, pillanatkep(gyoker), figyelo.vege());
  const ido = await lap.evaluate(() => window.meresIdo);
  // The worker's own figures over the page's window alone, so that neither
  // its wake-up before nor its teardown after (the program's worker ends
  // with its run) counts as the action's.
  // A worker that began after the first reading (the program's next one,
  // started when a run ends) has no readings of its own in between: its
  // figures stay the whole difference.
  const munkas = sorok.find((s) => s.nev === 'DedicatedWorker');
  if (munkas && figyelo.sorozat.get(munkas.kulcs)?.length)
    Object.assign(munkas, ablakban(figyelo.sorozat.get(munkas.kulcs), ido.kezd, ido.vege));
  const tobbi = (felt) => ms(sorok.filter((s) => s !== munkas && felt(s)).reduce((o, s) => o + s.fut, 0));
  return {
    munkas,
    fal: ido.vege - ido.kezd,
    masikMunkas: tobbi((s) => s.nev === 'DedicatedWorker'),
    foSzal: tobbi((s) => munkas && s.pid === munkas.pid && s.tid === s.pid),
    lapTobbi: tobbi((s) => munkas && s.pid === munkas.pid && s.tid !== s.pid && s.nev !== 'DedicatedWorker'),
    masFolyamat: tobbi((s) => !munkas || s.pid !== munkas.pid),
    elvett: elvettMs() - elvettElotte,
  };
}
// The worker's line of an action: its thread, wall time, processor time and
// share, its wait for a processor; what the others ran meanwhile.
const szalSor = (nev, m) => !m.munkas ? '     ' + nev + ': nem találtam a munkás szálát' :
  '     ' + nev + ' (szál ' + m.munkas.tid + (m.munkas.vege !== null ? ', a végén megszűnt, utolsó olvasása ' + (m.munkas.keses || 0).toFixed(0) + ' ms-mal előtte' : '') + '): falióra ' +
  m.fal.toFixed(1) + ' ms, processzoron ' + ms(m.munkas.fut).toFixed(1) + ' ms (' +
  ((100 * ms(m.munkas.fut)) / m.fal).toFixed(0) + ' %), processzorra várt ' + ms(m.munkas.var).toFixed(1) +
  ' ms\n       közben processzoron: a lap fő szála ' + m.foSzal.toFixed(1) + ' ms, a lap többi szála ' +
  m.lapTobbi.toFixed(1) + ' ms, a másik munkás ' + m.masikMunkas.toFixed(1) + ' ms, a böngésző többi folyamata ' +
  m.masFolyamat.toFixed(1) + ' ms; a gazda elvett (steal) ' + m.elvett.toFixed(0) + ' ms';

try {
  // A freshly launched Chromium spends its first seconds on its own pages
  // (its "WebUI Top Renderer" kept a processor busy for 2.3 s here), which
  // a student's browser, already open, has long finished; the page is
  // opened once that is over, and measured at once, as a student would.
  let lap = null;
  if (fo) {
    await varj(8000);
    lap = await megnyit(fo.bongeszo);
  }
  const nativMeres = (n) => JSON.parse(execFileSync(nativ, ['--elemszam', String(n), '--ismetles', '9']).toString());
  const processzor = nativMeres(1).processzor;
  const valtozat = fo ? await fo.bongeszo.version() : execFileSync(chromium, ['--version']).toString().trim();
  ki('processzor: ' + processzor + '; ' + valtozat +
    (process.env.RENDEZESEK_JS_FLAGS ? ' --js-flags=' + process.env.RENDEZESEK_JS_FLAGS : '') + '; terhelés (loadavg) az elején: ' +
    terheles());

  // One run of the program view: its six figures, in µs. The screens are
  // clicked through only once the program has ended, as a student reading
  // them would, so that no redrawing shares the processors with the sorts.
  const program = async () => {
    await lap.click('#ful-program');
    await lap.waitForFunction(() => !document.getElementById('program-indit').disabled, figyel);
    const m = await szalakkal(lap, 'program');
    const figurak = [];
    for (let i = 0; i < 7; i++) {
      await lap.waitForFunction((i) => document.getElementById('program-hol').textContent === i + 1 + '. képernyő a 7-ből',
        figyel, i);
      const m = /Eltelt idő:(-?\d+)/.exec(await lap.$eval('#kepernyo', (e) => e.textContent));
      if (i > 0) figurak.push(Number(m[1]));
      await lap.click('#kepernyo');
    }
    return { figurak, m };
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
    const m = await szalakkal(lap, 'osszevetes');
    const mp = (performance.now() - kezd) / 1000;
    const sorok = await lap.$$eval('#osszevetes tbody tr', (trk) => trk.map((tr) => {
      const s = { rendezes: tr.dataset.rendezes };
      for (const td of tr.querySelectorAll('td[data-oszlop]')) s[td.dataset.oszlop] = td.dataset.ertek;
      s.szoveg = tr.querySelector('td[data-oszlop="ido_us"]').textContent;
      return s;
    }));
    return { mp, m, sor: Object.fromEntries(sorok.map((s) => [s.rendezes, s])) };
  };

  if (reszek.includes(1)) {
    ki('\n1. "A program" nézet ideje és az Összevetés mediánja, n = 5000, véletlen, ugyanazon a lapon (µs)');
    ki('kör  rendezés                 program    medián   arány   beill. sorrend (program / összevetés)');
    let belul = 0, szetvalasztott = 0, egyezo = 0;
    for (let k = 1; k <= korok; k++) {
      const { figurak: f, m: pm } = await program();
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
      ki(szalSor('a program futása, a program munkása', pm));
      ki(szalSor('az összevetés, a mérőmag munkása', o.m));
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
    ki('   mindkét oldalon az ismétlések alsó tizede (µs); böngésző: falióra, natív: processzoridő;');
    ki('   "böng. proc." a böngésző ideje szorozva azzal, amekkora részét annak az időnek, amíg a mérőmag munkása');
    ki('   futni akart, processzoron töltötte (becslés: feltételezi, hogy a várakozás egyenletesen oszlott el)');
    ki('kör  rendezés                böngésző     natív   arány  böng. proc.  arány');
    const parok = Object.fromEntries(RENDEZESEK.map((r) => [r.nev, []]));
    for (let k = 1; k <= korok; k++) {
      const o = await osszevetes(5000, 1);
      const nat = Object.fromEntries(nativMeres(5000).sorok.map((s) => [s.rendezes, s.ido_us]));
      const resz = o.m.munkas ? o.m.munkas.fut / (o.m.munkas.fut + o.m.munkas.var) : NaN;
      for (const r of RENDEZESEK) {
        const b = Number(o.sor[r.nev].ido_us), bp = b * resz;
        parok[r.nev].push([b, nat[r.nev], bp]);
        ki(String(k).padEnd(5) + r.nev.padEnd(22) + b.toFixed(0).padStart(10) + nat[r.nev].toFixed(0).padStart(10) +
          (b / nat[r.nev]).toFixed(2).padStart(8) + bp.toFixed(0).padStart(13) + (bp / nat[r.nev]).toFixed(2).padStart(7));
      }
      ki(szalSor('az összevetés, a mérőmag munkása', o.m));
    }
    const median = (t) => {
      const u = [...t].sort((a, b) => a - b), f = u.length >> 1;
      return u.length % 2 ? u[f] : (u[f - 1] + u[f]) / 2;
    };
    ki('a körök mediánja:');
    for (const r of RENDEZESEK) {
      const b = median(parok[r.nev].map((p) => p[0])), nv = median(parok[r.nev].map((p) => p[1]));
      const bp = median(parok[r.nev].map((p) => p[2]));
      const aranyok = parok[r.nev].map((p) => p[0] / p[1]);
      ki('     ' + r.nev.padEnd(22) + b.toFixed(0).padStart(10) + nv.toFixed(0).padStart(10) + (b / nv).toFixed(2).padStart(8) +
        bp.toFixed(0).padStart(13) + (bp / nv).toFixed(2).padStart(7) +
        '   (falióra körönként ' + Math.min(...aranyok).toFixed(2) + ' … ' + Math.max(...aranyok).toFixed(2) + ')');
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
  if (reszek.includes(5)) {
    ki('\n5. Lassú gép: az egész böngésző (minden folyamata, a munkásai is) egy mag hatodán, majd tizenketted részén');
    ki('   (CPU-kvóta), egy összevetés az alapbeállításokkal (n = 5000, véletlen, mag 1, 9 ismétlés, mind a hat');
    ki('   rendezés), a lap időkeretén belül; minden résznél friss böngésző');
    const veletlen = String(ALAKOK.findIndex((a) => a.nev === 'veletlen'));
    const kiStat = (s) => (s ? 'nr_periods ' + s.nr_periods + ', nr_throttled ' + s.nr_throttled : 'nincs (nincs cgroup)');
    const kulonbseg = (a, b) =>
      a && b ? { nr_periods: b.nr_periods - a.nr_periods, nr_throttled: b.nr_throttled - a.nr_throttled } : null;
    // One comparison on the page's defaults, as a student starts it on the slow machine.
    const osszevetes5 = async (lap5, lassu) => {
      await lap5.click('#ful-osszevetes-nezet');
      await lap5.waitForFunction(() => !document.querySelector('#osszevetes-urlap button').disabled, figyel);
      // Nothing is filled in: the form as the page offers it.
      const alap = await lap5.evaluate(() => ({
        elemszam: document.getElementById('o-elemszam').value,
        alak: document.getElementById('o-alak').value,
        mag: document.getElementById('o-mag').value,
        ismetles: document.getElementById('o-ismetles').value,
        bejelolve: [...document.querySelectorAll('input[name="o-rendezes"]')].filter((d) => d.checked).length,
        dobozok: document.querySelectorAll('input[name="o-rendezes"]').length,
      }));
      if (alap.elemszam !== '5000' || alap.alak !== veletlen || alap.mag !== '1' || alap.ismetles !== '9' ||
        alap.bejelolve !== 6 || alap.dobozok !== 6) {
        ki('az oldal alapbeállításai mások, nem mérem: ' + JSON.stringify(alap));
        return;
      }
      const elotte = lassu.cpuStat();
      const kezd = performance.now();
      await lap5.click('#osszevetes-urlap button');
      await lap5.waitForFunction(
        () => !document.getElementById('o-adatok').hidden || !document.getElementById('o-hiba').hidden, figyel);
      const mp = (performance.now() - kezd) / 1000;
      const utana = lassu.cpuStat();
      const hiba = await lap5.$eval('#o-hiba', (e) => (e.hidden ? '' : e.textContent));
      if (hiba) {
        ki('az oldal nem mért: ' + hiba);
        return;
      }
      const sorok = await lap5.$$eval('#osszevetes tbody tr', (trk) => trk.map((tr) => {
        const cella = (o) => tr.querySelector('td[data-oszlop="' + o + '"]');
        return { rendezes: tr.dataset.rendezes, hely: cella('hely').textContent, helyErtek: cella('hely').dataset.ertek,
          ido: cella('ido_us').textContent, idoErtek: cella('ido_us').dataset.ertek };
      }));
      ki('rendezés                hely (szöveg / data-ertek)   idő (szöveg / data-ertek, µs)');
      for (const s of sorok)
        ki(s.rendezes.padEnd(24) + (s.hely + ' / ' + s.helyErtek).padEnd(29) + s.ido + ' / ' + Number(s.idoErtek).toFixed(0));
      const helyezett = sorok.filter((s) => Number(s.helyErtek) > 0 && !s.ido.trim().startsWith('<')).length;
      ki('falióra: ' + mp.toFixed(1) + ' s; az összevetés alatt (cpu.stat): ' + kiStat(kulonbseg(elotte, utana)) +
        '; terhelés (loadavg): ' + terheles());
      ki(helyezett === 6 && sorok.length === 6
        ? 'mind a hat rendezés helyet kapott'
        : 'NEM kapott mind a hat helyet: ' + helyezett + ' a ' + sorok.length + ' sorból kapott helyet, a többi csak korlát (<)');
    };
    for (const [resz, reszNev] of [[1 / 6, 'egy mag hatoda'], [1 / 12, 'egy mag tizenketted része']]) {
      const lassu = lassuGep(resz, chromium);
      ki('\n' + reszNev + ': ' + lassu.modszer + '; terhelés (loadavg): ' + terheles());
      let utolso = null;
      try {
        const lassuBongeszo = await indit(lassu.indito);
        try {
          // The fresh browser's own start-up takes several times as long
          // here: the page is opened once the group has had no throttled
          // period for 3 s (at least 8 s after the launch, at most 180 s).
          const inditva = performance.now();
          let elozo = lassu.cpuStat(), csendes = 0;
          while (performance.now() - inditva < 180000) {
            await varj(1000);
            const most = lassu.cpuStat();
            csendes = most && elozo && most.nr_throttled !== elozo.nr_throttled ? 0 : csendes + 1;
            elozo = most;
            if (csendes >= 3 && performance.now() - inditva >= 8000) break;
          }
          const nyitva = performance.now();
          const lap5 = await megnyit(lassuBongeszo.bongeszo);
          ki(await lassuBongeszo.bongeszo.version() + '; a friss böngésző ' + ((nyitva - inditva) / 1000).toFixed(1) +
            ' s után csendesedett el, a lap ' + ((performance.now() - nyitva) / 1000).toFixed(1) + ' s alatt lett kész');
          await osszevetes5(lap5, lassu);
        } finally {
          await lassuBongeszo.bezar();
        }
      } finally {
        utolso = lassu.vege();
      }
      ki('a böngésző egész élete alatt (cpu.stat): ' + kiStat(utolso));
    }
  }
  ki('terhelés (loadavg) a végén: ' + terheles());
} finally {
  if (fo) await fo.bezar();
}
