// The browser edition's pure functions: everything that turns the module's
// figures into what the page shows, with no page and no worker in sight, so
// that node's test runner checks them on tables of facts
// (tests/bongeszo/nezetek.test.js) and the page only wires them up.
//
// Layout: markup as data; names of the sorts and shapes; the program's
// screens; Hungarian numbers; the comparison table; typed values and
// fields, the bars and what a sort knows; the code beside them; the
// step-by-step player; the program's times; the growth chart. The CSV files
// and the class are in osztaly.js.
// What the measuring core gives (the ranking, the steps and passes, the
// classes) comes in from it as it is; these only put it into words and
// pictures.

'use strict';

// ------------------------------------------------- markup as data ----

// An element as plain data: its tag, its attributes (a name from this code,
// a value from anywhere; null, undefined and false leave it out) and its
// children, elements or text, nested lists flattened and empty ones
// dropped. The page makes nodes of it (rajz.js), so that what a file or a
// user gives only ever becomes text or one attribute's value, never markup.
function el(tag, tulajdonsagok, ...gyerekek) {
  return {
    tag,
    attr: tulajdonsagok || {},
    gyerekek: gyerekek.flat(Infinity).filter((g) => g !== null && g !== undefined && g !== false && g !== ''),
  };
}

// A table cell from {oszlop, ertek, szoveg}: the figure in data-ertek for
// whoever reads the table, its column's name in data-cim for a phone's card
// (`cimek` maps column to name).
function cella(c, cimek) {
  const sajat = c.oszlop === 'rendezes' ? {} : { 'data-oszlop': c.oszlop, 'data-ertek': String(c.ertek) };
  return el('td', { ...sajat, 'data-cim': (cimek && cimek[c.oszlop]) || '' }, String(c.szoveg));
}

// ------------------------------------------------ sorts and shapes ----

// The six sorts in the program's run order: routine name, screen title.
const RENDEZESEK = [
  { nev: 'egyszerucseres', cim: 'Egyszerű cserés' },
  { nev: 'minimumkivalsztasos', cim: 'Minimumkiválasztásos' },
  { nev: 'buborek', cim: 'Buborékos' },
  { nev: 'javitottbuborek', cim: 'Javított buborékos' },
  { nev: 'beilleszteses', cim: 'Beillesztéses' },
  { nev: 'javitottbeilleszteses', cim: 'Javított beillesztéses' },
];

// The program's four fills, in its order, by the names the console tools use.
const ALAKOK = [
  { nev: 'veletlen', cim: 'véletlen' },
  { nev: 'novekvo', cim: 'növekvő' },
  { nev: 'csokkeno', cim: 'csökkenő' },
  { nev: 'majdnem', cim: 'majdnem rendezett' },
];

const LEGTOBB_ELEM = 5000; // the program's arrays hold 5000 values

// ---------------------------------------------- the program's screens ----

// The program's output split into its screens: each ends with the line its
// wait for a key writes, the prompt ending in ". . . ". What follows the
// last prompt is a screen not yet complete and is left out.
function kepernyok(szoveg) {
  const kesz = [];
  let eleje = 0;
  const jel = '. . . \n';
  for (let hol = szoveg.indexOf(jel); hol !== -1; hol = szoveg.indexOf(jel, eleje)) {
    kesz.push(szoveg.slice(eleje, hol + jel.length - 1));
    eleje = hol + jel.length;
  }
  return kesz;
}

// The figure a screen shows after "Eltelt idő:", or null.
function kepernyoIdo(kepernyo) {
  const m = /Eltelt idő:(-?\d+)/.exec(kepernyo);
  return m ? Number(m[1]) : null;
}

// ------------------------------------------------- Hungarian numbers ----

// Thousands apart, as the console tools print them, 12 497 500, with
// no-break spaces, so that a line never breaks inside a number.
function csoportos(x) {
  const s = String(Math.round(Math.abs(x)));
  let ki = '';
  for (let i = 0; i < s.length; i++) {
    if (i > 0 && (s.length - i) % 3 === 0) ki += '\u00a0';
    ki += s[i];
  }
  return (x < 0 ? '−' : '') + ki;
}

// Decimal comma.
function tizedes(x, jegy) {
  return x.toFixed(jegy).replace('.', ',');
}

