// The processor time of Chromium's threads, as the kernel counts it for
// each thread, for the benchmark (meres.mjs): the page's figures are wall
// time (performance.now()), which counts every moment the worker waited
// while something else ran; these say how much of an action's wall time
// the worker that did it was really on a processor.
//
// Chromium runs each Web Worker as a thread of the page's renderer process,
// named "DedicatedWorker" (the kernel keeps 15 characters of "DedicatedWorker
// thread"). /proc/PID/task/TID/schedstat holds three figures: nanoseconds
// the thread ran, nanoseconds it was ready to run but waited for a
// processor, and how many times it got one. Its stat's utime and stime
// count whole clock ticks (10 ms), too coarse for a 2 ms sort, so only
// schedstat is read. A thread that ends (the program's worker ends with its
// run) takes its figures with it: figyel() reads such threads every few
// milliseconds meanwhile and keeps the last reading, and says when it was.
//
//   const kep = pillanatkep(bongeszoPid);         every thread of the browser's processes
//   const w = figyel(munkasok(kep));            reads those threads until w.vege()
//   const d = kulonbseg(kep, pillanatkep(bongeszoPid), w.vege());

import fs from 'node:fs';

const probal = (fn) => {
  try {
    return fn();
  } catch {
    return null;
  }
};

// "run waited slices" of a schedstat file, in ns; null for anything else.
export function schedstatOlvas(szoveg) {
  const m = /^(\d+) (\d+) (\d+)\s*$/.exec(szoveg);
  return m ? { fut: Number(m[1]), var: Number(m[2]) } : null;
}

// The parent's pid in a stat file. The name in parentheses may hold spaces
// and parentheses itself, so the fields are counted after its last ')'.
export function szuloje(stat) {
  const vege = stat.lastIndexOf(')');
  return vege < 0 ? null : Number(stat.slice(vege + 2).split(' ')[1]);
}

// The process and all its descendants (Chromium's zygote forks the
// renderers, so they are grandchildren of the browser process).
export function folyamatfa(gyoker, proc = '/proc') {
  const gyerekek = new Map();
  for (const p of fs.readdirSync(proc)) {
    if (!/^\d+$/.test(p)) continue;
    const szulo = probal(() => szuloje(fs.readFileSync(`${proc}/${p}/stat`, 'utf8')));
    if (szulo === null) continue;
    if (!gyerekek.has(szulo)) gyerekek.set(szulo, []);
    gyerekek.get(szulo).push(Number(p));
  }
  const mind = [];
  for (const sor = [gyoker]; sor.length; ) {
    const p = sor.shift();
    mind.push(p);
    sor.push(...(gyerekek.get(p) || []));
  }
  return mind;
}

// Chromium's process kinds by their --type= (the browser process has none).
const tipusok = new Map();
function folyamatTipus(pid, proc) {
  const kulcs = proc + '/' + pid;
  if (!tipusok.has(kulcs)) {
    const sor = probal(() => fs.readFileSync(`${proc}/${pid}/cmdline`, 'utf8')) || '';
    const m = /--type=([\w-]+)/.exec(sor);
    tipusok.set(kulcs, m ? m[1] : 'browser');
  }
  return tipusok.get(kulcs);
}

// Every thread of the tree: 'pid/tid' -> {pid, tid, nev, tipus, fut, var}.
export function pillanatkep(gyoker, proc = '/proc') {
  const kep = new Map();
  for (const pid of folyamatfa(gyoker, proc)) {
    const tipus = folyamatTipus(pid, proc);
    for (const tid of probal(() => fs.readdirSync(`${proc}/${pid}/task`)) || []) {
      const hely = `${proc}/${pid}/task/${tid}/`;
      const ss = probal(() => schedstatOlvas(fs.readFileSync(hely + 'schedstat', 'utf8')));
      const nev = probal(() => fs.readFileSync(hely + 'comm', 'utf8').trim());
      if (ss && nev !== null) kep.set(pid + '/' + tid, { pid, tid: Number(tid), nev, tipus, ...ss });
    }
  }
  return kep;
}

// The keys of the Web Workers' threads in a pillanatkep.
export const munkasok = (kep) => [...kep].filter(([, sz]) => sz.nev === 'DedicatedWorker').map(([k]) => k);

// Reads the threads `kulcsok` every `ms` milliseconds until vege(), which
// gives each one's last reading, with when it was (ido: ms since the epoch,
// as a page's performance.timeOrigin + performance.now() gives it); every
// reading stays in `sorozat`, for ablakban().
export function figyel(kulcsok, ms = 10, proc = '/proc') {
  const sorozat = new Map(kulcsok.map((k) => [k, []]));
  const olvas = () => {
    const ido = performance.timeOrigin + performance.now();
    for (const k of kulcsok) {
      const [pid, tid] = k.split('/');
      const ss = probal(() => schedstatOlvas(fs.readFileSync(`${proc}/${pid}/task/${tid}/schedstat`, 'utf8')));
      if (ss) sorozat.get(k).push({ ...ss, ido });
    }
  };
  olvas();
  const ora = setInterval(olvas, ms);
  return {
    sorozat,
    vege() {
      clearInterval(ora);
      olvas();
      return new Map([...sorozat].filter(([, s]) => s.length).map(([k, s]) => [k, s.at(-1)]));
    },
  };
}

// What a thread ran and waited between the moments kezd and vege, from its
// readings: the last one by each moment (the first one, for a moment before
// them all), and how long before vege that last one was (kesés, ms). A
// running thread's counter moves at the kernel's clock tick, so each end
// may be off by a tick and the time between two readings; a thread that
// ended before vege ran nothing after its end, but whatever it ran between
// its last reading and its end is missing, and kesés bounds that time.
export function ablakban(olvasasok, kezd, vege) {
  const eddig = (t) => olvasasok.filter((o) => o.ido <= t).at(-1) || olvasasok[0];
  const e = eddig(kezd), u = eddig(vege);
  return { fut: u.fut - e.fut, var: u.var - e.var, keses: Math.max(0, vege - u.ido) };
}

// What each thread ran and waited between two snapshots, most run first:
// {kulcs, nev, tipus, pid, tid, fut, var, vege}. A thread gone by the second
// counts up to its last reading in `figyelt` (vege: when that was; null for
// one still there) or, never read, is left out; one born in between counts
// from nothing.
export function kulonbseg(elotte, utana, figyelt = new Map()) {
  const sorok = [];
  for (const kulcs of new Set([...elotte.keys(), ...utana.keys()])) {
    const e = elotte.get(kulcs);
    const u = utana.get(kulcs) || figyelt.get(kulcs);
    if (!u) continue;
    const alap = e || { fut: 0, var: 0 };
    const sz = e || u;
    sorok.push({ kulcs, nev: sz.nev, tipus: sz.tipus, pid: sz.pid, tid: sz.tid, fut: u.fut - alap.fut,
      var: u.var - alap.var, vege: utana.has(kulcs) ? null : u.ido });
  }
  return sorok.sort((a, b) => b.fut - a.fut);
}

// The machine's stolen time so far, in ms: what the host of a virtual
// machine gave its other guests while this one wanted to run (/proc/stat's
// eighth figure, in ticks of 10 ms); no thread's run time holds it.
export function elvettMs(proc = '/proc') {
  const sor = fs.readFileSync(`${proc}/stat`, 'utf8').split('\n')[0].trim().split(/\s+/);
  return Number(sor[8] || 0) * 10;
}
