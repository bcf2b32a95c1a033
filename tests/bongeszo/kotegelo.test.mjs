// The page's build-time bundler (web/kotegelo.js) on small module sets,
// as a table of what it makes of them or refuses, and on the page's own
// worker, whose bundle must read a class file as the page's modules do,
// with the core's names and limits as the page sends them:
// node --test tests/bongeszo/kotegelo.test.mjs, with RENDEZESEK_ISMERETEK
// set (tests/bongeszo/node.sh).

import assert from 'node:assert/strict';
import test from 'node:test';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import vm from 'node:vm';
import { kotegel } from '../../web/kotegelo.js';
import { fajlBeolvasasa } from '../../web/osztaly.js';
import { ismeretek } from './ismeretek.mjs';

const ide = path.dirname(new URL(import.meta.url).pathname);
const KOTEGELO = path.resolve(ide, '../../web/kotegelo.js');

// A module set in memory, {name: text}, bundled from main.js; the bundle
// run with `naplo` (where the modules write what they did) as its global.
function kotet(modulok) {
  const olvas = (ut) => {
    const nev = path.relative('/m', ut);
    if (!(nev in modulok)) throw new Error('no such file');
    return modulok[nev];
  };
  return kotegel('/m/main.js', olvas);
}
function futtat(modulok) {
  const naplo = [];
  vm.runInNewContext(kotet(modulok).szoveg, { naplo });
  return naplo;
}

test('modules run once each, after those they import, with what they import', () => {
  for (const [mi, modulok, vart] of [
    ['one module', { 'main.js': "naplo.push('main');" }, ['main']],
    ['a diamond: the shared module first, and once',
      { 'main.js': "import { b } from './b.js';\nimport { c } from './c.js';\nnaplo.push('main ' + b + c);",
        'b.js': "import { a } from './a.js';\nnaplo.push('b');\nexport const b = a + 1;",
        'c.js': "import { a } from './a.js';\nnaplo.push('c');\nexport function c() { return a + 2; }\n",
        'a.js': "naplo.push('a');\nexport const a = 1;" },
      ['a', 'b', 'c', 'main 2function c() { return a + 2; }']],
    ['a module in a folder, names renamed both ways, an import list over lines',
      { 'main.js': "import {\n  kint as itt,\n  x,\n} from './al/m.js';\nnaplo.push(itt() + x);",
        'al/m.js': "import { y } from '../y.js';\nfunction bent() { return 'b'; }\nconst x = y;\nexport { bent as kint, x };",
        'y.js': 'export const y = 7;' },
      ['b7']],
    ['each module its own scope: the same top-level name in two',
      { 'main.js': "import { f } from './f.js';\nconst titok = 'main';\nnaplo.push(titok + ' ' + f());",
        'f.js': "const titok = 'f';\nexport async function g() {}\nexport function f() { return titok; }" },
      ['main f']],
  ])
    assert.deepEqual(futtat(modulok), vart, mi);
});

test('what the browser would not run as the same modules is refused, naming the module', () => {
  for (const [mi, modulok, vart] of [
    ['a cycle', { 'main.js': "import { a } from './a.js';", 'a.js': "import { b } from './b.js';\nexport const a = 1;",
      'b.js': "import { a } from './a.js';\nexport const b = 2;" }, /import cycle: a\.js -> b\.js -> a\.js/],
    ['a module importing itself', { 'main.js': "import { m } from './main.js';\nexport const m = 1;" }, /import cycle: main\.js -> main\.js/],
    ['a name not exported', { 'main.js': "import { nincs } from './a.js';", 'a.js': 'const nincs = 1;\nexport const van = 2;' },
      /main\.js imports "nincs" from \.\/a\.js, which does not export it/],
    ['a module that is not there', { 'main.js': "import { a } from './nincs.js';" }, /main\.js imports nincs\.js, which cannot be read/],
    ['a package by name', { 'main.js': "import { a } from 'csomag';" }, /main\.js:1: imports from "csomag"/],
    ['an exported let, whose later values would be lost', { 'main.js': 'let a = 1;\nexport { a };' }, /main\.js:2: exports "a", a let/],
    ['an export list naming what is not declared', { 'main.js': 'function f() {}\nexport { g };' },
      /main\.js:2: exports "g", which it does not declare/],
    ['a name exported twice', { 'main.js': 'export const a = 1;\nexport { a };' }, /exports "a" twice/],
    ...['export let a = 1;', 'export default 1;', "import * as a from './a.js';", "import './a.js';", "export * from './a.js';"]
      .map((sor) => ['"' + sor + '"', { 'main.js': '\n' + sor, 'a.js': '' }, /main\.js:2: .* is not a form this bundler takes/]),
    ['a refusal after an import over lines, at its own line', { 'main.js': "import {\n  a,\n} from './a.js';\nexport default a;",
      'a.js': 'export const a = 1;' }, /main\.js:4: "export default a;" is not a form/],
    ['the name the bundle keeps', { 'main.js': 'const $modul0 = 1;' }, /uses the name \$modul/],
    ...['export const a = await 1;', 'export const a = await (Promise.resolve(1));', 'export const a = 010;',
      'export function a(x, x) { return x; }'].map((sor) => ['"' + sor + '", which the strict bundle cannot hold',
      { 'main.js': "import { a } from './a.js';", 'a.js': sor }, /a\.js cannot stand in a bundle: /]),
  ])
    assert.throws(() => kotet(modulok), vart, mi);
});

