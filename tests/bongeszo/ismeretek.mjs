// What the measuring core tells the page (kapocs_ismeretek: the sorts and
// shapes, the CSV columns, the limits), for the page's tests and tools,
// taken from the same source as the page takes it: the native build's
// rendezesek_ismeretek prints that very JSON. `forras` is the program, or
// a file of its output (node.sh writes one and names it in
// RENDEZESEK_ISMERETEK). Fills web/ismeretek.js's RENDEZESEK, ALAKOK,
// HATAROK and CSV_FEJLECEK in place, as the page does, and gives the JSON
// back.

import fs from 'node:fs';
import { execFileSync } from 'node:child_process';
import { ismeretekAtvetele } from '../../web/ismeretek.js';

export function ismeretek(forras = process.env.RENDEZESEK_ISMERETEK) {
  if (!forras) throw new Error('a mérőmag ismereteit a rendezesek_ismeretek program adja: add meg, vagy a kimenetét ' +
    'a RENDEZESEK_ISMERETEK környezeti változóban');
  const szoveg = forras.endsWith('.json') ? fs.readFileSync(forras, 'utf8') : execFileSync(forras).toString();
  const j = JSON.parse(szoveg);
  ismeretekAtvetele(j);
  return j;
}
