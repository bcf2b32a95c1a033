// The page's build-time bundler: one entry module and every module it
// imports, made into one classic script that a <script> element (or a
// worker made from its text) runs from the page's own file, with no
// loader, network or npm package at build time. CMake runs it with the
// node that Emscripten brings.
//
// The modules are the page's own, and keep to a small form of ES modules,
// each statement at the start of a line: `import { a, b as c } from
// './x.js';`, and `export` before one `function`, `async function`,
// `class` or `const`, or `export { a, b as c };`. Each module becomes a
// function of its own, run once, in dependency order (every module after
// those it imports), that returns its exports; its imports are bound as
// constants from the modules it names. So the bindings are not live: a
// module exports no `let` (export a function that reads it instead).
// What a browser would refuse or resolve differently is refused here, with
// the module named: an import cycle, a module or export that does not
// exist, any other form of import or export, and a module that is no
// valid function body (a top-level await). The statements are found by
// their lines, not by parsing: a line inside a template literal that
// reads like an import or export is taken for one, so the page's text
// never starts a line with those words.
//
// Layout: reading one module; the modules in order; the bundle; the
// command line.
// node kotegelo.js ENTRY.js OUT.js [DEPFILE]

import fs from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import { fileURLToPath } from 'node:url';

// ------------------------------------------------ reading one module ----

const NEV = '[A-Za-z_$][\\w$]*';
const IMPORT = /^import\s*\{([^}]*)\}\s*from\s*'([^']+)'[ \t]*;?[ \t]*$/gm;
const EXPORT_LISTA = /^export\s*\{([^}]*)\}[ \t]*;?[ \t]*$/gm;
const EXPORT_DEKLARACIO = new RegExp('^export\\s+((?:async\\s+)?function\\*?|class|const)\\s+(' + NEV + ')', 'gm');
const DEKLARACIO = new RegExp('^(?:async\\s+)?(function\\*?|class|const|let|var)\\s+(' + NEV + ')', 'gm');
// A statement taken out leaves its lines empty, so that a refusal's line number is the file's.
const sorok = (t) => t.replace(/[^\n]/g, '');

// `a, b as c` as [[a, a], [b, c]]: the name on the far side, the name here.
function nevlista(szoveg, hol) {
  return szoveg.split(',').map((s) => s.trim()).filter(Boolean).map((s) => {
    const m = new RegExp('^(' + NEV + ')(?:\\s+as\\s+(' + NEV + '))?$').exec(s);
    if (!m) throw new Error(hol + ': "' + s + '" is not a name of an import or export list');
    return [m[1], m[2] || m[1]];
  });
}

