#!/usr/bin/env bash
# Runs the 64-bit Windows tools that windows.sh built under Wine against the Linux build's: the same counts and bytes (the same data for a seed), the same errors, accented arguments read as typed, Hungarian letters right on a console in code page 852, and a wait for Enter only on a console of their own.
set -euo pipefail
win=$1 linux=$2 # the 64-bit Windows build's bench/ and the Linux build's
export LC_ALL=C

# A developer without Wine or the Windows build gets a skip (77); CI never does.
wine=/usr/lib/wine/wine64
if [ ! -x "$wine" ] || [ ! -f "$win/lepesek.exe" ] || ! command -v script >/dev/null; then
  echo "missing: Wine, script(1), or the Windows tools from windows.sh (apt-get install wine64 bsdutils)"
  if [ "${CI:-}" = true ]; then exit 1; fi
  echo "skipping the Windows tools"
  exit 77
fi

tmp=$(mktemp -d)
prefix="$tmp/wine"
export WINEPREFIX="$prefix" WINEDEBUG=-all
# The Wine server stays up between the runs and goes with the prefix.
trap '"$(dirname "$wine")/wineserver" -k 2>/dev/null || true; rm -rf "$tmp"' EXIT
w() { timeout 120 "$wine" "$@"; }
fail() { echo "$*"; exit 1; }

# ------------------------------------------ typed values: same bytes ----
# Output redirected to a file is the same UTF-8 as on Linux, line ends
# included (--csv-hu has its own CR LF, which must not double).
for args in "--adatok 5,3,8,1,9,2,7,6 --csv" "--adatok 5,3,8,1,9,2,7,6" "--adatok 4,-4,0,12,4,-7,3 --csv-hu" \
  "--adatok -3,0,12,5,5,-7 --lepesenkent --rendezes javitottbeilleszteses"; do
  # shellcheck disable=SC2086
  w "$win/lepesek.exe" $args </dev/null >"$tmp/win" || fail "lepesek $args: status $? under Wine"
  # shellcheck disable=SC2086
  "$linux/lepesek" $args </dev/null >"$tmp/linux"
  cmp "$tmp/win" "$tmp/linux" || fail "lepesek $args: not the Linux build's bytes"
done
for tool in lepesek osszevetes muveletek meres; do
  w "$win/$tool.exe" --help </dev/null >"$tmp/win" || fail "$tool --help: status $? under Wine"
  "$linux/$tool" --help </dev/null >"$tmp/linux"
  cmp "$tmp/win" "$tmp/linux" || fail "$tool --help: not the Linux build's bytes"
done
echo "lepesek on typed values and every tool's help: the Linux build's bytes"

# ------------------------------------------------------- the counts ----
# The tools draw their data with the measuring core's one generator, not
# msvcrt's rand(): a seed names the same data as on Linux, so muveletek's
# CSV is Linux's cell for cell (a processor line aside, should it get one),
# and every row also obeys what holds for any data.
w "$win/muveletek.exe" </dev/null >"$tmp/win.csv"
"$linux/muveletek" </dev/null >"$tmp/linux.csv"
[ "$(wc -l <"$tmp/win.csv")" = 169 ] || fail "muveletek: not 168 rows"
diff <(grep -v '^#' "$tmp/win.csv") <(grep -v '^#' "$tmp/linux.csv") || fail "muveletek: not the Linux build's counts"

# The counting facts, per shape and size, from rows of
# shape,sort,n,comparisons,moves.
tenyek() {
  awk -F, -v OFS=, '
    { o[$1 "," $3 "," $2] = $4; m[$1 "," $3 "," $2] = $5; k[$1 "," $3] = $3 }
    END {
      bad = 0
      for (x in k) {
        n = k[x]; p = n * (n - 1) / 2
        if (o[x ",egyszerucseres"] != p || o[x ",minimumkivalsztasos"] != p || o[x ",buborek"] != p) { print x ": not n(n-1)/2 comparisons"; bad = 1 }
        if (m[x ",minimumkivalsztasos"] != 3 * (n - 1)) { print x ": minimum selection not 3(n-1) moves"; bad = 1 }
        if (m[x ",javitottbeilleszteses"] != m[x ",beilleszteses"] / 3 + 2 * (n - 1)) { print x ": shifting not exchanging/3 + 2(n-1) moves"; bad = 1 }
        if (m[x ",buborek"] != m[x ",beilleszteses"] || m[x ",javitottbuborek"] != m[x ",beilleszteses"]) { print x ": bubble and insertion moves not 3 per inversion alike"; bad = 1 }
        if (o[x ",javitottbeilleszteses"] != o[x ",beilleszteses"]) { print x ": the two insertions compare differently"; bad = 1 }
      }
      exit bad
    }'
}
tail -n +2 "$tmp/win.csv" | awk -F, -v OFS=, '{ print $1, $2, $3, $5, $6 }' | tenyek ||
  fail "muveletek under Wine breaks a counting fact"

