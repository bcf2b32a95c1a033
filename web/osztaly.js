// The browser edition's comparison files and the class: the CSV the page
// downloads (the core's own, the machine added), and the class view's
// reading of many such files together, as pure functions, so that node's
// test runner checks them (tests/bongeszo/osztaly.test.mjs) and the class
// view's worker (olvaso.js) and page (osztalynezet.js) only call them.
//
// Every file a teacher loads is untrusted: it is read within the limits
// below, every number as the console tools read theirs (decimal digits,
// finite, in the tools' ranges), and what is refused is refused in one
// Hungarian sentence naming the file and the line.
//
// Layout: limits; the machine; CSV text; bytes into text; one comparison
// file; the class together; its pairs; its chart; its CSV.
// Takes el and the numbers' words from alapok.js, and the sorts' and
// shapes' names, the core's columns and limits from ismeretek.js, which
// must be taken (ismeretekAtvetele) before any file is read.

import { el, csoportos, idoSzoveg, nevelo, cim } from './alapok.js';
import { RENDEZESEK, ALAKOK, HATAROK, CSV_FEJLECEK } from './ismeretek.js';

// ------------------------------------------------------------ limits ----

const LEGNAGYOBB_FAJL = 1024 * 1024; // bytes a class file may have: a comparison's is under 3 KB
const LEGHOSSZABB_MEZO = 200; // characters a field may have
const LEGTOBB_FAJL = 200; // files one load takes
const LEGNAGYOBB_IDO = 1e9; // µs: a sort of the most values longer than 1000 s was not measured
const IDEZET = 80; // characters of a refused line quoted back

// ------------------------------------------------------- the machine ----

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

// ---------------------------------------------------------- CSV text ----

// The columns the page adds to the comparison's CSV it downloads: the
// machine's, by both names, as the core's own columns have them.
const GEP_NEVEK = {
  processzor: ['processzor', 'Processzor'], bongeszo: ['bongeszo', 'Böngésző'], rendszer: ['rendszer', 'Operációs rendszer'],
  datum: ['datum', 'Dátum'],
};
const GEP_OSZLOPOK = Object.keys(GEP_NEVEK);

// The comparison's columns as each CSV form names them, {plain: [plain,
// Hungarian]}: the core's own (CSV_FEJLECEK.osszevetes), then the machine's.
function csvOszlopok() {
  return { ...Object.fromEntries(CSV_FEJLECEK.osszevetes.map((o) => [o.nev, [o.nev, o.cim]])), ...GEP_NEVEK };
}
// Those a file must have to be a comparison's.
const KELL_OSZLOPOK = ['alak', 'rendezes', 'n', 'mag', 'ido_us', 'osszehasonlitas', 'mozgatas'];

// CSV text into rows of fields: either form (commas; semicolons, as the
// Hungarian form and a Hungarian spreadsheet write it, told by the first
// line that is not blank), a byte order mark or none, quoted fields with doubled quotes, either line end. `sorszam`
// holds the line each row starts on, counted from 1 as an editor counts.
function csvMezok(szoveg) {
  const s = szoveg.replace(/^\ufeff/, '');
  const elso = s.split(/\r\n|\r|\n/).find((sor) => sor.trim() !== '') || '';
  const jel = elso.includes(';') ? ';' : ',';
  const sorok = [], sorszam = [];
  let sor = [], mezo = '', idezet = false, vonal = 1, kezdet = 1;
  const lezar = () => {
    sor.push(mezo);
    if (sor.some((m) => m !== '')) sorok.push(sor), sorszam.push(kezdet);
    sor = [], mezo = '';
  };
  for (let i = 0; i < s.length; i++) {
    const c = s[i];
    if (c === '\n' || (c === '\r' && s[i + 1] !== '\n')) vonal++;
    if (idezet) {
      if (c === '"' && s[i + 1] === '"') mezo += s[i++];
      else if (c === '"') idezet = false;
      else mezo += c;
    } else if (c === '"') idezet = true;
    else if (c === jel) sor.push(mezo), (mezo = '');
    else if (c === '\n' || c === '\r') {
      if (c === '\r' && s[i + 1] === '\n') i++, vonal++;
      lezar();
      kezdet = vonal;
    } else mezo += c;
  }
  if (mezo !== '' || sor.length) lezar();
  return { jel, sorok, sorszam };
}