// Decimals that show at least `ertekes` significant figures of x.
function jegyek(x, ertekes) {
  let d = ertekes;
  for (let y = x; y >= 1 && d > 0; y /= 10) d--;
  for (let y = x; y > 0 && y < 0.1; y *= 10) d++;
  return d;
}

function idoSzoveg(us) {
  return tizedes(us, jegyek(us, 3));
}

// The article before a word: "az" before a vowel, "a" before anything else.
const nevelo = (szo) => (/^[aáeéiíoóöőuúüű]/i.test(szo) ? 'az ' : 'a ');

// Words in a Hungarian list: "a, b és c".
const felsorolas = (szavak) => (szavak.length < 2 ? szavak.join('') : szavak.slice(0, -1).join(', ') + ' és ' + szavak[szavak.length - 1]);

// ----------------------------------------------- the comparison table ----

// A place in the core's ranking as the console table writes it: "2.", a tie
// "2–3.", and "–" for a time below the clock's resolution, which has none.
function helySzoveg(elso, utolso) {
  if (!elso) return '–';
  return elso === utolso ? elso + '.' : elso + '–' + utolso + '.';
}

// Why the sorts chosen (a bit each, as the comparison's form sets them) may
// run slower in the browser than on the console, for those it concerns:
// minimum selection for the select LLVM makes of its index, the two bubble
// sorts for how their inner loop is laid out and unrolled (docs/bongeszo.md);
// '' when none of them is chosen.
function lassusagSzoveg(valasztott) {
  const mondatok = [];
  if (valasztott & (1 << 1))
    mondatok.push('A Minimumkiválasztásos rendezés a böngészőben jóval lassabb, mint a konzolos programban: a ' +
      'böngészős változat fordítója a legkisebb elem helyét elágazás nélkül választja ki, ezért minden ' +
      'összehasonlításnak meg kell várnia az előzőt, és a processzor nem tud előre dolgozni.');
  if (valasztott & ((1 << 2) | (1 << 3)))
    mondatok.push('A Buborékos és a Javított buborékos rendezés is lassabb lehet a Chrome-ban és az Edge-ben, mint ' +
      'a konzolos programban: egy AMD EPYC processzoron kétszer-háromszor annyi ideig is tartottak. Ezen a ' +
      'processzoron a belső ciklusuk sebessége nagyon függ attól, hogyan állítja össze a fordító a ciklus gépi ' +
      'kódját, például hányszor írja le egymás után a ciklus törzsét (ez a cikluskibontás). A böngésző ' +
      'fordítója ezt másképp csinálja, mint a konzolos program fordítója.');
  return mondatok.join(' ');
}

// Why a comparison's rows report more repetitions than were asked for
// (`kert`): the core takes as many again of a sort whose repetitions
// scatter, its median more than 10 % above its figure. '' where every row
// (the core's, with `mintak`) took what was asked.
function ismetlesSzoveg(kert, sorok) {
  const tobb = sorok.filter((s) => s.mintak > kert);
  if (tobb.length === 0) return '';
  const nev = (s) => nevelo(cim(s.rendezes)) + cim(s.rendezes);
  const egyforma = new Set(tobb.map((s) => s.mintak)).size === 1;
  const mondat = felsorolas(tobb.map(nev)) + ' ideje nagyon ingadozott, ezért a program ' + (egyforma
    ? (tobb.length > 1 ? 'ezeket ' : 'ezt ') + tobb[0].mintak + ' ismétléssel mérte'
    : 'így mérte: ' + felsorolas(tobb.map((s) => cim(s.rendezes) + ' ' + s.mintak)) + ' ismétléssel');
  return kert + ' ismétlést kértél. ' + mondat[0].toUpperCase() + mondat.slice(1) + ', hogy a gyors ismétlések ideje ' +
    'megbízható legyen. A letöltött CSV Ismétlések oszlopában is ' + (egyforma ? 'ez a szám áll.' : 'ezek a számok állnak.');
}