# The comparison's own counts, seeds 1 and 9: Linux's, row for row.
fejlec=$("$linux/osszevetes" --elemszam 2 --ismetles 1 --mintaido 0.1 --csv | head -1)
szamok() { tail -n +2 "$1" | awk -F, -v OFS=, '{ print $1, $2, $3, $12, $13 }' | sort; }
for mag in 1 9; do
  w "$win/osszevetes.exe" --elemszam 300 --mag "$mag" --ismetles 1 --mintaido 0.5 --csv </dev/null >"$tmp/o.csv" ||
    fail "osszevetes --csv: status $? under Wine"
  "$linux/osszevetes" --elemszam 300 --mag "$mag" --ismetles 1 --mintaido 0.5 --csv </dev/null >"$tmp/l.csv"
  [ "$(head -1 "$tmp/o.csv")" = "$fejlec" ] || fail "osszevetes --csv: another header"
  [ "$(tail -n +2 "$tmp/o.csv" | wc -l)" = 6 ] || fail "osszevetes --csv: not six rows"
  diff <(szamok "$tmp/o.csv") <(szamok "$tmp/l.csv") || fail "osszevetes under Wine, seed $mag: not Linux's counts"
  szamok "$tmp/o.csv" | tenyek || fail "osszevetes under Wine, seed $mag, breaks a counting fact"
done
echo "counts: muveletek and osszevetes give Linux's counts cell for cell, and every row obeys the counting facts"

# ------------------------------------------------ what the table says ----
w "$win/osszevetes.exe" --elemszam 100 --ismetles 1 --mintaido 0.5 </dev/null >"$tmp/tabla" ||
  fail "osszevetes: status $? under Wine"
grep -q $'^\xC3\x93ra: QueryPerformanceCounter (eltelt id\xC5\x91), m\xC3\xA9rt l\xC3\xA9p\xC3\xA9se [0-9]' "$tmp/tabla" ||
  fail "the table does not name the performance counter and its step: $(sed -n 3p "$tmp/tabla")"
linuxcpu=$("$linux/osszevetes" --elemszam 2 --ismetles 1 --mintaido 0.1 | grep '^Processzor: ' | sed 's/, processzormag.*//')
[ "$(grep '^Processzor: ' "$tmp/tabla" | sed 's/, processzormag.*//')" = "$linuxcpu" ] ||
  fail "the processor's name differs from Linux's: $(grep '^Processzor' "$tmp/tabla")"
echo "the table names the processor as Linux does, the performance counter and its measured step: $(sed -n 3p "$tmp/tabla")"

# ----------------------------------------------------- wrong options ----
# Status 2, nothing on standard output, and the Linux build's very line.
for tool_args in "lepesek --rendezes gyorsrendezes" "osszevetes --elemszam 0" "muveletek --gyorsan" "meres --meretek 5,5"; do
  read -r tool args <<<"$tool_args"
  status=0
  # shellcheck disable=SC2086
  w "$win/$tool.exe" $args </dev/null >"$tmp/win" 2>"$tmp/winerr" || status=$?
  [ "$status" = 2 ] || fail "$tool $args: status $status under Wine, not 2"
  [ ! -s "$tmp/win" ] || fail "$tool $args: wrote to standard output"
  # shellcheck disable=SC2086
  "$linux/$tool" $args </dev/null 2>"$tmp/linuxerr" >/dev/null || true
  cmp "$tmp/winerr" "$tmp/linuxerr" || fail "$tool $args: not the Linux build's line: $(cat "$tmp/winerr")"
done
echo "wrong options: status 2 and the Linux build's Hungarian line"

