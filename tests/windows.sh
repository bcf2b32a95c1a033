#!/usr/bin/env bash
# Cross-builds the program and the tools for 32- and 64-bit Windows, checks their ZIPs, and runs the 64-bit program under Wine, checking its seven screens byte for byte.
set -euo pipefail
source_dir=$1 work_dir=$2
export LC_ALL=C

# A developer without the cross compilers or Wine gets a skip (77); CI never does.
wine=/usr/lib/wine/wine64
missing=""
for tool in i686-w64-mingw32-g++ x86_64-w64-mingw32-g++ pandoc; do
  command -v "$tool" >/dev/null || missing+=" $tool"
done
[ -x "$wine" ] || missing+=" $wine"
if [ -n "$missing" ]; then
  echo "missing:$missing (apt-get install g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine64 pandoc)"
  if [ "${CI:-}" = true ]; then exit 1; fi
  echo "skipping the Windows build"
  exit 77
fi

for arch in i686 x86_64; do
  cmake -S "$source_dir" -B "$work_dir/$arch" --toolchain "$source_dir/cmake/mingw-w64-$arch.cmake" \
    -DCMAKE_CXX_FLAGS=-Werror >/dev/null
  cmake --build "$work_dir/$arch" --parallel 2
  # Statically linked: nothing but what every Windows has. The tools also
  # take their command line as typed from SHELL32.dll.
  for exe in rendezesek.exe bench/osszevetes.exe bench/muveletek.exe bench/lepesek.exe bench/meres.exe; do
    dlls=$("$arch-w64-mingw32-objdump" -p "$work_dir/$arch/$exe" | awk '/DLL Name/ {print $3}' | sort | tr '\n' ' ')
    expected="KERNEL32.dll SHELL32.dll msvcrt.dll "
    [ "$exe" != rendezesek.exe ] || expected="KERNEL32.dll msvcrt.dll "
    [ "$dlls" = "$expected" ] || { echo "$arch: $exe uses unexpected DLLs: $dlls"; exit 1; }
  done
  # The ZIP goes to the students: the program, the tools, the licence, and
  # the guide and the worksheet as pages. The lesson plan, with its
  # answers, and the answer key are the teacher's, not in it.
  rm -f "$work_dir/$arch"/rendezesek-*-win*.zip
  (cd "$work_dir/$arch" && cpack >/dev/null && ls rendezesek-*-win*.zip)
  zip=$(echo "$work_dir/$arch"/rendezesek-*-win*.zip)
  content=$(cd "$work_dir/$arch" && cmake -E tar tf "$zip" | sed 's|^[^/]*/||' | grep -v '/$' | sort | tr '\n' ' ')
  # The browser edition goes in too where the build was told where it is
  # (tools/kiadas does that; the test run's own build has none).
  files=(LICENSE bin/lepesek.exe bin/meres.exe bin/muveletek.exe bin/osszevetes.exe bin/rendezesek.exe
    munkalap.html utmutato.html)
  bongeszo=$(sed -n 's/^RENDEZESEK_BONGESZO:FILEPATH=//p' "$work_dir/$arch/CMakeCache.txt")
  [ ! -f "$bongeszo" ] || files+=(rendezesek.html)
  expected=$(printf '%s\n' "${files[@]}" | sort | tr '\n' ' ')
  [ "$content" = "$expected" ] || { echo "$arch: the ZIP holds $content"; exit 1; }
  # Every file of it read whole: no answer of the key or the plan.
  perl "$source_dir/tests/valaszok.pl" "$source_dir/docs/megoldokulcs.md" "$source_dir/docs/ora.md" "$zip" ||
    { echo "$arch: the students' ZIP holds an answer"; exit 1; }
done
# The guide's page: Hungarian, UTF-8 and saying so, the Markdown's tables
# as tables.
page="$work_dir/x86_64/utmutato.html"
grep -q '<meta charset="utf-8" />' "$page" || { echo "the guide's page does not say it is UTF-8"; exit 1; }
grep -q 'lang="hu"' "$page" || { echo "the guide's page does not say it is Hungarian"; exit 1; }
grep -q $'\xC3\xA9' "$page" || { echo "the guide's page lacks its accented letters in UTF-8"; exit 1; }
if grep -q '^|' "$source_dir/docs/utmutato.md"; then
  grep -q '<table' "$page" || { echo "the guide's tables are not tables in its page"; exit 1; }
fi
echo "ZIPs: program, tools, LICENSE and the guide's and worksheet's pages; every .exe needs only KERNEL32.dll, msvcrt.dll and, for the tools, SHELL32.dll"
file_head() { od -An -tx1 -j "$(($(od -An -tu4 -j60 -N4 "$1") + 4))" -N2 "$1" | tr -d ' '; }
for exe in rendezesek.exe bench/osszevetes.exe bench/muveletek.exe bench/lepesek.exe bench/meres.exe; do
  [ "$(file_head "$work_dir/i686/$exe")" = 4c01 ] || { echo "i686 $exe is not 32-bit x86"; exit 1; }
  [ "$(file_head "$work_dir/x86_64/$exe")" = 6486 ] || { echo "x86_64 $exe is not x86-64"; exit 1; }
done
echo "built: 32-bit and 64-bit .exe files (this kernel runs no 32-bit code, so only 64-bit ones run under Wine)"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
out="$work_dir/wine.out"
status=0
WINEPREFIX="$prefix" WINEDEBUG=-all timeout 300 "$wine" "$work_dir/x86_64/rendezesek.exe" </dev/null >"$out" 2>/dev/null || status=$?
[ "$status" = 0 ] || { echo "exit status $status under Wine"; exit 1; }

# Seven screens with the interpreter's own pause prompt after each; line
# ends may be CR LF; the figures vary, the fill's is 0.
label=$'\nEltelt id\xF5:'
prompt=$(tr -d '\r' <"$out" | sed -n '4p' | sed $'s/Egyszer\xFB cser\xE9s$//')
[ -n "$prompt" ] || { echo "no pause prompt"; exit 1; }
expected=""
for title in $'Felt\xF6lt v\xE9letlennel' $'Egyszer\xFB cser\xE9s' $'Minimumkiv\xE1laszt\xE1sos' \
  $'Bubor\xE9kos' $'Jav\xEDtott bubor\xE9kos' $'Beilleszt\xE9ses' $'Jav\xEDtott beilleszt\xE9ses'; do
  expected+="$title"$'\n'"$label#"$'\n'"$prompt"
done
actual=$(tr -d '\r' <"$out" | sed $'s/\\(Eltelt id\xF5:\\)[0-9][0-9]*$/\\1#/')
if [ "$actual" != "$expected" ]; then
  echo "the screens under Wine differ:"; od -c "$out" | head -40; exit 1
fi
tr -d '\r' <"$out" | sed -n '3p' | grep -qx $'Eltelt id\xF5:0' || { echo "the fill's time is not 0"; exit 1; }
echo "Wine: seven screens in order, exact bytes, pause prompt \"$prompt\" after each, exit status 0"
