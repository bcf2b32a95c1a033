// The browser edition's page: starts the two workers from the modules
// embedded in this same file (the program; the measuring core) and wires
// the four views to them. What the views show is made by the pure functions
// of nezetek.js; every figure comes from the modules; this file moves data
// and events.
//
// Layout: the workers and their jobs; the tabs; the program; the
// comparison; step by step; growth; start.

'use strict';

(function () {
  const $ = (id) => document.getElementById(id);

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
  const hibaMutat = (id) => (h) => {
    $(id).textContent = 'Hiba: ' + h.message;
  };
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
    $('allapot').textContent = 'Hiba: a rendezőprogram nem indult el (' + e.message + ').';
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
    $('kepernyo').textContent += '\n\nA program véget ért. Újra: Indítás.';
    $('program-hol').textContent = '';
    $('program-indit').textContent = 'Újra';
    $('program-indit').disabled = !kovetkezo;
  }

  $('program-indit').addEventListener('click', programIndit);
  $('kepernyo').addEventListener('click', tovabb);

  // ------------------------------------------------- the comparison ----

  function valasztoTolt(id, elemek) {
    $(id).innerHTML = elemek.map((a, i) => '<option value="' + i + '">' + a.cim + '</option>').join('');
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

  // A cell with its figure in data-ertek for whoever reads the table.
  function cella(c) {
    const tag = c.oszlop === 'rendezes' ? 'td' : 'td data-oszlop="' + c.oszlop + '" data-ertek="' + c.ertek + '"';
    return '<' + tag + '>' + c.szoveg + '</td>';
  }

  const stopperSzoveg = () =>
    'A stopper órája itt a böngésző performance.now() órája, amely ' + csoportos(stopper.felbontas) +
    ' µs-onként lép (mérve): falióra-idő, nem processzoridő, mint a konzolon.';

  $('osszevetes-urlap').addEventListener('submit', (e) => {
    e.preventDefault();
    const k = {
      fajta: 'osszevetes',
      n: Number($('o-elemszam').value),
      alak: Number($('o-alak').value),
      mag: Number($('o-mag').value),
      ismetles: Number($('o-ismetles').value),
    };
    munka(k, haladas('o'))
      .then((v) => {
        $('osszevetes').tBodies[0].innerHTML = v.sorok
          .map((s) => '<tr data-rendezes="' + s.rendezes + '">' + osszevetesCellak(s).map(cella).join('') + '</tr>')
          .join('');
        letoltes('o-csv', v.csv, 'text/csv');
        letoltes('o-csv-hu', v.csv_hu, 'text/csv');
        const korlat = v.sorok.some((s) => s.korlat);
        $('o-megjegyzes').textContent =
          k.n + ' elem, alak: ' + ALAKOK[k.alak].cim + ', mag: ' + k.mag + ', ' + k.ismetles + ' ismétlés. ' +
          'Idő: egy rendezés ideje µs-ban, a rendezés saját stopperjével mérve, ahogy a konzolos osszevetes méri: ' +
          'egy ismétlés annyiszor hívja a rendezést, hogy legalább ' + tizedes(v.mintaido_ms, 0) +
          ' ms rendezés legyen benne (a konzolon 6 ms, itt az óra durvább lépései miatt több), és minden hívás ' +
          'friss adatot rendez (felváltva ' + v.adatsorok + ' adatsort, magok: ' + k.mag + ' … ' +
          (k.mag + v.adatsorok - 1) + '), hogy a processzor egyiket se jegyezhesse meg. ' + stopperSzoveg() +
          ' Ami egy lépésnél rövidebb, azt a sok hívás átlaga mutatja meg. A táblázat ideje az ismétlések ' +
          'alsó tizede (10. percentilis), mellette a medián; az arány a leggyorsabbhoz mérve. Az ' +
          'összehasonlítások és mozgatások száma az első adatsorra (mag: ' + k.mag + ') vonatkozik.' +
          (korlat ? ' A < jel: ez a rendezés rövidebb, mint amit az óra mérni tud, vagy a mérése nem fért bele ' +
            'az időkeretbe (egy összevetés legfeljebb kb. 15 másodpercig mér), az ideje csak felső korlát; ' +
            'ezért nincs helye és aránya.' : '') +
          ' A minimumkiválasztásos rendezés a böngészőben jóval lassabb, mint a konzolos programban: a böngésző ' +
          'fordítója a legkisebb elem helyét elágazás nélkül választja ki, ezért minden összehasonlításnak meg ' +
          'kell várnia az előzőt, és a processzor nem dolgozhat előre.';
        $('o-holtverseny').textContent = v.holtverseny;
        return munka({ fajta: 'adatok', alak: k.alak, n: k.n, mag: k.mag });
      })
      .then((v) => letoltes('o-adatok', v.ertekek.join('\n') + '\n', 'text/plain'))
      .catch(hibaMutat('o-megjegyzes'));
  });

  // ------------------------------------------------- step by step ----

  let lepesadat = null; // the core's runs on the values shown: {ertekek, futasok}
  let futas = null; // the run shown: {rendezes, felretett, menettabla, lepesek, ...}
  let lepes = 0; // steps of it played so far
  let ido = null; // the timer while playing

  function lepesRajzol() {
    const a = lejatszas(lepesadat.ertekek, futas.lepesek, lepes);
    const mentett = { nev: futas.felretett, ertek: a.mentett, osztaly: a.mentettOsztaly };
    // Drawn at the size it is shown, so that its figures keep the page's size.
    const szeles = Math.max(280, $('l-oszlopok').clientWidth);
    $('l-oszlopok').innerHTML = oszlopokSvg(a.tomb, a.kiemeles, szeles, Math.round(Math.min(320, 0.5 * szeles + 100)), mentett);
    $('l-oszlopok').dataset.tomb = a.tomb.join(',');
    const osszes = futas.lepesek.length;
    $('l-leiras').textContent = a.utolso
      ? lepesLeiras(a.utolso, lepes, futas.felretett)
      : 'Kezdet: ' + a.tomb.length + ' elem, ' + osszes + ' lépés a rendezés végéig.';
    $('l-szamlalo').innerHTML = [
      'Lépés: ' + lepes + ' / ' + osszes,
      'Összehasonlítás: ' + a.osszehasonlitas + ' / ' + futas.osszehasonlitas,
      'Mozgatás: ' + a.mozgatas + ' / ' + futas.mozgatas,
    ].map((s) => '<span>' + s + '</span>').join('');
    Object.assign($('l-szamlalo').dataset, { lepes: lepes, osszehasonlitas: a.osszehasonlitas, mozgatas: a.mozgatas });
    // The pass table as the core wrote it, the current pass marked.
    const sorok = futas.menettabla.split('\n');
    const jelolt = menetsor(futas.menettabla, a.menet);
    $('l-menettabla').innerHTML = sorok
      .map((s, i) => (i === jelolt ? '<mark>' + html(s) + '</mark>' : html(s)))
      .join('\n');
    $('l-menettabla').dataset.menet = a.menet;
    $('l-vissza').disabled = $('l-elejere').disabled = lepes === 0;
    $('l-lepes').disabled = lepes >= osszes;
    $('l-lejatszas').disabled = false;
    if (lepes >= osszes) megall();
  }

  const html = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

  function megall() {
    clearInterval(ido);
    ido = null;
    $('l-lejatszas').textContent = '▶ Lejátszás';
  }

  function indul() {
    if (lepes >= futas.lepesek.length) lepes = 0;
    $('l-lejatszas').textContent = '‖ Szünet';
    const tick = () => {
      lepes++;
      lepesRajzol();
    };
    ido = setInterval(tick, 1000 / Number($('l-sebesseg').value));
  }

  function lepesre(k) {
    megall();
    lepes = Math.max(0, Math.min(k, futas.lepesek.length));
    lepesRajzol();
  }

  function futasValaszt() {
    if (!lepesadat) return;
    megall();
    const f = lepesadat.futasok[Number($('l-rendezes').value)];
    futas = Object.assign({}, f, { lepesek: lepesekBeolvasasa(f.csv) });
    lepes = 0;
    lepesRajzol();
  }

  $('lepes-urlap').addEventListener('submit', (e) => {
    e.preventDefault();
    const beolvasott = ertekekBeolvasasa($('l-ertekek').value, LEGTOBB_LEPES);
    $('l-hiba').hidden = !beolvasott.hiba;
    $('l-hiba').textContent = beolvasott.hiba || '';
    if (beolvasott.hiba) return;
    const ertekek = beolvasott.ertekek;
    megall();
    munka({ fajta: 'lepesek', ertekek: ertekek })
      .then((v) => {
        lepesadat = { ertekek: ertekek, futasok: v.futasok };
        $('lepes-szamok').tBodies[0].innerHTML = v.futasok
          .map(
            (f) =>
              '<tr data-rendezes="' + f.rendezes + '"><td>' + cim(f.rendezes) + '</td>' +
              cella({ oszlop: 'osszehasonlitas', ertek: f.osszehasonlitas, szoveg: csoportos(f.osszehasonlitas) }) +
              cella({ oszlop: 'mozgatas', ertek: f.mozgatas, szoveg: csoportos(f.mozgatas) }) + '</tr>'
          )
          .join('');
        letoltes('l-csv', v.csv, 'text/csv');
        futasValaszt();
      })
      .catch(hibaMutat('l-leiras'));
  });

  $('l-rendezes').addEventListener('change', futasValaszt);

  $('l-elejere').addEventListener('click', () => lepesre(0));
  $('l-vissza').addEventListener('click', () => lepesre(lepes - 1));
  $('l-lepes').addEventListener('click', () => lepesre(lepes + 1));
  $('l-lejatszas').addEventListener('click', () => (ido ? megall() : indul()));
  $('l-sebesseg').addEventListener('input', () => {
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
    const k = {
      fajta: 'novekedes',
      alak: Number($('n-alak').value),
      mag: Number($('n-mag').value),
      meretek: MERETEK,
      idovel: idovel,
      ismetles: NOVEKEDES_ISMETLES,
    };
    munka(k, haladas('n'))
      .then((v) => {
        novekedes = { idovel: idovel, pontok: v.pontok, osztalyok: v.osztalyok };
        novekedesRajzol();
        $('n-megjegyzes').textContent = idovel
          ? 'Minden pont ' + NOVEKEDES_ISMETLES + ' ismétlés alsó tizede, ugyanúgy mérve, mint az Összevetés ' +
            'nézetben. ' + stopperSzoveg()
          : 'Az összehasonlítások és mozgatások pontos száma az első adatsoron (mag: ' + k.mag + '), pontos számlálással.';
      })
      .catch(hibaMutat('n-megjegyzes'));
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
    $('n-abra').innerHTML = novekedesSvg(pontok, cim, szeles, Math.round(Math.min(500, 0.5 * szeles + 160)), osztalyok);
  }

  // ------------------------------------------------------ keyboard ----

  // The program: any key goes on. Step by step: arrows step, space plays.
  document.addEventListener('keydown', (e) => {
    if (e.target.closest('input, select, button, a') || e.ctrlKey || e.metaKey || e.altKey) return;
    if (nezet === 'lepesenkent' && futas) {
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
    $('allapot').textContent = 'Kész: minden a gépén fut, a böngészőben, hálózat nélkül.';
    $('program-ora').textContent =
      'Az idő a program saját stopperje, a clock() óra ütéseiben, ahogy a konzolon: ' +
      csoportos(programOra.orajel) + ' ütés egy másodperc, tehát egy ütés ' + csoportos(tick) + ' µs. ' +
      'A böngészőben ez a clock() azonban a milliszekundumos órát olvassa, és csak ' + f + ' µs-onként lép ' +
      '(mérve), ezért itt minden idő ' + f + ' többszöröse, és ami ennél rövidebb, az 0-nak vagy ' + f +
      '-nek látszik. A többi nézet finomabb órával mér: ' + csoportos(stopper.felbontas) + ' µs-onként lépővel.';
    $('generator').textContent =
      'Az adatokat a program saját feltöltő eljárásai készítik, de a mérőeszközök közös véletlenszám-' +
      'generátorával (a GNU C-könyvtár rand()-jával), ezért ugyanaz a mag ugyanazt az adatot és ugyanazokat a ' +
      'darabszámokat adja minden gépen és a böngészőben. A program nézete a konzolos programhoz hasonlóan a ' +
      'böngésző saját rand()-ját használja, és az órából veszi a magot.';
    gombok(true);
    document.documentElement.dataset.kesz = performance.now().toFixed(1);
  }

  window.addEventListener('resize', () => {
    if (futas) lepesRajzol();
    if (novekedes) novekedesRajzol();
  });
  programBetolt();
})();
