// The browser edition's page: starts the two workers from the modules
// embedded in this same file (the program; the measuring core) and wires
// the five views to them. What the views show is made by the pure functions
// of nezetek.js; every figure comes from the modules or from files the
// reader loads; this file moves data and events, and puts what it shows on
// the page only as element trees (rajz.js) or text, never as markup.
//
// Layout: the workers and their jobs; the tabs; the program; the
// comparison; step by step; growth; keyboard; start. The class view is
// osztalynezet.js's.

'use strict';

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
  // Every form's button is off meanwhile, and the progress line `hol` (if
  // any: {sav, szoveg}) follows the job.
  function munka(uzenet, hol) {
    gombok(false);
    if (hol) {
      hol.sor.hidden = false;
      hol.sav.value = 0;
      hol.szoveg.textContent = '';
    }
    return new Promise((kesz, hibas) => {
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
    });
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

  let nezet = 'program';
  document.querySelectorAll('nav button').forEach((ful) =>
    ful.addEventListener('click', () => {
      nezet = ful.getAttribute('aria-controls');
      document.querySelectorAll('nav button').forEach((f) => f.setAttribute('aria-selected', String(f === ful)));
      document.querySelectorAll('main section').forEach((s) => (s.hidden = s.id !== nezet));
      ujrarajzol();
    })
  );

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

  function kepernyoMutat() {
    const kesz = kepernyok(szoveg);
    if (mutatott >= kesz.length) {
      $('kepernyo').textContent = 'A rendezés fut…';
      return;
    }
    $('kepernyo').textContent = kesz[mutatott];
    $('program-hol').textContent = mutatott + 1 + '. képernyő a 7-ből';
    $('program-tennivalo').textContent = 'Kattints a képernyőre, vagy nyomj meg egy billentyűt a továbblépéshez.';
  }

  // The six times of the run just ended, in one table under its screens.
  function programIdokMutat() {
    const tick = 1e6 / programOra.orajel;
    rajzol($('program-idok').tBodies[0], programIdok(kepernyok(szoveg)).map((s) => el('tr', null,
      el('td', { 'data-cim': 'Rendezés' }, s.cim),
      el('td', { 'data-cim': 'Eltelt idő (óraütés)', 'data-ertek': String(s.ido) }, csoportos(s.ido)),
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

  const stopperSzoveg = () =>
    'A stopper itt a böngésző saját órája, amely ' + csoportos(stopper.felbontas) +
    ' µs-onként lép (a lap megmérte): a valóban eltelt időt méri, nem csak azt, amíg a processzor ' +
    'a rendezésen dolgozott, mint a konzolon.';

  $('osszevetes-urlap').addEventListener('submit', (e) => {
    e.preventDefault();
    const n = egeszMezo($('o-elemszam').value, 'Az elemszám', 1, LEGTOBB_ELEM);
    const mag = egeszMezo($('o-mag').value, 'A mag', 0, 4294967295);
    const ismetles = egeszMezo($('o-ismetles').value, 'Az ismétlések száma', 1, 100);
    const valasztott = [...document.querySelectorAll('input[name="o-rendezes"]:checked')]
      .reduce((b, d) => b | (1 << Number(d.value)), 0);
    const nincs = valasztott ? null : 'Válassz legalább egy rendezést a hat közül.';
    if (!urlapHiba('o-hiba', n.hiba || mag.hiba || ismetles.hiba || nincs)) return;
    const k = {
      fajta: 'osszevetes',
      n: n.ertek,
      alak: Number($('o-alak').value),
      mag: mag.ertek,
      ismetles: ismetles.ertek,
      valasztott: valasztott,
    };
    munka(k, haladas('o'))
      .then((v) => {
        rajzol($('osszevetes').tBodies[0], v.sorok.map((s) =>
          el('tr', { 'data-rendezes': s.rendezes }, osszevetesCellak(s).map((c) => cella(c, OSZLOPCIMEK)))));
        const datum = new Date().toISOString().slice(0, 19).replace('T', ' ') + ' UTC';
        letoltes('o-csv', csvGeppel(v.csv, gep, datum), 'text/csv');
        letoltes('o-csv-hu', csvGeppel(v.csv_hu, gep, datum), 'text/csv');
        const korlat = v.sorok.some((s) => s.korlat);
        const tobbIsmetles = ismetlesSzoveg(k.ismetles, v.sorok);
        $('o-megjegyzes').textContent =
          'A letöltött CSV minden sorában ott a gép is, amennyit a böngésző elárul róla (processzor: ' + gep.processzor +
          '; böngésző: ' + gep.bongeszo + '; rendszer: ' + gep.rendszer + '), és a dátum, hogy az Osztály nézet ' +
          'összegyűjthesse. ' + k.n + ' elem, alak: ' + ALAKOK[k.alak].cim + ', mag: ' + k.mag + ', ' + k.ismetles + ' ismétlés. ' +
          (tobbIsmetles ? tobbIsmetles + ' ' : '') +
          'Idő: egy rendezés ideje µs-ban, a rendezés saját stopperjével mérve, ahogy a konzolos osszevetes méri: ' +
          'egy ismétlés annyiszor hívja a rendezést, hogy legalább ' + tizedes(v.mintaido_ms, 0) +
          ' ms rendezés legyen benne (a konzolon 6 ms, itt az óra durvább lépései miatt több); a hívások ' +
          v.adatsorszoveg + '. ' + stopperSzoveg() +
          ' Ami egy lépésnél rövidebb, azt a sok hívás átlaga mutatja meg. A táblázat ideje az ismétlések ' +
          'gyorsabbik végéről való: tizedük volt ennél is gyorsabb, így egy-egy megzavart ismétlés nem ' +
          'számít; mellette a medián, a középső ismétlés ideje; az arány a leggyorsabbhoz mérve. Az ' +
          'összehasonlítások és mozgatások száma az első adatsorra (mag: ' + k.mag + ') vonatkozik.' +
          (korlat ? ' A < jel: ez a rendezés rövidebb, mint amit az óra mérni tud, vagy a mérése nem fért bele ' +
            'az időkeretbe (egy összevetés 9 ismétlésig legfeljebb kb. 15 másodpercig mér, több ismétlésnél ' +
            'arányosan tovább), az ideje csak felső korlát; ' +
            'ezért nincs helye és aránya.' : '') +
          (lassusagSzoveg(k.valasztott) ? ' ' + lassusagSzoveg(k.valasztott) : '');
        $('o-holtverseny').textContent = v.holtverseny;
        return munka({ fajta: 'adatok', alak: k.alak, n: k.n, mag: k.mag });
      })
      .then((v) => letoltes('o-adatok', v.ertekek.join('\n') + '\n', 'text/plain'))
      .catch(hibaMutat('o-hiba'));
  });

  // ------------------------------------------------- step by step ----

  const FORRAS = $('forras').textContent; // src/main.cpp as the page was built from it
  let lepesadat = null; // the core's runs on the values shown: {ertekek, futasok, parancs}
  let panelek = []; // the runs shown, one or two: {elotag, index, f, lepesek, kod, sorok}
  let lepes = 0; // steps played so far, the same for every run shown
  let ido = null; // the timer while playing
  const csendes = () => window.matchMedia('(prefers-reduced-motion: reduce)').matches;

  hozzafuz($('l-adat'), ALAKOK.map((a, i) => el('option', { value: i }, a.cim + ' (kitöltés)')));
  hozzafuz($('l-masik'), RENDEZESEK.map((r, i) => el('option', { value: i }, r.cim)));
  const osszesLepes = () => Math.max(0, ...panelek.map((p) => p.lepesek.length));
  const sebesseg = () => SEBESSEGEK[Number($('l-sebesseg').value)];

  // What the colours and marks on the bars mean, only those this sort shows.
  function jelek(index) {
    const nev = RENDEZESEK[index].nev;
    const beill = nev === 'beilleszteses' || nev === 'javitottbeilleszteses';
    return [['hasonlit', 'összehasonlítja (szaggatott keret)'], ['honnan', 'innen olvas (pontozott keret)'],
      ['mozog', 'ide ír (vastag keret)'],
      beill ? ['rendezett', 'rendezett eleje (dupla keret, aláhúzott hely)'] : ['vegleges', 'végleges helyén (csíkos, ✓)']]
      .map(([o, sz]) => el('li', null, el('span', { class: 'minta ' + o }), sz));
  }

  // One run's bars, words, counts and code after k steps (its own end at most).
  function panelRajzol(p, k, elore) {
    const n = lepesadat.ertekek.length;
    const sajat = Math.min(k, p.lepesek.length);
    const a = lejatszas(lepesadat.ertekek, p.lepesek, sajat);
    const e = p.elotag;
    const doboz = $(e + '-oszlopok');
    // Every place and value written while bars are wide enough for them; else every 2nd, 5th or 10th.
    const oszlopSzeles = (doboz.clientWidth || 600) / (n + 1.5);
    const minden = [1, 2, 5, 10].find((m) => m * oszlopSzeles >= 22) || 10;
    const mentett = { nev: p.f.felretett, ertek: a.mentett, jeloles: a.mentettOsztaly };
    rajzol(doboz, oszlopok(a.tomb, a.kiemeles, tudottHelyek(p.index, n, p.lepesek, sajat), mentett, minden));
    doboz.dataset.tomb = a.tomb.join(',');
    doboz.classList.toggle('suru', minden > 1);
    if (elore && sajat === k && a.utolso) csusztat(doboz, a.utolso, Math.min(350, 800 / Math.min(sebesseg(), 40)));
    const osszes = p.lepesek.length;
    $(e + '-leiras').textContent = a.utolso
      ? lepesLeiras(a.utolso, sajat, p.f.felretett) + (sajat === osszes ? '. Ezzel a rendezés kész.' : '')
      : 'Kezdet: ' + n + ' elem, ' + osszes + ' lépés a rendezés végéig.' + (osszes ? '' : ' Nincs mit rendezni.');
    rajzol($(e + '-szamlalo'), [
      'Lépés: ' + sajat + ' / ' + osszes,
      'Összehasonlítás: ' + a.osszehasonlitas + ' / ' + p.f.osszehasonlitas,
      'Mozgatás: ' + a.mozgatas + ' / ' + p.f.mozgatas,
    ].map((s) => el('span', null, s)));
    Object.assign($(e + '-szamlalo').dataset, { lepes: sajat, osszehasonlitas: a.osszehasonlitas, mozgatas: a.mozgatas });
    // The routine's own lines, the one that made the last step marked.
    const most = a.utolso ? p.sorok[lepesFajta(a.utolso)][0] : 0;
    rajzol($(e + '-kod'), p.kod.map((s) =>
      el('li', { 'data-sor': s.sor, 'aria-current': s.sor === most && 'step' }, s.szoveg)));
    $(e + '-cim').textContent = cim(p.f.rendezes);
    rajzol($(e + '-jelek'), jelek(p.index));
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

  function lepesRajzol(elore) {
    const osszes = osszesLepes();
    const a = panelRajzol(panelek[0], lepes, elore);
    if (panelek[1]) panelRajzol(panelek[1], lepes, elore);
    // The pass table of the first run as the core wrote it, the current pass marked and in sight.
    const f = panelek[0].f;
    const sorok = f.menettabla.split('\n');
    const jelolt = menetsor(f.menettabla, a.menet);
    rajzol($('l-menettabla'), sorok.map((s, i) => [i ? '\n' : '', i === jelolt ? el('mark', null, s) : s]));
    $('l-menettabla').dataset.menet = a.menet;
    const mark = $('l-menettabla').querySelector('mark');
    const doboz = $('l-tablahely');
    if (mark)
      doboz.scrollTop += mark.getBoundingClientRect().top - doboz.getBoundingClientRect().top - doboz.clientHeight / 2;
    $('l-vissza').disabled = $('l-elejere').disabled = lepes === 0;
    $('l-lepes').disabled = lepes >= osszes;
    $('l-lejatszas').disabled = osszes === 0;
    if (lepes >= osszes) megall();
  }

  function megall() {
    clearInterval(ido);
    ido = null;
    $('l-lejatszas').textContent = '▶ Lejátszás';
  }

  // Plays from here, or from the start once at the end; the last speed
  // goes to the end at once. With no step there is nothing to play.
  function indul() {
    const osszes = osszesLepes();
    if (osszes === 0) return;
    if (lepes >= osszes) lepes = 0;
    if (sebesseg() === Infinity) return lepesre(osszes);
    $('l-lejatszas').textContent = '‖ Szünet';
    ido = setInterval(() => {
      if (lepes >= osszesLepes()) return megall();
      lepes++;
      lepesRajzol(true);
    }, 1000 / sebesseg());
  }

  function lepesre(k, elore) {
    megall();
    lepes = Math.max(0, Math.min(k, osszesLepes()));
    lepesRajzol(elore);
  }

  function futasValaszt() {
    if (!lepesadat) return;
    megall();
    const valasztott = [Number($('l-rendezes').value)];
    if ($('l-masik').value !== '' && Number($('l-masik').value) !== valasztott[0]) valasztott.push(Number($('l-masik').value));
    panelek = valasztott.map((index, i) => {
      const f = lepesadat.futasok[index];
      const kod = rutinSorai(FORRAS, f.rendezes);
      return { elotag: i ? 'l2' : 'l', index, f, lepesek: lepesekBeolvasasa(f.csv), kod, sorok: kodsorok(kod, f.felretett) };
    });
    $('l2-panel').hidden = !panelek[1];
    $('l-hely').classList.toggle('ketto', !!panelek[1]);
    $('l-tablahely').hidden = !!panelek[1];
    $('l-megjegyzes').textContent = (panelek[1]
      ? 'A lépések ugyanazok, amelyeket a konzolos lepesek eszköz ír ezekre a számokra (lepesek ' + lepesadat.parancs +
        '); a menettáblázatot egy rendezésnél mutatja a lap (Mellette: nincs).'
      : 'A menettáblázat és a lépések ugyanazok, amelyeket a konzolos lepesek eszköz ír ezekre a számokra (lepesek ' +
        lepesadat.parancs + '): a tömb minden menet után, [szögletes zárójelben] a menetben mozgatott helyek.') +
      ' Egy csere 3 mozgatás. A kód a program saját forrása (src/main.cpp), a sorszámok az ottaniak.';
    lepes = 0;
    lepesRajzol();
  }

  function adatValaszt() {
    const beirt = $('l-adat').value === 'beirt';
    $('l-ertekek-hely').hidden = !beirt;
    document.querySelectorAll('#lepes-urlap .keszlet').forEach((c) => (c.hidden = beirt));
  }
  $('l-adat').addEventListener('change', adatValaszt);

  // The values to show: typed, or a fill of the program's, the same that
  // lepesek --elemszam N --alak A --mag S sorts.
  function lepesErtekek() {
    if ($('l-adat').value === 'beirt') {
      const b = ertekekBeolvasasa($('l-ertekek').value, LEGTOBB_LEPES);
      return b.hiba ? Promise.reject(b) : Promise.resolve({ ertekek: b.ertekek, parancs: '--adatok ' + b.ertekek.join(',') });
    }
    const alak = Number($('l-adat').value);
    const n = egeszMezo($('l-elemszam').value, 'Az elemszám', 1, LEGTOBB_LEPES);
    const mag = egeszMezo($('l-mag').value, 'A mag', 0, 4294967295);
    if (n.hiba || mag.hiba) return Promise.reject({ hiba: n.hiba || mag.hiba });
    return munka({ fajta: 'adatok', alak: alak, n: n.ertek, mag: mag.ertek }).then((v) => {
      $('l-ertekek').value = v.ertekek.join(',');
      return { ertekek: v.ertekek, parancs: '--elemszam ' + n.ertek + ' --alak ' + ALAKOK[alak].nev + ' --mag ' + mag.ertek };
    });
  }

  $('lepes-urlap').addEventListener('submit', (e) => {
    e.preventDefault();
    megall();
    lepesErtekek()
      .then((b) => {
        urlapHiba('l-hiba', null);
        return munka({ fajta: 'lepesek', ertekek: b.ertekek }).then((v) => {
          lepesadat = { ertekek: b.ertekek, futasok: v.futasok, parancs: b.parancs };
          rajzol($('lepes-szamok').tBodies[0], v.futasok.map((f) => el('tr', { 'data-rendezes': f.rendezes },
            [
              { oszlop: 'rendezes', ertek: f.rendezes, szoveg: cim(f.rendezes) },
              { oszlop: 'osszehasonlitas', ertek: f.osszehasonlitas, szoveg: csoportos(f.osszehasonlitas) },
              { oszlop: 'mozgatas', ertek: f.mozgatas, szoveg: csoportos(f.mozgatas) },
            ].map((c) => cella(c, OSZLOPCIMEK)))));
          letoltes('l-csv', v.csv, 'text/csv');
          futasValaszt();
        });
      })
      .catch((h) => (h && h.hiba ? urlapHiba('l-hiba', h.hiba) : hibaMutat('l-hiba')(h)));
  });

  $('l-rendezes').addEventListener('change', futasValaszt);
  $('l-masik').addEventListener('change', futasValaszt);

  $('l-elejere').addEventListener('click', () => lepesre(0));
  $('l-vissza').addEventListener('click', () => lepesre(lepes - 1));
  $('l-lepes').addEventListener('click', () => lepesre(lepes + 1, true));
  $('l-lejatszas').addEventListener('click', () => (ido ? megall() : indul()));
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

  $('novekedes-urlap').addEventListener('submit', (e) => {
    e.preventDefault();
    const idovel = $('n-mertek').value === 'ido';
    const mag = egeszMezo($('n-mag').value, 'A mag', 0, 4294967295);
    if (!urlapHiba('n-hiba', mag.hiba)) return;
    const k = {
      fajta: 'novekedes',
      alak: Number($('n-alak').value),
      mag: mag.ertek,
      meretek: MERETEK,
      idovel: idovel,
      ismetles: NOVEKEDES_ISMETLES,
    };
    munka(k, haladas('n'))
      .then((v) => {
        novekedes = { idovel: idovel, pontok: v.pontok, osztalyok: v.osztalyok };
        novekedesRajzol();
        const hianyzik = idovel && v.pontok.some((p) => p.korlat);
        $('n-megjegyzes').textContent = idovel
          ? 'Minden pont ' + NOVEKEDES_ISMETLES + ' ismétlés alsó tizede, ugyanúgy mérve, mint az Összevetés ' +
            'nézetben. ' + stopperSzoveg() +
            (hianyzik ? ' Ha egy vonalon hiányzik egy pont, annak a mérése nem fért bele az időkeretbe (az egész ' +
              'ábrát legfeljebb kb. ' + v.keret_mp + ' másodpercig méri a lap), vagy a rendezés rövidebb volt, mint ' +
              'amit az óra mérni tud. Az ilyen rendezés neve mellett a jelmagyarázatban nem áll zárójeles osztály; ' +
              'ha egy rendezésnek egy pontja sem maradt, a vonala és a jelmagyarázatból a neve is hiányzik.' : '')
          : 'Az összehasonlítások és mozgatások pontos száma az első adatsoron (mag: ' + k.mag + '), pontos számlálással.';
      })
      .catch(hibaMutat('n-hiba'));
  });

  let novekedes = null; // the last chart's data: {idovel, pontok, osztalyok}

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

  // ------------------------------------------------------ keyboard ----

  // The program: any key goes on. Step by step: arrows step, space plays.
  document.addEventListener('keydown', (e) => {
    if (e.target.closest('input, select, button, a') || e.ctrlKey || e.metaKey || e.altKey) return;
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
  // program's button with its own.
  function elkeszult() {
    if (!stopper || !programOra) return;
    if (!fut) $('program-indit').disabled = false;
    if (document.documentElement.dataset.kesz) return;
    const tick = 1e6 / programOra.orajel;
    const f = csoportos(programOra.felbontas * tick);
    $('allapot').textContent = 'Kész: minden a gépeden fut, a böngészőben, hálózat nélkül.';
    const f2 = csoportos(2 * programOra.felbontas * tick);
    $('program-ora').textContent =
      'Az időt a program saját stopperje méri óraütésekben, ahogy a konzolon: egy másodperc ' +
      csoportos(programOra.orajel) + ' óraütés, egy óraütés tehát ' + csoportos(tick) + ' µs. ' +
      'A böngészőben ez az óra azonban csak ' + f + ' µs-onként lép (a lap megmérte), ezért itt minden idő ' +
      'ennek a lépésnek a többszöröse (0, ' + f + ', ' + f2 + ', …), és egy ' + f + ' µs-nál rövidebb rendezés ' +
      'ideje 0 vagy ' + f + ' lesz. Az Összevetés és a Növekedés nézet is ezt az órát használja, ' +
      (csoportos(stopper.felbontas) === f ? 'ott is ' + f + ' µs-onként lép.'
        : 'ott ' + csoportos(stopper.felbontas) + ' µs-os lépést mért a lap.');
    $('generator').textContent =
      'Az adatokat a program saját feltöltő eljárásai készítik, de a mérőeszközök közös véletlenszám-' +
      'készítőjével, ezért ugyanaz a mag (az adat kezdőszáma) ugyanazt az adatot és ugyanazokat a ' +
      'darabszámokat adja minden gépen és a böngészőben. A program nézete a konzolos programhoz hasonlóan a ' +
      'böngésző saját véletlenszám-készítőjét használja, és az órából veszi a magot, ezért ott minden indítás más adatot rendez.';
    gombok(true);
    document.documentElement.dataset.kesz = performance.now().toFixed(1);
  }

  // Drawn again at the size shown: after a resize, and when a view comes into sight.
  function ujrarajzol() {
    if (panelek.length && nezet === 'lepesenkent') lepesRajzol();
    if (novekedes && nezet === 'novekedes') novekedesRajzol();
    if (nezet === 'osztaly') osztalyUjrarajzol();
  }
  window.addEventListener('resize', ujrarajzol);
  programBetolt();
})();
