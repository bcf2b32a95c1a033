// The browser edition's pure functions: everything that turns the module's
// figures into what the page shows, with no page and no worker in sight, so
// that node's test runner checks them on tables of facts
// (tests/bongeszo/nezetek.test.mjs) and the page only wires them up.
//
// Layout: markup as data; names of the sorts and shapes; the program's
// screens; Hungarian numbers; the comparison table; notes in two levels;
// typed values and fields, the bars and what a sort knows; the code beside
// them and the names it gives places; the step-by-step player and its pass
// table; guessing a step; the program's times; the growth chart; links.
// The CSV files and the class are in osztaly.js.
// What the measuring core gives (the ranking, the steps and passes, the
// classes) comes in from it as it is; these only put it into words and
// pictures.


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

// The article before a whole number as it is read aloud: "az" before egy
// (1), öt, ötven, ötszáz (5…) and ezer (1000…), "a" before the rest.
function szamNevelo(x) {
  const s = String(Math.abs(Math.trunc(x)));
  const eleje = s.slice(0, ((s.length - 1) % 3) + 1);
  return eleje === '1' || eleje[0] === '5' ? 'az ' : 'a ';
}

// The article before a variable's name: a one-letter name is read as its
// letter (az i, a j, az m, az y), a longer one as a word (a seged).
function valtozoNevelo(nev) {
  return nev.length === 1 ? (/^[aeiouflmnrsxy]/i.test(nev) ? 'az ' : 'a ') : nevelo(nev);
}

// Words in a Hungarian list: "a, b és c".
const felsorolas = (szavak) => (szavak.length < 2 ? szavak.join('') : szavak.slice(0, -1).join(', ') + ' és ' + szavak[szavak.length - 1]);

// ----------------------------------------------- the comparison table ----

// A place in the core's ranking as the console table writes it: "2.", a tie
// "2–3.", and "–" for a time below the clock's resolution, which has none.
function helySzoveg(elso, utolso) {
  if (!elso) return '–';
  return elso === utolso ? elso + '.' : elso + '–' + utolso + '.';
}