// One row of the comparison's table from a row of the core's ranking: its
// cells in order, each {oszlop, ertek, szoveg}: the column's name (the
// table's data-oszlop), the figure itself, and the text people read, as the
// core wrote it for the console's table (a bound with "<" before it and no
// place or ratio).
function osszevetesCellak(sor) {
  return [
    { oszlop: 'hely', ertek: sor.elso, szoveg: sor.hely_szoveg },
    { oszlop: 'rendezes', ertek: sor.rendezes, szoveg: cim(sor.rendezes) },
    { oszlop: 'ido_us', ertek: sor.ido_us, szoveg: sor.ido_szoveg },
    { oszlop: 'median_us', ertek: sor.median_us, szoveg: sor.median_szoveg },
    { oszlop: 'osszehasonlitas', ertek: sor.osszehasonlitas, szoveg: sor.osszehasonlitas_szoveg },
    { oszlop: 'mozgatas', ertek: sor.mozgatas, szoveg: sor.mozgatas_szoveg },
    { oszlop: 'arany', ertek: sor.arany, szoveg: sor.arany_szoveg },
  ];
}

// A sort's screen title from its routine name.
function cim(nev) {
  const r = RENDEZESEK.find((x) => x.nev === nev);
  return r ? r.cim : nev;
}

// Seconds as minutes and seconds, for the time left: "1:05".
function perc(mp) {
  const s = Math.max(0, Math.round(mp));
  return Math.floor(s / 60) + ':' + String(s % 60).padStart(2, '0');
}

// ------------------------------------------------------ typed values ----

const LEGTOBB_LEPES = 50; // values the step-by-step view takes, as the console tool lepesek does
const INT_ALSO = -2147483648, INT_FELSO = 2147483647; // the program's int

// Whole numbers apart by commas, semicolons or blanks, at most `legtobb` of
// them: {ertekek} or {hiba}, the latter the page's own sentence naming the
// field and what it takes.
function ertekekBeolvasasa(szoveg, legtobb = LEGTOBB_ELEM) {
  const darabok = szoveg.split(/[\s,;]+/).filter((d) => d !== '');
  const mit = 'A Számok mezőbe 1–' + legtobb + ' egész számot írj, vesszővel elválasztva';
  if (darabok.length === 0) return { hiba: mit + ', például: 5,3,8,1,9,2.' };
  if (darabok.length > legtobb) return { hiba: mit + '; most ' + darabok.length + ' szám áll benne.' };
  const ertekek = [];
  for (const d of darabok) {
    if (!/^[-+−]?\d+$/.test(d)) return { hiba: mit + '; „' + d + '” nem egész szám.' };
    const x = Number(d.replace('−', '-'));
    if (x < INT_ALSO || x > INT_FELSO)
      return { hiba: mit + ', ' + csoportos(INT_ALSO) + ' és ' + csoportos(INT_FELSO) + ' között; „' + d + '” kívül esik.' };
    ertekek.push(x);
  }
  return { ertekek: ertekek };
}

// A whole number typed into a field: {ertek} or {hiba}, the page's own
// sentence naming the field (`mezo`, with its article: "Az elemszám") and
// the range it takes, so that no browser's message in its own language
// ever stands for it.
function egeszMezo(szoveg, mezo, also, felso) {
  const s = String(szoveg).trim().replace(/[\s\u00a0]/g, '');
  const x = /^[-+]?\d+$/.test(s) ? Number(s) : NaN;
  if (x >= also && x <= felso) return { ertek: x };
  return { hiba: mezo + ' ' + csoportos(also) + ' és ' + csoportos(felso) + ' közötti egész szám lehet' +
    (s === '' ? '; a mező üres.' : '; „' + String(szoveg).trim() + '” nem ilyen.') };
}

