#!/usr/bin/env bash
# Quick run of the experiment's tool at two small sizes, one sample each: a CSV row with a time above zero for every variant and size, --egyszer and --valtozatok answer, a wrong option exits 2 with nothing on standard output.
set -euo pipefail
kiserlet=$1 dir=$2
mkdir -p "$dir"
"$kiserlet" --elemszam 30,60 --ismetles 1 --idok "$dir/kiserlet.csv" >"$dir/kiserlet.txt"

[ "$(head -1 "$dir/kiserlet.csv")" = "valtozat,n,alak,mag,adatsorok,mintak,median_us,legkisebb_us,legnagyobb_us,arany,tevesztes,processzormag" ] ||
  { echo "bad CSV header"; exit 1; }
valtozatok=$("$kiserlet" --valtozatok)
[ "$(wc -l <<<"$valtozatok")" = 18 ] || { echo "not 18 variants"; exit 1; }
for v in $valtozatok; do
  for n in 30 60; do
    awk -F, -v v="$v" -v n="$n" '$1 == v && $2 == n && $7 + 0 > 0 { found = 1 } END { exit !found }' "$dir/kiserlet.csv" ||
      { echo "no time above zero for $v at n = $n"; exit 1; }
  done
done
grep -q "^Egyszerű cserés *60 *1 770 " "$dir/kiserlet.txt" || { echo "no outcomes table with 1 770 comparisons at n = 60"; exit 1; }
"$kiserlet" --egyszer buborek_c --elemszam 100 | grep -Eq '^[0-9.]+$' || { echo "--egyszer printed no time"; exit 1; }
if out=$("$kiserlet" --egyszer nincsilyen 2>/dev/null); then echo "an unknown variant was accepted"; exit 1; fi
[ -z "$out" ] || { echo "a wrong option wrote to standard output"; exit 1; }
echo "18 variants at n = 30 and 60, each with a time"
