// The browser edition's pure functions: everything that turns the module's
// figures into what the page shows, with no page and no worker in sight, so
// that node's test runner checks them on tables of facts
// (tests/bongeszo/nezetek.test.js) and the page only wires them up.
//
// Layout: names of the sorts and shapes; the program's screens; Hungarian
// numbers; the comparison table; typed values and fields, the bars and what
// a sort knows; the code beside them; the step-by-step player; the
// program's times; the machine and the CSV; the class; the growth chart.
// What the measuring core gives (the ranking, the steps and passes, the
// classes) comes in from it as it is; these only put it into words and
// pictures.

'use strict';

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

// The bars of the step view as HTML: each value a bar in a box that sizes
// itself (widths and heights in %, so the first draw is the final one),
// its value above and its place below, 1, 2, … as the program numbers
// them. `jeloles` maps a position (0-based) to what the step does there:
// 'hasonlit', 'mozog' (written), 'honnan' (read from); `tudott` {vegleges,
// rendezett} marks the positions the sort has settled or keeps sorted.
// `mentett` {nev, ertek, jeloles} is the saved value at the right. Only
// every `minden`-th place and value is written when the bars are narrow
// (and the first, unless the second is), and always those the step touches.
function oszlopokHtml(ertekek, jeloles, tudott, mentett, minden = 1) {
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
  let ki = '';
  const oszlop = (x, v, osztaly, alatta, irva, kulcs, lejjebb) => {
    const teto = Math.min(y(v), y(0));
    const magas = Math.max(Math.abs(y(v) - y(0)), 0.6);
    ki += '<div class="' + osztaly + '" data-hely="' + kulcs + '" style="left:' + f(x) + '%;width:' + f(szel * 0.8) + '%">';
    ki += '<div class="rud" style="top:' + f(teto) + '%;height:' + f(magas) + '%">' +
      (irva ? '<span class="ertek">' + v + '</span>' : '') + '</div>';
    ki += irva ? '<span class="hely' + (lejjebb ? ' masodik' : '') + '">' + alatta + '</span></div>' : '</div>';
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
    ki += '<div class="mentetthely" style="left:' + f(x - szel * 0.05) + '%;width:' + f(szel * 0.9) + '%"></div>';
    if (mentett.ertek !== null) oszlop(x, mentett.ertek, 'oszlop mentett ' + (mentett.jeloles || ''), mentett.nev, true, 'mentett');
    else ki += '<span class="hely mentettnev" style="left:' + f(x) + '%;width:' + f(szel * 0.8) + '%">' + mentett.nev + '</span>';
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

// ------------------------------------------------- the machine and CSV ----

// The machine a measurement ran on, as far as a page can tell from its
// navigator (`nav`: userAgent, hardwareConcurrency, and what Chromium's
// userAgentData adds, `architektura` and `bitek`): {processzor, bongeszo,
// rendszer}. A page never learns the processor's name, only its kind and
// how many threads it runs at once.
function gepLeiras(nav) {
  const ua = nav.userAgent || '';
  const talal = (mintak) => {
    for (const [re, nev] of mintak) {
      const m = re.exec(ua);
      if (m) return nev.replace('$1', m[1] || '').trim();
    }
    return 'ismeretlen';
  };
  const bongeszo = talal([
    [/Edg\/(\d+)/, 'Edge $1'], [/OPR\/(\d+)/, 'Opera $1'], [/Firefox\/(\d+)/, 'Firefox $1'],
    [/SamsungBrowser\/(\d+)/, 'Samsung Internet $1'], [/(?:Headless)?Chrom(?:e|ium)\/(\d+)/, 'Chrome/Chromium $1'],
    [/Version\/(\d+)[^ ]* (?:Mobile\/\S+ )?Safari/, 'Safari $1'],
  ]);
  const rendszer = talal([
    [/Windows NT 10/, 'Windows 10/11'], [/Windows NT (\d+\.\d+)/, 'Windows NT $1'], [/Android (\d+)/, 'Android $1'],
    [/(?:iPhone|CPU) OS (\d+)/, 'iOS $1'], [/Mac OS X/, 'macOS'], [/CrOS/, 'ChromeOS'], [/Linux/, 'Linux'],
  ]);
  const fajta = nav.architektura ? nav.architektura + (nav.bitek ? ' ' + nav.bitek + ' bites' : '')
    : /x86_64|Win64|x64|amd64/i.test(ua) ? 'x86 64 bites' : /arm|aarch64/i.test(ua) ? 'ARM' : '';
  const szalak = nav.hardwareConcurrency ? nav.hardwareConcurrency + ' szál' : '';
  const processzor = [fajta, szalak].filter(Boolean).join(' / ') || 'ismeretlen';
  return { processzor, bongeszo, rendszer };
}

// The comparison's columns as each CSV form names them: the core's plain
// names and its Hungarian headers, then the machine's columns the page
// adds to what it downloads.
const CSV_OSZLOPOK = {
  alak: ['alak', 'Alak'], rendezes: ['rendezes', 'Rendezés'], n: ['n', 'Elemszám'], mag: ['mag', 'Mag'],
  ismetles: ['ismetles', 'Ismétlések'], ido_us: ['ido_us', 'Idő (µs)'], korlat: ['korlat', 'Felső korlát'],
  osszehasonlitas: ['osszehasonlitas', 'Összehasonlítások'], mozgatas: ['mozgatas', 'Mozgatások'],
  processzor: ['processzor', 'Processzor'], bongeszo: ['bongeszo', 'Böngésző'], rendszer: ['rendszer', 'Operációs rendszer'],
  datum: ['datum', 'Dátum'],
};
const GEP_OSZLOPOK = ['processzor', 'bongeszo', 'rendszer', 'datum'];

// CSV text into rows of fields: either form (commas; semicolons after a
// byte order mark), quoted fields with doubled quotes, either line end.
function csvMezok(szoveg) {
  const s = szoveg.replace(/^\ufeff/, '');
  const elso = s.split(/\r?\n/, 1)[0];
  const jel = elso.includes(';') ? ';' : ',';
  const sorok = [];
  let sor = [], mezo = '', idezet = false;
  for (let i = 0; i < s.length; i++) {
    const c = s[i];
    if (idezet) {
      if (c === '"' && s[i + 1] === '"') mezo += s[i++];
      else if (c === '"') idezet = false;
      else mezo += c;
    } else if (c === '"') idezet = true;
    else if (c === jel) sor.push(mezo), (mezo = '');
    else if (c === '\n' || c === '\r') {
      if (c === '\r' && s[i + 1] === '\n') i++;
      sor.push(mezo), sorok.push(sor), (sor = []), (mezo = '');
    } else mezo += c;
  }
  if (mezo !== '' || sor.length) sor.push(mezo), sorok.push(sor);
  return { jel, sorok: sorok.filter((r) => r.some((m) => m !== '')) };
}

const csvIdezve = (m, jel) => (m.includes(jel) || /["\r\n]/.test(m) ? '"' + m.replace(/"/g, '""') + '"' : m);

// The comparison's CSV as the page downloads it: the core's own, with the
// machine's columns added to every row (those the core does not write
// itself), in the form's own names and separator: the processor as far as
// the browser tells it, the browser, the operating system, the date.
function csvGeppel(csv, gep, datum) {
  const { jel, sorok } = csvMezok(csv);
  if (sorok.length === 0) return csv;
  const hu = jel === ';';
  const vege = csv.includes('\r\n') ? '\r\n' : '\n';
  const uj = GEP_OSZLOPOK.filter((o) => !sorok[0].includes(CSV_OSZLOPOK[o][hu ? 1 : 0]));
  const ertek = { ...gep, datum };
  const ki = sorok.map((sor, i) => sor.concat(uj.map((o) => (i === 0 ? CSV_OSZLOPOK[o][hu ? 1 : 0] : ertek[o]))));
  return (hu ? '\ufeff' : '') + ki.map((sor) => sor.map((m) => csvIdezve(m, jel)).join(jel)).join(vege) + vege;
}

// ---------------------------------------------------------- the class ----

// One comparison CSV, downloaded from the page or written by the console
// tool osszevetes (--csv or --csv-hu): {alak, n, mag, ismetles, gep,
// sorok: [{rendezes, ido_us, korlat, osszehasonlitas, mozgatas}]}, or
// {hiba} saying in Hungarian why it is not one.
function osszevetesCsv(szoveg) {
  const { jel, sorok } = csvMezok(szoveg);
  if (sorok.length < 2) return { hiba: 'üres, vagy csak fejléc van benne' };
  const fej = sorok[0].map((m) => m.trim());
  const hol = {};
  for (const [o, nevek] of Object.entries(CSV_OSZLOPOK)) hol[o] = fej.findIndex((m) => nevek.includes(m));
  const hianyzik = ['alak', 'rendezes', 'n', 'mag', 'ido_us', 'osszehasonlitas', 'mozgatas'].filter((o) => hol[o] < 0);
  if (hianyzik.length)
    return { hiba: 'nem az Összevetés CSV-je' + (hianyzik.length < 7 ? ' (nincs ' + hianyzik.join(', ') + ' oszlopa)' : '') };
  const szam = (m) => Number(String(m).trim().replace(/\s/g, '').replace(jel === ';' ? ',' : /$^/, '.'));
  const nev = (lista, m) => lista.findIndex((x) => x.nev === m || x.cim === m);
  const ki = { sorok: [], gep: {} };
  for (const sor of sorok.slice(1)) {
    const m = (o) => (hol[o] < 0 ? '' : (sor[hol[o]] || '').trim());
    const alak = nev(ALAKOK, m('alak')), r = nev(RENDEZESEK, m('rendezes'));
    const n = szam(m('n')), mag = szam(m('mag')), ido = szam(m('ido_us'));
    if (alak < 0 || r < 0 || !Number.isInteger(n) || !Number.isInteger(mag) || m('ido_us') === '' || !(ido >= 0))
      return { hiba: 'egy sora nem az Összevetés sora: ' + sor.join(jel) };
    for (const [o, v] of [['alak', alak], ['n', n], ['mag', mag]]) {
      if (o in ki && ki[o] !== v) return { hiba: 'több mérés van benne (két sorában más ' + { alak: 'az alak', n: 'az elemszám', mag: 'a mag' }[o] + ')' };
      ki[o] = v;
    }
    if (ki.sorok.some((s) => s.rendezes === RENDEZESEK[r].nev)) return { hiba: 'egy rendezés kétszer szerepel benne' };
    ki.ismetles = hol.ismetles < 0 ? null : szam(m('ismetles'));
    for (const o of GEP_OSZLOPOK) if (m(o)) ki.gep[o] = m(o);
    ki.sorok.push({ rendezes: RENDEZESEK[r].nev, ido_us: ido, korlat: m('korlat') === '1',
      osszehasonlitas: szam(m('osszehasonlitas')), mozgatas: szam(m('mozgatas')) });
  }
  return ki;
}

// The median of numbers.
function median(x) {
  const s = x.slice().sort((a, b) => a - b);
  const k = s.length >> 1;
  return s.length === 0 ? null : s.length % 2 ? s[k] : (s[k - 1] + s[k]) / 2;
}

// A class's comparison files together, each {nev, szoveg}: the files whose
// size, shape and seed most files share are the class's measurement
// (`alap`, a tie going to the one read first); every other file is left
// out with its reason (`eltero`: {nev, ok}). For each sort, from the files
// kept: how many machines timed it (a time that is only a bound counts
// for none), the fastest, median and slowest time, every machine's time
// (`idok`, in the order of `gepek`), and whether the counts of comparisons
// and moves agree across the files.
function osztalyOsszesites(fajlok) {
  const eltero = [], jok = [];
  for (const f of fajlok) {
    const b = osszevetesCsv(f.szoveg);
    if (b.hiba) eltero.push({ nev: f.nev, ok: b.hiba });
    else jok.push({ nev: f.nev, ...b });
  }
  const kulcs = (b) => b.n + '|' + b.alak + '|' + b.mag;
  const hany = {};
  for (const b of jok) hany[kulcs(b)] = (hany[kulcs(b)] || 0) + 1;
  const alapkulcs = jok.map(kulcs).reduce((a, k) => (a === null || hany[k] > hany[a] ? k : a), null);
  const alap = jok.find((b) => kulcs(b) === alapkulcs) || null;
  const gepek = [];
  for (const b of jok) {
    if (kulcs(b) === alapkulcs) {
      gepek.push(b);
      continue;
    }
    const okok = [];
    if (b.n !== alap.n) okok.push('más az elemszám: ' + b.n + ' (a többieké ' + alap.n + ')');
    if (b.alak !== alap.alak) okok.push('más az alak: ' + ALAKOK[b.alak].cim + ' (a többieké ' + ALAKOK[alap.alak].cim + ')');
    if (b.mag !== alap.mag) okok.push('más a mag: ' + b.mag + ' (a többieké ' + alap.mag + ')');
    eltero.push({ nev: b.nev, ok: okok.join(', ') });
  }
  const sorok = [];
  for (const r of RENDEZESEK) {
    const sajat = gepek.map((g) => g.sorok.find((s) => s.rendezes === r.nev));
    if (!sajat.some(Boolean)) continue;
    const idok = sajat.map((s) => (s && !s.korlat ? s.ido_us : null));
    const mert = idok.filter((x) => x !== null);
    const szamok = sajat.filter(Boolean).map((s) => s.osszehasonlitas + '/' + s.mozgatas);
    sorok.push({
      rendezes: r.nev, gepek: mert.length, leggyorsabb: mert.length ? Math.min(...mert) : null, median: median(mert),
      leglassabb: mert.length ? Math.max(...mert) : null, idok, egyezik: new Set(szamok).size === 1,
    });
  }
  return { alap: alap && { n: alap.n, alak: alap.alak, mag: alap.mag }, gepek, eltero, sorok };
}

// Every machine's time of every sort as a dot on one line per sort, a
// logarithmic time axis under them, the median marked: an SVG `szeles`
// wide. Machine k is drawn as its number k, at one of three heights, so
// that each can be told from its neighbours on every line.
function osztalySvg(sorok, szeles) {
  const felul = szeles < 560; // on a phone each sort's name stands over its line, not beside it
  const bal = felul ? 20 : Math.min(230, szeles * 0.36), jobb = 24, sormagas = felul ? 58 : 44, fent = felul ? 22 : 10;
  const magas = fent + sorok.length * sormagas + 46;
  let ki = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ' + szeles + ' ' + magas + '" role="img">';
  const idok = sorok.flatMap((s) => s.idok).filter((x) => x > 0);
  if (idok.length === 0) return ki + '</svg>';
  const lg = Math.log10;
  let a = Math.floor(lg(Math.min(...idok))), b = Math.ceil(lg(Math.max(...idok)));
  if (b === a) b++;
  const x = (t) => bal + ((lg(t) - a) / (b - a)) * (szeles - bal - jobb);
  const f = (v) => v.toFixed(1);
  const also = fent + sorok.length * sormagas;
  ki += '<g class="tengely"><path d="M' + bal + ' ' + also + 'H' + (szeles - jobb) + '"/>';
  for (let t = a; t <= b; t++)
    ki += '<text x="' + f(x(10 ** t)) + '" y="' + (also + 20) + '" text-anchor="middle">' + csoportos(10 ** t) + '</text>';
  ki += '<text x="' + f((bal + szeles - jobb) / 2) + '" y="' + (also + 40) + '" text-anchor="middle">idő (µs)</text></g>';
  sorok.forEach((s, i) => {
    const y = fent + i * sormagas + sormagas / 2;
    ki += '<g class="osztalysor" data-rendezes="' + s.rendezes + '"><text x="' + (felul ? 4 : bal - 10) + '" y="' +
      (felul ? y - 17 : y + 5) + '" text-anchor="' + (felul ? 'start' : 'end') + '">' + cim(s.rendezes) + '</text>' +
      '<path class="racs" d="M' + bal + ' ' + y + 'H' + (szeles - jobb) + '"/>';
    if (s.median) ki += '<path class="median" d="M' + f(x(s.median)) + ' ' + (y - 13) + 'V' + (y + 13) + '"/>';
    s.idok.forEach((t, k) => {
      // Three heights in turn, so that machines of about the same time stay apart.
      if (t > 0) ki += '<text class="gep" x="' + f(x(t)) + '" y="' + (y + 5 + ((k % 3) - 1) * 10) + '" text-anchor="middle">' + (k + 1) + '</text>';
    });
    ki += '</g>';
  });
  return ki + '</svg>';
}

// ----------------------------------------------------- growth chart ----

// Dash patterns and markers that keep coinciding series apart.
const VONALAK = ['', '8 4', '2 3', '10 3 2 3', '4 4', '1 6'];
const JELEK = ['○', '□', '△', '◇', '▽', '×'];

// Points {rendezes, n, ertek} on log-log axes, one line per sort, with
// dashed lines of slope N and N² through the middle of the data, as an SVG
// document `szeles` wide, its chart `magas` high; on a narrow one (a phone)
// the legend goes under the chart, else beside it. `tengelycim` names the
// vertical axis, and `osztalyok`, if given, holds the class the core fitted
// to each sort ("N^2", "?", ""), which the legend shows.
function novekedesSvg(pontok, tengelycim, szeles, magas, osztalyok) {
  const jo = pontok.filter((p) => p.ertek > 0);
  const alul = szeles < 640;
  const bal = 78, jobb = alul ? 48 : 330, fent = 16, lent = 50;
  const jelmagas = alul ? RENDEZESEK.length * 22 + 12 : 0;
  let ki = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ' + szeles + ' ' + (magas + jelmagas) + '" role="img">';
  if (jo.length === 0) return ki + '</svg>';
  const lg = Math.log10;
  const nmin = Math.min(...jo.map((p) => p.n)), nmax = Math.max(...jo.map((p) => p.n));
  let emin = lg(Math.min(...jo.map((p) => p.ertek))), emax = lg(Math.max(...jo.map((p) => p.ertek)));
  if (emax - emin < 1) emax = emin + 1;
  const x = (n) => bal + ((lg(n) - lg(nmin)) / Math.max(lg(nmax) - lg(nmin), 1e-9)) * (szeles - bal - jobb);
  const y = (e) => fent + ((emax - lg(e)) / (emax - emin)) * (magas - fent - lent);
  const f = (v) => v.toFixed(1);
  // Axes, with a tick at every power of ten that falls inside, and the sizes
  // under them, leaving out one that would run into the one before.
  ki += '<g class="tengely"><path d="M' + bal + ' ' + fent + 'V' + (magas - lent) + 'H' + (szeles - jobb) + '"/>';
  for (let t = Math.ceil(emin); t <= Math.floor(emax); t++)
    ki += '<text x="' + (bal - 6) + '" y="' + f(y(10 ** t) + 5) + '" text-anchor="end">10' + felso(t) + '</text>';
  let elozo = -Infinity;
  const meretek = [...new Set(jo.map((p) => p.n))].sort((a, b) => a - b);
  meretek.forEach((n, i) => {
    const utolso = i === meretek.length - 1;
    if (x(n) - elozo < 44 || (!utolso && x(meretek[meretek.length - 1]) - x(n) < 44)) return;
    ki += '<text x="' + f(x(n)) + '" y="' + (magas - lent + 20) + '" text-anchor="middle">' + n + '</text>';
    elozo = x(n);
  });
  ki += '<text x="' + f((bal + szeles - jobb) / 2) + '" y="' + (magas - 8) + '" text-anchor="middle">n</text>';
  ki += '<text x="14" y="' + f((fent + magas - lent) / 2) + '" transform="rotate(-90 14 ' + f((fent + magas - lent) / 2);
  ki += ')" text-anchor="middle">' + tengelycim + '</text></g>';
  // The slopes: a line through the data's geometric middle at nmin..nmax.
  const kozep = (emin + emax) / 2;
  [['N', 1], ['N²', 2]].forEach(([nev, m]) => {
    const nk = Math.sqrt(nmin * nmax);
    const e = (n) => 10 ** (kozep + m * (lg(n) - lg(nk)));
    ki += '<path class="meredek" d="M' + f(x(nmin)) + ' ' + f(y(e(nmin))) + 'L' + f(x(nmax)) + ' ' + f(y(e(nmax))) + '"/>';
    // Named past the data's right end, in a gap of its own before the
    // legend, where neither a marker nor a legend entry stands.
    ki += '<text class="meredek" x="' + f(x(nmax) + 24) + '" y="' + f(y(e(nmax)) + 5) + '">' + nev + '</text>';
  });
  // One line and marker per sort, and the legend.
  const jelhelyek = [];
  RENDEZESEK.forEach((r, i) => {
    const sajat = jo.filter((p) => p.rendezes === i).sort((a, b) => a.n - b.n);
    if (sajat.length === 0) return;
    const d = sajat.map((p, j) => (j ? 'L' : 'M') + f(x(p.n)) + ' ' + f(y(p.ertek))).join('');
    ki += '<g class="sor' + i + '"><path d="' + d + '" stroke-dasharray="' + VONALAK[i] + '"/>';
    // A marker that would stand on another sort's (lines lying on each
    // other) goes beside it, at the same height, so that both show.
    for (const p of sajat) {
      let jx = x(p.n);
      const jy = y(p.ertek) + 5;
      while (jelhelyek.some(([hx, hy]) => Math.abs(hx - jx) < 6 && Math.abs(hy - jy) < 6)) jx += 12;
      jelhelyek.push([jx, jy]);
      ki += '<text class="jel" x="' + f(jx) + '" y="' + f(jy) + '" text-anchor="middle">' + JELEK[i] + '</text>';
    }
    const lx = alul ? 10 : szeles - jobb + 62;
    const ly = (alul ? magas + 10 : fent + 10) + i * 22;
    ki += '<path d="M' + lx + ' ' + ly + 'h24" stroke-dasharray="' + VONALAK[i] + '"/>';
    const o = osztalyok && osztalyok[i] ? ' (' + osztalySzoveg(osztalyok[i]) + ')' : '';
    ki += '<text x="' + (lx + 30) + '" y="' + (ly + 5) + '">' + JELEK[i] + ' ' + r.cim + o + '</text></g>';
  });
  return ki + '</svg>';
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
    RENDEZESEK, ALAKOK, LEGTOBB_ELEM, LEGTOBB_LEPES, kepernyok, kepernyoIdo, csoportos, tizedes, jegyek, idoSzoveg,
    helySzoveg, lassusagSzoveg, osszevetesCellak, cim, perc, ertekekBeolvasasa, egeszMezo, oszlopokHtml, tudottHelyek, rutinSorai,
    lepesFajta, kodsorok, lepesekBeolvasasa, lejatszas, lepesLeiras, menetsor, programIdok, gepLeiras, csvMezok,
    csvGeppel, osszevetesCsv, median, osztalyOsszesites, osztalySvg, novekedesSvg,
    osztalySzoveg, felso, SEBESSEGEK, sebessegSzoveg,
  };
