// The class view's worker: reads the files a teacher loads off the page's
// thread, so that thirty files, or one huge one, never freeze the page.
// Bundled with osztaly.js and what that needs into a script of its own
// (the page's #olvaso-js, whose text osztalynezet.js starts the worker
// from). Answers each file as soon as it is read:
// {fajta: 'fajl', sorszam, eredmeny} with fajlBeolvasasa's result, then
// {fajta: 'kesz'} once every file of the message is answered. Each message
// brings the core's names and limits too, as the page took them.

import { ismeretekAtvetele } from './ismeretek.js';
import { LEGNAGYOBB_FAJL, fajlBeolvasasa, meretHiba } from './osztaly.js';

// A file read and made sense of, unless it is over the cap: those are
// never read. A file that cannot be read is told apart from a fault of the
// reading code, which no file should be blamed for.
async function beolvas(fajl) {
  if (fajl.size > LEGNAGYOBB_FAJL) return { nev: fajl.name, ok: 'meret', hiba: meretHiba(fajl.size) };
  let bajtok;
  try {
    bajtok = new Uint8Array(await fajl.arrayBuffer());
  } catch (e) {
    return { nev: fajl.name, ok: 'hibas', hiba: 'nem sikerült beolvasni (a fájl közben eltűnt vagy megváltozott?)' };
  }
  try {
    return fajlBeolvasasa(fajl.name, bajtok);
  } catch (e) {
    console.error(e);
    return { nev: fajl.name, ok: 'hibas', hiba: 'a lap nem tudta feldolgozni; ez a lap hibája, nem a fájlé' };
  }
}

onmessage = async (e) => {
  ismeretekAtvetele(e.data.ismeretek);
  const fajlok = e.data.fajlok;
  for (let i = 0; i < fajlok.length; i++)
    postMessage({ fajta: 'fajl', sorszam: e.data.elso + i, eredmeny: await beolvas(fajlok[i]) });
  postMessage({ fajta: 'kesz', azonosito: e.data.azonosito });
};
