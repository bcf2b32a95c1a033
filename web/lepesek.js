// The step-by-step view's pure functions: the bars and what a sort knows
// of them, the sort's code beside them, the player and its pass table,
// and guessing a step, with no page and no worker in sight, so that
// node's test runner checks them on tables of facts
// (tests/bongeszo/nezetek.test.mjs). The steps and passes come from the
// measuring core as they are; these only put them into words and bars.
//
// Layout: the bars; the code beside them and the names it gives places;
// the step-by-step player and its pass table; guessing a step.

import { el, szamNevelo, valtozoNevelo } from './alapok.js';
import { RENDEZESEK } from './ismeretek.js';

// -------------------------------------------------------- the bars ----

// The bars of the step view, a tree (el) each: each value a bar in a box
// that sizes itself (widths and heights in %, so the first draw is the
// final one), its value above and its place below, 1, 2, … as the program
// numbers them. `jeloles` maps a position (0-based) to what the step does
// there: 'hasonlit', 'mozog' (written), 'honnan' (read from); `tudott`
// {vegleges, rendezett} marks the positions the sort has settled or keeps
// sorted. `mentett` {nev, ertek, jeloles} is the saved value at the right.
// Only every `minden`-th place and value is written when the bars are
// narrow (and the first, unless the second is), and always those the step
// touches. `reszek` may add {nevek}, the code's names of places (place from
// 1: ['j']), written under their places, and {tipp: {valasztott}}: each bar
// then holds a button a guess is made with (the saved value's slot one too,
// empty or not), those in `valasztott` (places, 'mentett') pressed.
export function oszlopok(ertekek, jeloles, tudott, mentett, minden = 1, reszek = {}) {
  const n = ertekek.length;
  const nevek = reszek.nevek || {};
  const tipp = reszek.tipp || null;
  const mind = mentett && mentett.ertek !== null ? ertekek.concat([mentett.ertek]) : ertekek;
  const also = Math.min(0, ...mind);
  const felso = Math.max(1, ...mind);
  // The saved value stands apart, further when the bars are narrow, so that its name keeps clear of theirs.
  const kihagy = minden > 1 ? 1.5 + minden / 2 : 0.5;
  const helyek = n + (mentett ? kihagy + 1 : 0);
  const szel = 100 / Math.max(helyek, 1);
  const y = (v) => (100 * (felso - v)) / (felso - also);
  const f = (x) => x.toFixed(3).replace(/\.?0+$/, '');
  const sav = (x, w) => 'left:' + f(x) + '%;width:' + f(w) + '%';
  const ki = [];
  // A bar; with a guess to make, a button over it, named for a screen reader
  // by its place and value, pressed when chosen (the bar then marked too).
  const doboz = (osztaly, kulcs, stilus, cimke, ...gyerekek) => {
    const be = !!tipp && tipp.valasztott.includes(kulcs);
    return el('div', { class: osztaly + (be ? ' tippelt' : ''), 'data-hely': kulcs, style: stilus }, gyerekek,
      tipp && el('button', { type: 'button', class: 'tippgomb', 'data-hely': kulcs, 'aria-pressed': String(be),
        'aria-label': cimke }));
  };
  const oszlop = (x, v, osztaly, alatta, irva, kulcs, lejjebb, cimke) => {
    const teto = Math.min(y(v), y(0));
    const magas = Math.max(Math.abs(y(v) - y(0)), 0.6);
    const index = nevek[kulcs] && nevek[kulcs].length ? nevek[kulcs].join(', ') : null;
    ki.push(doboz(osztaly, kulcs, sav(x, szel * 0.8), cimke,
      el('div', { class: 'rud', style: 'top:' + f(teto) + '%;height:' + f(magas) + '%' },
        irva && el('span', { class: 'ertek' }, v)),
      irva && el('span', { class: 'hely' + (lejjebb ? ' masodik' : '') }, alatta),
      index && el('span', { class: 'index' + (lejjebb ? ' masodik' : '') }, index)));
  };
  // A place the step touches is always written, and then its neighbours
  // closer than `minden` are not, so that no two run together.
  const jelolt = (i) => !!(jeloles && jeloles[i]);
  const irva = (i) => jelolt(i) || (((i + 1) % minden === 0 || (i === 0 && minden !== 2)) &&
    !Array.from({ length: 2 * minden - 1 }, (_, d) => i - minden + 1 + d).some((k) => k !== i && jelolt(k)));
  ertekek.forEach((v, i) => {
    const j = jeloles && jeloles[i];
    const osztaly = ['oszlop', j || '', tudott && tudott.vegleges[i] ? 'vegleges' : '',
      tudott && tudott.rendezett[i] ? 'rendezett' : ''].filter(Boolean).join(' ');
    // Two marked neighbours on narrow bars: the second's place one line lower.
    oszlop(i * szel + szel * 0.1, v, osztaly, i + 1, irva(i), i + 1, minden > 1 && i > 0 && irva(i) && irva(i - 1),
      i + 1 + '. hely: ' + v);
  });
  if (mentett) {
    const x = (n + kihagy) * szel + szel * 0.1;
    ki.push(el('div', { class: 'mentetthely', style: sav(x - szel * 0.05, szel * 0.9) }));
    if (mentett.ertek !== null)
      oszlop(x, mentett.ertek, 'oszlop mentett ' + (mentett.jeloles || ''), mentett.nev, true, 'mentett', false,
        mentett.nev + ': ' + mentett.ertek);
    else if (tipp)
      ki.push(doboz('oszlop mentett ures', 'mentett', sav(x, szel * 0.8), mentett.nev + ': üres',
        el('span', { class: 'hely' }, mentett.nev)));
    else ki.push(el('span', { class: 'hely mentettnev', style: sav(x, szel * 0.8) }, mentett.nev));
  }
  return ki;
}

