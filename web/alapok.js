// The browser edition's common words: what every view and the class
// files put on the page with, as pure functions that node's test runner
// checks on tables of facts (tests/bongeszo/nezetek.test.mjs).
//
// Layout: markup as data; the sorts' titles; Hungarian numbers; typed
// values and fields. The sorts, the shapes and the limits are the
// measuring core's (ismeretek.js). The views' own words are in
// meresek.js (the program, the comparison, growth), lepesek.js (step by
// step) and linkek.js (links); the CSV files and the class in osztaly.js.

import { HATAROK, RENDEZESEK } from './ismeretek.js';

// -------------------------------------------------- markup as data ----

// An element as plain data: its tag, its attributes (a name from this code,
// a value from anywhere; null, undefined and false leave it out) and its
// children, elements or text, nested lists flattened and empty ones
// dropped. The page makes nodes of it (rajz.js), so that what a file or a
// user gives only ever becomes text or one attribute's value, never markup.
export function el(tag, tulajdonsagok, ...gyerekek) {
  return {
    tag,
    attr: tulajdonsagok || {},
    gyerekek: gyerekek.flat(Infinity).filter((g) => g !== null && g !== undefined && g !== false && g !== ''),
  };
}

// A table cell from {oszlop, ertek, szoveg}: the figure in data-ertek for
// whoever reads the table, its column's name in data-cim for a phone's card
// (`cimek` maps column to name).
export function cella(c, cimek) {
  const sajat = c.oszlop === 'rendezes' ? {} : { 'data-oszlop': c.oszlop, 'data-ertek': String(c.ertek) };
  return el('td', { ...sajat, 'data-cim': (cimek && cimek[c.oszlop]) || '' }, String(c.szoveg));
}

// ----------------------------------------------- the sorts' titles ----

// A sort's screen title from its routine name.
export function cim(nev) {
  const r = RENDEZESEK.find((x) => x.nev === nev);
  return r ? r.cim : nev;
}

// ----------------------------------------------- Hungarian numbers ----

// Thousands apart, as the console tools print them, 12 497 500, with
// no-break spaces, so that a line never breaks inside a number.
export function csoportos(x) {
  const s = String(Math.round(Math.abs(x)));
  let ki = '';
  for (let i = 0; i < s.length; i++) {
    if (i > 0 && (s.length - i) % 3 === 0) ki += '\u00a0';
    ki += s[i];
  }
  return (x < 0 ? '−' : '') + ki;
}

// Decimal comma.
export function tizedes(x, jegy) {
  return x.toFixed(jegy).replace('.', ',');
}

// Decimals that show at least `ertekes` significant figures of x.
export function jegyek(x, ertekes) {
  let d = ertekes;
  for (let y = x; y >= 1 && d > 0; y /= 10) d--;
  for (let y = x; y > 0 && y < 0.1; y *= 10) d++;
  return d;
}

export function idoSzoveg(us) {
  return tizedes(us, jegyek(us, 3));
}

// The article before a word: "az" before a vowel, "a" before anything else.
export const nevelo = (szo) => (/^[aáeéiíoóöőuúüű]/i.test(szo) ? 'az ' : 'a ');

// The article before a whole number as it is read aloud: "az" before egy
// (1), öt, ötven, ötszáz (5…) and ezer (1000…), "a" before the rest.
export function szamNevelo(x) {
  const s = String(Math.abs(Math.trunc(x)));
  const eleje = s.slice(0, ((s.length - 1) % 3) + 1);
  return eleje === '1' || eleje[0] === '5' ? 'az ' : 'a ';
}

// The article before a variable's name: a one-letter name is read as its
// letter (az i, a j, az m, az y), a longer one as a word (a seged).
export function valtozoNevelo(nev) {
  return nev.length === 1 ? (/^[aeiouflmnrsxy]/i.test(nev) ? 'az ' : 'a ') : nevelo(nev);
}

// Words in a Hungarian list: "a, b és c".
export const felsorolas = (szavak) => (szavak.length < 2 ? szavak.join('') : szavak.slice(0, -1).join(', ') + ' és ' + szavak[szavak.length - 1]);

// An exponent in superscript digits.
export function felso(t) {
  const jegy = '⁰¹²³⁴⁵⁶⁷⁸⁹';
  return (t < 0 ? '⁻' : '') + String(Math.abs(t)).split('').map((c) => jegy[c]).join('');
}

// ---------------------------------------------------- typed values ----

// Whole numbers apart by commas, semicolons or blanks, at most `legtobb` of
// them: {ertekek} or {hiba}, the latter the page's own sentence naming the
// field and what it takes.
export function ertekekBeolvasasa(szoveg, legtobb = HATAROK.elem) {
  const darabok = szoveg.split(/[\s,;]+/).filter((d) => d !== '');
  const mit = 'A Számok mezőbe legfeljebb ' + legtobb + ' egész számot írj, vesszővel elválasztva';
  if (darabok.length === 0) return { hiba: mit + ', például: 5,3,8,1,9,2.' };
  if (darabok.length > legtobb) return { hiba: mit + '; most ' + darabok.length + ' szám áll benne.' };
  const ertekek = [];
  for (const d of darabok) {
    if (!/^[-+−]?\d+$/.test(d)) return { hiba: mit + '; „' + d + '” nem egész szám.' };
    const x = Number(d.replace('−', '-'));
    if (x < HATAROK.szam_also || x > HATAROK.szam_felso)
      return { hiba: mit + ', ' + csoportos(HATAROK.szam_also) + ' és ' + csoportos(HATAROK.szam_felso) + ' között; „' + d +
        '” kívül esik.' };
    ertekek.push(x);
  }
  return { ertekek: ertekek };
}

// A whole number typed into a field: {ertek} or {hiba}, the page's own
// sentence naming the field (`mezo`, with its article: "Az elemszám") and
// the range it takes, so that no browser's message in its own language
// ever stands for it.
export function egeszMezo(szoveg, mezo, also, felso) {
  const s = String(szoveg).trim().replace(/[\s\u00a0]/g, '');
  const x = /^[-+]?\d+$/.test(s) ? Number(s) : NaN;
  if (x >= also && x <= felso) return { ertek: x };
  return { hiba: mezo + ' ' + csoportos(also) + ' és ' + csoportos(felso) + ' közötti egész szám lehet' +
    (s === '' ? '; a mező üres.' : '; „' + String(szoveg).trim() + '” nem ilyen.') };
}
