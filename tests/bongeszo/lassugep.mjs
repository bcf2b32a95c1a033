// A slow school machine for the browser tools: Chromium, with every
// process it starts, held to a share of one core (a sixth, a twelfth): a
// cgroup of its own with a CPU quota (v2's cpu.max, else v1's cpu
// controller), entered by a small launcher before Chromium starts, so that
// its workers, where the sorts run, are held too. Without a writable cgroup
// hierarchy: one core and the lowest priority, which only slows it when
// something else runs, and the method says so. Needs root for the quota.
//
//   const lassu = lassuGep(1 / 6, '/usr/bin/chromium');
//   puppeteer.launch({ executablePath: lassu.indito, ... });
//   lassu.modszer      how it is held, in words
//   lassu.cpuStat()    the group's cpu.stat as numbers (nr_periods,
//                      nr_throttled, ...), or null without a group
//   lassu.vege()       once Chromium has closed: removes the launcher and
//                      the group, gives the last cpu.stat (or null)

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const IDOSZAK_US = 100000; // the quota's period, the kernel's default
let sorszam = 0; // groups made by this process so far, each its own name

// The cgroup this process is in, for a controller ('' for v2's one line).
function sajat(vezerlo) {
  for (const sor of fs.readFileSync('/proc/self/cgroup', 'utf8').trim().split('\n')) {
    const [, vezerlok, hely] = sor.split(':');
    if (vezerlok.split(',').includes(vezerlo)) return hely;
  }
  return null;
}

function probal(fn) {
  try {
    return fn();
  } catch {
    return null;
  }
}

// A group whose quota cannot be set goes at once.
function beallit(csoport, ertekek) {
  try {
    for (const [fajl, ertek] of ertekek) fs.writeFileSync(path.join(csoport, fajl), ertek);
  } catch (e) {
    fs.rmdirSync(csoport);
    throw e;
  }
}

function statOlvas(csoport) {
  try {
    const ertekek = {};
    for (const sor of fs.readFileSync(path.join(csoport, 'cpu.stat'), 'utf8').trim().split('\n')) {
      const [kulcs, ertek] = sor.split(/\s+/);
      ertekek[kulcs] = Number(ertek);
    }
    return ertekek;
  } catch {
    return null; // gone already
  }
}

// `resz`: the share of one core, 0 < resz <= 1; `chromium`: the browser's
// executable.
export function lassuGep(resz, chromium) {
  if (!(resz > 0 && resz <= 1)) throw new Error('lassuGep: a mag része 0 és 1 közé esik, nem ' + resz);
  const kvota = Math.floor(IDOSZAK_US * resz);
  const nev = 'rendezesek-lassu-' + process.pid + (sorszam++ ? '-' + sorszam : '');
  const v2 = probal(() => {
    const szulo = path.join('/sys/fs/cgroup', sajat('') || '/');
    if (!fs.readFileSync(path.join(szulo, 'cgroup.subtree_control'), 'utf8').split(/\s+/).includes('cpu')) return null;
    const csoport = path.join(szulo, nev);
    fs.mkdirSync(csoport);
    beallit(csoport, [['cpu.max', kvota + ' ' + IDOSZAK_US]]);
    return { csoport, modszer: 'cgroup v2, cpu.max = ' + kvota + ' ' + IDOSZAK_US };
  });
  const cs = v2 || probal(() => {
    const gyoker = '/sys/fs/cgroup/cpu';
    const szulo = path.join(gyoker, sajat('cpu') || '/');
    if (!fs.existsSync(path.join(szulo, 'cpu.cfs_quota_us'))) return null;
    const csoport = path.join(szulo, nev);
    fs.mkdirSync(csoport);
    beallit(csoport, [['cpu.cfs_period_us', String(IDOSZAK_US)], ['cpu.cfs_quota_us', String(kvota)]]);
    return { csoport, modszer: 'cgroup v1 cpu, cpu.cfs_quota_us = ' + kvota + ', cpu.cfs_period_us = ' + IDOSZAK_US };
  });
  const inditoDir = fs.mkdtempSync(path.join(os.tmpdir(), 'rendezesek-lassu-indito-'));
  const indito = path.join(inditoDir, 'chromium');
  const csoport = cs ? cs.csoport : null;
  if (cs) {
    fs.writeFileSync(indito, '#!/bin/sh\necho $$ > "' + csoport + '/cgroup.procs"\nexec "' + chromium + '" "$@"\n',
      { mode: 0o755 });
  } else {
    fs.writeFileSync(indito, '#!/bin/sh\nexec taskset -c 0 nice -n 19 "' + chromium + '" "$@"\n', { mode: 0o755 });
  }
  return {
    indito,
    csoport,
    modszer: cs ? cs.modszer : 'TARTALÉK: taskset -c 0 és nice -n 19 (nincs írható cgroup CPU-vezérlő)',
    cpuStat: () => (csoport ? statOlvas(csoport) : null),
    vege: () => {
      fs.rmSync(inditoDir, { recursive: true, force: true });
      if (!csoport) return null;
      const stat = statOlvas(csoport);
      // The group is empty once the last of Chromium's processes has gone.
      for (let i = 0; i < 50; i++) {
        try {
          fs.rmdirSync(csoport);
          break;
        } catch {
          execFileSync('sleep', ['0.2']);
        }
      }
      return stat;
    },
  };
}

// cpu.stat's figures on one line, as the file has them.
export const statSzoveg = (stat) => (stat ? Object.entries(stat).map(([k, v]) => k + ' ' + v).join(' ') : '');