// What the sort guarantees after the first k of its steps: `vegleges`, the
// positions (0-based) that hold their final value, and `rendezett`, the
// insertion sorts' sorted front. A pass counts once its last step is made;
// after the last step every position is final. Simple exchange and minimum
// selection settle the front, one position a pass; bubble sort the end;
// the improved bubble sort everything past its pass's last exchange; the
// insertion sorts keep the first k + 1 positions sorted after pass k.
export function tudottHelyek(rendezes, n, lepesek, k) {
  const vegleges = Array(n).fill(false), rendezett = Array(n).fill(false);
  if (n === 0) return { vegleges, rendezett };
  if (k >= lepesek.length) return { vegleges: Array(n).fill(true), rendezett };
  const kesz = keszMenetek(lepesek, k);
  const nev = RENDEZESEK[rendezes].nev;
  const jelol = (tomb, tol, ig) => {
    for (let i = Math.max(tol, 1); i <= Math.min(ig, n); i++) tomb[i - 1] = true;
  };
  if (nev === 'egyszerucseres' || nev === 'minimumkivalsztasos') jelol(vegleges, 1, kesz);
  else if (nev === 'buborek') jelol(vegleges, n - kesz + 1, n);
  else if (nev === 'javitottbuborek' && kesz > 0) {
    // Past the last exchange of the last finished pass: its move r[j + 1] -> r[j].
    let utolso = 0;
    for (let i = 0; i < k && lepesek[i].menet <= kesz; i++) {
      const l = lepesek[i];
      if (l.menet === kesz && l.muvelet === 'mozgatas' && l.honnan !== 'mentett' && l.hova !== 'mentett') utolso = l.hova;
    }
    jelol(vegleges, utolso + 1, n);
  } else if (nev === 'beilleszteses' || nev === 'javitottbeilleszteses') {
    if (kesz > 0) jelol(rendezett, 1, kesz + 1);
  }
  return { vegleges, rendezett };
}

// The passes a sort has completed after the first k of its steps: a pass
// counts once its last step is made, and after the last step every one.
export function keszMenetek(lepesek, k) {
  if (k <= 0 || lepesek.length === 0) return 0;
  if (k >= lepesek.length) return lepesek[lepesek.length - 1].menet;
  return lepesek[k].menet > lepesek[k - 1].menet ? lepesek[k - 1].menet : lepesek[k - 1].menet - 1;
}

// ---------------------------------------------- the code beside it ----

// A routine's own lines of the program's source (src/main.cpp, taken as it
// stands when the page is built): from its definition to its closing brace,
// each {sor, szoveg} with its line number in the file.
export function rutinSorai(forras, nev) {
  const sorok = forras.split('\n');
  const eleje = sorok.findIndex((s) => s.startsWith('void ' + nev + '() {'));
  const ki = [];
  if (eleje < 0) return ki;
  for (let i = eleje; i < sorok.length; i++) {
    ki.push({ sor: i + 1, szoveg: sorok[i] });
    if (sorok[i] === '}') break;
  }
  return ki;
}

