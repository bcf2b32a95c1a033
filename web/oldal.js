// The browser edition's page: starts the two workers from the modules
// embedded in this same file (the program; the measuring core) and wires
// the five views to them. What the views show is made by the pure functions
// of alapok.js, meresek.js, lepesek.js and linkek.js; every figure comes
// from the modules or from files the reader loads; this file moves data and
// events, and puts what it shows on the page only as element trees
// (rajz.js) or text, never as markup.
//
// Layout: the workers and their jobs; the tabs; the program; the
// comparison; step by step; growth; links; keyboard; start. The class view
// is osztalynezet.js's.

import { ALAKOK, LEGTOBB_ELEM, LEGTOBB_LEPES, RENDEZESEK, cella, cim, csoportos, egeszMezo, el, ertekekBeolvasasa, idoSzoveg } from './alapok.js';
import { kepernyok, lepesMegjegyzes, megjegyzesFa, novekedesMegjegyzes, novekedesSvg, oraSzovegek, osszevetesCellak,
  osszevetesMegjegyzes, perc, programIdok } from './meresek.js';
import { SEBESSEGEK, felretettMondat, indexNevek, keszMenetek, kezdetLeiras, kodSzoveg, kodsorok, lejatszas, lepesFajta,
  lepesLeiras, lepesekBeolvasasa, menettablaReszei, menettablaSorai, oszlopok, pontSzoveg, rutinSorai, sebessegSzoveg,
  szamlalok, tippBiralat, tippValaszt, tudottHelyek } from './lepesek.js';
import { linkBeolvasasa, linkKeszites } from './linkek.js';
import { LEGNAGYOBB_MAG, csvGeppel, gepLeiras } from './osztaly.js';
import { rajzol } from './rajz.js';
import { osztalyUjrarajzol } from './osztalynezet.js';