# ------------------------------------------------ accented arguments ----
# cmd hands a tool its command line in UTF-16, and so does Wine, from the
# UTF-8 arguments given here in a UTF-8 locale. The tools read it as typed:
# an accented name, or a sort's title with its space, chooses what it
# chooses on Linux, a value refused comes back letter for letter (ő and ű
# too, which the ANSI code page of a western Windows lacks), and a file
# named with accents gets that name. A case is the tool and its
# arguments, separated by |.
utf8() { LC_ALL=C.UTF-8 "$@"; }
for eset in "lepesek|--adatok|5,3,8,1,9,2|--rendezes|Javított beillesztéses" \
  "lepesek|--adatok|5,3,8,1,9,2|--rendezes|buborékos|--csv" \
  "osszevetes|--rendezes|buborékos,Egyszerű cserés,beillesztéses|--elemszam|300|--mag|9|--ismetles|1|--mintaido|0.5|--csv"; do
  IFS='|' read -r -a a <<<"$eset"
  utf8 w "$win/${a[0]}.exe" "${a[@]:1}" </dev/null >"$tmp/win" 2>"$tmp/winerr" ||
    fail "${a[*]}: status $? under Wine: $(cat "$tmp/winerr")"
  utf8 "$linux/${a[0]}" "${a[@]:1}" </dev/null >"$tmp/linux"
  if [ "${a[0]}" = osszevetes ]; then # the times differ, the sorts and their counts not
    [ "$(szamok "$tmp/win" | wc -l)" = 3 ] || fail "${a[*]}: not three sorts under Wine"
    diff <(szamok "$tmp/win") <(szamok "$tmp/linux") || fail "${a[*]}: not Linux's sorts and counts"
  else
    cmp "$tmp/win" "$tmp/linux" || fail "${a[*]}: not the Linux build's bytes"
  fi