// A module's text as {torzs: its code without its import and export
// statements, importok: [{honnan: path, szoveg: as written, nevek}],
// exportok: Map(exported name -> its name inside)}. Every other line
// starting with import or export is refused, so that nothing is left
// half-understood, and so is an export list's name that the module
// neither declares at its top level nor imports.
function elemez(szoveg, ut) {
  const importok = [];
  const exportok = new Map();
  // The module and line of a place in `s`, whose lines are the file's.
  const hol = (s, index) => path.basename(ut) + ':' + s.slice(0, index).split('\n').length;
  const exportal = (kint, bent, ahol) => {
    if (exportok.has(kint)) throw new Error(ahol + ': exports "' + kint + '" twice');
    exportok.set(kint, bent);
  };
  const listak = []; // the export lists, checked once every declaration is known
  let torzs = szoveg.replace(IMPORT, (t, lista, honnan, index, s) => {
    if (!/^\.\.?\//.test(honnan))
      throw new Error(hol(s, index) + ': imports from "' + honnan + '"; only the page\'s own modules, as ./file.js');
    importok.push({ honnan: path.resolve(path.dirname(ut), honnan), szoveg: honnan, nevek: nevlista(lista, hol(s, index)) });
    return sorok(t);
  });
  torzs = torzs.replace(EXPORT_LISTA, (t, lista, index, s) => {
    listak.push(...nevlista(lista, hol(s, index)).map(([bent, kint]) => [bent, kint, hol(s, index)]));
    return sorok(t);
  });
  torzs = torzs.replace(EXPORT_DEKLARACIO, (_, fajta, nev, index, s) => {
    exportal(nev, nev, hol(s, index));
    return fajta + ' ' + nev;
  });
  const maradt = /^(import|export)\b.*$/m.exec(torzs);
  if (maradt) throw new Error(hol(torzs, maradt.index) + ': "' + maradt[0] + '" is not a form this bundler takes (see web/kotegelo.js)');
  const ismert = new Map([...torzs.matchAll(DEKLARACIO)].map((m) => [m[2], m[1]]));
  importok.forEach((i) => i.nevek.forEach(([, bent]) => ismert.set(bent, 'import')));
  for (const [bent, kint, ahol] of listak) {
    if (!ismert.has(bent)) throw new Error(ahol + ': exports "' + bent + '", which it does not declare at its top level');
    if (/let|var/.test(ismert.get(bent)))
      throw new Error(ahol + ': exports "' + bent + '", a ' + ismert.get(bent) + ' whose later values the bundle would not pass on');
    exportal(kint, bent, ahol);
  }
  return { torzs, importok, exportok };
}

// --------------------------------------------- the modules in order ----

// The entry and every module it needs, each after those it imports (each
// once), read by `olvas` (a path to its text). A cycle, a module that
// cannot be read and a name it does not export stop it.
function sorrend(belepo, olvas) {
  const modulok = new Map(); // path -> elemez's result, in the order they can run
  const uton = []; // the modules being read, from the entry down: a cycle comes back to one of them
  function bejar(ut, ki) {
    if (modulok.has(ut)) return modulok.get(ut);
    const kor = uton.indexOf(ut);
    if (kor >= 0)
      throw new Error('import cycle: ' + uton.slice(kor).concat(ut).map((u) => path.basename(u)).join(' -> ') +
        '; the bundle runs each module after those it imports');
    let szoveg;
    try {
      szoveg = olvas(ut);
    } catch (e) {
      throw new Error((ki ? ki + ' imports ' : 'the entry ') + path.basename(ut) + ', which cannot be read: ' + e.message);
    }
    uton.push(ut);
    const m = elemez(szoveg, ut);
    for (const i of m.importok) {
      const masik = bejar(i.honnan, path.basename(ut));
      for (const [nev] of i.nevek)
        if (!masik.exportok.has(nev)) throw new Error(path.basename(ut) + ' imports "' + nev + '" from ' + i.szoveg + ', which does not export it');
    }
    uton.pop();
    modulok.set(ut, m);
    return m;
  }
  bejar(path.resolve(belepo), null);
  return modulok;
}

// ------------------------------------------------------- the bundle ----

// The bundle's text: each module a function called at once, whose value
// (its exports) the later ones take their imports from, by name $modulN.
export function kotegel(belepo, olvas = (ut) => fs.readFileSync(ut, 'utf8')) {
  const modulok = sorrend(belepo, olvas);
  const valtozo = new Map([...modulok.keys()].map((ut, i) => [ut, '$modul' + i]));
  const reszek = ["// Bundled from the page's modules by web/kotegelo.js; edit those, not this.\n'use strict';\n"];
  for (const [ut, m] of modulok) {
    if (m.torzs.includes('$modul')) throw new Error(path.basename(ut) + ' uses the name $modul, which the bundle keeps for the modules');
    const kotes = m.importok.map((i) => 'const { ' + i.nevek.map(([kint, bent]) => (kint === bent ? bent : kint + ': ' + bent))
      .join(', ') + ' } = ' + valtozo.get(i.honnan) + ';\n').join('');
    const vissza = [...m.exportok].map(([kint, bent]) => (kint === bent ? bent : kint + ': ' + bent)).join(', ');
    const resz = '\n// ---- ' + path.basename(ut) + '\nconst ' + valtozo.get(ut) + ' = (function () {\n' + kotes + m.torzs +
      '\nreturn { ' + vissza + ' };\n})();\n';
    // Parsed, not run: what a module may hold but the bundle's strict,
    // plain function may not stops the build here, not the page. A class's
    // static block is where a script's parser reads code as strict, not
    // async, and with await reserved, as a module's body is read; so
    // `await x` and `await (x)` are refused there, and so is sloppy code
    // (010, a parameter twice), which the 'use strict' bundle would be.
    try {
      new vm.Script("'use strict';\nclass Modul { static {\n" + kotes + m.torzs + '\n} }', { filename: path.basename(ut) });
    } catch (e) {
      throw new Error(path.basename(ut) + ' cannot stand in a bundle: ' + e.message);
    }
    reszek.push(resz);
  }
  return { szoveg: reszek.join(''), fajlok: [...modulok.keys()] };
}

// ------------------------------------------------- the command line ----

// The bundle into OUT, and with DEPFILE the modules it was made of, as a
// make rule, so that the build makes it again when any of them changes.
if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [belepo, ki, fuggosegek] = process.argv.slice(2);
  try {
    const k = kotegel(belepo);
    fs.writeFileSync(ki, k.szoveg);
    if (fuggosegek) fs.writeFileSync(fuggosegek, ki.replace(/ /g, '\\ ') + ': ' + k.fajlok.map((f) => f.replace(/ /g, '\\ ')).join(' ') + '\n');
  } catch (e) {
    console.error('kotegelo.js: ' + e.message);
    process.exit(1);
  }
}
