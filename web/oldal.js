// The browser edition's page: the entry the build bundles (kotegelo.js),
// whose imports bring in every view's module, each wiring its own part of
// the page as it runs, before this starts the page. What the views show
// is made by the pure functions of alapok.js, meresek.js, lepesek.js and
// linkek.js; every figure comes from the modules or from files the reader
// loads; the views' modules move data and events, and put what they show
// on the page only as element trees (rajz.js) or text, never as markup.
//
// The modules, each with one job: ismeretek.js, what the measuring core
// knows (its sorts, shapes, CSV columns and limits), which every module
// takes from there; lap.js, the page's small shared pieces; munkak.js,
// the two workers and their jobs; programnezet.js, osszevetesnezet.js,
// lepesnezet.js, novekedesnezet.js and osztalynezet.js, one view each;
// vezerles.js, the tabs, links, keyboard and the page made usable once
// both modules are ready.

import { ismeretekUtan } from './ismeretek.js';
import { linkFrissit } from './lap.js';
import { osztalyKitoltes } from './osztalynezet.js';
import { programBetolt } from './programnezet.js';
import { linkAlkalmaz } from './vezerles.js';

// The program's first worker loads; the link of the view on screen. Once
// the measuring core has told its names and limits, and every view has
// filled its choices with them: the class view's settings, which take the
// comparison form's defaults; then the view the page was opened with, if
// its link names one, since a link names sorts and shapes as the core does.
programBetolt();
linkFrissit();
ismeretekUtan(osztalyKitoltes);
ismeretekUtan(() => linkAlkalmaz(location.hash));
