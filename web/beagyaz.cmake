# Builds the one HTML file of the browser edition: the page's template with
# its scripts and the worker's (the module's loader, the module inside it as
# base64) written into it, so that nothing is loaded from anywhere else.
# cmake -DSABLON=oldal.html -DNEZETEK=nezetek.js -DOLDAL=oldal.js -DMUNKAS=rendezesek_web.js -DCEL=out.html -P beagyaz.cmake
file(READ "${SABLON}" html)
foreach(jel NEZETEK OLDAL MUNKAS)
  file(READ "${${jel}}" resz)
  # Inside a <script> element the parser stops at the first "</script".
  string(TOLOWER "${resz}" kisbetus)
  string(FIND "${kisbetus}" "</script" hol)
  if(NOT hol EQUAL -1)
    message(FATAL_ERROR "${${jel}} holds \"</script\", which would end its <script> element early")
  endif()
  string(FIND "${html}" "/*@${jel}@*/" hol)
  if(hol EQUAL -1)
    message(FATAL_ERROR "${SABLON} has no place marked /*@${jel}@*/")
  endif()
  string(REPLACE "/*@${jel}@*/" "${resz}" html "${html}")
endforeach()
file(WRITE "${CEL}" "${html}")
