// The page's small shared pieces, which every view's module uses: its
// elements, trees drawn after what an element holds, a form's refusal, a
// download, a list of choices, the columns' names on a phone's cards, and
// the link of what is on screen made again after a change, which every
// view asks for and vezerles.js makes; and the limits the page's texts
// state, filled in from the measuring core.
//
// Layout: elements; the limits in the texts; forms and downloads; the link.

import { el } from './alapok.js';
import { HATAROK, ismeretekUtan } from './ismeretek.js';
import { rajzol } from './rajz.js';

// -------------------------------------------------------- elements ----

export const $ = (id) => document.getElementById(id);
// The trees after what `hova` already holds (a legend, a first option).
export const hozzafuz = (hova, ...fak) => {
  const darab = document.createDocumentFragment();
  rajzol(darab, ...fak);
  hova.append(darab);
};

// Each column's name, for the data-cim of its cells (cella), which a phone shows on its cards.
export const OSZLOPCIMEK = { hely: 'Hely', rendezes: 'Rendezés', ido_us: 'Idő (µs)', median_us: 'Medián (µs)',
  osszehasonlitas: 'Összehasonlítás', mozgatas: 'Mozgatás', arany: 'Arány' };

// ----------------------------------------- the limits in the texts ----

// The template leaves an empty <span data-hatar="elem"> where a label or a
// sentence states a limit: its name in HATAROK, filled in as text.
ismeretekUtan(() =>
  document.querySelectorAll('[data-hatar]').forEach((e) => (e.textContent = String(HATAROK[e.dataset.hatar]))));

// --------------------------------------------- forms and downloads ----

// A refusal of what was typed: the sentence at `id`, or nothing.
export function urlapHiba(id, hiba) {
  $(id).hidden = !hiba;
  $(id).textContent = hiba || '';
  return !hiba;
}

// A list of choices, one option a name (cim), its value its place.
export function valasztoTolt(id, elemek) {
  rajzol($(id), elemek.map((a, i) => el('option', { value: i }, a.cim)));
}

// A download link's content, the one it had before let go.
export function letoltes(id, tartalom, tipus) {
  const a = $(id);
  if (a.href) URL.revokeObjectURL(a.href);
  a.href = URL.createObjectURL(new Blob([tartalom], { type: tipus }));
  a.hidden = false;
}

// -------------------------------------------------------- the link ----

// The views change what is on screen and ask for its link; vezerles.js,
// which reads their state, says how it is made (the views cannot import it).
let linkKeszito = () => {}; // vezerles.js's: writes the link of what is on screen into a#link
export const linkFrissit = () => linkKeszito();
export const linkKeszitoLegyen = (fv) => (linkKeszito = fv);