// The kind of a recorded step, as the source spells it: a comparison of
// two element values; a move into the saved value (seged = r[i]), out of
// it (r[j] = seged), or within the array (r[i] = r[j]).
export function lepesFajta(l) {
  if (l.muvelet === 'osszehasonlitas') return 'osszehasonlitas';
  if (l.hova === 'mentett') return 'felre';
  return l.honnan === 'mentett' ? 'vissza' : 'tombben';
}

// Which of a routine's lines (rutinSorai) makes each kind of step: the
// line whose text holds that very operation on elements, the saved value
// named `felretett` as the sort names it. {fajta: [line numbers]}; each
// of the program's sorts has exactly one line per kind it makes.
export function kodsorok(sorok, felretett) {
  const elem = '\\br\\[[^\\]]*\\]';
  const relacio = '\\s*(?:[<>]=?|[!=]=)\\s*';
  const v = '\\b' + felretett + '\\b';
  const mintak = {
    osszehasonlitas: new RegExp(elem + relacio + '(?:' + elem + '|' + v + ')|' + v + relacio + elem),
    felre: new RegExp(v + '\\s*=\\s*' + elem),
    vissza: new RegExp(elem + '\\s*=\\s*' + v + '\\s*;'),
    tombben: new RegExp(elem + '\\s*=\\s*' + elem),
  };
  const ki = {};
  for (const [fajta, minta] of Object.entries(mintak))
    ki[fajta] = sorok.filter((s) => minta.test(s.szoveg.replace(/\/\/.*$/, ''))).map((s) => s.sor);
  return ki;
}

// A line of the program as a student reads it: the program spells its
// accented letters as Windows-1250 bytes in hex escapes ("Bubor\xE9kos"),
// shown here as the letters they are (Buborékos).
let kodlap = null;

export function kodSzoveg(sor) {
  return sor.replace(/\\x([0-9A-Fa-f]{2})/g, (_, h) => {
    kodlap = kodlap || new TextDecoder('windows-1250');
    return kodlap.decode(Uint8Array.of(parseInt(h, 16)));
  });
}

// The names a line of code gives the places of the step it made: the
// operands of its comparison (left to right: the step's bal and jobb) or of
// its assignment (hova, then honnan), each r[…] giving its index, as
// {place: ['j']}, spaces left out (j+1); two names of one place both
// (minimum selection's r[m] = r[i] when m is i). The saved value, named
// `felretett`, has its own slot and name and is left out; so is a line that
// makes no such step ({}).
export function indexNevek(lepes, sor, felretett) {
  if (!lepes || !sor) return {};
  const tag = '(r\\[([^\\]]*)\\]|\\b' + felretett + '\\b)';
  const muvelet = lepes.muvelet === 'osszehasonlitas' ? '\\s*(?:[<>]=?|[!=]=)\\s*' : '\\s*=\\s*';
  const m = new RegExp(tag + muvelet + tag).exec(sor.replace(/\/\/.*$/, ''));
  if (!m) return {};
  const [bal, jobb] = lepes.muvelet === 'osszehasonlitas' ? [lepes.bal, lepes.jobb] : [lepes.hova, lepes.honnan];
  const ki = {};
  for (const [hely, index] of [[bal, m[2]], [jobb, m[4]]])
    if (hely !== 'mentett' && index !== undefined) (ki[hely] = ki[hely] || []).push(index.replace(/\s+/g, ''));
  return ki;
}

// What the saved value is, in one sentence: the exchanging sorts' seged
// holds one value while the other takes its place; the shifting insertion's
// holds the value being inserted while the larger ones move up.
export function felretettMondat(felretett) {
  const nev = valtozoNevelo(felretett) + felretett;
  return felretett === 'seged'
    ? nev[0].toUpperCase() + nev.slice(1) + ' egy segédváltozó: csere közben ebben vár az egyik érték, amíg a másik ' +
      'átkerül a helyére.'
    : nev[0].toUpperCase() + nev.slice(1) + ' egy segédváltozó: a menetben beszúrandó értéket tartja, amíg a nála ' +
      'nagyobbak egy hellyel jobbra csúsznak.';
}

// --------------------------------------------- step-by-step player ----