test('the command line writes the bundle and its modules for make, or says why not and fails', () => {
  const mappa = fs.mkdtempSync(path.join(os.tmpdir(), 'kotegelo-'));
  try {
    fs.writeFileSync(path.join(mappa, 'main.js'), "import { a } from './a.js';\nnaplo.push(a);\n");
    fs.writeFileSync(path.join(mappa, 'a.js'), 'export const a = 5;\n');
    const [ki, dep] = [path.join(mappa, 'ki.js'), path.join(mappa, 'ki.d')];
    execFileSync(process.execPath, [KOTEGELO, path.join(mappa, 'main.js'), ki, dep]);
    const naplo = [];
    vm.runInNewContext(fs.readFileSync(ki, 'utf8'), { naplo });
    assert.deepEqual(naplo, [5]);
    assert.equal(fs.readFileSync(dep, 'utf8'), ki + ': ' + path.join(mappa, 'a.js') + ' ' + path.join(mappa, 'main.js') + '\n');

    fs.writeFileSync(path.join(mappa, 'a.js'), 'export const b = 5;\n');
    assert.throws(() => execFileSync(process.execPath, [KOTEGELO, path.join(mappa, 'main.js'), ki], { stdio: 'pipe' }),
      (e) => e.status === 1 && /kotegelo\.js: main\.js imports "a" from \.\/a\.js, which does not export it/.test(e.stderr));
  } finally {
    fs.rmSync(mappa, { recursive: true, force: true });
  }
});

// The class view's worker, bundled as the build bundles it and run as a
// worker would run it: a class file sent in, with the core's facts as the
// page sends them, comes back read.
test("the page's worker bundle reads a class file as the page's modules do", async () => {
  const j = ismeretek();
  const szoveg = kotegel(path.resolve(ide, '../../web/olvaso.js')).szoveg;
  const valaszok = [];
  const kornyezet = { postMessage: (v) => valaszok.push(v), onmessage: null, console, TextDecoder };
  vm.runInNewContext(szoveg, kornyezet);
  const bajtok = fs.readFileSync(path.resolve(ide, 'osztaly', 'gep1.csv'));
  const fajl = { name: 'gep1.csv', size: bajtok.length, arrayBuffer: async () => bajtok.buffer.slice(bajtok.byteOffset,
    bajtok.byteOffset + bajtok.length) };
  await kornyezet.onmessage({ data: { fajlok: [fajl], elso: 3, azonosito: 9, ismeretek: j } });
  // As the worker's messages would arrive: copies, in this realm's objects.
  const kapott = JSON.parse(JSON.stringify(valaszok));
  const vart = JSON.parse(JSON.stringify(fajlBeolvasasa('gep1.csv', new Uint8Array(bajtok))));
  assert.ok(vart.sorok.length > 0, 'the fixture reads as a comparison file');
  assert.deepEqual(kapott, [{ fajta: 'fajl', sorszam: 3, eredmeny: vart }, { fajta: 'kesz', azonosito: 9 }]);
});
