# Writes FORRAS's includes into CEL, for the files that compile
# FORRAS (src/main.cpp) inside a namespace of their own: they include CEL
# first, outside that namespace, so that the includes inside it find their
# headers done. The #include lines go with every conditional around them
# (#if, #ifdef, #ifndef, #elif, #else, #endif), so each platform gets what
# the program itself gets; no other line goes. Run at build time:
#   cmake -DFORRAS=src/main.cpp -DCEL=out.h -P fejlecek.cmake
file(STRINGS "${FORRAS}" sorok REGEX "^[ \t]*#[ \t]*(include|if|elif|else|endif)")
string(JOIN "\n" torzs ${sorok})
get_filename_component(nev "${FORRAS}" NAME)
set(szoveg "// Made from ${nev}'s #include lines at build time (cmake/fejlecek.cmake).\n#pragma once\n${torzs}\n")
# Written only when it changed, so that nothing rebuilds for nothing.
if(EXISTS "${CEL}")
  file(READ "${CEL}" regi)
endif()
if(NOT "${regi}" STREQUAL "${szoveg}")
  file(WRITE "${CEL}" "${szoveg}")
endif()