done
for eset in "osszevetes|--rendezes|buborékos,gyorsrendezés" "lepesek|--adatok|5,3|--rendezes|bőrönd-űr" \
  "meres|--meretek|5,ötvenő"; do
  IFS='|' read -r -a a <<<"$eset"
  status=0
  utf8 w "$win/${a[0]}.exe" "${a[@]:1}" </dev/null >"$tmp/win" 2>"$tmp/winerr" || status=$?
  [ "$status" = 2 ] || fail "${a[*]}: status $status under Wine, not 2"
  [ ! -s "$tmp/win" ] || fail "${a[*]}: wrote to standard output"
  utf8 "$linux/${a[0]}" "${a[@]:1}" </dev/null 2>"$tmp/linuxerr" >/dev/null || true
  cmp "$tmp/winerr" "$tmp/linuxerr" || fail "${a[*]}: not the Linux build's line: $(cat "$tmp/winerr")"
  ertek=${a[-1]##*,}
  grep -qF "„$ertek”" "$tmp/winerr" || fail "${a[*]}: $ertek not echoed as typed: $(cat "$tmp/winerr")"
done
mkdir "$tmp/fajlok"
(cd "$tmp/fajlok" && utf8 w "$win/meres.exe" --meretek 5,10,20 --ismetles 1 --mintaido 0.1 --idok "idők ő.csv" \
  --bigo "osztályok ű.csv" </dev/null >/dev/null) || fail "meres with accented file names: status $?"
[ "$(ls "$tmp/fajlok" | sort | tr '\n' '|')" = "idők ő.csv|osztályok ű.csv|" ] ||
  fail "meres was to make \"idők ő.csv\" and \"osztályok ű.csv\", and made: $(ls "$tmp/fajlok")"
"$linux/meres" --meretek 5 --ismetles 1 --mintaido 0.1 --idok "$tmp/idok.csv" </dev/null >/dev/null
[ "$(head -1 "$tmp/fajlok/idők ő.csv")" = "$(head -1 "$tmp/idok.csv")" ] ||
  fail "meres's file of times under its accented name does not start with its header"
echo "accented arguments: names and titles choose Linux's sorts, refused values come back as typed, files get their names"

# ------------------------------------------------------ the console ----
# On a terminal Wine gives the tools a console, drawn with escape codes and
# CR LF, which are taken away before comparing; Wine writes its letters to
# the terminal in the locale's character set, here UTF-8. konzolon runs a command
# there; with "enter" it waits for the prompt, makes sure the tool is still
# waiting a second later, then presses Enter every half second until the
# run ends. The prompt's last space is drawn as a cursor move.
prompt=$'Az ablak bez\xC3\xA1r\xC3\xA1s\xC3\xA1hoz nyomja meg az Enter billenty\xC5\xB1t . . .'
konzolon() {
  local parancs=$1 billentyu=${2:-} status=0 varakozott=""
  rm -f "$tmp/be"
  mkfifo "$tmp/be"
  LC_ALL=C.UTF-8 timeout 60 script -qec "stty rows 100 cols 150; $parancs" /dev/null <"$tmp/be" >"$tmp/konzol.raw" &
  local pid=$!
  exec 7>"$tmp/be"
  for _ in $(seq 120); do
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || break
    [ -n "$billentyu" ] || continue
    if [ -z "$varakozott" ] && sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' "$tmp/konzol.raw" | grep -qF "$prompt"; then
      sleep 1
      kill -0 "$pid" 2>/dev/null && varakozott=igen
    fi
    [ -z "$varakozott" ] || printf '\r' >&7
  done
  exec 7>&-
  wait "$pid" || status=$?
  sed 's/\x1b\[[0-9;?]*[A-Za-z]//g' "$tmp/konzol.raw" | tr -d '\r' >"$tmp/konzol"
  [ -z "$billentyu" ] || [ -n "$varakozott" ] || { echo "it did not wait at its prompt"; return 1; }
  return "$status"
}
args="--adatok 5,3,8,1 --rendezes buborek"
# shellcheck disable=SC2086
"$linux/lepesek" $args >"$tmp/linux"

# Started from cmd in code page 852, the one a Hungarian Windows starts
# in: the letters come out right, and the tool ends by itself, no prompt.
konzolon "cd '$win' && '$wine' cmd /c 'chcp 852 >nul & lepesek.exe $args'" || fail "lepesek from cmd: status $?"
cmp "$tmp/konzol" "$tmp/linux" || { od -c "$tmp/konzol" | tail -20; fail "lepesek on a console in code page 852: other text"; }

# Alone on its console, as after a double-click: the same text, then the
# prompt, and it waits there until Enter is pressed.
# Under Wine this step once found the tool not waiting (in CI; it passed
# when run again, and the cause was not found): one more try on a fresh
# console, which a tool that never waits fails as well.
konzolon "'$wine' '$win/lepesek.exe' $args" enter || konzolon "'$wine' '$win/lepesek.exe' $args" enter ||
  fail "lepesek on its own console: status $?"
{ cat "$tmp/linux"; printf '%s\n' "$prompt"; } >"$tmp/vart"
cmp "$tmp/konzol" "$tmp/vart" ||
  { od -c "$tmp/konzol" | tail -20; fail "lepesek on its own console: not the text, the prompt and the Enter"; }
echo "console: right letters in code page 852 from cmd, no wait there; alone on its console it waits for Enter"

# Typed in cmd in code page 852, as in a Hungarian classroom: a sort's
# name with its accents chooses that sort, and a name refused comes back
# on the console as typed. (No quotes here: Wine hands cmd a quote given
# from Linux as \", which cmd would pass on as it is.)
"$linux/lepesek" --adatok 5,3,8,1 --rendezes javítottbeillesztéses >"$tmp/linux"
konzolon "cd '$win' && '$wine' cmd /c 'chcp 852 >nul & lepesek.exe --adatok 5,3,8,1 --rendezes javítottbeillesztéses'" ||
  fail "lepesek with an accented name from cmd: status $?"
cmp "$tmp/konzol" "$tmp/linux" || { od -c "$tmp/konzol" | tail -20; fail "lepesek with an accented name from cmd: other text"; }
status=0
konzolon "cd '$win' && '$wine' cmd /c 'chcp 852 >nul & osszevetes.exe --rendezes buborékos,gyorsrendezés'" || status=$?
[ "$status" = 2 ] || fail "osszevetes refusing a name in cmd: status $status, not 2"
"$linux/osszevetes" --rendezes buborékos,gyorsrendezés </dev/null 2>"$tmp/linuxerr" >/dev/null || true
# The line is longer than the console is wide: it wraps there.
[ "$(tr -d '\n' <"$tmp/konzol")" = "$(tr -d '\n' <"$tmp/linuxerr")" ] ||
  { od -c "$tmp/konzol" | tail -20; fail "osszevetes refusing a name in cmd: other text"; }
echo "console: in cmd an accented name chooses its sort, and a refused one comes back as typed"
