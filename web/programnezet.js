// The program view: the console program itself run in a worker of its own,
// a new one for every run as a new process on the console, its screens
// shown one at a time as its Windows-1250 output comes in, and its six
// times in a table after the last one.
//
// Layout: the runs; the screens; the times; going on.

import { csoportos, el, idoSzoveg } from './alapok.js';
import { kepernyok, programIdok } from './meresek.js';
import { rajzol } from './rajz.js';
import { $ } from './lap.js';
import { elkeszult, nemindult, programForras } from './munkak.js';

const dekodolo = new TextDecoder('windows-1250');
let szoveg = ''; // everything the program wrote in this run, decoded
let mutatott = -1; // the screen shown, from 0; -1 before the first
let fut = false; // a run started and its last screen not yet left
let kovetkezo = null; // a worker loaded and waiting for the next run
let programOra = null; // {orajel, felbontas} of the program's clock(), once known

// Every run is a new process, as on the console: a worker of its own,
// whose module starts from the program's initial state (the fill's
// screen shows 0 only in a fresh one), and which ends with main. The
// next one loads while nothing runs, so that a run starts at once.
export function programBetolt() {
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
export function tovabb() {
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

// The program's clock, {orajel, felbontas}, once its worker has loaded; and
// whether a run is on, for the start.
export const programOraja = () => programOra;
export const programFut = () => fut;
