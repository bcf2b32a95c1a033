// The benchmark's per-thread processor times (szalido.mjs), read from a
// made-up /proc: the process tree is followed past the zygote, each thread
// is counted from the right files, and a worker that ended counts up to its
// last reading.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { schedstatOlvas, szuloje, pillanatkep, munkasok, kulonbseg, elvettMs, ablakban } from './szalido.mjs';

test('a schedstat sora', () => {
  for (const [szoveg, vart] of [
    ['123 45 6\n', { fut: 123, var: 45 }],
    ['9007199254740 0 1', { fut: 9007199254740, var: 0 }],
    ['', null],
    ['12 34\n', null],
    ['a b c\n', null],
  ])
    assert.deepEqual(schedstatOlvas(szoveg), vart, JSON.stringify(szoveg));
});

test('a szülő a név zárójele után', () => {
  for (const [stat, vart] of [
    ['5 (chromium) S 1 5 5 0', 1],
    ['7 (a) b (c) S 42 7 7 0', 42],
    ['8 (x)) R 3 8', 3],
    ['nincs zarojel', null],
  ])
    assert.equal(szuloje(stat), vart, stat);
});

// A /proc with the browser (10), its zygote (11) and renderer (12), and a
// process of someone else's (20); threads as [tid, comm, run ns, wait ns].
function hamisProc(folyamatok, stealTick = 0) {
  const gyoker = fs.mkdtempSync(path.join(os.tmpdir(), 'szalido-'));
  fs.writeFileSync(path.join(gyoker, 'stat'), `cpu  1 2 3 4 5 6 7 ${stealTick} 0 0\ncpu0 1 2 3 4 5 6 7 0 0 0\n`);
  for (const { pid, szulo, tipus, szalak } of folyamatok) {
    const hely = path.join(gyoker, String(pid));
    fs.mkdirSync(path.join(hely, 'task'), { recursive: true });
    fs.writeFileSync(path.join(hely, 'stat'), `${pid} (chromium) S ${szulo} ${pid} ${pid} 0`);
    fs.writeFileSync(path.join(hely, 'cmdline'), ['/usr/lib/chromium/chromium'].concat(tipus ? ['--type=' + tipus] : []).join('\0'));
    for (const [tid, nev, fut, varakozas] of szalak) {
      fs.mkdirSync(path.join(hely, 'task', String(tid)));
      fs.writeFileSync(path.join(hely, 'task', String(tid), 'comm'), nev + '\n');
      fs.writeFileSync(path.join(hely, 'task', String(tid), 'schedstat'), `${fut} ${varakozas} 1\n`);
    }
  }
  return gyoker;
}

test('a böngésző szálai, a munkások, és ami közben futott', () => {
  const fa = (munkas, masik, uj) => [
    { pid: 10, szulo: 1, tipus: null, szalak: [[10, 'chromium', 500, 0]] },
    { pid: 11, szulo: 10, tipus: 'zygote', szalak: [[11, 'chromium', 5, 0]] },
    { pid: 12, szulo: 11, tipus: 'renderer', szalak: [[12, 'chromium', 1000, 10], ...munkas, ...masik, ...uj] },
    { pid: 20, szulo: 1, tipus: null, szalak: [[20, 'cc1plus', 9e9, 0]] },
  ];
  const elotteProc = hamisProc(fa([[13, 'DedicatedWorker', 2000, 100]], [[14, 'DedicatedWorker', 7000, 0]], []), 3);
  // Afterwards the program's worker (13) has ended, a new one (15) began.
  const utanaProc = hamisProc(fa([], [[14, 'DedicatedWorker', 7500, 50]], [[15, 'DedicatedWorker', 300, 0]]), 5);
  try {
    const elotte = pillanatkep(10, elotteProc);
    assert.deepEqual([...elotte.keys()].sort(), ['10/10', '11/11', '12/12', '12/13', '12/14']);
    assert.deepEqual(elotte.get('12/13'), { pid: 12, tid: 13, nev: 'DedicatedWorker', tipus: 'renderer', fut: 2000, var: 100 });
    assert.equal(elotte.get('10/10').tipus, 'browser');
    assert.deepEqual(munkasok(elotte).sort(), ['12/13', '12/14']);

    const figyelt = new Map([['12/13', { fut: 9000, var: 400, ido: 123.5 }]]);
    const sorok = kulonbseg(elotte, pillanatkep(10, utanaProc), figyelt);
    const szerint = Object.fromEntries(sorok.map((s) => [s.kulcs, [s.fut, s.var, s.vege]]));
    assert.deepEqual(szerint, {
      '12/13': [7000, 300, 123.5], // ended: up to its last reading
      '12/14': [500, 50, null], // still there
      '12/15': [300, 0, null], // born in between
      '10/10': [0, 0, null],
      '11/11': [0, 0, null],
      '12/12': [0, 0, null],
    });
    assert.equal(sorok[0].kulcs, '12/13', 'most run first');
    // An ended thread never read is left out rather than counted as nothing.
    assert.ok(!kulonbseg(elotte, pillanatkep(10, utanaProc)).some((s) => s.kulcs === '12/13'));
    assert.equal(elvettMs(utanaProc) - elvettMs(elotteProc), 20);
  } finally {
    fs.rmSync(elotteProc, { recursive: true, force: true });
    fs.rmSync(utanaProc, { recursive: true, force: true });
  }
});

test('egy szál ideje egy időablakban, az olvasásaiból', () => {
  const olvasasok = [
    { ido: 100, fut: 0, var: 0 },
    { ido: 102, fut: 1, var: 5 },
    { ido: 104, fut: 4, var: 6 },
    { ido: 106, fut: 9, var: 6 },
  ];
  for (const [kezd, vege, vart] of [
    [102, 106, { fut: 8, var: 1, keses: 0 }], // on readings
    [103, 105, { fut: 3, var: 1, keses: 1 }], // between them: the last one by each moment
    [50, 104, { fut: 4, var: 6, keses: 0 }], // before them all: the first
    [101, 200, { fut: 9, var: 6, keses: 94 }], // after them all: the last
    [104, 104, { fut: 0, var: 0, keses: 0 }],
  ])
    assert.deepEqual(ablakban(olvasasok, kezd, vege), vart, kezd + '–' + vege);
});