(function () {
  const $ = (id) => document.getElementById(id);
  // The trees after what `hova` already holds (a legend, a first option).
  const hozzafuz = (hova, ...fak) => {
    const darab = document.createDocumentFragment();
    rajzol(darab, ...fak);
    hova.append(darab);
  };

  // ------------------------------------------------ workers and jobs ----

  // Blob: workers made from the embedded scripts run from file:// too.
  const blob = (id) => URL.createObjectURL(new Blob([$(id).textContent], { type: 'text/javascript' }));
  const programForras = blob('program-modul');
  const meromag = new Worker(blob('meromag-modul'));
  let stopper = null; // {felbontas} of the measuring core's clock, once it is ready
  let programOra = null; // {orajel, felbontas} of the program's clock(), once known
  let folyo = null; // the measuring job running: {kesz, halad}; one at a time

  // Sends one job to the measuring core; the promise gives its results.
  // Jobs run one after another, in the order sent, so each reply goes to
  // its own job even when a link starts one while another runs. Every
  // form's button is off meanwhile, and the progress line `hol` (if any:
  // {sav, szoveg}) follows the job.
  let sorban = Promise.resolve(); // the last job sent, done or failed
  function munka(uzenet, hol) {
    const ez = sorban.then(() => new Promise((kesz, hibas) => {
      gombok(false);
      if (hol) {
        hol.sor.hidden = false;
        hol.sav.value = 0;
        hol.szoveg.textContent = '';
      }
      folyo = {
        kesz: (v) => {
          folyo = null;
          if (hol) hol.sor.hidden = true;
          gombok(true);
          if (v.hiba) hibas(new Error(v.hiba));
          else kesz(v);
        },
        halad: (v) => {
          if (!hol) return;
          hol.sav.value = v.kesz / v.osszes;
          hol.szoveg.textContent = v.kesz + ' / ' + v.osszes + ' minta, még kb. ' + perc(v.mp);
        },
      };
      meromag.postMessage(uzenet);
    }));
    sorban = ez.catch(() => {});
    return ez;
  }
  // A failed job in the page's own words: whatever the worker said (in
  // whichever language its engine speaks) goes only to the console.
  const hibaMutat = (id) => (h) => {
    console.error(h);
    $(id).textContent = 'A mérőmag nem végezte el a kérést; töltsd be újra a lapot, és próbáld meg még egyszer.';
    $(id).hidden = false;
  };
  // A refusal of what was typed: the sentence at `id`, or nothing.
  function urlapHiba(id, hiba) {
    $(id).hidden = !hiba;
    $(id).textContent = hiba || '';
    return !hiba;
  }
  const haladas = (elotag) => ({ sor: $(elotag + '-haladas'), sav: $(elotag + '-halad'), szoveg: $(elotag + '-hatra') });

  meromag.onmessage = (e) => {
    const v = e.data;
    if (v.fajta === 'kesz') {
      stopper = v;
      return elkeszult();
    }
    if (v.fajta === 'halad') return folyo && folyo.halad(v);
    if (folyo) folyo.kesz(v);
  };
  const nemindult = (e) => {
    console.error(e);
    $('allapot').textContent = 'A rendezőprogram nem indult el ebben a böngészőben; próbáld meg egy frissebb változattal.';
    $('allapot').className = 'hiba';
  };
  meromag.onerror = nemindult;

  function gombok(be) {
    document.querySelectorAll('form button').forEach((g) => (g.disabled = !be || !stopper));
  }

  // ---------------------------------------------------------- tabs ----

  // The views as links name them, and their sections.
  const SZAKASZOK = { program: 'program', lepesenkent: 'lepesenkent', osszevetes: 'osszevetes-nezet', osztaly: 'osztaly',
    novekedes: 'novekedes' };
  const fulek = [...document.querySelectorAll('nav [role="tab"]')];
  let nezet = 'program';
  function fulValt(id) {
    nezet = id;
    fulek.forEach((f) => {
      const be = f.getAttribute('aria-controls') === id;
      f.setAttribute('aria-selected', String(be));
      f.tabIndex = be ? 0 : -1;
    });
    document.querySelectorAll('main section').forEach((s) => (s.hidden = s.id !== id));
    ujrarajzol();
    linkFrissit();
  }
  fulek.forEach((ful) => ful.addEventListener('click', () => fulValt(ful.getAttribute('aria-controls'))));
  // The tabs as one stop for the keyboard: the arrows, Home and End move between them.
  $('ful-program').parentElement.addEventListener('keydown', (e) => {
    const most = fulek.indexOf(document.activeElement);
    if (most < 0) return;
    const hova = { ArrowRight: most + 1, ArrowLeft: most - 1, Home: 0, End: fulek.length - 1 }[e.key];
    if (hova === undefined) return;
    e.preventDefault();
    const ful = fulek[(hova + fulek.length) % fulek.length];
    ful.focus();
    ful.click();
  });

  // ---------------------------------------------------- the program ----

  const dekodolo = new TextDecoder('windows-1250');
  let szoveg = ''; // everything the program wrote in this run, decoded
  let mutatott = -1; // the screen shown, from 0; -1 before the first
  let fut = false; // a run started and its last screen not yet left
  let kovetkezo = null; // a worker loaded and waiting for the next run

  // Every run is a new process, as on the console: a worker of its own,
  // whose module starts from the program's initial state (the fill's
  // screen shows 0 only in a fresh one), and which ends with main. The
  // next one loads while nothing runs, so that a run starts at once.
  function programBetolt() {
    const folyamat = new Worker(programForras);
    folyamat.onerror = nemindult;
    folyamat.onmessage = (e) => {
      if (e.data.fajta !== 'kesz') return;
      programOra = e.data;
      kovetkezo = folyamat;
      elkeszult();
    };
  }

  // The program writes its screens a line at a time, and each line comes
  // here as the program goes on to its next sort. Writing the same text
  // again would still make the page lay itself out and draw a frame, on the
  // page's thread and the compositor's, while that sort is being timed: on
  // a machine with two cores it took a processor from the program's worker,
  // and a sort of a few milliseconds showed up to twice its time. So only
  // what has changed is written: once a screen is up, the lines that follow
  // it redraw nothing until the reader goes on.
  function felir(id, uj) {
    if ($(id).textContent !== uj) $(id).textContent = uj;
  }
  function kepernyoMutat() {
    const kesz = kepernyok(szoveg);
    if (mutatott >= kesz.length) return felir('kepernyo', 'A rendezés fut…');
    felir('kepernyo', kesz[mutatott]);
    felir('program-hol', mutatott + 1 + '. képernyő a 7-ből');
    felir('program-tennivalo', 'Kattints a képernyőre, vagy nyomj meg egy billentyűt a továbblépéshez.');
  }

  // The six times of the run just ended, in one table under its screens.
  function programIdokMutat() {
    const tick = 1e6 / programOra.orajel;
    rajzol($('program-idok').tBodies[0], programIdok(kepernyok(szoveg)).map((s) => el('tr', null,
      el('td', { 'data-cim': 'Rendezés' }, s.cim),
      el('td', { 'data-cim': 'Eltelt idő (óraegység)', 'data-ertek': String(s.ido) }, csoportos(s.ido)),
      el('td', { 'data-cim': 'Ugyanez ms-ban' }, idoSzoveg((s.ido * tick) / 1000)))));
    $('program-idok-hely').hidden = false;
  }

  function programIndit() {
    if (!kovetkezo) return;
    const folyamat = kovetkezo;
    kovetkezo = null;
    szoveg = '';
    mutatott = 0;
    fut = true;
    $('kepernyo').textContent = 'A program indul…';
    $('kepernyo').focus();
    $('program-indit').disabled = true;
    $('program-idok-hely').hidden = true;
    delete document.documentElement.dataset.programAllapot;
    folyamat.onmessage = (e) => {
      const v = e.data;
      if (v.fajta === 'kimenet') {
        szoveg += dekodolo.decode(v.bajtok);
        return kepernyoMutat();
      }
      folyamat.terminate();
      document.documentElement.dataset.programAllapot = v.allapot;
      kepernyoMutat();
      programBetolt();
    };
    folyamat.postMessage({ fajta: 'program' });
  }

  // A click or a key goes on to the next screen once the current one is
  // there; after the last one the run is over.
  function tovabb() {
    if (!fut || mutatott >= kepernyok(szoveg).length) return;
    mutatott++;
    if (mutatott < 7) return kepernyoMutat();
    fut = false;
    $('kepernyo').textContent += '\n\nA program véget ért.';
    $('program-hol').textContent = '';
    $('program-tennivalo').textContent = 'A program véget ért; alatta a hat idő. Újra az Újra gombbal indíthatod.';
    $('program-indit').textContent = 'Újra';
    $('program-indit').disabled = !kovetkezo;
    programIdokMutat();
  }

  $('program-indit').addEventListener('click', programIndit);
  $('kepernyo').addEventListener('click', tovabb);

  // ------------------------------------------------- the comparison ----

  function valasztoTolt(id, elemek) {
    rajzol($(id), elemek.map((a, i) => el('option', { value: i }, a.cim)));
  }
  valasztoTolt('o-alak', ALAKOK);
  valasztoTolt('n-alak', ALAKOK);
  valasztoTolt('l-rendezes', RENDEZESEK);

  function letoltes(id, tartalom, tipus) {
    const a = $(id);
    if (a.href) URL.revokeObjectURL(a.href);
    a.href = URL.createObjectURL(new Blob([tartalom], { type: tipus }));
    a.hidden = false;
  }

  // Each column's name, for the data-cim of its cells (cella), which a phone shows on its cards.
  const OSZLOPCIMEK = { hely: 'Hely', rendezes: 'Rendezés', ido_us: 'Idő (µs)', median_us: 'Medián (µs)',
    osszehasonlitas: 'Összehasonlítás', mozgatas: 'Mozgatás', arany: 'Arány' };

  hozzafuz($('o-rendezesek'), RENDEZESEK.map((r, i) =>
    el('label', null, el('input', { type: 'checkbox', name: 'o-rendezes', value: i, checked: true }), ' ' + r.cim)));

  // The machine, once: what the browser tells of itself, for every CSV it downloads.
  let gep = gepLeiras(navigator);
  if (navigator.userAgentData && navigator.userAgentData.getHighEntropyValues)
    navigator.userAgentData.getHighEntropyValues(['architecture', 'bitness'])
      .then((v) => {
        gep = gepLeiras({ userAgent: navigator.userAgent, hardwareConcurrency: navigator.hardwareConcurrency,
          architektura: v.architecture, bitek: v.bitness });
      })
      .catch(() => {});

  let osszevetes = null; // the comparison on screen: {k: its settings, v: the core's answer}
  let osszevetesMutatva = false; // its counts shown though hidden ones were asked for

  // The comparison's table, its counts hidden until asked for if so ticked.
  function osszevetesTabla() {
    const rejtve = $('o-rejtve').checked && !osszevetesMutatva;
    rajzol($('osszevetes').tBodies[0], osszevetes.v.sorok.map((s) =>
      el('tr', { 'data-rendezes': s.rendezes }, osszevetesCellak(s, rejtve).map((c) => cella(c, OSZLOPCIMEK)))));
    $('o-mutasd').hidden = !rejtve;
  }

  // A refused or failed comparison leaves no earlier one on screen as if it were this one's.
  function osszevetesTorles() {
    osszevetes = null;
    rajzol($('osszevetes').tBodies[0]);
    ['o-csv', 'o-csv-hu', 'o-adatok', 'o-mutasd'].forEach((id) => ($(id).hidden = true));
    rajzol($('o-megjegyzes'));
    $('o-holtverseny').textContent = '';
    linkFrissit();
  }

  function osszevetesIndit() {
    const n = egeszMezo($('o-elemszam').value, 'Az elemszám', 1, LEGTOBB_ELEM);
    const mag = egeszMezo($('o-mag').value, 'A mag', 0, LEGNAGYOBB_MAG);
    const ismetles = egeszMezo($('o-ismetles').value, 'Az ismétlések száma', 1, 100);
    const valasztott = [...document.querySelectorAll('input[name="o-rendezes"]:checked')]
      .reduce((b, d) => b | (1 << Number(d.value)), 0);
    const nincs = valasztott ? null : 'Válassz legalább egy rendezést a hat közül.';
    if (!urlapHiba('o-hiba', n.hiba || mag.hiba || ismetles.hiba || nincs)) return osszevetesTorles();
    const k = {
      fajta: 'osszevetes',
      n: n.ertek,
      alak: Number($('o-alak').value),
      mag: mag.ertek,
      ismetles: ismetles.ertek,
      valasztott: valasztott,
    };
    osszevetesTorles(); // while it measures, no earlier table stands for this one
    munka(k, haladas('o'))
      .then((v) => {
        osszevetes = { k, v };
        osszevetesMutatva = false;
        osszevetesTabla();
        const datum = new Date().toISOString().slice(0, 19).replace('T', ' ') + ' UTC';
        letoltes('o-csv', csvGeppel(v.csv, gep, datum), 'text/csv');
        letoltes('o-csv-hu', csvGeppel(v.csv_hu, gep, datum), 'text/csv');
        rajzol($('o-megjegyzes'), megjegyzesFa(osszevetesMegjegyzes(k, v, gep, stopper.felbontas)));
        $('o-holtverseny').textContent = v.holtverseny;
        linkFrissit();
        return munka({ fajta: 'adatok', alak: k.alak, n: k.n, mag: k.mag });
      })
      .then((v) => letoltes('o-adatok', v.ertekek.join('\n') + '\n', 'text/plain'))
      .catch((h) => {
        osszevetesTorles();
        hibaMutat('o-hiba')(h);
      });
  }

  $('osszevetes-urlap').addEventListener('submit', (e) => {
    e.preventDefault();
    osszevetesIndit();
  });
  $('o-mutasd').addEventListener('click', () => {
    osszevetesMutatva = true;
    osszevetesTabla();
  });
  $('o-rejtve').addEventListener('change', () => {
    osszevetesMutatva = false;
    if (osszevetes) osszevetesTabla();
    linkFrissit();
  });

  // ------------------------------------------------- step by step ----

  const FORRAS = $('forras').textContent; // src/main.cpp as the page was built from it
  let lepesadat = null; // the core's runs on the values shown: {ertekek, futasok, parancs, forras}
  let panelek = []; // the runs shown, one or two: {elotag, index, f, lepesek, kod, sorok, tabla}
  let lepes = 0; // steps played so far, the same for every run shown
  let ido = null; // the timer while playing
  let tipp = []; // the guess being made at the next step of the first run: places from 1, or 'mentett'
  let pont = new Map(); // each step guessed in this run (from 0): whether the guess was right; a step counts once
  let biralat = null; // the last guess judged, {lepes, jo, elotag, mondat}, shown while its step is
  let mutatva = false; // the totals shown though hidden ones were asked for
  const csendes = () => window.matchMedia('(prefers-reduced-motion: reduce)').matches;
  const keskeny = () => window.matchMedia('(max-width: 50em)').matches;
  const tippel = () => $('l-tipp').checked;
  const rejtett = () => $('l-rejtve').checked && !mutatva;

  hozzafuz($('l-adat'), ALAKOK.map((a, i) => el('option', { value: i }, a.cim + ' (kitöltés)')));
  hozzafuz($('l-masik'), RENDEZESEK.map((r, i) => el('option', { value: i }, r.cim)));
  const osszesLepes = () => Math.max(0, ...panelek.map((p) => p.lepesek.length));
  const sebesseg = () => SEBESSEGEK[Number($('l-sebesseg').value)];

  // What the colours and marks on the bars mean, only those this sort shows.
  function jelek(index, tippel) {
    const nev = RENDEZESEK[index].nev;
    const beill = nev === 'beilleszteses' || nev === 'javitottbeilleszteses';
    return [['hasonlit', 'összehasonlítja (szaggatott keret)'], ['honnan', 'innen olvas (pontozott keret)'],
      ['mozog', 'ide ír (vastag keret)'],
      beill ? ['rendezett', 'rendezett eleje (dupla keret, aláhúzott hely)'] : ['vegleges', 'végleges helyén (csíkos, ✓)']]
      .map(([o, sz]) => el('li', null, el('span', { class: 'minta ' + o }), sz))
      .concat([el('li', null, el('span', { class: 'mintaindex' }, 'j'), 'a hely neve a kiemelt kódsorban')],
        tippel ? [el('li', null, el('span', { class: 'minta tippelt' }), 'a tipped (kék keret)')] : []);
  }

  // Keeps the current line of a code box in its middle, where a box
  // shows only some of the lines (on a phone).
  function kodGorget(kod) {
    if (kod.scrollHeight <= kod.clientHeight + 1) return;
    const li = kod.querySelector('li[aria-current]');
    if (!li) return (kod.scrollTop = 0);
    kod.scrollTop += li.getBoundingClientRect().top - kod.getBoundingClientRect().top - (kod.clientHeight - li.offsetHeight) / 2;
  }

  // One run's bars, words, counts and code after k steps (its own end at most).
  function panelRajzol(p, k, elore) {
    const n = lepesadat.ertekek.length;
    const sajat = Math.min(k, p.lepesek.length);
    const a = lejatszas(lepesadat.ertekek, p.lepesek, sajat);
    const e = p.elotag;
    const doboz = $(e + '-oszlopok');
    const fokusz = doboz.contains(document.activeElement) ? document.activeElement.dataset.hely : null;
    // Every place and value written while bars are wide enough for them; else every 2nd, 5th or 10th.
    const oszlopSzeles = (doboz.clientWidth || 600) / (n + 1.5);
    const minden = [1, 2, 5, 10].find((m) => m * oszlopSzeles >= 22) || 10;
    const mentett = { nev: p.f.felretett, ertek: a.mentett, jeloles: a.mentettOsztaly };
    // The routine's own line that made the last step, and the names it gives the places that step touched.
    const most = a.utolso ? p.sorok[lepesFajta(a.utolso)][0] : 0;
    const mostSor = p.kod.find((s) => s.sor === most);
    const nevek = indexNevek(a.utolso, mostSor && mostSor.szoveg, p.f.felretett);
    const tippelhet = e === 'l' && tippel() && sajat < p.lepesek.length;
    rajzol(doboz, oszlopok(a.tomb, a.kiemeles, tudottHelyek(p.index, n, p.lepesek, sajat), mentett, minden,
      { nevek, tipp: tippelhet ? { valasztott: tipp } : null }));
    doboz.dataset.tomb = a.tomb.join(',');
    doboz.classList.toggle('suru', minden > 1);
    if (fokusz) {
      const uj = doboz.querySelector('button[data-hely="' + fokusz + '"]');
      (uj || $('l-lepes')).focus();
    }
    if (elore && sajat === k && a.utolso) csusztat(doboz, a.utolso, Math.min(350, 800 / Math.min(sebesseg(), 40)));
    const osszes = p.lepesek.length;
    const rejtve = rejtett();
    let leiras = a.utolso
      ? lepesLeiras(a.utolso, sajat, p.f.felretett) + (sajat === osszes ? '; ezzel a rendezés kész.' : '.')
      : kezdetLeiras(n, osszes, rejtve);
    if (e === 'l' && biralat && biralat.lepes === sajat && a.utolso) leiras = biralat.elotag + ': ' + leiras;
    $(e + '-leiras').textContent = leiras;
    rajzol($(e + '-szamlalo'), szamlalok(sajat, osszes, a, p.f, rejtve).map((s) => el('span', null, s)));
    Object.assign($(e + '-szamlalo').dataset, { lepes: sajat, osszehasonlitas: a.osszehasonlitas, mozgatas: a.mozgatas });
    rajzol($(e + '-kod'), p.kod.map((s) =>
      el('li', { 'data-sor': s.sor, 'aria-current': s.sor === most && 'step' }, kodSzoveg(s.szoveg))));
    kodGorget($(e + '-kod'));
    $(e + '-cim').textContent = cim(p.f.rendezes);
    rajzol($(e + '-jelek'), jelek(p.index, tippelhet));
    $(e + '-seged').textContent = felretettMondat(p.f.felretett);
    return a;
  }

  // A moved value slides from where it was read to where it was written,
  // unless the reader asked for less motion.
  function csusztat(doboz, l, ms) {
    if (l.muvelet !== 'mozgatas' || csendes()) return;
    const hol = (h) => doboz.querySelector('[data-hely="' + h + '"]');
    const cel = hol(l.hova), forras = hol(l.honnan);
    if (!cel || !forras) return;
    const dx = forras.offsetLeft - cel.offsetLeft;
    const rud = cel.querySelector('.rud');
    if (rud && rud.animate) rud.animate([{ transform: 'translateX(' + dx + 'px)' }, { transform: 'none' }], { duration: ms, easing: 'ease-out' });
  }

  // On a phone, after a step: the bars, the step's words and the current
  // line on the screen, under the buttons that stay at its top.
  function lathatova() {
    if (!keskeny() || !panelek.length || nezet !== 'lepesenkent') return;
    const also = panelek[panelek.length - 1].elotag;
    const teteje = $('l-cim').getBoundingClientRect().top;
    const sor = $(also + '-kod').querySelector('li[aria-current]') || $(also + '-kod');
    const alja = Math.max(sor.getBoundingClientRect().bottom, $(also + '-leiras').getBoundingClientRect().bottom);
    const gombok = $('l-lejatszo').getBoundingClientRect();
    if (teteje >= gombok.bottom && alja <= window.innerHeight) return;
    window.scrollBy(0, teteje - gombok.height - 4);
  }

  function lepesRajzol(elore) {
    const osszes = osszesLepes();
    const p = panelek[0];
    const a = panelRajzol(p, lepes, elore);
    if (panelek[1]) panelRajzol(panelek[1], lepes, elore);
    // The pass table of the first run as the core wrote it, the current pass marked and in sight; with the
    // totals hidden, only the passes done.
    const rejtve = rejtett();
    const sorok = menettablaSorai(p.tabla, keszMenetek(p.lepesek, Math.min(lepes, p.lepesek.length)), rejtve);
    rajzol($('l-menettabla'), sorok.map((s, i) => [i ? '\n' : '', a.menet > 0 && s.menet === a.menet ? el('mark', null, s.szoveg) : s.szoveg]));
    $('l-menettabla').dataset.menet = a.menet;
    $('l-menetleiras').textContent = p.tabla.leiras;
    $('l-menetjegyzet').textContent = p.tabla.jegyzet;
    const mark = $('l-menettabla').querySelector('mark');
    const doboz = $('l-tablahely');
    if (mark)
      doboz.scrollTop += mark.getBoundingClientRect().top - doboz.getBoundingClientRect().top - doboz.clientHeight / 2;
    $('l-szamok-hely').hidden = rejtve;
    $('l-mutasd').hidden = !rejtve;
    // The guess: the score, and what the last one was or what to do.
    $('l-tipphely').hidden = !tippel();
    const jo = [...pont.values()].filter(Boolean).length;
    $('l-pont').textContent = pontSzoveg(jo, pont.size);
    Object.assign($('l-pont').dataset, { jo, osszes: pont.size });
    $('l-tipp-valasz').textContent = biralat && biralat.lepes === lepes ? biralat.mondat
      : lepes >= p.lepesek.length ? 'A rendezés véget ért.'
      : 'Kattints a két oszlopra, amelyet a rendezés most összehasonlít, vagy arra az egyre, ahová most ír; aztán Lépés ▶.';
    $('l-vissza').disabled = $('l-elejere').disabled = lepes === 0;
    $('l-lepes').disabled = lepes >= osszes;
    $('l-lejatszas').disabled = osszes === 0 || tippel();
    // Each step read out once, not forty a second while playing.
    $('l-leiras').setAttribute('aria-live', ido ? 'off' : 'polite');
    if (lepes >= osszes) megall();
    linkFrissit();
    if (elore !== undefined) lathatova();
  }

  function megall() {
    clearInterval(ido);
    ido = null;
    $('l-lejatszas').textContent = '▶ Lejátszás';
    $('l-leiras').setAttribute('aria-live', 'polite');
  }

  // Plays from here, or from the start once at the end; the last speed
  // goes to the end at once. With no step there is nothing to play.
  function indul() {
    const osszes = osszesLepes();
    if (osszes === 0 || tippel()) return;
    if (lepes >= osszes) lepes = 0;
    if (sebesseg() === Infinity) return lepesre(osszes);
    $('l-lejatszas').textContent = '‖ Szünet';
    $('l-leiras').setAttribute('aria-live', 'off');
    ido = setInterval(() => {
      if (lepes >= osszesLepes()) return megall();
      lepes++;
      lepesRajzol(true);
    }, 1000 / sebesseg());
  }

  function lepesre(k, elore) {
    megall();
    tipp = [];
    lepes = Math.max(0, Math.min(k, osszesLepes()));
    lepesRajzol(elore);
  }

  // One step on; a guess made is judged first against the step the routine makes.
  function elore() {
    if (tippel() && tipp.length && panelek.length) {
      const b = tippBiralat(tipp, panelek[0].lepesek[lepes], panelek[0].f.felretett);
      if (b) {
        // Going back and guessing a step again shows the verdict, but scores only the first guess.
        if (!pont.has(lepes)) pont.set(lepes, b.jo);
        biralat = { lepes: lepes + 1, ...b };
      }
    }
    lepesre(lepes + 1, true);
  }

  function elolrol() {
    pont = new Map();
    biralat = null;
  }

  function futasValaszt() {
    if (!lepesadat) return;
    megall();
    const valasztott = [Number($('l-rendezes').value)];
    if ($('l-masik').value !== '' && Number($('l-masik').value) !== valasztott[0]) valasztott.push(Number($('l-masik').value));
    panelek = valasztott.map((index, i) => {
      const f = lepesadat.futasok[index];
      const kod = rutinSorai(FORRAS, f.rendezes);
      return { elotag: i ? 'l2' : 'l', index, f, lepesek: lepesekBeolvasasa(f.csv), kod, sorok: kodsorok(kod, f.felretett),
        tabla: menettablaReszei(f.menettabla) };
    });
    $('l2-panel').hidden = !panelek[1];
    $('l-hely').classList.toggle('ketto', !!panelek[1]);
    $('l-tablahely').hidden = $('l-menetleiras-hely').hidden = !!panelek[1];
    rajzol($('l-megjegyzes'), megjegyzesFa(lepesMegjegyzes(lepesadat.parancs, !!panelek[1])));
    lepes = 0;
    tipp = [];
    elolrol();
    lepesRajzol(false);
  }

  // A refused or failed run leaves nothing of the one before on screen,
  // nor playing: the bars, code, tables and counts go with it.
  function lepesTorles() {
    megall();
    lepesadat = null;
    panelek = [];
    lepes = 0;
    tipp = [];
    elolrol();
    ['l-oszlopok', 'l2-oszlopok', 'l-szamlalo', 'l2-szamlalo', 'l-kod', 'l2-kod', 'l-jelek', 'l2-jelek', 'l-menettabla',
      'l-megjegyzes'].forEach((id) => rajzol($(id)));
    rajzol($('lepes-szamok').tBodies[0]);
    ['l-cim', 'l2-cim', 'l-leiras', 'l2-leiras', 'l-seged', 'l2-seged', 'l-menetleiras', 'l-menetjegyzet']
      .forEach((id) => ($(id).textContent = ''));
    delete $('l-oszlopok').dataset.tomb;
    $('l2-panel').hidden = true;
    $('l-hely').classList.remove('ketto');
    ['l-csv', 'l-tipphely', 'l-mutasd'].forEach((id) => ($(id).hidden = true));
    ['l-elejere', 'l-vissza', 'l-lejatszas', 'l-lepes'].forEach((id) => ($(id).disabled = true));
    linkFrissit();
  }

  function adatValaszt() {
    const beirt = $('l-adat').value === 'beirt';
    $('l-ertekek-hely').hidden = !beirt;
    document.querySelectorAll('#lepes-urlap .keszlet').forEach((c) => (c.hidden = beirt));
  }
  $('l-adat').addEventListener('change', adatValaszt);

  // The values to show: typed, or a fill of the program's, the same that
  // lepesek --elemszam N --alak A --mag S sorts; with the fields a link to
  // them names (forras).
  function lepesErtekek() {
    if ($('l-adat').value === 'beirt') {
      const b = ertekekBeolvasasa($('l-ertekek').value, LEGTOBB_LEPES);
      return b.hiba ? Promise.reject(b)
        : Promise.resolve({ ertekek: b.ertekek, parancs: '--adatok ' + b.ertekek.join(','), forras: { adatok: b.ertekek.join(',') } });
    }
    const alak = Number($('l-adat').value);
    const n = egeszMezo($('l-elemszam').value, 'Az elemszám', 1, LEGTOBB_LEPES);
    const mag = egeszMezo($('l-mag').value, 'A mag', 0, LEGNAGYOBB_MAG);
    if (n.hiba || mag.hiba) return Promise.reject({ hiba: n.hiba || mag.hiba });
    return munka({ fajta: 'adatok', alak: alak, n: n.ertek, mag: mag.ertek }).then((v) => {
      $('l-ertekek').value = v.ertekek.join(',');
      return { ertekek: v.ertekek, parancs: '--elemszam ' + n.ertek + ' --alak ' + ALAKOK[alak].nev + ' --mag ' + mag.ertek,
        forras: { alak, elemszam: String(n.ertek), mag: String(mag.ertek) } };
    });
  }

  // Shows the values chosen, and with `kertLepes` (a link's step, as text)
  // goes to that step, or refuses it in words.
  function lepesIndit(kertLepes) {
    megall();
    return lepesErtekek()
      .then((b) => {
        urlapHiba('l-hiba', null);
        return munka({ fajta: 'lepesek', ertekek: b.ertekek }).then((v) => {
          lepesadat = { ertekek: b.ertekek, futasok: v.futasok, parancs: b.parancs, forras: b.forras };
          mutatva = false;
          rajzol($('lepes-szamok').tBodies[0], v.futasok.map((f) => el('tr', { 'data-rendezes': f.rendezes },
            [
              { oszlop: 'rendezes', ertek: f.rendezes, szoveg: cim(f.rendezes) },
              { oszlop: 'osszehasonlitas', ertek: f.osszehasonlitas, szoveg: csoportos(f.osszehasonlitas) },
              { oszlop: 'mozgatas', ertek: f.mozgatas, szoveg: csoportos(f.mozgatas) },
            ].map((c) => cella(c, OSZLOPCIMEK)))));
          letoltes('l-csv', v.csv, 'text/csv');
          futasValaszt();
          if (kertLepes === undefined) return;
          const k = egeszMezo(kertLepes, 'A lépés', 0, osszesLepes());
          if (k.hiba) return Promise.reject(k);
          lepesre(k.ertek);
        });
      })
      .catch((h) => {
        lepesTorles();
        if (h && h.hiba) urlapHiba('l-hiba', h.hiba);
        else hibaMutat('l-hiba')(h);
      });
  }

  $('lepes-urlap').addEventListener('submit', (e) => {
    e.preventDefault();
    lepesIndit();
  });

  $('l-rendezes').addEventListener('change', futasValaszt);
  $('l-masik').addEventListener('change', futasValaszt);

  $('l-elejere').addEventListener('click', () => {
    elolrol();
    lepesre(0, false);
  });
  $('l-vissza').addEventListener('click', () => lepesre(lepes - 1, false));
  $('l-lepes').addEventListener('click', elore);
  $('l-lejatszas').addEventListener('click', () => (ido ? megall() : indul()));
  // A guess is made on the first run's bars: a click chooses a place, or takes it back.
  $('l-oszlopok').addEventListener('click', (e) => {
    const g = e.target.closest('[data-hely]');
    if (!g || !tippel() || !panelek.length) return;
    tipp = tippValaszt(tipp, g.dataset.hely === 'mentett' ? 'mentett' : Number(g.dataset.hely));
    lepesRajzol();
  });
  $('l-tipp').addEventListener('change', () => {
    megall();
    tipp = [];
    elolrol();
    if (panelek.length) lepesRajzol();
    else linkFrissit();
  });
  $('l-rejtve').addEventListener('change', () => {
    mutatva = false;
    if (panelek.length) lepesRajzol();
    else linkFrissit();
  });
  $('l-mutasd').addEventListener('click', () => {
    mutatva = true;
    lepesRajzol();
    $('l-lepes').focus();
  });
  const sebessegMutat = () => ($('l-sebesseg-szoveg').textContent = sebessegSzoveg(sebesseg()));
  sebessegMutat();
  $('l-sebesseg').addEventListener('input', () => {
    sebessegMutat();
    if (!ido) return;
    megall();
    indul();
  });

  // ------------------------------------------------------- growth ----

  const MERETEK = [250, 500, 1000, 2000, 3000, 4000, 5000];
  const NOVEKEDES_ISMETLES = 3; // samples per point when the times are asked for

  let novekedes = null; // the last chart's data: {idovel, pontok, osztalyok, alak, mag}

  function novekedesTorles() {
    novekedes = null;
    rajzol($('n-abra'));
    rajzol($('n-megjegyzes'));
    linkFrissit();
  }

  function novekedesIndit() {
    const idovel = $('n-mertek').value === 'ido';
    const mag = egeszMezo($('n-mag').value, 'A mag', 0, LEGNAGYOBB_MAG);
    if (!urlapHiba('n-hiba', mag.hiba)) return novekedesTorles();
    const k = {
      fajta: 'novekedes',
      alak: Number($('n-alak').value),
      mag: mag.ertek,
      meretek: MERETEK,
      idovel: idovel,
      ismetles: NOVEKEDES_ISMETLES,
    };
    novekedesTorles();
    munka(k, haladas('n'))
      .then((v) => {
        novekedes = { idovel: idovel, pontok: v.pontok, osztalyok: v.osztalyok, alak: k.alak, mag: k.mag };
        novekedesRajzol();
        const hianyzik = idovel && v.pontok.some((p) => p.korlat);
        rajzol($('n-megjegyzes'), megjegyzesFa(novekedesMegjegyzes(idovel, NOVEKEDES_ISMETLES, k.mag, hianyzik, v.keret_mp,
          stopper.felbontas)));
        linkFrissit();
      })
      .catch((h) => {
        novekedesTorles();
        hibaMutat('n-hiba')(h);
      });
  }

  $('novekedes-urlap').addEventListener('submit', (e) => {
    e.preventDefault();
    novekedesIndit();
  });

  // Drawn at the size it is shown, so that its figures keep the page's size.
  function novekedesRajzol() {
    const idovel = novekedes.idovel;
    const pontok = novekedes.pontok.map((p) => ({
      rendezes: p.rendezes,
      n: p.n,
      ertek: idovel ? (p.korlat ? null : p.ido_us) : p.osszehasonlitas + p.mozgatas,
    }));
    const osztalyok = novekedes.osztalyok.map((o) => (idovel ? o.ido : o.muveletek));
    const szeles = Math.max(300, $('n-abra').clientWidth);
    const cim = idovel ? 'idő (µs)' : 'összehasonlítás + mozgatás';
    rajzol($('n-abra'), novekedesSvg(pontok, cim, szeles, Math.round(Math.min(500, 0.5 * szeles + 160)), osztalyok));
  }

  // -------------------------------------------------------- links ----

  // The link of what is on screen: the view, and the settings of what it
  // shows (not of fields edited since), kept in a#link's href.
  function linkBeallitas() {
    const link = Object.keys(SZAKASZOK).find((k) => SZAKASZOK[k] === nezet);
    const mezok = {};
    if (link === 'lepesenkent') {
      if (lepesadat) Object.assign(mezok, lepesadat.forras, { rendezes: panelek[0].index, masik: panelek[1] && panelek[1].index,
        lepes: lepes > 0 && String(lepes) });
      Object.assign(mezok, { mod: tippel() && 'tipp', rejtve: $('l-rejtve').checked });
    } else if (link === 'osszevetes') {
      if (osszevetes) {
        const k = osszevetes.k;
        Object.assign(mezok, { elemszam: String(k.n), alak: k.alak, mag: String(k.mag), ismetles: String(k.ismetles),
          rendezes: RENDEZESEK.map((r, i) => i).filter((i) => k.valasztott & (1 << i)) });
      }
      mezok.rejtve = $('o-rejtve').checked;
    } else if (link === 'novekedes' && novekedes)
      Object.assign(mezok, { alak: novekedes.alak, mag: String(novekedes.mag), abra: novekedes.idovel ? 'ido' : 'muvelet' });
    return { link, mezok };
  }
  function linkFrissit() {
    const b = linkBeallitas();
    $('link').href = location.href.replace(/#.*$/, '') + linkKeszites(b.link, b.mezok);
  }

  // What the copy tells: done, or how to copy by hand where the browser does not let the page.
  function linkUzenet(szoveg) {
    $('link-uzenet').textContent = szoveg;
    clearTimeout(linkUzenet.ido);
    linkUzenet.ido = setTimeout(() => ($('link-uzenet').textContent = ''), 8000);
  }
  $('link-masol').addEventListener('click', () => {
    const href = $('link').href;
    const kezzel = () => {
      const mezo = document.createElement('textarea');
      mezo.value = href;
      mezo.setAttribute('readonly', '');
      mezo.className = 'rejtett-cim';
      document.body.append(mezo);
      mezo.select();
      let ok = false;
      try {
        ok = document.execCommand('copy');
      } catch {
        ok = false;
      }
      mezo.remove();
      if (!ok) throw new Error('nem másolható');
    };
    (navigator.clipboard && navigator.clipboard.writeText ? navigator.clipboard.writeText(href) : Promise.reject(new Error()))
      .catch(kezzel)
      .then(() => linkUzenet('A link a vágólapon: beillesztheted bárhová.'))
      .catch(() => linkUzenet('A lap nem tudta másolni; kattints a jobb gombbal a linkre, és válaszd a link címének másolását.'));
  });

  let varo = null; // a link's run, waiting for the measuring core
  function kesobb(fv) {
    if (document.documentElement.dataset.kesz) fv();
    else varo = fv;
  }

  // Opens the view a link names with its settings in the fields, as if
  // they had been typed and chosen, and shows it; a bad one opens the view
  // with its refusal, the view's earlier run cleared.
  function linkAlkalmaz(hash) {
    const b = linkBeolvasasa(hash);
    urlapHiba('link-hiba', null);
    if (!b) return;
    if (!b.nezet) return urlapHiba('link-hiba', b.hiba);
    fulValt(SZAKASZOK[b.nezet]);
    const m = b.mezok;
    const alap = (urlap) => {
      $(urlap).reset();
      return (id, v) => v !== undefined && ($(id).value = String(v));
    };
    if (b.nezet === 'lepesenkent') {
      if (b.hiba) return lepesTorles(), urlapHiba('l-hiba', b.hiba);
      const tesz = alap('lepes-urlap');
      if (m.alak !== undefined) tesz('l-adat', m.alak);
      tesz('l-ertekek', m.adatok);
      tesz('l-elemszam', m.elemszam);
      tesz('l-mag', m.mag);
      tesz('l-rendezes', m.rendezes);
      tesz('l-masik', m.masik);
      adatValaszt();
      $('l-tipp').checked = m.mod === 'tipp';
      $('l-rejtve').checked = !!m.rejtve;
      lepesTorles();
      kesobb(() => lepesIndit(m.lepes));
    } else if (b.nezet === 'osszevetes') {
      if (b.hiba) return osszevetesTorles(), urlapHiba('o-hiba', b.hiba);
      const tesz = alap('osszevetes-urlap');
      ['elemszam', 'alak', 'mag', 'ismetles'].forEach((k) => tesz('o-' + k, m[k]));
      if (m.rendezes) document.querySelectorAll('input[name="o-rendezes"]').forEach((d) => (d.checked = m.rendezes.includes(Number(d.value))));
      $('o-rejtve').checked = !!m.rejtve;
      osszevetesTorles();
      kesobb(osszevetesIndit);
    } else if (b.nezet === 'novekedes') {
      if (b.hiba) return novekedesTorles(), urlapHiba('n-hiba', b.hiba);
      const tesz = alap('novekedes-urlap');
      tesz('n-alak', m.alak);
      tesz('n-mag', m.mag);
      tesz('n-mertek', m.abra);
      novekedesTorles();
      kesobb(novekedesIndit);
    } else if (b.hiba) urlapHiba('link-hiba', b.hiba);
  }
  // A link pasted into the address of the page already open changes only its fragment.
  window.addEventListener('hashchange', () => linkAlkalmaz(location.hash));

  // ------------------------------------------------------ keyboard ----

  // The program: any key goes on. Step by step: arrows step, space plays,
  // also from a bar chosen for a guess (where space and Enter choose).
  document.addEventListener('keydown', (e) => {
    if (e.ctrlKey || e.metaKey || e.altKey) return;
    const vezerlo = e.target.closest('input, select, button, a, summary, [role="tab"]');
    if (vezerlo && !(vezerlo.closest('.oszlopok') && e.key !== ' ' && e.key !== 'Enter')) return;
    if (nezet === 'lepesenkent' && panelek.length) {
      const gomb = { ArrowRight: 'l-lepes', ArrowLeft: 'l-vissza', ' ': 'l-lejatszas', Home: 'l-elejere' }[e.key];
      if (gomb && !$(gomb).disabled) {
        e.preventDefault();
        $(gomb).click();
      }
      return;
    }
    if (nezet !== 'program' || ['Tab', 'Shift', 'Control', 'Alt', 'Meta'].includes(e.key)) return;
    e.preventDefault();
    tovabb();
  });

  // -------------------------------------------------------- start ----

  // Usable once both modules are: the forms with the measuring core, the
  // program's button with its own; then the link the page was opened with.
  function elkeszult() {
    if (!stopper || !programOra) return;
    if (!fut) $('program-indit').disabled = false;
    if (document.documentElement.dataset.kesz) return;
    $('allapot').textContent = 'Kész: minden a gépeden fut, a böngészőben, hálózat nélkül.';
    rajzol($('program-ora'), megjegyzesFa(oraSzovegek(programOra.orajel, programOra.felbontas, stopper.felbontas)));
    gombok(true);
    document.documentElement.dataset.kesz = performance.now().toFixed(1);
    if (varo) {
      const fv = varo;
      varo = null;
      fv();
    }
  }

  // Drawn again at the size shown: after a resize, and when a view comes into sight.
  function ujrarajzol() {
    if (panelek.length && nezet === 'lepesenkent') lepesRajzol();
    if (novekedes && nezet === 'novekedes') novekedesRajzol();
    if (nezet === 'osztaly') osztalyUjrarajzol();
  }
  window.addEventListener('resize', ujrarajzol);
  programBetolt();
  linkFrissit();
  linkAlkalmaz(location.hash);
})();
