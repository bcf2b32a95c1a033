// The class view: the comparison files of a whole class, read by a worker
// of their own (olvaso.js) off the page's thread, summed up by osztaly.js's
// pure functions against the settings the teacher expects, and drawn from
// element trees (rajz.js), never from markup joined with a file's data.
//
// Layout: the worker; the settings; loading files and folders; drawing.
// vezerles.js calls osztalyUjrarajzol when the view comes into sight or the
// window's size changes; oldal.js calls osztalyKitoltes once the measuring
// core has told its sorts, shapes and limits and the comparison's form has
// its defaults.

import { el, cella, csoportos, idoSzoveg, cim, egeszMezo } from './alapok.js';
import { RENDEZESEK, ALAKOK, HATAROK, CSV_FEJLECEK } from './ismeretek.js';
import { LEGNAGYOBB_FAJL, LEGHOSSZABB_MEZO, LEGTOBB_FAJL, tobbseg, osztalyOsszesites, ismetlesek, LECKE_PAROK,
  parok, osztalySvg, osztalyCsv } from './osztaly.js';
import { rajzol } from './rajz.js';

let ujrarajzolo = () => {}; // the view's drawing at the size shown, once it is wired up below
export const osztalyUjrarajzol = () => ujrarajzolo();
let kitolto = () => {}; // the settings' choices and defaults, once wired up below
export const osztalyKitoltes = () => kitolto();

