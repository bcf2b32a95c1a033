// The page states no name or limit of its own: the template (web/oldal.html)
// and every script in web/ hold none of the core's limits, sort titles or
// sort and shape names, which all come from the core (kapocs_ismeretek)
// once its worker starts; every place the template leaves for a limit
// names one the core gives; and, on small fixtures, that a limit or a
// title typed back in is caught: node --test
// tests/bongeszo/ismeretek.test.mjs, with RENDEZESEK_ISMERETEK set
// (tests/bongeszo/node.sh).

import assert from 'node:assert/strict';
import test from 'node:test';
import fs from 'node:fs';
import path from 'node:path';
import { ismeretek } from './ismeretek.mjs';

const j = ismeretek();
const WEB = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../web');
const web = (f) => fs.readFileSync(path.join(WEB, f), 'utf8');
// Every script in web/, so that a module added later is read too: the
// page's modules, its workers' (munkas.js, program.js, finomora.js), and
// the bundler, which writes them into the page.
const SZKRIPTEK = fs.readdirSync(WEB).filter((f) => f.endsWith('.js')).sort();

// ------------------------------------------------- what to look for ----

// A limit as a number a reader would see: 5000, 5 000 or 5 000 (no-break),
// not inside a longer number, a decimal or a word (50em).
function szamMinta(x) {
  const jegyek = String(x).replace(/\B(?=(\d{3})+(?!\d))/g, '[ \\u00a0]?');
  return new RegExp('(?<![\\d.,])' + jegyek + '(?![\\d\\w%]|[.,]\\d)', 'u');
}
const HATARMINTAK = Object.entries(j.hatarok).map(([nev, x]) => ({ nev: 'a határ ' + nev + ' (' + x + ')', minta: szamMinta(x) }));
// The sorts' titles and every routine and shape name, as whole words; the
// shapes' titles are everyday words (véletlen, növekvő) the texts use
// freely, except the one no sentence says by chance.
const szo = (s) => new RegExp('(?<![\\p{L}\\d_])' + s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&') + '(?![\\p{L}\\d_])', 'u');
const NEVMINTAK = j.rendezesek.flatMap((r) => [r.cim, r.nev]).concat(j.alakok.map((a) => a.nev), ['majdnem rendezett'])
  .map((s) => ({ nev: '„' + s + '”', minta: szo(s) }));

// ------------------------------------------------ reading the sources ----

// The template's text and attribute values, without its style, its
// scripts' places and its comments.
function sablonSzovegei(html) {
  const tiszta = html.replace(/<style[\s\S]*?<\/style>/g, '').replace(/<script[\s\S]*?<\/script>/g, '')
    .replace(/<!--[\s\S]*?-->/g, '');
  const ki = [];
  for (const m of tiszta.matchAll(/<[^>]*>|[^<]+/g)) {
    if (!m[0].startsWith('<')) ki.push(m[0]);
    else for (const a of m[0].matchAll(/=\s*"([^"]*)"/g)) ki.push(a[1]);
  }
  return ki;
}

// A script split into its string literals and its code without them (each
// string a "" there) and without comments; a regular expression literal
// counts as code. Good for these scripts, not for any JavaScript.
function szkriptReszei(js) {
  const szovegek = [];
  let kod = '';
  for (let i = 0; i < js.length;) {
    const c = js[i];
    if (js.startsWith('//', i)) {
      i = js.indexOf('\n', i) < 0 ? js.length : js.indexOf('\n', i);
    } else if (js.startsWith('/*', i)) {
      i = js.indexOf('*/', i + 2) + 2;
    } else if (c === '"' || c === "'" || c === '`') {
      let s = '';
      for (i++; i < js.length && js[i] !== c; i++) s += js[i] === '\\' ? js[i] + js[++i] : js[i];
      i++;
      szovegek.push(s);
      kod += '""';
    } else if (c === '/' && /(^|[(,=:[!&|?{};+\n]|return)\s*$/.test(kod)) {
      let osztalyban = false;
      let s = c;
      for (i++; i < js.length && (js[i] !== '/' || osztalyban); i++) {
        if (js[i] === '\\') s += js[i++];
        else if (js[i] === '[') osztalyban = true;
        else if (js[i] === ']') osztalyban = false;
        s += js[i];
      }
      kod += s + js[i++];
    } else {
      kod += c;
      i++;
    }
  }
  return { kod, szovegek };
}

// Whatever the page states that the core should have told it: each finding
// names where it is, what it found and the text it stands in.
function talalatok(html, szkriptek) {
  const ki = [];
  const nez = (hol, szoveg, mintak) => {
    for (const { nev, minta } of mintak) if (minta.test(szoveg)) ki.push(hol + ': ' + nev + ' ebben: „' + szoveg.trim().slice(0, 80) + '”');
  };
  for (const s of sablonSzovegei(html)) nez('oldal.html', s, HATARMINTAK.concat(NEVMINTAK));
  for (const [fajl, js] of Object.entries(szkriptek)) {
    const { kod, szovegek } = szkriptReszei(js);
    // Routine names are the code's keys to the core's sorts (tudottHelyek);
    // titles and limits in a string would be text the page states.
    const cimek = NEVMINTAK.filter((m) => j.rendezesek.some((r) => m.nev === '„' + r.cim + '”') || m.nev === '„majdnem rendezett”');
    for (const s of szovegek) nez(fajl, s, HATARMINTAK.concat(cimek));
    // In the code, the distinctive limits anywhere, a constant holding any
    // of them, and any number as the upper bound of a typed field.
    const nagyok = Object.keys(j.hatarok).filter((h) => String(j.hatarok[h]).length >= 4);
    for (const sor of kod.split('\n')) {
      nez(fajl, sor, HATARMINTAK.filter((m, i) => nagyok.includes(Object.keys(j.hatarok)[i])));
      for (const [h, x] of Object.entries(j.hatarok))
        if (new RegExp('\\bconst\\s+\\w+\\s*=\\s*' + x + '\\s*;').test(sor)) ki.push(fajl + ': a határ ' + h + ' állandóként: ' + sor.trim());
      if (/\b(egeszMezo|ertekekBeolvasasa)\((?:[^()]|\([^()]*\))*,\s*\d{2,}\s*\)/.test(sor)) ki.push(fajl + ': szám mint egy mező határa: ' + sor.trim());
    }
  }
  return ki;
}

const szkriptek = Object.fromEntries(SZKRIPTEK.map((f) => [f, web(f)]));

// -------------------------------------------------------------- tests ----

test('the template and the scripts state no limit, sort title or name of their own', () => {
  assert.deepEqual(talalatok(web('oldal.html'), szkriptek), []);
});

test('every script the page is built from is read: the modules both bundles import, and the workers\' own', () => {
  const olvasott = new Set(SZKRIPTEK);
  const bejart = new Set();
  const bejar = (f) => {
    if (bejart.has(f)) return;
    bejart.add(f);
    for (const m of web(f).matchAll(/^import\s*\{[^}]*\}\s*from\s*'\.\/([^']+)'/gm)) bejar(m[1]);
  };
  ['oldal.js', 'olvaso.js'].forEach(bejar);
  for (const f of [...bejart, 'munkas.js', 'program.js', 'finomora.js']) assert.ok(olvasott.has(f), f);
  assert.ok(bejart.size > 10 && bejart.has('ismeretek.js') && bejart.has('osszevetesnezet.js'), [...bejart].join(' '));
});

test('each place the template leaves for a limit names one the core gives, and every limit has its place', () => {
  const helyek = [...web('oldal.html').matchAll(/data-hatar="([^"]*)"/g)].map((m) => m[1]);
  assert.ok(helyek.length > 0);
  for (const h of helyek) assert.ok(Number.isInteger(j.hatarok[h]), h);
  for (const h of ['elem', 'ertek', 'ismetles']) assert.ok(helyek.includes(h), h);
});

test('a limit or a title typed back into the page is caught', () => {
  const html = web('oldal.html');
  const oldal = szkriptek['oldal.js'], nezet = szkriptek['osszevetesnezet.js'];
  for (const [mi, h, sz] of [
    ['the comparison\'s label', html.replace(/Elemszám \(1–<span data-hatar="elem"><\/span>\)/, 'Elemszám (1–' + j.hatarok.elem + ')'), {}],
    ['the step view\'s label', html.replace(/legfeljebb <span data-hatar="ertek"><\/span>/, 'legfeljebb ' + j.hatarok.ertek), {}],
    ['a grouped number in a text', html.replace('</main>', '<p>legfeljebb ' + String(j.hatarok.elem).replace(/(\d)(?=(\d{3})+$)/, '$1\u00a0') + ' elem</p></main>'), {}],
    ['a default value', html.replace('id="o-elemszam"', 'id="o-elemszam" value="' + j.hatarok.elem + '"'), {}],
    ['a sort\'s title in the template', html.replace('</main>', '<p>' + j.rendezesek[2].cim + '</p></main>'), {}],
    ['a repetition limit as a field\'s bound', html,
      { 'osszevetesnezet.js': nezet.replace('1, HATAROK.ismetles)', '1, ' + j.hatarok.ismetles + ')') }],
    ['a limit in a script\'s constant', html, { 'oldal.js': oldal + '\nconst LEGTOBB = ' + j.hatarok.elem + ';\n' }],
    ['a small limit in a script\'s constant', html, { 'alapok.js': szkriptek['alapok.js'] + '\nconst LEGTOBB = ' + j.hatarok.ertek + ';\n' }],
    ['a small limit exported', html, { 'ismeretek.js': szkriptek['ismeretek.js'] + '\nexport const LEGTOBB = ' + j.hatarok.ertek + ';\n' }],
    ['a seed limit in a sentence', html, { 'oldal.js': oldal + "\nconst m = 'legfeljebb " + j.hatarok.mag + "';\n" }],
    ['a sort\'s title in a sentence', html, { 'meresek.js': szkriptek['meresek.js'].replace("' + RENDEZESEK[1].cim +\n    ' rendezés",
      j.rendezesek[1].cim + " ' +\n    'rendezés") }],
    ['a sort\'s title in a new module', html, { 'ujnezet.js': "export const m = 'a " + j.rendezesek[1].cim + " rendezés';\n" }],
  ]) {
    assert.ok(h !== html || Object.entries(sz).some(([f, t]) => t !== szkriptek[f]), mi + ': the fixture changed nothing');
    assert.ok(talalatok(h, { ...szkriptek, ...sz }).length > 0, mi);
  }
  // A regular expression or a comment holding one is neither.
  assert.deepEqual(talalatok(html, { 'x.js': '// ' + j.hatarok.elem + ' ' + j.rendezesek[0].cim + '\nconst r = /"x\'/g;\nconst s = \'"\';\n' }), []);
});
