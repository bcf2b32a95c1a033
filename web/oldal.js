// The browser edition's page: starts the worker from the module embedded in
// this same file and wires the four views to it. What the views show is
// made by the pure functions of nezetek.js; this file moves data and events.
//
// Layout: the worker and its jobs; the tabs; the program; the comparison;
// step by step; growth; start.

'use strict';

(function () {
  const $ = (id) => document.getElementById(id);

  // ------------------------------------------------ worker and jobs ----

  // A blob: worker made from the embedded script runs from file:// too.
  const forras = URL.createObjectURL(new Blob([$('munkas').textContent], { type: 'text/javascript' }));
  const munkas = new Worker(forras);
  let ora = null; // {orajel, felbontas} of the module's clock(), once it is ready
  let folyo = null; // the job running: {kesz, halad}; one at a time

  // Sends one job; the promise gives its results. Every form's button is
  // off meanwhile, and the progress bar `sav` (if any) follows the job.
  function munka(uzenet, sav) {
    gombok(false);
    if (sav) {
      sav.hidden = false;
      sav.value = 0;
    }
    return new Promise((kesz) => {
      folyo = {
        kesz: (v) => {
          folyo = null;
          if (sav) sav.hidden = true;
          gombok(true);
          kesz(v);
        },
        halad: (v) => {
          if (sav) sav.value = v.kesz / v.osszes;
        },
      };
      munkas.postMessage(uzenet);
    });
  }

  munkas.onmessage = (e) => {
    const v = e.data;
    if (v.fajta === 'kesz') return elkeszult(v);
    if (v.fajta === 'halad') return folyo && folyo.halad(v);
    if (folyo) folyo.kesz(v);
  };
  const nemindult = (e) => {
    $('allapot').textContent = 'Hiba: a rendezőprogram nem indult el (' + e.message + ').';
    $('allapot').className = 'hiba';
  };
  munkas.onerror = nemindult;

  function gombok(be) {
    document.querySelectorAll('form button').forEach((g) => (g.disabled = !be || !ora));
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

  function kepernyoMutat() {
    const kesz = kepernyok(szoveg);
    if (mutatott >= kesz.length) {
      $('kepernyo').textContent = 'A rendezés fut…';
      return;
    }
    $('kepernyo').textContent = kesz[mutatott];
    $('program-hol').textContent = mutatott + 1 + '. képernyő a 7-ből';
  }

  // Every run is a new process, as on the console: a worker of its own,
  // whose module starts from the program's initial state (the fill's
  // screen shows 0 only in a fresh one), and which ends with main.
  function programIndit() {
    szoveg = '';
    mutatott = 0;
    fut = true;
    $('kepernyo').textContent = 'A program indul…';
    $('kepernyo').focus();
    $('program-indit').disabled = true;
    delete document.documentElement.dataset.programAllapot;
    const folyamat = new Worker(forras);
    folyamat.onerror = nemindult;
    folyamat.onmessage = (e) => {
      const v = e.data;
      if (v.fajta === 'kesz') return folyamat.postMessage({ fajta: 'program' });
      if (v.fajta === 'kimenet') {
        szoveg += dekodolo.decode(v.bajtok);
        return kepernyoMutat();
      }
      folyamat.terminate();
      document.documentElement.dataset.programAllapot = v.allapot;
      $('program-indit').disabled = false;
      kepernyoMutat();
    };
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
  }

  $('program-indit').addEventListener('click', programIndit);
  $('kepernyo').addEventListener('click', tovabb);
  document.addEventListener('keydown', (e) => {
    if (nezet !== 'program' || e.target.closest('input, select, button, a') || e.ctrlKey || e.metaKey || e.altKey)
      return;
    if (['Tab', 'Shift', 'Control', 'Alt', 'Meta'].includes(e.key)) return;
    e.preventDefault();
    tovabb();
  });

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
  function cella(oszlop, ertek, szoveg) {
    return '<td data-oszlop="' + oszlop + '" data-ertek="' + ertek + '">' + szoveg + '</td>';
  }

  $('osszevetes-urlap').addEventListener('submit', (e) => {
    e.preventDefault();
    const k = {
      fajta: 'osszevetes',
      n: Number($('o-elemszam').value),
      alak: Number($('o-alak').value),
      mag: Number($('o-mag').value),
      ismetles: Number($('o-ismetles').value),
    };
    munka(k, $('o-halad')).then((v) => {
      const sorok = osszevetesSorok(v.idok, v.muveletek);
      const leggyorsabb = sorok[0].legjobb;
      $('osszevetes').tBodies[0].innerHTML = sorok
        .map(
          (s) =>
            '<tr data-rendezes="' + RENDEZESEK[s.rendezes].nev + '"><td>' + RENDEZESEK[s.rendezes].cim + '</td>' +
            cella('ido_us', s.legjobb, idoSzoveg(s.legjobb)) +
            cella('median_us', s.median, idoSzoveg(s.median)) +
            cella('osszehasonlitas', s.osszehasonlitas, csoportos(s.osszehasonlitas)) +
            cella('mozgatas', s.mozgatas, csoportos(s.mozgatas)) +
            cella('arany', s.legjobb / leggyorsabb, tizedes(s.legjobb / leggyorsabb, 2) + '×') + '</tr>'
        )
        .join('');
      letoltes('o-csv', osszevetesCsv(sorok), 'text/csv');
      $('o-megjegyzes').textContent =
        k.n + ' elem, alak: ' + ALAKOK[k.alak].cim + ', mag: ' + k.mag + ', ' + k.ismetles + ' ismétlés. ' +
        'Az idő egy rendezés átlagos ideje mikroszekundumban, a rendezés saját stopperjével (clock()) mérve: ' +
        'egy-egy mérésben a rendezés annyiszor fut egymás után ugyanazon az adaton, hogy idői együtt ' +
        'legalább 100 ms-ot tegyenek ki, mert ennek a böngészőnek az órája csak ' + csoportos(ora.felbontas) +
        ' µs-onként lép. Legjobb: az ismétlések legrövidebbje; medián: a középső. ' +
        'Arány: a legjobb idő a leggyorsabb rendezéséhez mérve.';
      return munka({ fajta: 'adatok', alak: k.alak, n: k.n, mag: k.mag });
    }).then((v) => letoltes('o-adatok', v.ertekek.join('\n') + '\n', 'text/plain'));
  });

  // ------------------------------------------------- step by step ----

  $('lepes-urlap').addEventListener('submit', (e) => {
    e.preventDefault();
    const beolvasott = ertekekBeolvasasa($('l-ertekek').value);
    $('l-hiba').hidden = !beolvasott.hiba;
    $('l-hiba').textContent = beolvasott.hiba || '';
    if (beolvasott.hiba) return;
    const ertekek = beolvasott.ertekek;
    $('l-oszlopok').innerHTML = oszlopokSvg(ertekek, {}, 800, 320);
    munka({ fajta: 'ertekek', ertekek: ertekek }).then((v) => {
      $('lepes-szamok').tBodies[0].innerHTML = v.muveletek
        .map(
          (m, i) =>
            '<tr data-rendezes="' + RENDEZESEK[i].nev + '"><td>' + RENDEZESEK[i].cim + '</td>' +
            cella('osszehasonlitas', m.osszehasonlitas, csoportos(m.osszehasonlitas)) +
            cella('mozgatas', m.mozgatas, csoportos(m.mozgatas)) + '</tr>'
        )
        .join('');
    });
  });

  // ------------------------------------------------------- growth ----

  const MERETEK = [250, 500, 1000, 2000, 3000, 4000, 5000];

  $('novekedes-urlap').addEventListener('submit', (e) => {
    e.preventDefault();
    const ido = $('n-mertek').value === 'ido';
    const k = { fajta: 'novekedes', alak: Number($('n-alak').value), mag: Number($('n-mag').value), meretek: MERETEK, idovel: ido };
    munka(k, $('n-halad')).then((v) => {
      const pontok = v.pontok.map((p) => ({
        rendezes: p.rendezes,
        n: p.n,
        ertek: ido ? p.ido_us : p.osszehasonlitas + p.mozgatas,
      }));
      $('n-abra').innerHTML = novekedesSvg(pontok, ido ? 'idő (µs)' : 'összehasonlítás + mozgatás', 800, 500);
    });
  });

  // -------------------------------------------------------- start ----

  function elkeszult(v) {
    ora = v;
    const f = csoportos(ora.felbontas);
    $('allapot').textContent = 'Kész: minden a gépén fut, a böngészőben, hálózat nélkül.';
    $('program-ora').textContent =
      'Az idő a program saját stopperje, a clock() óra ütéseiben, ahogy a konzolon: ' +
      csoportos(ora.orajel) + ' ütés egy másodperc, tehát egy ütés 1 µs. Ennek a böngészőnek az órája ' +
      'azonban csak ' + f + ' µs-onként lép (mérve), ezért itt minden idő ' + f + ' többszöröse, ' +
      'és ami ennél rövidebb, az 0-nak vagy ' + f + '-nek látszik.';
    $('generator').textContent =
      'Az adatokat a program saját feltöltő eljárásai készítik a C-könyvtár rand() függvényével. ' +
      'A böngészős változat C-könyvtára (musl) srand(mag) után x = mag − 1-ből indul, és minden hívásra ' +
      'x ← 6364136223846793005 · x + 1 (mod 2⁶⁴), az eredmény x felső 31 bitje. Ugyanaz a mag így minden ' +
      'böngészőben ugyanazt az adatot adja; a Linuxon futó parancssori eszközök (glibc) viszont ugyanarra a ' +
      'magra más adatot kapnak. A program nézete a konzolos programhoz hasonlóan az órából veszi a magot.';
    gombok(true);
    $('program-indit').disabled = false;
    document.documentElement.dataset.kesz = performance.now().toFixed(1);
  }
})();