(function () {
  const $ = (id) => document.getElementById(id);
  const nezet = $('osztaly');

  let fajlok = []; // every file read so far, in the order given (fajlBeolvasasa's results)
  let adott = 0; // files given so far; fajlok fills up to this
  let kerve = LECKE_PAROK.slice(); // the pairs the pair table shows
  let osztaly = null; // the last summary (osztalyOsszesites), while the settings are valid

  // ------------------------------------------------------ the worker ----

  // Started at the first load, from the worker's bundle in the page's own
  // file: the names, the reading, and the worker's loop.
  let olvaso = null;
  function olvasoIndit() {
    olvaso = new Worker(URL.createObjectURL(new Blob([$('olvaso-js').textContent], { type: 'text/javascript' })));
    olvaso.onmessage = (e) => {
      if (e.data.fajta !== 'fajl') return;
      fajlok[e.data.sorszam] = e.data.eredmeny;
      allapot();
    };
    olvaso.onerror = (e) => {
      console.error(e);
      hiba('A fájlok olvasása nem indult el ebben a böngészőben; próbáld meg egy frissebb böngészővel.');
    };
  }

  const kesz = () => fajlok.filter(Boolean).length;

  // The count loaded so far, and the view drawn once every file is read.
  function allapot() {
    const db = kesz();
    nezet.dataset.fajlok = adott;
    $('osztaly-torles').hidden = adott === 0;
    if (db < adott) {
      nezet.dataset.allapot = 'toltes';
      $('osztaly-db').textContent = 'Betöltés: ' + db + ' / ' + adott + ' fájl…';
      return;
    }
    nezet.dataset.allapot = 'kesz';
    $('osztaly-db').textContent = adott + ' fájl betöltve.';
    $('osztaly-tobbseg').disabled = !tobbseg(fajlok);
    szamol();
  }

  function hiba(szoveg) {
    $('osztaly-hiba').hidden = !szoveg;
    $('osztaly-hiba').textContent = szoveg || '';
  }

  // ---------------------------------------------------- the settings ----

  // The comparison form's own defaults, the lesson's measurement.
  kitolto = () => {
    rajzol($('osztaly-alak'), ALAKOK.map((a) => el('option', { value: a.nev }, a.cim)));
    $('osztaly-n').value = $('o-elemszam').defaultValue;
    $('osztaly-mag').value = $('o-mag').defaultValue;
    for (const id of ['osztaly-par-a', 'osztaly-par-b'])
      rajzol($(id), RENDEZESEK.map((r) => el('option', { value: r.nev }, r.cim)));
    $('osztaly-par-b').selectedIndex = 1;
  };
  $('osztaly-korlatok').textContent = 'Egyszerre legfeljebb ' + LEGTOBB_FAJL + ' fájlt olvas be, fájlonként legfeljebb ' +
    csoportos(LEGNAGYOBB_FAJL / 1024) + ' KB-ot, egy mezőben legfeljebb ' + LEGHOSSZABB_MEZO + ' karaktert (egy ' +
    'Összevetés-fájl néhány KB).';

  // The settings typed, or null with the refusal shown.
  function elvart() {
    const n = egeszMezo($('osztaly-n').value, 'Az elemszám', 1, HATAROK.elem);
    const mag = egeszMezo($('osztaly-mag').value, 'A mag', 0, HATAROK.mag);
    hiba(n.hiba || mag.hiba);
    if (n.hiba || mag.hiba) return null;
    return { n: n.ertek, alak: ALAKOK.findIndex((a) => a.nev === $('osztaly-alak').value), mag: mag.ertek };
  }

  function szamol() {
    const e = elvart();
    osztaly = e && kesz() === adott && adott > 0 ? osztalyOsszesites(fajlok, e) : null;
    osztalyMutat();
  }
  ['osztaly-n', 'osztaly-mag'].forEach((id) => $(id).addEventListener('input', szamol));
  $('osztaly-alak').addEventListener('change', szamol);
  $('osztaly-tobbseg').addEventListener('click', () => {
    const t = tobbseg(fajlok);
    if (!t) return;
    $('osztaly-n').value = t.n;
    $('osztaly-alak').value = ALAKOK[t.alak].nev;
    $('osztaly-mag').value = t.mag;
    szamol();
  });
  $('osztaly-par-hozzaad').addEventListener('click', () => {
    const a = $('osztaly-par-a').value, b = $('osztaly-par-b').value;
    if (a === b || kerve.some(([x, y]) => (x === a && y === b) || (x === b && y === a))) return;
    kerve.push([a, b]);
    osztalyMutat();
  });

  // ------------------------------------------ loading files and folders ----

  // Files into the class, after those given before: each is answered by the
  // worker in its own time, and its place in the order is the order given,
  // so the first of two copies is always the one kept. Those past the cap
  // of one load are not read, and are named among the files left out.
  // `mas`: how many files of a folder were passed over as no CSV.
  function betolt(lista, mas = 0) {
    // The files are read by the core's names and limits, which come with its start.
    if (RENDEZESEK.length === 0) return uzenet('A lap még indul: egy pillanat múlva töltsd be újra a fájlokat.');
    uzenet(mas ? 'A mappa ' + mas + ' nem CSV-fájlját a lap nem olvasta be.' : lista.length ? '' : 'Nem volt benne CSV-fájl.');
    if (lista.length === 0) return;
    const uj = lista.slice(0, LEGTOBB_FAJL);
    if (!olvaso) olvasoIndit();
    olvaso.postMessage({ fajlok: uj, elso: adott, ismeretek: { rendezesek: RENDEZESEK, alakok: ALAKOK, hatarok: HATAROK,
      oszlopok: CSV_FEJLECEK } });
    lista.slice(LEGTOBB_FAJL).forEach((f, i) => (fajlok[adott + LEGTOBB_FAJL + i] = { nev: f.name, ok: 'hibas',
      hiba: 'egyszerre legfeljebb ' + LEGTOBB_FAJL + ' fájlt olvas be a lap, ezt már nem; töltsd be külön' }));
    adott += lista.length;
    allapot();
  }

  // A sentence about the last load itself, or none.
  function uzenet(szoveg) {
    $('osztaly-uzenet').hidden = !szoveg;
    $('osztaly-uzenet').textContent = szoveg;
  }

  const csvNev = (f) => /\.csv$/i.test(f.name);
  $('osztaly-fajlok').addEventListener('change', (e) => {
    betolt([...e.target.files]);
    e.target.value = '';
  });
  $('osztaly-mappa').addEventListener('change', (e) => {
    const mind = [...e.target.files].sort((a, b) => (a.webkitRelativePath < b.webkitRelativePath ? -1 : 1));
    betolt(mind.filter(csvNev), mind.filter((f) => !csvNev(f)).length);
    e.target.value = '';
  });
  $('osztaly-torles').addEventListener('click', () => {
    if (olvaso) olvaso.terminate();
    olvaso = null;
    fajlok = [];
    adott = 0;
    kerve = LECKE_PAROK.slice();
    delete nezet.dataset.allapot;
    $('osztaly-db').textContent = '';
    uzenet('');
    allapot();
  });

  // A dropped folder's files, those of its folders too, as {ut, fajl}:
  // each with its path, for the order a folder lists them in, and whether
  // it is to be read (a dropped file whatever its name, a folder's CSVs).
  function bejar(bejegyzes, ki, gyoker) {
    if (bejegyzes.isFile)
      return new Promise((kesz) => bejegyzes.file((f) => kesz(ki.push({ ut: bejegyzes.fullPath, f, olvas: gyoker || csvNev(f) })),
        () => kesz()));
    const olvas = bejegyzes.createReader();
    const kor = () => new Promise((kesz) => olvas.readEntries(kesz, () => kesz([])))
      .then((resz) => (resz.length ? Promise.all(resz.map((b) => bejar(b, ki, false))).then(kor) : null));
    return kor();
  }

  const ejto = $('osztaly-ejto');
  ['dragenter', 'dragover'].forEach((t) => ejto.addEventListener(t, (e) => {
    e.preventDefault();
    ejto.classList.add('folotte');
  }));
  ['dragleave', 'drop'].forEach((t) => ejto.addEventListener(t, () => ejto.classList.remove('folotte')));
  ejto.addEventListener('drop', (e) => {
    e.preventDefault();
    // The entries only while the event lasts; their contents after.
    const bejegyzesek = [...e.dataTransfer.items].map((i) => i.webkitGetAsEntry && i.webkitGetAsEntry()).filter(Boolean);
    if (bejegyzesek.length === 0) return betolt([...e.dataTransfer.files]);
    const ki = [];
    bejegyzesek.reduce((p, b) => p.then(() => bejar(b, ki, true)), Promise.resolve()).then(() => {
      ki.sort((a, b) => (a.ut < b.ut ? -1 : a.ut > b.ut ? 1 : 0));
      betolt(ki.filter((x) => x.olvas).map((x) => x.f), ki.filter((x) => !x.olvas).length);
    });
  });
  // A file dropped beside the area on this view is not opened by the
  // browser in place of the page, which would lose the class loaded.
  ['dragover', 'drop'].forEach((t) => window.addEventListener(t, (e) => {
    if (!nezet.hidden && !ejto.contains(e.target)) e.preventDefault();
  }));

  // ------------------------------------------------------------ drawing ----

  const OSZLOPOK = [['gepek', 'Gépek'], ['leggyorsabb', 'Leggyorsabb (µs)'], ['gepmedian', 'Gépek mediánja (µs)'],
    ['leglassabb', 'Leglassabb (µs)'], ['szamlalas', 'Ugyanazok a számok?']];
  const PAROSZLOPOK = [['a-elobb', 'Előrébb az első'], ['b-elobb', 'Előrébb a második'], ['dontetlen', 'Holtverseny'],
    ['nincs', 'Nincs helyezés']];
  const cimek = Object.fromEntries(OSZLOPOK.concat(PAROSZLOPOK));
  const fejlec = (oszlopok, elso) => el('tr', null, el('th', null, elso), oszlopok.map(([, c]) => el('th', null, c)));
  rajzol($('osztaly-tablazat').tHead, fejlec(OSZLOPOK, 'Rendezés'));
  rajzol($('osztaly-parok').tHead, fejlec(PAROSZLOPOK, 'Pár'));

  const us = (x) => (x === null ? '–' : idoSzoveg(x));
  // A machine as the list under the chart names it: the file, when it was
  // measured by the classroom's clock, then what the browser told of it.
  const ido = (datum) => {
    const d = /^(\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d) UTC$/.exec(datum || '');
    return d ? new Date(Date.UTC(+d[1], d[2] - 1, +d[3], +d[4], +d[5], +d[6])).toLocaleTimeString('hu-HU') : datum || '';
  };
  const gepSzoveg = (g) => {
    const gep = ['bongeszo', 'rendszer', 'processzor'].filter((m) => g.gep[m]).map((m) => g.gep[m]).join(', ');
    return [g.nev, ido(g.gep.datum), gep || 'a konzolos eszköz fájlja'].filter(Boolean).join(' – ');
  };

  function osztalyMutat() {
    const o = osztaly;
    const tbody = (id, sorok) => rajzol($(id).tBodies[0], sorok);
    if (!o) {
      ['osztaly-tablazat', 'osztaly-parok'].forEach((id) => tbody(id, []));
      ['osztaly-alap', 'osztaly-szamok', 'osztaly-ismetles', 'osztaly-parok-megjegyzes'].forEach((id) => ($(id).textContent = ''));
      ['osztaly-abra', 'osztaly-gepek', 'osztaly-eltero'].forEach((id) => rajzol($(id)));
      ['osztaly-csv', 'osztaly-csv-hu', 'osztaly-gepek-cim'].forEach((id) => ($(id).hidden = true));
      return;
    }
    tbody('osztaly-tablazat', o.sorok.map((s) => el('tr', { 'data-rendezes': s.rendezes },
      cella({ oszlop: 'rendezes', szoveg: cim(s.rendezes) }, { rendezes: 'Rendezés' }),
      [['gepek', s.gepek, String(s.gepek)], ['leggyorsabb', s.leggyorsabb, us(s.leggyorsabb)],
        ['gepmedian', s.gepmedian, us(s.gepmedian)], ['leglassabb', s.leglassabb, us(s.leglassabb)],
        ['szamlalas', s.egyezik ? 1 : 0, s.egyezik ? 'igen' : 'NEM']]
        .map(([oszlop, ertek, szoveg]) => cella({ oszlop, ertek: ertek === null ? '' : ertek, szoveg }, cimek)))));
    tbody('osztaly-parok', parok(o.gepek, o.gepek.length ? kerve : []).map((p) => el('tr', { 'data-a': p.a, 'data-b': p.b },
      cella({ oszlop: 'rendezes', szoveg: cim(p.a) + ' – ' + cim(p.b) }, { rendezes: 'Pár' }),
      [['a-elobb', p.aElobb, cim(p.a) + ': '], ['b-elobb', p.bElobb, cim(p.b) + ': '], ['dontetlen', p.dontetlen, ''],
        ['nincs', p.nincs, '']].map(([oszlop, ertek, ki]) => cella({ oszlop, ertek, szoveg: ki + ertek + ' gépen' }, cimek)))));
    const e = o.elvart;
    const t = tobbseg(fajlok);
    $('osztaly-db').textContent = adott + ' fájl betöltve: ' + o.gepek.length + ' gép számít' +
      (o.eltero.length ? ', ' + o.eltero.length + ' fájl kimaradt (lásd lent, a párok alatt).' : '.');
    $('osztaly-szamok').textContent = o.gepek.length ? 'Az „Ugyanazok a számok?” oszlop azt mutatja, hogy minden ' +
      'fájlban ugyanannyi összehasonlítás és mozgatás áll-e; ugyanazon az adaton ezeknek egyezniük kell.' : '';
    $('osztaly-alap').textContent = o.gepek.length
      ? o.gepek.length + ' gép eredménye (' + e.n + ' elem, ' + ALAKOK[e.alak].cim + ', mag: ' + e.mag + ').'
      : 'Egyik fájl sem ezekkel a beállításokkal mért (' + e.n + ' elem, ' + ALAKOK[e.alak].cim + ', mag: ' + e.mag + ').' +
        (t ? ' A legtöbb (' + t.db + ') fájl beállítása: ' + t.n + ' elem, ' + ALAKOK[t.alak].cim + ', mag: ' + t.mag +
          '; ezt „A fájlok többsége szerint” gomb állítja be.' : '');
    $('osztaly-parok-megjegyzes').textContent = o.gepek.length ? 'A táblázat minden gépen a saját Hely oszlopát nézi: ' +
      'holtverseny, ha ott a két rendezés közös helyet kapott (például 1–2.), mert a mérés nem tudta eldönteni, ' +
      'melyik a gyorsabb. Nincs helyezés: azon a gépen legalább az egyiket nem mérték, vagy nem kapott helyet (az ' +
      'ideje előtt < jel állt).' : '';
    const ism = ismetlesek(o.gepek);
    $('osztaly-ismetles').textContent = !ism ? '' : ism.legkevesebb === ism.legtobb
      ? 'Ismétlések a fájlokban: rendezésenként ' + ism.legkevesebb + '.'
      : 'Ismétlések a fájlokban: rendezésenként ' + ism.legkevesebb + '–' + ism.legtobb + '. Ahol egy gépen egy rendezés ' +
        'ideje nagyon ingadozott, a program kétszer annyiszor mérte, mint amennyit a diák kért (például 9 helyett 18-szor).';
    const abra = $('osztaly-abra');
    rajzol(abra, o.sorok.length ? osztalySvg(o.sorok, Math.max(320, abra.clientWidth), parseFloat(getComputedStyle(abra).fontSize)) : null);
    $('osztaly-gepek-cim').hidden = o.gepek.length === 0;
    rajzol($('osztaly-gepek'), o.gepek.map((g) => el('li', null, gepSzoveg(g))));
    rajzol($('osztaly-eltero'), o.eltero.length ? [el('h2', { class: 'alcim' }, 'Kihagyott fájlok (' + o.eltero.length + ')'),
      el('ul', null, o.eltero.map((x) => el('li', { 'data-fajl': x.nev, 'data-ok': x.ok }, x.szoveg)))] : null);
    for (const [id, hu] of [['osztaly-csv', false], ['osztaly-csv-hu', true]]) {
      const a = $(id);
      if (a.href) URL.revokeObjectURL(a.href);
      a.href = URL.createObjectURL(new Blob([osztalyCsv(o, hu)], { type: 'text/csv' }));
      a.hidden = o.gepek.length === 0;
    }
  }

  ujrarajzolo = () => osztaly && osztalyMutat();
})();