// A sort's recorded steps come from the measuring core as they are (a
// run's lepesek in kapocs_lepesek's answer): each a comparison
// {muvelet: 'osszehasonlitas', menet, bal, balErtek, jel, jobb, jobbErtek,
// eredmeny} or a move {muvelet: 'mozgatas', menet, honnan, hova, ertek}; a
// place is a position from 1, as the program numbers them, or 'mentett',
// the sort's saved value (seged, y).

// The state after the first k recorded steps on `kezdo`: the array, the
// saved value, the counts so far, the last step and its pass, and what it
// touched: `kiemeles` for the array's positions (0-based), `mentettOsztaly`
// for the saved value. Replaying from the start makes a step back exact.
export function lejatszas(kezdo, lepesek, k) {
  const tomb = kezdo.slice();
  let mentett = null;
  let osszehasonlitas = 0;
  let mozgatas = 0;
  const db = Math.max(0, Math.min(k, lepesek.length));
  for (let i = 0; i < db; i++) {
    const e = lepesek[i];
    if (e.muvelet === 'osszehasonlitas') {
      osszehasonlitas++;
      continue;
    }
    mozgatas++;
    if (e.hova === 'mentett') mentett = e.ertek;
    else tomb[e.hova - 1] = e.ertek;
  }
  const utolso = db ? lepesek[db - 1] : null;
  const kiemeles = {};
  let mentettOsztaly = '';
  const jelol = (h, osztaly) => {
    if (h === 'mentett') mentettOsztaly = osztaly;
    else kiemeles[h - 1] = osztaly;
  };
  if (utolso && utolso.muvelet === 'osszehasonlitas') {
    jelol(utolso.bal, 'hasonlit');
    jelol(utolso.jobb, 'hasonlit');
  } else if (utolso) {
    jelol(utolso.honnan, 'honnan');
    jelol(utolso.hova, 'mozog');
  }
  return { tomb, mentett, osszehasonlitas, mozgatas, utolso, menet: utolso ? utolso.menet : 0, kiemeles, mentettOsztaly };
}

// Step number k (from 1) in words, with its places as the console tool
// names them (r[3], and the saved value by its name in the sort).
export function lepesLeiras(e, k, felretett) {
  const nev = (h) => (h === 'mentett' ? felretett : 'r[' + h + ']');
  const eleje = k + '. lépés, ' + e.menet + '. menet: ';
  if (e.muvelet === 'osszehasonlitas')
    return eleje + 'összehasonlítás ' + nev(e.bal) + ' ' + e.jel + ' ' + nev(e.jobb) + ', azaz ' + e.balErtek + ' ' + e.jel +
      ' ' + e.jobbErtek + ': ' + (e.eredmeny ? 'igaz' : 'hamis');
  return eleje + 'mozgatás ' + nev(e.honnan) + ' → ' + nev(e.hova) + ', az érték: ' + e.ertek;
}

// The player's speeds, steps a second; the last one goes to the end at once.
export const SEBESSEGEK = [1, 2, 3, 5, 8, 12, 20, 40, Infinity];

export function sebessegSzoveg(s) {
  return s === Infinity ? 'azonnal a végére' : s + ' lépés/mp';
}

// Which line of the core's pass table (menettablazat) is pass `menet`: its
// index among the text's lines, or -1.
export function menetsor(tabla, menet) {
  return tabla.split('\n').findIndex((s) => s.startsWith(menet + '. '));
}

// The core's pass table (menettablazat) in its parts: `leiras`, the words
// before the table (the sort's name and what a pass of it does); `sorok`,
// the table's lines from its header to its totals, each {szoveg, menet}
// (menet: the pass the line shows, 0 for the start, null for the header and
// the totals line); `jegyzet`, the note under it.
export function menettablaReszei(tabla) {
  const sorok = tabla.replace(/\n$/, '').split('\n');
  const fej = sorok.findIndex((s) => /^menet\s/.test(s));
  const osszesen = sorok.findIndex((s) => s.startsWith('összesen'));
  if (fej < 0 || osszesen < fej) return { leiras: tabla.replace(/\n$/, ''), sorok: [], jegyzet: '' };
  const menet = (s) => {
    const m = /^(\d+)\. /.exec(s);
    return m ? Number(m[1]) : s.startsWith('kezdet') ? 0 : null;
  };
  return {
    leiras: sorok.slice(0, fej).join('\n').replace(/\n+$/, ''),
    sorok: sorok.slice(fej, osszesen + 1).map((s) => ({ szoveg: s, menet: menet(s) })),
    jegyzet: sorok.slice(osszesen + 1).join('\n'),
  };
}

