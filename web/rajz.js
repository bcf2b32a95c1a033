// The browser edition's one way of putting data on the page: the element
// trees of alapok.js's `el` made into nodes. Text becomes text nodes and
// every attribute is set one by one, so nothing that came from a file or a
// field is ever parsed as markup; an attribute name that is not a plain
// word (letters, digits and hyphens, SVG's camel-case viewBox among them),
// or one that would run script (on…), stops the page's own bug here.

const SVG_NS = 'http://www.w3.org/2000/svg';

// One tree as nodes; an <svg> and everything in it in SVG's namespace.
function csomopont(fa, ns) {
  if (typeof fa !== 'object') return document.createTextNode(String(fa));
  const sajat = fa.tag === 'svg' ? SVG_NS : ns;
  const e = sajat ? document.createElementNS(sajat, fa.tag) : document.createElement(fa.tag);
  for (const [nev, ertek] of Object.entries(fa.attr)) {
    if (!/^[a-zA-Z][a-zA-Z0-9-]*$/.test(nev) || /^on/i.test(nev)) throw new Error('tiltott tulajdonság: ' + nev);
    if (ertek !== null && ertek !== undefined && ertek !== false) e.setAttribute(nev, ertek === true ? '' : String(ertek));
  }
  for (const g of fa.gyerekek) e.appendChild(csomopont(g, sajat));
  return e;
}

// The trees (or lists of them) in place of what `hova` held.
export function rajzol(hova, ...fak) {
  hova.replaceChildren(...fak.flat(Infinity).filter((f) => f !== null && f !== undefined).map((f) => csomopont(f)));
}