// The bars of the step view, a tree (el) each: each value a bar in a box
// that sizes itself (widths and heights in %, so the first draw is the
// final one), its value above and its place below, 1, 2, … as the program
// numbers them. `jeloles` maps a position (0-based) to what the step does
// there: 'hasonlit', 'mozog' (written), 'honnan' (read from); `tudott`
// {vegleges, rendezett} marks the positions the sort has settled or keeps
// sorted. `mentett` {nev, ertek, jeloles} is the saved value at the right.
// Only every `minden`-th place and value is written when the bars are
// narrow (and the first, unless the second is), and always those the step
// touches.
function oszlopok(ertekek, jeloles, tudott, mentett, minden = 1) {
  const n = ertekek.length;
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
  const oszlop = (x, v, osztaly, alatta, irva, kulcs, lejjebb) => {
    const teto = Math.min(y(v), y(0));
    const magas = Math.max(Math.abs(y(v) - y(0)), 0.6);
    ki.push(el('div', { class: osztaly, 'data-hely': kulcs, style: sav(x, szel * 0.8) },
      el('div', { class: 'rud', style: 'top:' + f(teto) + '%;height:' + f(magas) + '%' },
        irva && el('span', { class: 'ertek' }, v)),
      irva && el('span', { class: 'hely' + (lejjebb ? ' masodik' : '') }, alatta)));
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
    oszlop(i * szel + szel * 0.1, v, osztaly, i + 1, irva(i), i + 1, minden > 1 && i > 0 && irva(i) && irva(i - 1));
  });
  if (mentett) {
    const x = (n + kihagy) * szel + szel * 0.1;
    ki.push(el('div', { class: 'mentetthely', style: sav(x - szel * 0.05, szel * 0.9) }));
    if (mentett.ertek !== null)
      oszlop(x, mentett.ertek, 'oszlop mentett ' + (mentett.jeloles || ''), mentett.nev, true, 'mentett');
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
function tudottHelyek(rendezes, n, lepesek, k) {
  const vegleges = Array(n).fill(false), rendezett = Array(n).fill(false);
  if (n === 0) return { vegleges, rendezett };
  if (k >= lepesek.length) return { vegleges: Array(n).fill(true), rendezett };
  let kesz = 0; // passes completed
  if (k > 0) kesz = lepesek[k].menet > lepesek[k - 1].menet ? lepesek[k - 1].menet : lepesek[k - 1].menet - 1;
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

// ------------------------------------------------ the code beside it ----

// A routine's own lines of the program's source (src/main.cpp, taken as it
// stands when the page is built): from its definition to its closing brace,
// each {sor, szoveg} with its line number in the file.
function rutinSorai(forras, nev) {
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
function lepesFajta(l) {
  if (l.muvelet === 'osszehasonlitas') return 'osszehasonlitas';
  if (l.hova === 'mentett') return 'felre';
  return l.honnan === 'mentett' ? 'vissza' : 'tombben';
}

// Which of a routine's lines (rutinSorai) makes each kind of step: the
// line whose text holds that very operation on elements, the saved value
// named `felretett` as the sort names it. {fajta: [line numbers]}; each
// of the program's sorts has exactly one line per kind it makes.
function kodsorok(sorok, felretett) {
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

// ----------------------------------------------- step-by-step player ----

// A sort's recorded steps from the measuring core's CSV of them (the one
// the console tool lepesek writes with --csv): each a comparison
// {muvelet: 'osszehasonlitas', menet, bal, balErtek, jel, jobb, jobbErtek,
// eredmeny} or a move {muvelet: 'mozgatas', menet, honnan, hova, ertek}. A
// place is a position from 1, as the program numbers them, or 'mentett',
// the sort's saved value (seged, y in the CSV).
function lepesekBeolvasasa(csv) {
  const sorok = csv.trim().split('\n').map((s) => s.split(','));
  const fej = sorok.shift();
  const oszlop = Object.fromEntries(fej.map((nev, i) => [nev, i]));
  const hely = (h) => (/^\d+$/.test(h) ? Number(h) : 'mentett');
  return sorok.map((c) => {
    const m = (nev) => c[oszlop[nev]];
    if (m('muvelet') === 'osszehasonlitas')
      return {
        muvelet: 'osszehasonlitas', menet: Number(m('menet')), bal: hely(m('bal_hely')), balErtek: Number(m('bal_ertek')),
        jel: m('jel'), jobb: hely(m('jobb_hely')), jobbErtek: Number(m('jobb_ertek')), eredmeny: m('eredmeny') === '1',
      };
    return { muvelet: 'mozgatas', menet: Number(m('menet')), honnan: hely(m('honnan')), hova: hely(m('hova')), ertek: Number(m('ertek')) };
  });
}

// The state after the first k recorded steps on `kezdo`: the array, the
// saved value, the counts so far, the last step and its pass, and what it
// touched: `kiemeles` for the array's positions (0-based), `mentettOsztaly`
// for the saved value. Replaying from the start makes a step back exact.
function lejatszas(kezdo, lepesek, k) {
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
function lepesLeiras(e, k, felretett) {
  const nev = (h) => (h === 'mentett' ? felretett : 'r[' + h + ']');
  const eleje = k + '. lépés, ' + e.menet + '. menet: ';
  if (e.muvelet === 'osszehasonlitas')
    return eleje + 'összehasonlítás ' + nev(e.bal) + ' ' + e.jel + ' ' + nev(e.jobb) + ', azaz ' + e.balErtek + ' ' + e.jel +
      ' ' + e.jobbErtek + ': ' + (e.eredmeny ? 'igaz' : 'hamis');
  return eleje + 'mozgatás ' + nev(e.honnan) + ' → ' + nev(e.hova) + ', az érték: ' + e.ertek;
}

// The player's speeds, steps a second; the last one goes to the end at once.
const SEBESSEGEK = [1, 2, 3, 5, 8, 12, 20, 40, Infinity];

function sebessegSzoveg(s) {
  return s === Infinity ? 'azonnal a végére' : s + ' lépés/mp';
}

// Which line of the core's pass table (menettablazat) is pass `menet`: its
// index among the text's lines, or -1.
function menetsor(tabla, menet) {
  return tabla.split('\n').findIndex((s) => s.startsWith(menet + '. '));
}

// ------------------------------------------------ the program's times ----

// The six times the program showed, from its screens (kepernyok): each
// sort's screen title and figure, in the order it ran them.
function programIdok(kesz) {
  return kesz.slice(1, 1 + RENDEZESEK.length).map((k) => ({ cim: k.split('\n')[0], ido: kepernyoIdo(k) }));
}

// ----------------------------------------------------- growth chart ----

// Dash patterns and markers that keep coinciding series apart.
const VONALAK = ['', '8 4', '2 3', '10 3 2 3', '4 4', '1 6'];
const JELEK = ['○', '□', '△', '◇', '▽', '×'];

// Points {rendezes, n, ertek} on log-log axes, one line per sort, with
// dashed lines of slope N and N² through the middle of the data, as one
// <svg> tree (el) `szeles` wide, its chart `magas` high; on a narrow one (a
// phone) the legend goes under the chart, else beside it. `tengelycim`
// names the vertical axis, and `osztalyok`, if given, holds the class the
// core fitted to each sort ("N^2", "?", ""), which the legend shows.
function novekedesSvg(pontok, tengelycim, szeles, magas, osztalyok) {
  const jo = pontok.filter((p) => p.ertek > 0);
  const alul = szeles < 640;
  const bal = 78, jobb = alul ? 48 : 330, fent = 16, lent = 50;
  const jelmagas = alul ? RENDEZESEK.length * 22 + 12 : 0;
  const meret = '0 0 ' + szeles + ' ' + (magas + jelmagas);
  const svg = (...gyerekek) => el('svg', { xmlns: 'http://www.w3.org/2000/svg', viewBox: meret, role: 'img' }, gyerekek);
  if (jo.length === 0) return svg();
  const lg = Math.log10;
  const nmin = Math.min(...jo.map((p) => p.n)), nmax = Math.max(...jo.map((p) => p.n));
  let emin = lg(Math.min(...jo.map((p) => p.ertek))), emax = lg(Math.max(...jo.map((p) => p.ertek)));
  if (emax - emin < 1) emax = emin + 1;
  const x = (n) => bal + ((lg(n) - lg(nmin)) / Math.max(lg(nmax) - lg(nmin), 1e-9)) * (szeles - bal - jobb);
  const y = (e) => fent + ((emax - lg(e)) / (emax - emin)) * (magas - fent - lent);
  const f = (v) => v.toFixed(1);
  // Axes, with a tick at every power of ten that falls inside, and the sizes
  // under them, leaving out one that would run into the one before.
  const tengely = [el('path', { d: 'M' + bal + ' ' + fent + 'V' + (magas - lent) + 'H' + (szeles - jobb) })];
  for (let t = Math.ceil(emin); t <= Math.floor(emax); t++)
    tengely.push(el('text', { x: bal - 6, y: f(y(10 ** t) + 5), 'text-anchor': 'end' }, '10' + felso(t)));
  let elozo = -Infinity;
  const meretek = [...new Set(jo.map((p) => p.n))].sort((a, b) => a - b);
  meretek.forEach((n, i) => {
    const utolso = i === meretek.length - 1;
    if (x(n) - elozo < 44 || (!utolso && x(meretek[meretek.length - 1]) - x(n) < 44)) return;
    tengely.push(el('text', { x: f(x(n)), y: magas - lent + 20, 'text-anchor': 'middle' }, n));
    elozo = x(n);
  });
  tengely.push(el('text', { x: f((bal + szeles - jobb) / 2), y: magas - 8, 'text-anchor': 'middle' }, 'n'));
  const kozepy = f((fent + magas - lent) / 2);
  tengely.push(el('text', { x: 14, y: kozepy, transform: 'rotate(-90 14 ' + kozepy + ')', 'text-anchor': 'middle' },
    tengelycim));
  const ki = [el('g', { class: 'tengely' }, tengely)];
  // The slopes: a line through the data's geometric middle at nmin..nmax.
  const kozep = (emin + emax) / 2;
  [['N', 1], ['N²', 2]].forEach(([nev, m]) => {
    const nk = Math.sqrt(nmin * nmax);
    const e = (n) => 10 ** (kozep + m * (lg(n) - lg(nk)));
    const d = 'M' + f(x(nmin)) + ' ' + f(y(e(nmin))) + 'L' + f(x(nmax)) + ' ' + f(y(e(nmax)));
    ki.push(el('path', { class: 'meredek', d }));
    // Named past the data's right end, in a gap of its own before the
    // legend, where neither a marker nor a legend entry stands.
    ki.push(el('text', { class: 'meredek', x: f(x(nmax) + 24), y: f(y(e(nmax)) + 5) }, nev));
  });
  // One line and marker per sort, and the legend.
  const jelhelyek = [];
  RENDEZESEK.forEach((r, i) => {
    const sajat = jo.filter((p) => p.rendezes === i).sort((a, b) => a.n - b.n);
    if (sajat.length === 0) return;
    const d = sajat.map((p, j) => (j ? 'L' : 'M') + f(x(p.n)) + ' ' + f(y(p.ertek))).join('');
    const sor = [el('path', { d, 'stroke-dasharray': VONALAK[i] })];
    // A marker that would stand on another sort's (lines lying on each
    // other) goes beside it, at the same height, so that both show.
    for (const p of sajat) {
      let jx = x(p.n);
      const jy = y(p.ertek) + 5;
      while (jelhelyek.some(([hx, hy]) => Math.abs(hx - jx) < 6 && Math.abs(hy - jy) < 6)) jx += 12;
      jelhelyek.push([jx, jy]);
      sor.push(el('text', { class: 'jel', x: f(jx), y: f(jy), 'text-anchor': 'middle' }, JELEK[i]));
    }
    const lx = alul ? 10 : szeles - jobb + 62;
    const ly = (alul ? magas + 10 : fent + 10) + i * 22;
    sor.push(el('path', { d: 'M' + lx + ' ' + ly + 'h24', 'stroke-dasharray': VONALAK[i] }));
    const o = osztalyok && osztalyok[i] ? ' (' + osztalySzoveg(osztalyok[i]) + ')' : '';
    sor.push(el('text', { x: lx + 30, y: ly + 5 }, JELEK[i] + ' ' + r.cim + o));
    ki.push(el('g', { class: 'sor' + i }, sor));
  });
  return svg(ki);
}

// A class as the core names it, as people read it: "N^2" → "N²", "NlgN" →
// "N·lg N"; "?" where the fits were too close to call.
function osztalySzoveg(nev) {
  return nev.replace('^2', '²').replace('^3', '³').replace('NlgN', 'N·lg N').replace('lgN', 'lg N');
}

// An exponent in superscript digits.
function felso(t) {
  const jegy = '⁰¹²³⁴⁵⁶⁷⁸⁹';
  return (t < 0 ? '⁻' : '') + String(Math.abs(t)).split('').map((c) => jegy[c]).join('');
}

if (typeof module !== 'undefined')
  module.exports = {
    el, cella, nevelo, felsorolas, RENDEZESEK, ALAKOK, LEGTOBB_ELEM, LEGTOBB_LEPES, kepernyok, kepernyoIdo, csoportos, tizedes, jegyek, idoSzoveg,
    helySzoveg, lassusagSzoveg, ismetlesSzoveg, osszevetesCellak, cim, perc, ertekekBeolvasasa, egeszMezo, oszlopok, tudottHelyek, rutinSorai,
    lepesFajta, kodsorok, lepesekBeolvasasa, lejatszas, lepesLeiras, menetsor, programIdok, novekedesSvg,
    osztalySzoveg, felso, SEBESSEGEK, sebessegSzoveg,
  };