// The pass table's lines to show: all of them, or with the totals hidden
// (`rejtve`) only those of what has happened, the header, the start and the
// `kesz` passes completed, so that no figure is there before its pass is.
export function menettablaSorai(reszek, kesz, rejtve) {
  if (!rejtve) return reszek.sorok;
  return reszek.sorok.filter((s, i) => i === 0 || (s.menet !== null && s.menet <= kesz));
}

// The counters over the bars after `lepes` of `osszes` steps: steps,
// comparisons and moves so far, each against the sort's total unless the
// totals are hidden (`rejtve`). `f` holds the totals, `a` the counts so far.
export function szamlalok(lepes, osszes, a, f, rejtve) {
  const per = (x) => (rejtve ? '' : ' / ' + x);
  return ['Lépés: ' + lepes + per(osszes), 'Összehasonlítás: ' + a.osszehasonlitas + per(f.osszehasonlitas),
    'Mozgatás: ' + a.mozgatas + per(f.mozgatas)];
}

// The words under the bars before the first step: the size, and unless
// the totals are hidden, how many steps the sort takes.
export function kezdetLeiras(n, osszes, rejtve) {
  if (osszes === 0) return 'Kezdet: ' + n + ' elem; nincs mit rendezni.';
  return 'Kezdet: ' + n + ' elem' + (rejtve ? '.' : ', ' + osszes + ' lépés a rendezés végéig.');
}

// ------------------------------------------------- guessing a step ----

// A guess at the next step judged against the step the routine then made:
// two places guess a comparison of those two (in either order), one place a
// move that writes there; a place is a position from 1 or 'mentett', the
// saved value, named `felretett` in the sort. {jo, elotag, mondat}: whether
// it was right, "Jó tipp" or "Nem jó tipp", and one sentence saying so
// with what the sort did and, if it was wrong, what was guessed. Null
// with no guess or no step.
export function tippBiralat(tipp, lepes, felretett) {
  if (!tipp || tipp.length === 0 || !lepes) return null;
  const valtozo = (rag) => valtozoNevelo(felretett) + felretett + ' változó' + rag;
  const ket = (a, b) => {
    if (a === 'mentett' || b === 'mentett') {
      const h = a === 'mentett' ? b : a;
      return szamNevelo(h) + h + '. elemet és ' + valtozo('t');
    }
    const [x, y] = [a, b].sort((p, q) => p - q);
    return szamNevelo(x) + x + '. és ' + szamNevelo(y) + y + '. elemet';
  };
  const hova = (h) => (h === 'mentett' ? valtozo('ba') : szamNevelo(h) + h + '. helyre');
  let jo, mondat;
  if (lepes.muvelet === 'osszehasonlitas') {
    const mit = 'a rendezés ' + ket(lepes.bal, lepes.jobb) + ' hasonlítja össze';
    jo = tipp.length === 2 && tipp.includes(lepes.bal) && tipp.includes(lepes.jobb);
    mondat = jo ? mit : tipp.length === 2 ? mit + ', nem ' + ket(tipp[0], tipp[1])
      : 'most nem mozgatás jön, hanem összehasonlítás: ' + mit;
  } else {
    const mit = 'a rendezés ' + hova(lepes.hova) + ' ír';
    jo = tipp.length === 1 && tipp[0] === lepes.hova;
    mondat = jo ? mit : tipp.length === 1 ? mit + ', nem ' + hova(tipp[0])
      : 'most nem összehasonlítás jön, hanem mozgatás: ' + mit;
  }
  const elotag = jo ? 'Jó tipp' : 'Nem jó tipp';
  return { jo, elotag, mondat: elotag + ': ' + mondat + '.' };
}

// The guess so far after a click on the place `hely`: a chosen place is
// unchosen, another one joins, and a third takes the place of the older
// two's first.
export function tippValaszt(tipp, hely) {
  if (tipp.includes(hely)) return tipp.filter((h) => h !== hely);
  return tipp.concat([hely]).slice(-2);
}

// The score in words: "Eddig 5 tipp, ebből 3 jó."; before the first guess, none.
export function pontSzoveg(jo, osszes) {
  return osszes === 0 ? 'Még nem tippeltél.' : 'Eddig ' + osszes + ' tipp, ebből ' + jo + ' jó.';
}
