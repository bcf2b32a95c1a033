# Builds the one HTML file of the browser edition: the page's template with
# its scripts (RESZEK: MARK=file pairs, each file written where the template
# says /*@MARK@*/): the page's and the class reader's, each its modules
# bundled by kotegelo.js, the two workers' (each module's loader, the module
# inside it as base64), and the program's source as it stands, whose sorts
# the step view shows beside the bars, so that nothing is loaded from
# anywhere else.
# cmake -DSABLON=oldal.html "-DRESZEK=OLDAL=oldal.kotet.js;PROGRAM=rendezesek_program.js;..."
#       -DCEL=out.html -P beagyaz.cmake
file(READ "${SABLON}" html)
foreach(par IN LISTS RESZEK)
  string(REGEX REPLACE "=.*" "" jel "${par}")
  string(REGEX REPLACE "^[^=]*=" "" fajl "${par}")
  file(READ "${fajl}" resz)
  # Inside a <script> element the parser stops at the first "</script".
  string(TOLOWER "${resz}" kisbetus)
  string(FIND "${kisbetus}" "</script" hol)
  string(FIND "${kisbetus}" "<!--" megjegyzes)
  if(NOT hol EQUAL -1 OR NOT megjegyzes EQUAL -1)
    message(FATAL_ERROR "${fajl} holds \"</script\" or \"<!--\", which would end its <script> element early")
  endif()
  string(FIND "${html}" "/*@${jel}@*/" hol)
  if(hol EQUAL -1)
    message(FATAL_ERROR "${SABLON} has no place marked /*@${jel}@*/")
  endif()
  string(REPLACE "/*@${jel}@*/" "${resz}" html "${html}")
endforeach()
file(WRITE "${CEL}" "${html}")
