# Builds the one HTML file of the browser edition: the page's template with
# its scripts and the two workers' (each module's loader, the module inside it as
# base64) written into it, and the program's source as it stands, whose sorts
# the step view shows beside the bars, so that nothing is loaded from anywhere else.
# cmake -DSABLON=oldal.html -DNEZETEK=nezetek.js -DOLDAL=oldal.js -DPROGRAM=rendezesek_program.js
#       -DMEROMAG=rendezesek_meromag.js -DFORRAS=src/main.cpp -DCEL=out.html -P beagyaz.cmake
file(READ "${SABLON}" html)
foreach(jel NEZETEK OLDAL PROGRAM MEROMAG FORRAS)
  file(READ "${${jel}}" resz)
  # Inside a <script> element the parser stops at the first "</script".
  string(TOLOWER "${resz}" kisbetus)
  string(FIND "${kisbetus}" "</script" hol)
  string(FIND "${kisbetus}" "<!--" megjegyzes)
  if(NOT hol EQUAL -1 OR NOT megjegyzes EQUAL -1)
    message(FATAL_ERROR "${${jel}} holds \"</script\" or \"<!--\", which would end its <script> element early")
  endif()
  string(FIND "${html}" "/*@${jel}@*/" hol)
  if(hol EQUAL -1)
    message(FATAL_ERROR "${SABLON} has no place marked /*@${jel}@*/")
  endif()
  string(REPLACE "/*@${jel}@*/" "${resz}" html "${html}")
endforeach()
file(WRITE "${CEL}" "${html}")
