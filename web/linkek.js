// The page's links: the view on screen and its settings as a URL's
// fragment, and a fragment read back into them, or refused in words, as
// pure functions that node's test runner checks
// (tests/bongeszo/nezetek.test.mjs).
//
// Layout: the views and their fields; reading a link; making one.

import { RENDEZESEK, ALAKOK } from './ismeretek.js';

// -------------------------------------- the views and their fields ----

// The views by the names a link gives them, in the lesson's order
// (docs/ora.md): the program, its sorts step by step, the comparison, the
// class's results; growth after the lesson.
export const NEZETEK = ['program', 'lepesenkent', 'osszevetes', 'osztaly', 'novekedes'];

// What a link may set in each view, in the order it names them: a field's
// text as it would be typed (adatok, elemszam, mag, ismetles, and the step,
// lepes), or a choice by its name (alak, rendezes, masik, mod, rejtve, abra).
export const LINK_MEZOK = {
  program: [],
  lepesenkent: ['adatok', 'alak', 'elemszam', 'mag', 'rendezes', 'masik', 'lepes', 'mod', 'rejtve'],
  osszevetes: ['elemszam', 'alak', 'mag', 'ismetles', 'rendezes', 'rejtve'],
  osztaly: [],
  novekedes: ['alak', 'mag', 'abra'],
};

// The choices a link names, each {mezo: its name in a sentence, nevek: the
// names it takes, in the order of the page's choices}; the sorts' and
// shapes' names as the core has told them, when a link is read.
const LINK_VALASZTASOK = {
  alak: { mezo: 'Az alak', get nevek() { return ALAKOK.map((a) => a.nev); } },
  rendezes: { mezo: 'A rendezés', get nevek() { return RENDEZESEK.map((r) => r.nev); } },
  masik: { mezo: 'A mellette futó rendezés', get nevek() { return RENDEZESEK.map((r) => r.nev); } },
  mod: { mezo: 'A mód', nevek: ['nezes', 'tipp'] },
  rejtve: { mezo: 'A rejtve mező', nevek: ['0', '1'] },
  abra: { mezo: 'Az ábra', nevek: ['muvelet', 'ido'] },
};

// -------------------------------------------------- reading a link ----

// The setup a link's fragment (location.hash) names: {nezet, mezok} with
// the typed fields' texts as they stand and each choice as the page's
// index (rendezes in the comparison: a list of them; rejtve: true or
// false; mod and abra: their names), or {nezet, hiba} with the page's own
// sentence for the first thing wrong, nezet null if that is the view. Null
// for no fragment at all.
export function linkBeolvasasa(hash) {
  const szoveg = String(hash || '').replace(/^#/, '');
  if (szoveg === '') return null;
  const parok = [];
  for (const resz of szoveg.split('&').filter(Boolean)) {
    const hol = resz.indexOf('=');
    try {
      parok.push([resz.slice(0, hol < 0 ? resz.length : hol), hol < 0 ? '' : decodeURIComponent(resz.slice(hol + 1))]);
    } catch {
      return { nezet: null, hiba: 'A link egy része („' + resz + '”) nem olvasható.' };
    }
  }
  const nezetPar = parok.find(([k]) => k === 'nezet');
  if (!nezetPar) return { nezet: null, hiba: 'A link nem mondja meg, melyik nézetet nyissa meg (nezet=…).' };
  const nezet = nezetPar[1];
  if (!NEZETEK.includes(nezet))
    return { nezet: null, hiba: 'A nézet ezek egyike lehet: ' + NEZETEK.join(', ') + '; „' + nezet + '” nem ilyen.' };
  const sajat = LINK_MEZOK[nezet];
  const mezok = {};
  for (const [k, v] of parok) {
    if (k === 'nezet') continue;
    if (!sajat.includes(k))
      return { nezet, hiba: sajat.length
        ? 'A link „' + k + '” mezőjét ez a nézet nem ismeri; ezeket ismeri: ' + sajat.join(', ') + '.'
        : 'A link „' + k + '” mezőjét ez a nézet nem ismeri: itt nincs mit beállítani.' };
    const valasztas = LINK_VALASZTASOK[k];
    if (!valasztas) {
      mezok[k] = v;
      continue;
    }
    const lista = k === 'rendezes' && nezet === 'osszevetes';
    const nevek = lista ? v.split(',').filter((d) => d !== '') : [v];
    const indexek = nevek.map((d) => valasztas.nevek.indexOf(d));
    const rossz = indexek.indexOf(-1);
    if (rossz >= 0)
      return { nezet, hiba: valasztas.mezo + ' ezek egyike lehet: ' + valasztas.nevek.join(', ') + '; „' + nevek[rossz] + '” nem ilyen.' };
    mezok[k] = lista ? indexek : k === 'rejtve' ? indexek[0] === 1 : k === 'mod' || k === 'abra' ? v : indexek[0];
  }
  if ('adatok' in mezok && 'alak' in mezok)
    return { nezet, hiba: 'A link vagy számokat adjon (adatok=…), vagy kitöltést (alak=…), a kettőt együtt nem.' };
  // In the step view size and seed belong to a fill; alone they would be dropped unseen.
  if (nezet === 'lepesenkent' && !('alak' in mezok) && ('elemszam' in mezok || 'mag' in mezok))
    return { nezet, hiba: 'A link elemszámot és magot csak kitöltéssel (alak=…) együtt adhat meg.' };
  return { nezet, mezok };
}

// ------------------------------------------------------ making one ----

// A link's text for a value: escaped where it must be, its commas kept.
const linkKodol = (s) => encodeURIComponent(s).replace(/%2C/gi, ',');

// The fragment of a link to the setup {nezet, mezok} as linkBeolvasasa
// gives it back; a field that is undefined, null or false is left out.
export function linkKeszites(nezet, mezok = {}) {
  const reszek = ['nezet=' + nezet];
  for (const k of LINK_MEZOK[nezet]) {
    const v = mezok[k];
    if (v === undefined || v === null || v === false) continue;
    const valasztas = LINK_VALASZTASOK[k];
    const szoveg = k === 'rejtve' ? '1' : !valasztas || k === 'mod' || k === 'abra' ? String(v)
      : [].concat(v).map((i) => valasztas.nevek[i]).join(',');
    reszek.push(k + '=' + linkKodol(szoveg));
  }
  return '#' + reszek.join('&');
}