const csvIdezve = (m, jel) => (m.includes(jel) || /["\r\n]/.test(m) ? '"' + m.replace(/"/g, '""') + '"' : m);

// Rows of fields as CSV text in a form: `hu` the Hungarian one (semicolons,
// a byte order mark for spreadsheets, CRLF), else commas and LF; `vege`
// another line end.
function csvSzoveg(sorok, hu, vege = hu ? '\r\n' : '\n') {
  const jel = hu ? ';' : ',';
  return (hu ? '\ufeff' : '') + sorok.map((sor) => sor.map((m) => csvIdezve(String(m), jel)).join(jel)).join(vege) + vege;
}

// The comparison's CSV as the page downloads it: the core's own, with the
// machine's columns added to every row (those the core does not write
// itself), in the form's own names and separator: the processor as far as
// the browser tells it, the browser, the operating system, the date.
function csvGeppel(csv, gep, datum) {
  const { jel, sorok } = csvMezok(csv);
  if (sorok.length === 0) return csv;
  const hu = jel === ';';
  const vege = csv.includes('\r\n') ? '\r\n' : '\n';
  const uj = GEP_OSZLOPOK.filter((o) => !sorok[0].includes(GEP_NEVEK[o][hu ? 1 : 0]));
  const ertek = { ...gep, datum };
  return csvSzoveg(sorok.map((sor, i) => sor.concat(uj.map((o) => (i === 0 ? GEP_NEVEK[o][hu ? 1 : 0] : ertek[o])))), hu, vege);
}

// ---------------------------------------------------- bytes into text ----

// A file's bytes as text: UTF-8 (with a byte order mark or without, as the
// page and the console tools write), else Windows-1250, as a Hungarian
// spreadsheet re-saves a CSV. {szoveg, kodolas}, or {hiba, ok: 'kodolas'}
// for what is no text of either: UTF-16, a workbook, other binary data.
function szovegge(bajtok) {
  const b0 = bajtok[0], b1 = bajtok[1];
  if ((b0 === 0xff && b1 === 0xfe) || (b0 === 0xfe && b1 === 0xff))
    return { ok: 'kodolas', hiba: 'UTF-16 (Unicode) kódolású szöveg, ezt a lap nem olvassa; mentsd el a táblázatkezelőben ' +
      '„CSV UTF-8” vagy „CSV (pontosvesszővel tagolt)” formában' };
  if (b0 === 0x50 && b1 === 0x4b)
    return { ok: 'kodolas', hiba: 'nem szöveg, hanem tömörített fájl (például Excel-munkafüzet, .xlsx); mentsd el a ' +
      'táblázatkezelőben CSV formában' };
  if (bajtok.includes(0)) return { ok: 'kodolas', hiba: 'nem szöveges fájl, vagy UTF-16 kódolású; ezt a lap nem olvassa' };
  try {
    return { szoveg: new TextDecoder('utf-8', { fatal: true }).decode(bajtok), kodolas: 'UTF-8' };
  } catch (e) {
    return { szoveg: new TextDecoder('windows-1250').decode(bajtok), kodolas: 'Windows-1250' };
  }
}

// ------------------------------------------------ one comparison file ----

// At most IDEZET characters of a text, for a sentence to quote.
const idezet = (s) => (s.length > IDEZET ? s.slice(0, IDEZET - 1) + '…' : s);

// A field as the console tools read their numbers: `egesz` whole, decimal
// digits only; else a decimal with `jel` (the form's decimal mark: a
// point, or in a semicolon file a comma or a point, as a spreadsheet may
// leave it) or none; in also … felso. The number, or what is wrong with it, in words a
// teacher can act on.
function szamMezo(m, egesz, also, felso, jel) {
  const minta = egesz ? /^\d+$/ : jel === ',' ? /^\d+(?:[.,]\d+)?$/ : /^\d+(?:\.\d+)?$/;
  const x = minta.test(m) ? Number(m.replace(',', '.')) : NaN;
  if (Number.isFinite(x) && x >= also && x <= felso) return { ertek: x };
  const hatar = csoportos(also) + ' és ' + csoportos(felso) + ' között';
  if (m === '') return { hiba: 'üres, pedig egy ' + hatar + ' levő ' + (egesz ? 'egész ' : '') + 'számnak kell benne állnia' };
  if (Number.isFinite(x)) return { hiba: '(„' + idezet(m) + '”) nem ' + hatar + ' van' };
  return { hiba: '(„' + idezet(m) + '”) nem ' + (egesz ? 'egész szám: csak számjegyek lehetnek benne'
    : 'szám: csak számjegyek és egy tizedes' + (jel === ',' ? 'vessző' : 'pont') + ' lehet benne') };
}

// One comparison CSV, downloaded from the page or written by the console
// tool osszevetes (--csv or --csv-hu), or either re-saved by a spreadsheet:
// {alak, n, mag, gep, sorok: [{rendezes, hely, ido_us, median_us, korlat,
// ismetles, osszehasonlitas, mozgatas}]}, or {hiba} saying in Hungarian
// why it is not one, naming the line and quoting it where a line is at fault
// (`fejlec` set where the header itself is not a comparison's).
function osszevetesCsv(szoveg) {
  const { jel, sorok, sorszam } = csvMezok(szoveg);
  if (sorok.length < 2) return { hiba: 'üres, vagy csak fejléc van benne', fejlec: true };
  const fej = sorok[0].map((m) => m.trim());
  const hol = {};
  const oszlopok = csvOszlopok();
  for (const [o, nevek] of Object.entries(oszlopok)) hol[o] = fej.findIndex((m) => nevek.includes(m));
  const hianyzik = KELL_OSZLOPOK.filter((o) => hol[o] < 0);
  if (hianyzik.length === KELL_OSZLOPOK.length) return { hiba: 'nem az Összevetés fül letöltött CSV-je', fejlec: true };
  if (hianyzik.length)
    return { hiba: 'nem az Összevetés fül letöltött CSV-je: hiányzik belőle ' +
      hianyzik.map((o) => nevelo(oszlopok[o][1]) + oszlopok[o][1]).join(', ') + ' oszlop', fejlec: true };
  if (sorok.length > 1 + RENDEZESEK.length) return { hiba: 'több sor van benne, mint ahány rendezés (' + RENDEZESEK.length + ')' };
  const tizedesjel = jel === ';' ? ',' : '.';
  const ki = { sorok: [], gep: {} };
  for (let i = 1; i < sorok.length; i++) {
    const sor = sorok[i];
    const rossz = (miert) => ({ hiba: 'a ' + sorszam[i] + '. sorában ' + miert + '; a sor: „' + idezet(sor.join(jel)) + '”' });
    const hosszu = sor.findIndex((m) => m.length > LEGHOSSZABB_MEZO);
    if (hosszu >= 0) return rossz('egy mező ' + LEGHOSSZABB_MEZO + ' karakternél hosszabb');
    const m = (o) => (hol[o] < 0 ? '' : (sor[hol[o]] || '').trim());
    // Named as the page's table and the Hungarian form name the column.
    const mezo = (o) => nevelo(oszlopok[o][1]) + oszlopok[o][1] + ' mező';
    const nev = (lista, o) => lista.findIndex((x) => x.nev === m(o) || x.cim === m(o));
    const alak = nev(ALAKOK, 'alak'), r = nev(RENDEZESEK, 'rendezes');
    if (alak < 0) return rossz(mezo('alak') + ' („' + idezet(m('alak')) + '”) nem a négy alak egyike');
    if (r < 0) return rossz(mezo('rendezes') + ' („' + idezet(m('rendezes')) + '”) nem a hat rendezés egyike');
    const ertek = {};
    for (const [o, egesz, also, felso, elhagyhato] of [
      ['n', true, 1, HATAROK.elem], ['mag', true, 0, HATAROK.mag], ['ido_us', false, 0, LEGNAGYOBB_IDO],
      ['median_us', false, 0, LEGNAGYOBB_IDO, true], ['ismetles', true, 1, 2 * HATAROK.ismetles, true],
      ['helyezes', true, 1, RENDEZESEK.length, true], ['osszehasonlitas', true, 0, Number.MAX_SAFE_INTEGER],
      ['mozgatas', true, 0, Number.MAX_SAFE_INTEGER],
    ]) {
      if (elhagyhato && m(o) === '') {
        ertek[o] = null;
        continue;
      }
      const sz = szamMezo(m(o), egesz, also, felso, tizedesjel);
      if (sz.hiba) return rossz(mezo(o) + ' ' + sz.hiba);
      ertek[o] = sz.ertek;
    }
    if (!['', '0', '1'].includes(m('korlat'))) return rossz(mezo('korlat') + ' („' + idezet(m('korlat')) + '”) nem 0 és nem 1');
    for (const [o, v] of [['alak', alak], ['n', ertek.n], ['mag', ertek.mag]]) {
      if (o in ki && ki[o] !== v)
        return { hiba: 'több mérés van benne (a ' + sorszam[i] + '. sorában más ' +
          { alak: 'az alak', n: 'az elemszám', mag: 'a mag' }[o] + ', mint az előzőkben)' };
      ki[o] = v;
    }
    if (ki.sorok.some((s) => s.rendezes === RENDEZESEK[r].nev))
      return { hiba: 'a ' + RENDEZESEK[r].cim + ' rendezés kétszer szerepel benne (a ' + sorszam[i] + '. sorában másodszor)' };
    for (const o of GEP_OSZLOPOK) if (m(o)) ki.gep[o] = m(o);
    const korlat = m('korlat') === '1';
    ki.sorok.push({ rendezes: RENDEZESEK[r].nev, hely: korlat ? null : ertek.helyezes, ido_us: ertek.ido_us,
      median_us: ertek.median_us, korlat, ismetles: ertek.ismetles, osszehasonlitas: ertek.osszehasonlitas,
      mozgatas: ertek.mozgatas });
  }
  return ki;
}

// A file a teacher loaded, from its name and bytes, as the class reads it:
// the comparison (osszevetesCsv) with the file's name and encoding, or
// {nev, ok, hiba}: `ok` says what kind of refusal ('meret', 'kodolas',
// 'hibas'), `hiba` says it in Hungarian.
function fajlBeolvasasa(nev, bajtok) {
  if (bajtok.length > LEGNAGYOBB_FAJL) return { nev, ok: 'meret', hiba: meretHiba(bajtok.length) };
  const sz = szovegge(bajtok);
  if (sz.hiba) return { nev, ok: sz.ok, hiba: sz.hiba };
  const { fejlec, ...b } = osszevetesCsv(sz.szoveg);
  // Only a header unread as Windows-1250 says the encoding is another.
  if (b.hiba && fejlec && sz.kodolas !== 'UTF-8')
    return { nev, ok: 'kodolas', hiba: 'nem UTF-8 kódolású, és Windows-1250 kódolásúként olvasva sem az Összevetés CSV-je (' +
      b.hiba + ')' };
  if (b.hiba) return { nev, ok: 'hibas', hiba: b.hiba };
  return { nev, kodolas: sz.kodolas, ...b };
}

// The refusal of a file over the size cap, read or not.
const meretHiba = (bajt) => 'túl nagy (' + csoportos(Math.ceil(bajt / 1024)) + ' KB); az Összevetés CSV-je néhány KB, ' +
  'a lap legfeljebb ' + csoportos(LEGNAGYOBB_FAJL / 1024) + ' KB-os fájlt olvas be';

// ------------------------------------------------- the class together ----

// The median of numbers.
function median(x) {
  const s = x.slice().sort((a, b) => a - b);
  const k = s.length >> 1;
  return s.length === 0 ? null : s.length % 2 ? s[k] : (s[k - 1] + s[k]) / 2;
}

// The settings a file measured with: size, shape, seed.
const beallitasKulcs = (b) => b.n + '|' + b.alak + '|' + b.mag;

// What makes two files one measurement, equal in both: every figure the
// same (the two forms of one download, a copy, a re-save by a spreadsheet)
// and the same machine and moment, or neither naming one (the console
// tool's two forms). Figures alone could join two machines whose sorts all
// gave the same bound, and the moment alone two of a lab's identical
// machines that downloaded in the same second.
const meresKulcs = (b) => JSON.stringify([b.sorok.map((s) => [s.rendezes, s.ido_us, s.median_us, s.ismetles, s.hely]).sort(),
  GEP_OSZLOPOK.map((o) => b.gep[o] || '')]);

// The settings most measurements among `fajlok` share, a copy counted
// once, a tie going to the one read first: {n, alak, mag, db}, or null
// where no file is a comparison.
function tobbseg(fajlok) {
  const hany = new Map(), latott = new Set();
  for (const b of fajlok) {
    if (b.hiba || latott.has(meresKulcs(b))) continue;
    latott.add(meresKulcs(b));
    hany.set(beallitasKulcs(b), (hany.get(beallitasKulcs(b)) || 0) + 1);
  }
  let legjobb = null;
  for (const b of fajlok) {
    if (b.hiba) continue;
    const db = hany.get(beallitasKulcs(b));
    if (!legjobb || db > legjobb.db) legjobb = { n: b.n, alak: b.alak, mag: b.mag, db };
  }
  return legjobb;
}

// The class's files together, `fajlok` as fajlBeolvasasa read them, in the
// order loaded, against the settings the teacher expects (`elvart`: {n,
// alak, mag}). Each machine counts once: a file that repeats one kept
// before (the same figures from the same machine and moment) is left out,
// as is one of other settings and one refused; every
// file left out is in `eltero` ({nev, ok, szoveg}: its kind and its one
// Hungarian sentence). For each sort, from the machines kept: how many
// timed it (a bound counts for none), the fastest, the machines' median and
// the slowest figure, every machine's figure (`idok`, in the order of
// `gepek`), and whether the counts of comparisons and moves agree.
function osztalyOsszesites(fajlok, elvart) {
  const eltero = [], gepek = [];
  const kihagy = (f, ok, miert) => eltero.push({ nev: f.nev, ok, szoveg: '„' + idezet(f.nev) + '” kimaradt: ' + miert + '.' });
  for (const f of fajlok) {
    if (f.hiba) {
      kihagy(f, f.ok || 'hibas', f.hiba);
      continue;
    }
    const okok = [];
    if (f.n !== elvart.n) okok.push('az elemszáma ' + f.n + ' (nem ' + elvart.n + ')');
    if (f.alak !== elvart.alak) okok.push('az alakja ' + ALAKOK[f.alak].cim + ' (nem ' + ALAKOK[elvart.alak].cim + ')');
    if (f.mag !== elvart.mag) okok.push('a magja ' + f.mag + ' (nem ' + elvart.mag + ')');
    if (okok.length) {
      kihagy(f, 'beallitas', 'más beállítással mért: ' + okok.join(', '));
      continue;
    }
    const elso = gepek.find((g) => meresKulcs(g) === meresKulcs(f));
    if (elso) {
      kihagy(f, 'ismetlodik', elso.nev === f.nev ? 'ezt a mérést már betöltötted, ugyanezen a néven'
        : 'ezt a mérést már betöltötted „' + idezet(elso.nev) + '” néven');
      continue;
    }
    gepek.push(f);
  }
  const sorok = [];
  for (const r of RENDEZESEK) {
    const sajat = gepek.map((g) => g.sorok.find((s) => s.rendezes === r.nev));
    if (!sajat.some(Boolean)) continue;
    const idok = sajat.map((s) => (s && !s.korlat ? s.ido_us : null));
    const mert = idok.filter((x) => x !== null);
    const szamok = sajat.filter(Boolean).map((s) => s.osszehasonlitas + '/' + s.mozgatas);
    sorok.push({
      rendezes: r.nev, gepek: mert.length, leggyorsabb: mert.length ? Math.min(...mert) : null, gepmedian: median(mert),
      leglassabb: mert.length ? Math.max(...mert) : null, idok, egyezik: new Set(szamok).size === 1,
    });
  }
  return { elvart, gepek, eltero, sorok };
}

// The fewest and most repetitions any sort of the machines' files reports,
// {legkevesebb, legtobb}, or null where none says. They differ where
// students asked for different counts, and where the core took as many
// again of a sort whose repetitions scattered (its median more than 10 %
// above its figure): one asked for 9 may report 18.
function ismetlesek(gepek) {
  const mind = gepek.flatMap((g) => g.sorok.map((s) => s.ismetles)).filter((x) => x !== null);
  return mind.length ? { legkevesebb: Math.min(...mind), legtobb: Math.max(...mind) } : null;
}

// -------------------------------------------------------- its pairs ----

// The pairs the lesson compares first: bubble sort against its improved
// form, and simple exchange against bubble sort.
const LECKE_PAROK = [['buborek', 'javitottbuborek'], ['egyszerucseres', 'buborek']];

// For each pair [a, b] of routine names, over the machines kept: on how
// many a placed ahead of b, b ahead of a, or both shared a place (the
// core's one tie rule gave them it), and on how many one of the two has no
// place (a bound) or was not measured (`nincs`).
function parok(gepek, lista) {
  return lista.map(([a, b]) => {
    const p = { a, b, aElobb: 0, bElobb: 0, dontetlen: 0, nincs: 0 };
    for (const g of gepek) {
      const ha = (g.sorok.find((s) => s.rendezes === a) || {}).hely, hb = (g.sorok.find((s) => s.rendezes === b) || {}).hely;
      if (!ha || !hb) p.nincs++;
      else if (ha < hb) p.aElobb++;
      else if (hb < ha) p.bElobb++;
      else p.dontetlen++;
    }
    return p;
  });
}

// -------------------------------------------------------- its chart ----

// Ticks of a logarithmic axis from lo to hi, `hossz` long, their marks at
// least `koz` apart: of 1, 1-2-5 or 1…9 in each decade (for figures far
// apart), and of even steps of 1, 2 or 5 times a power of ten (for figures
// close together, as a lab of alike machines gives), the set with the
// most ticks, two at least where the axis has room for two; {ertek,
// kitevo}, kitevo the power of ten its label needs.
function logOsztas(lo, hi, hossz, koz) {
  const lg = Math.log10;
  const hely = (t) => ((lg(t) - lg(lo)) / (lg(hi) - lg(lo))) * hossz;
  const jeloltek = [];
  for (const jegyek of [[1], [1, 2, 5], [1, 2, 3, 4, 5, 6, 7, 8, 9]]) {
    const t = [];
    for (let e = Math.floor(lg(lo)); e <= Math.ceil(lg(hi)); e++)
      for (const j of jegyek) if (j * 10 ** e >= lo && j * 10 ** e <= hi) t.push({ ertek: j * 10 ** e, kitevo: e });
    jeloltek.push(t);
  }
  for (let e = Math.floor(lg(hi - lo)) - 2; e <= Math.ceil(lg(hi)); e++)
    for (const j of [1, 2, 5]) {
      const lepes = j * 10 ** e, t = [];
      if ((hi - lo) / lepes > 60) continue;
      for (let k = Math.ceil(lo / lepes); k * lepes <= hi; k++) t.push({ ertek: Number((k * lepes).toPrecision(12)), kitevo: e });
      jeloltek.push(t);
    }
  const ritka = (t) => t.every((x, i) => i === 0 || hely(x.ertek) - hely(t[i - 1].ertek) >= koz);
  const legtobb = (lista) => lista.reduce((a, t) => (t.length > a.length ? t : a), []);
  const szabalyos = legtobb(jeloltek.filter(ritka));
  if (szabalyos.length >= 2) return szabalyos;
  // Too narrow for two even ticks: each set thinned, a tick kept where it
  // stands far enough from the last one kept.
  const ritkitva = (t) => {
    const ki = [];
    for (const x of t) if (!ki.length || hely(x.ertek) - hely(ki[ki.length - 1].ertek) >= koz) ki.push(x);
    return ki;
  };
  return legtobb(jeloltek.map(ritkitva));
}

// A tick's label: thousands apart, decimals only below 1.
const osztasSzoveg = (t) => (t.kitevo >= 0 ? csoportos(t.ertek) : t.ertek.toFixed(-t.kitevo).replace('.', ','));

// Every machine's figure of every sort as a numbered disc on one band per
// sort, discs that would overlap stacked above and below one another, a
// logarithmic time axis fitted to the figures under them, and the machines'
// median marked under the discs and at the band's edges: an SVG tree `szeles` wide for text of
// `betu` px (the page's), drawn at the size it is shown, so that its text
// keeps the page's size and stays readable on a projector.
function osztalySvg(sorok, szeles, betu = 16) {
  // The longest name, "Javított beillesztéses", takes about 12.1 letters'
  // size; where it would take more than a third of the width (a phone, a
  // narrow window), each name stands over its band instead of beside it.
  const felul = 13 * betu > szeles / 3;
  const bal = felul ? 16 : 13 * betu, jobb = 30, fent = 8, r = Math.round(0.62 * betu);
  const idok = sorok.flatMap((s) => s.idok).filter((x) => x > 0);
  const svg = (magas, ...tartalom) =>
    el('svg', { xmlns: 'http://www.w3.org/2000/svg', viewBox: '0 0 ' + szeles + ' ' + magas, role: 'img',
      'aria-label': 'A gépek idői rendezésenként; a körben a gép sorszáma, a piros vonal a gépek mediánja' }, ...tartalom);
  if (idok.length === 0) return svg(10);
  const lg = Math.log10;
  // A little room beyond the fastest and slowest, so no disc is cut.
  const lo = Math.min(...idok) / 1.08, hi = Math.max(...idok) * 1.08;
  const tengelyhossz = szeles - bal - jobb - 2 * r;
  const x = (t) => bal + r + ((lg(t) - lg(lo)) / (lg(hi) - lg(lo))) * tengelyhossz;
  const f = (v) => v.toFixed(1);
  // Discs of one band placed left to right, each on the level nearest the
  // middle (0, 1, −1, 2, …) where it keeps clear of the discs there.
  const helyek = sorok.map((s) => {
    const szintek = new Map();
    const ki = [];
    s.idok.map((t, k) => ({ t, k })).filter((p) => p.t > 0).sort((a, b) => a.t - b.t).forEach((p) => {
      const px = x(p.t);
      for (let i = 0; ; i++) {
        const szint = i % 2 ? (i + 1) / 2 : -i / 2;
        if ((szintek.get(szint) ?? -Infinity) <= px - 2 * r - 1) {
          szintek.set(szint, px);
          ki.push({ ...p, x: px, szint });
          break;
        }
      }
    });
    return ki;
  });
  const lepes = 2 * r + 2; // from one level to the next
  const nevmagas = felul ? Math.round(1.6 * betu) : 0;
  const szintek = (h) => Math.max(1, ...h.map((p) => Math.abs(p.szint)));
  const sormagas = helyek.map((h) => nevmagas + (2 * szintek(h) + 1) * lepes + 12);
  const teteje = sormagas.map((_, i) => fent + sormagas.slice(0, i).reduce((a, b) => a + b, 0));
  const also = fent + sormagas.reduce((a, b) => a + b, 0);
  const log = hi / lo >= 10;
  // The axis's caption, in as many lines as the width needs (a letter
  // taken as 0.55 of the text's size).
  const felirat = [];
  for (const szo of ('Idő (µs)' + (log ? ', logaritmikus tengelyen.' : '.') +
    ' Piros vonal: a gépek mediánja. A körben a gép sorszáma.').split(' ')) {
    const sor = felirat.length ? felirat[felirat.length - 1] + ' ' + szo : null;
    if (sor && sor.length * 0.55 * betu <= (felul ? szeles : szeles - bal - jobb) - 8) felirat[felirat.length - 1] = sor;
    else felirat.push(szo);
  }
  const magas = also + Math.round((1.9 + 1.4 * felirat.length) * betu);
  const tengely = el('g', { class: 'tengely' }, el('path', { d: 'M' + bal + ' ' + also + 'H' + (szeles - jobb) }),
    logOsztas(lo, hi, tengelyhossz, 5 * betu).map((t) =>
      el('g', null, el('path', { d: 'M' + f(x(t.ertek)) + ' ' + also + 'v6' }),
        el('text', { x: f(x(t.ertek)), y: also + Math.round(1.4 * betu), 'text-anchor': 'middle' }, osztasSzoveg(t)))),
    felirat.map((sor, k) => el('text', { x: f(felul ? szeles / 2 : (bal + szeles - jobb) / 2), y: also + Math.round((2.9 + 1.4 * k) * betu),
      'text-anchor': 'middle' }, sor)));
  const sorfak = sorok.map((s, i) => {
    const y = teteje[i] + nevmagas + (sormagas[i] - nevmagas) / 2;
    const kozep = s.gepmedian ? f(x(s.gepmedian)) : null;
    const fent2 = teteje[i] + nevmagas + 2, lent2 = teteje[i] + sormagas[i] - 2;
    const median = 'M' + kozep + ' ' + f(fent2) + 'V' + f(lent2);
    const vegek = 'M' + kozep + ' ' + f(fent2) + 'v8M' + kozep + ' ' + f(lent2) + 'v-8';
    return el('g', { class: 'osztalysor', 'data-rendezes': s.rendezes },
      el('rect', { class: i % 2 ? 'sav paratlan' : 'sav', x: 0, y: teteje[i], width: szeles, height: sormagas[i] }),
      el('text', { class: 'nev', x: felul ? 4 : bal - 12, y: f(felul ? teteje[i] + 1.2 * betu : y + 0.35 * betu),
        'text-anchor': felul ? 'start' : 'end' }, cim(s.rendezes)),
      el('path', { class: 'racs', d: 'M' + bal + ' ' + f(y) + 'H' + (szeles - jobb) }),
      kozep ? el('path', { class: 'median', d: median }) : null,
      helyek[i].map((p) => el('g', { class: 'gep-pont' },
        el('title', null, p.k + 1 + '. gép: ' + idoSzoveg(p.t) + ' µs'),
        el('circle', { cx: f(p.x), cy: f(y - p.szint * lepes), r }),
        el('text', { class: 'gep', x: f(p.x), y: f(y - p.szint * lepes + 0.36 * r), 'text-anchor': 'middle' }, p.k + 1))),
      // Its ends again over the discs, so a stack never hides where it is.
      kozep ? el('path', { class: 'median veg', d: vegek }) : null);
  });
  return svg(magas, sorfak, tengely);
}

// ---------------------------------------------------------- its CSV ----

// The class's table as CSV, in the plain form or the Hungarian one (`hu`):
// the settings, then per sort the machines, the fastest, the machines'
// median and the slowest figure, and whether the counts agree.
function osztalyCsv(o, hu) {
  // The setting's columns by the core's names, then the class's own.
  const fej = ['alak', 'n', 'mag', 'rendezes'].map((o) => csvOszlopok()[o][hu ? 1 : 0]).concat(hu
    ? ['Gépek', 'Leggyorsabb (µs)', 'Gépek mediánja (µs)', 'Leglassabb (µs)', 'Számlálás egyezik']
    : ['gepek', 'leggyorsabb_us', 'gepek_median_us', 'leglassabb_us', 'szamlalas_egyezik']);
  const szam = (x) => (x === null ? '' : String(Number(x.toFixed(3))).replace('.', hu ? ',' : '.'));
  const e = o.elvart;
  return csvSzoveg([fej].concat(o.sorok.map((s) => [hu ? ALAKOK[e.alak].cim : ALAKOK[e.alak].nev, e.n, e.mag,
    hu ? cim(s.rendezes) : s.rendezes, s.gepek, szam(s.leggyorsabb), szam(s.gepmedian), szam(s.leglassabb),
    s.egyezik ? 1 : 0])), hu);
}

export {
  LEGNAGYOBB_FAJL, LEGHOSSZABB_MEZO, LEGTOBB_FAJL, LEGNAGYOBB_IDO, gepLeiras,
  GEP_NEVEK, csvOszlopok, csvMezok, csvSzoveg, csvGeppel, szovegge, szamMezo, osszevetesCsv, fajlBeolvasasa, meretHiba, median,
  tobbseg, osztalyOsszesites, ismetlesek, LECKE_PAROK, parok, logOsztas, osztalySvg, osztalyCsv,
};