// Why the browser's order may differ from the console's, beside minimum
// selection (bit 1 of `valasztott`, as the comparison's form sets the
// sorts), the sort where the two compilers differ most: g++ picks the
// minimum's place without a branch, the browser build keeps a branch
// (docs/bongeszo.md); '' when it is not chosen.
function forditoSzoveg(valasztott) {
  if (!(valasztott & (1 << 1))) return '';
  return 'A böngészős változatot más fordítóprogram készíti, mint a konzolos programot (a fordítóprogram alakítja ' +
    'át a C++ kódot a processzor utasításaivá), ezért egy-egy rendezés itt gyorsabb vagy lassabb lehet, mint a ' +
    'konzolon, és a rendezések sorrendje is eltérhet. Egy AMD EPYC processzoron például a Minimumkiválasztásos ' +
    'rendezés a böngészőben gyorsabb volt, mint a konzolos programban. A kódjában egy elágazás van: ha az új elem ' +
    'kisebb az eddigi legkisebbnél, megjegyzi a helyét. A konzolos program fordítója ebből elágazás nélküli gépi ' +
    'kódot készít, így minden összehasonlításnak meg kell várnia az előzőt, mert csak abból derül ki, melyik elemmel ' +
    'kell a következőt összehasonlítani. A böngészős változatban az elágazás megmarad, és a processzor megtippeli, ' +
    'merre megy tovább (ez az elágazásjóslás); mivel a legkisebb elem helye ritkán változik, szinte mindig jól ' +
    'tippel, és nem kell várnia.';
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
// place or ratio); with `rejtve`, a "?" for the counts.
function osszevetesCellak(sor, rejtve) {
  const cellak = [
    { oszlop: 'hely', ertek: sor.elso, szoveg: sor.hely_szoveg },
    { oszlop: 'rendezes', ertek: sor.rendezes, szoveg: cim(sor.rendezes) },
    { oszlop: 'ido_us', ertek: sor.ido_us, szoveg: sor.ido_szoveg },
    { oszlop: 'median_us', ertek: sor.median_us, szoveg: sor.median_szoveg },
    { oszlop: 'osszehasonlitas', ertek: sor.osszehasonlitas, szoveg: sor.osszehasonlitas_szoveg },
    { oszlop: 'mozgatas', ertek: sor.mozgatas, szoveg: sor.mozgatas_szoveg },
    { oszlop: 'arany', ertek: sor.arany, szoveg: sor.arany_szoveg },
  ];
  // Counts hidden until asked for: a question mark where each would stand.
  return rejtve ? cellak.map((c) => (c.oszlop === 'osszehasonlitas' || c.oszlop === 'mozgatas' ? { ...c, szoveg: '?' } : c)) : cellak;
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

// ----------------------------------------------------------- notes ----

// A note in two levels, {elso, miert}: what a student reads first, in a few
// short sentences, and the explanations of the machine, the clock and the
// method folded under "Miért?", opened on request. As one tree (el) each.
function megjegyzesFa(m) {
  return [m.elso && el('p', null, m.elso),
    m.miert && el('details', null, el('summary', null, 'Miért?'), el('p', null, m.miert))];
}

// What the stopwatch is in the browser, for whoever asks why.
function stopperSzoveg(felbontas) {
  return 'A stopper itt a böngésző saját órája, amely ' + csoportos(felbontas) + ' µs-onként lép (a lap megmérte): a ' +
    'valóban eltelt időt méri, nem csak azt, amíg a processzor a rendezésen dolgozott, mint a konzolon.';
}

// The program's clock: `orajel` ticks a second, the program's clock going
// in steps of `lepes` ticks, the measuring core's stopwatch in steps of
// `stopper` µs. First what the figures are in and why they come in steps.
function oraSzovegek(orajel, lepes, stopper) {
  const tick = 1e6 / orajel;
  const f = csoportos(lepes * tick);
  return {
    elso: 'A képernyő az időt a program óraegységeiben írja ki; itt egy óraegység ' + csoportos(tick) +
      ' µs, a másodperc milliomod része. A böngészőben az óra azonban csak ' + f + ' µs-onként lép, ezért itt minden ' +
      'idő ' + f + ' többszöröse.',
    miert: 'A program saját stopperje óraegységekben méri az időt, ahogy a konzolon: egy másodperc ' + csoportos(orajel) +
      ' óraegység. A böngésző órája durvább, ezért egy ' + f + ' µs-nál rövidebb rendezés ideje 0 vagy ' + f + ' lesz. ' +
      'Az Összevetés és a Növekedés nézet is ezt az órát használja, ' +
      (csoportos(stopper) === f ? 'ott is ' + f + ' µs-onként lép.' : 'ott ' + csoportos(stopper) + ' µs-os lépést mért a lap.'),
  };
}

// The comparison's note from its settings `k` {n, alak, mag, ismetles,
// valasztott}, the core's answer `v` {sorok, mintaido_ms, adatsorszoveg},
// the machine `gep` and the stopwatch's step: first what the figures mean,
// and a bound if there is one; under "Miért?" how they were measured, why
// some rows took more repetitions, what the CSV holds, and, beside minimum
// selection, why the browser's order may differ from the console's.
function osszevetesMegjegyzes(k, v, gep, felbontas) {
  const korlat = v.sorok.some((s) => s.korlat);
  const elso = 'Az idők mikroszekundumban (µs, a másodperc milliomod része) állnak: az Idő a gyors ismétlések ' +
    'ideje, a Medián a középső ismétlésé. Az Arány megmutatja, hányszor annyi ideig tartott a rendezés, mint a ' +
    'leggyorsabb.' +
    (korlat ? ' A < jel: ezt az időt a lap nem tudta pontosan megmérni, ezért nincs helye és aránya.' : '');
  const tobbIsmetles = ismetlesSzoveg(k.ismetles, v.sorok);
  const miert = k.n + ' elem, alak: ' + ALAKOK[k.alak].cim + ', mag: ' + k.mag + ', ' + k.ismetles + ' ismétlés. ' +
    (tobbIsmetles ? tobbIsmetles + ' ' : '') +
    'Egy ismétlés annyiszor hívja a rendezést, hogy legalább ' + tizedes(v.mintaido_ms, 0) + ' ms rendezés legyen ' +
    'benne (a konzolon 6 ms, itt az óra durvább lépései miatt több); a hívások ' + v.adatsorszoveg + '. ' +
    stopperSzoveg(felbontas) + ' Ami egy lépésnél rövidebb, azt a sok hívás átlaga mutatja meg. A táblázat ideje az ' +
    'ismétlések gyorsabbik végéről való: tizedük volt ennél is gyorsabb, így egy-egy megzavart ismétlés nem számít. ' +
    'Az összehasonlítások és mozgatások száma az első adatsorra (mag: ' + k.mag + ') vonatkozik.' +
    (korlat ? ' A < jelű rendezés rövidebb, mint amit az óra mérni tud, vagy a mérése nem fért bele az időkeretbe ' +
      '(egy összevetés 9 ismétlésig legfeljebb kb. 15 másodpercig mér, több ismétlésnél arányosan tovább), ezért az ' +
      'ideje csak felső korlát.' : '') +
    ' A letöltött CSV minden sorában ott a gép is, amennyit a böngésző elárul róla (processzor: ' + gep.processzor +
    '; böngésző: ' + gep.bongeszo + '; rendszer: ' + gep.rendszer + '), és a dátum, hogy az Osztály nézet ' +
    'összegyűjthesse.' + (forditoSzoveg(k.valasztott) ? ' ' + forditoSzoveg(k.valasztott) : '');
  return { elso, miert };
}

// The growth chart's note: with times (`idovel`), what a point is, and if a
// point is missing (`hianyzik`), why; under "Miért?" how they were
// measured; with counts, whose data they are.
function novekedesMegjegyzes(idovel, ismetles, mag, hianyzik, keret_mp, felbontas) {
  if (!idovel)
    return { elso: 'Az összehasonlítások és mozgatások pontos száma azokon a számokon, amelyeket a választott mag (' +
      mag + ') ad.', miert: '' };
  return {
    elso: 'Minden pont egy rendezés ideje µs-ban, ' + ismetles + ' ismétlésből.' +
      (hianyzik ? ' Ahol egy vonalról hiányzik egy pont, azt a lap nem tudta megmérni.' : ''),
    miert: 'Minden pont ' + ismetles + ' ismétlés alsó tizede, ugyanúgy mérve, mint az Összevetés nézetben. ' +
      stopperSzoveg(felbontas) +
      (hianyzik ? ' Ha egy vonalon hiányzik egy pont, annak a mérése nem fért bele az időkeretbe (az egész ábrát ' +
        'legfeljebb kb. ' + keret_mp + ' másodpercig méri a lap), vagy a rendezés rövidebb volt, mint amit az óra ' +
        'mérni tud. Az ilyen rendezés neve mellett a jelmagyarázatban nem áll zárójeles osztály; ha egy rendezésnek ' +
        'egy pontja sem maradt, a vonala és a jelmagyarázatból a neve is hiányzik.' : ''),
  };
}

// The step view's note: what a move counts and where the code is from;
// under "Miért?" the console tool that prints the same (`parancs`, its
// arguments), and, with two sorts side by side (`ketto`), where the pass
// table went.
function lepesMegjegyzes(parancs, ketto) {
  return {
    elso: 'Egy csere 3 mozgatás: az egyik érték a segédváltozóba, a másik a helyére, végül a segédváltozóé a másik ' +
      'helyére. A kód a program saját kódja (src/main.cpp), a sorszámok az ottaniak.' +
      (ketto ? ' A menettáblázat akkor látszik, ha egy rendezést nézel (Mellette: nincs).' : ''),
    miert: (ketto ? 'A lépések' : 'A menettáblázat és a lépések') + ' ugyanazok, amelyeket a konzolos lepesek eszköz ír ' +
      'ezekre a számokra (lepesek ' + parancs + ')' + (ketto ? '.' : ': a tömb minden menet után, [szögletes ' +
      'zárójelben] a menetben mozgatott helyek.'),
  };
}

// ------------------------------------------------------ typed values ----

const LEGTOBB_LEPES = 50; // values the step-by-step view takes, as the console tool lepesek does
const INT_ALSO = -2147483648, INT_FELSO = 2147483647; // the program's int

// Whole numbers apart by commas, semicolons or blanks, at most `legtobb` of
// them: {ertekek} or {hiba}, the latter the page's own sentence naming the
// field and what it takes.
function ertekekBeolvasasa(szoveg, legtobb = LEGTOBB_ELEM) {
  const darabok = szoveg.split(/[\s,;]+/).filter((d) => d !== '');
  const mit = 'A Számok mezőbe legfeljebb ' + legtobb + ' egész számot írj, vesszővel elválasztva';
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
// touches. `reszek` may add {nevek}, the code's names of places (place from
// 1: ['j']), written under their places, and {tipp: {valasztott}}: each bar
// then holds a button a guess is made with (the saved value's slot one too,
// empty or not), those in `valasztott` (places, 'mentett') pressed.
function oszlopok(ertekek, jeloles, tudott, mentett, minden = 1, reszek = {}) {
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
function tudottHelyek(rendezes, n, lepesek, k) {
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
function keszMenetek(lepesek, k) {
  if (k <= 0 || lepesek.length === 0) return 0;
  if (k >= lepesek.length) return lepesek[lepesek.length - 1].menet;
  return lepesek[k].menet > lepesek[k - 1].menet ? lepesek[k - 1].menet : lepesek[k - 1].menet - 1;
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

// A line of the program as a student reads it: the program spells its
// accented letters as Windows-1250 bytes in hex escapes ("Bubor\xE9kos"),
// shown here as the letters they are (Buborékos).
let kodlap = null;
function kodSzoveg(sor) {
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
function indexNevek(lepes, sor, felretett) {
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
function felretettMondat(felretett) {
  const nev = valtozoNevelo(felretett) + felretett;
  return felretett === 'seged'
    ? nev[0].toUpperCase() + nev.slice(1) + ' egy segédváltozó: csere közben ebben vár az egyik érték, amíg a másik ' +
      'átkerül a helyére.'
    : nev[0].toUpperCase() + nev.slice(1) + ' egy segédváltozó: a menetben beszúrandó értéket tartja, amíg a nála ' +
      'nagyobbak egy hellyel jobbra csúsznak.';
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

// The core's pass table (menettablazat) in its parts: `leiras`, the words
// before the table (the sort's name and what a pass of it does); `sorok`,
// the table's lines from its header to its totals, each {szoveg, menet}
// (menet: the pass the line shows, 0 for the start, null for the header and
// the totals line); `jegyzet`, the note under it.
function menettablaReszei(tabla) {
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
function menettablaSorai(reszek, kesz, rejtve) {
  if (!rejtve) return reszek.sorok;
  return reszek.sorok.filter((s, i) => i === 0 || (s.menet !== null && s.menet <= kesz));
}

// The counters over the bars after `lepes` of `osszes` steps: steps,
// comparisons and moves so far, each against the sort's total unless the
// totals are hidden (`rejtve`). `f` holds the totals, `a` the counts so far.
function szamlalok(lepes, osszes, a, f, rejtve) {
  const per = (x) => (rejtve ? '' : ' / ' + x);
  return ['Lépés: ' + lepes + per(osszes), 'Összehasonlítás: ' + a.osszehasonlitas + per(f.osszehasonlitas),
    'Mozgatás: ' + a.mozgatas + per(f.mozgatas)];
}

// The words under the bars before the first step: the size, and unless
// the totals are hidden, how many steps the sort takes.
function kezdetLeiras(n, osszes, rejtve) {
  if (osszes === 0) return 'Kezdet: ' + n + ' elem; nincs mit rendezni.';
  return 'Kezdet: ' + n + ' elem' + (rejtve ? '.' : ', ' + osszes + ' lépés a rendezés végéig.');
}

// --------------------------------------------------- guessing a step ----

// A guess at the next step judged against the step the routine then made:
// two places guess a comparison of those two (in either order), one place a
// move that writes there; a place is a position from 1 or 'mentett', the
// saved value, named `felretett` in the sort. {jo, elotag, mondat}: whether
// it was right, "Jó tipp" or "Nem jó tipp", and one sentence saying so
// with what the sort did and, if it was wrong, what was guessed. Null
// with no guess or no step.
function tippBiralat(tipp, lepes, felretett) {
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
function tippValaszt(tipp, hely) {
  if (tipp.includes(hely)) return tipp.filter((h) => h !== hely);
  return tipp.concat([hely]).slice(-2);
}

// The score in words: "Eddig 5 tipp, ebből 3 jó."; before the first guess, none.
function pontSzoveg(jo, osszes) {
  return osszes === 0 ? 'Még nem tippeltél.' : 'Eddig ' + osszes + ' tipp, ebből ' + jo + ' jó.';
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
  const svg = (...gyerekek) => el('svg', { xmlns: 'http://www.w3.org/2000/svg', viewBox: meret, role: 'img',
    'aria-label': 'Ábra: a hat rendezés ' + tengelycim + ' értéke az elemszám szerint, N és N² meredekséggel' }, gyerekek);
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

// ------------------------------------------------------------ links ----

// The views by the names a link gives them, in the lesson's order
// (docs/ora.md): the program, its sorts step by step, the comparison, the
// class's results; growth after the lesson.
const NEZETEK = ['program', 'lepesenkent', 'osszevetes', 'osztaly', 'novekedes'];

// What a link may set in each view, in the order it names them: a field's
// text as it would be typed (adatok, elemszam, mag, ismetles, and the step,
// lepes), or a choice by its name (alak, rendezes, masik, mod, rejtve, abra).
const LINK_MEZOK = {
  program: [],
  lepesenkent: ['adatok', 'alak', 'elemszam', 'mag', 'rendezes', 'masik', 'lepes', 'mod', 'rejtve'],
  osszevetes: ['elemszam', 'alak', 'mag', 'ismetles', 'rendezes', 'rejtve'],
  osztaly: [],
  novekedes: ['alak', 'mag', 'abra'],
};

// The choices a link names, each {mezo: its name in a sentence, nevek: the
// names it takes, in the order of the page's choices}.
const LINK_VALASZTASOK = {
  alak: { mezo: 'Az alak', nevek: ALAKOK.map((a) => a.nev) },
  rendezes: { mezo: 'A rendezés', nevek: RENDEZESEK.map((r) => r.nev) },
  masik: { mezo: 'A mellette futó rendezés', nevek: RENDEZESEK.map((r) => r.nev) },
  mod: { mezo: 'A mód', nevek: ['nezes', 'tipp'] },
  rejtve: { mezo: 'A rejtve mező', nevek: ['0', '1'] },
  abra: { mezo: 'Az ábra', nevek: ['muvelet', 'ido'] },
};

// A link's text for a value: escaped where it must be, its commas kept.
const linkKodol = (s) => encodeURIComponent(s).replace(/%2C/gi, ',');

// The setup a link's fragment (location.hash) names: {nezet, mezok} with
// the typed fields' texts as they stand and each choice as the page's
// index (rendezes in the comparison: a list of them; rejtve: true or
// false; mod and abra: their names), or {nezet, hiba} with the page's own
// sentence for the first thing wrong, nezet null if that is the view. Null
// for no fragment at all.
function linkBeolvasasa(hash) {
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

// The fragment of a link to the setup {nezet, mezok} as linkBeolvasasa
// gives it back; a field that is undefined, null or false is left out.
function linkKeszites(nezet, mezok = {}) {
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

export {
  el, cella, nevelo, felsorolas, RENDEZESEK, ALAKOK, LEGTOBB_ELEM, LEGTOBB_LEPES, kepernyok, kepernyoIdo, csoportos, tizedes, jegyek, idoSzoveg,
  helySzoveg, forditoSzoveg, ismetlesSzoveg, osszevetesCellak, cim, perc, ertekekBeolvasasa, egeszMezo, oszlopok, tudottHelyek, rutinSorai,
  lepesFajta, kodsorok, lepesekBeolvasasa, lejatszas, lepesLeiras, menetsor, programIdok, novekedesSvg,
  osztalySzoveg, felso, SEBESSEGEK, sebessegSzoveg, szamNevelo, valtozoNevelo, keszMenetek, kodSzoveg, indexNevek,
  felretettMondat, menettablaReszei, menettablaSorai, szamlalok, kezdetLeiras, tippBiralat, tippValaszt, pontSzoveg,
  NEZETEK, LINK_MEZOK, linkBeolvasasa, linkKeszites, megjegyzesFa, stopperSzoveg, oraSzovegek, osszevetesMegjegyzes,
  novekedesMegjegyzes, lepesMegjegyzes,
};
