#!/usr/bin/env bash
# Quick run of the time measurements at three sizes, one sample each: every sort and shape gets a time above zero in a well-formed row, the counts' classes come out exact, the summary holds the empty-span check, and both charts draw.
set -euo pipefail
meres=$1 dir=$2
mkdir -p "$dir"
"$meres" --meretek 250,500,1000 --ismetles 1 --mintaido 0.2 \
  --idok "$dir/meresek.csv" --bigo "$dir/bigo.csv" >"$dir/konzol.txt" 2>&1 || { cat "$dir/konzol.txt"; exit 1; }

sorts="egyszerucseres minimumkivalsztasos buborek javitottbuborek beilleszteses javitottbeilleszteses"
shapes="veletlen novekvo csokkeno majdnem"
[ "$(head -1 "$dir/meresek.csv")" = "alak,rendezes,n,mag,adatsorok,ismetles,hivas,ido_us,median_us,korlat,processzormag" ] \
  || { echo "bad CSV header"; exit 1; }
[ "$(head -1 "$dir/bigo.csv")" = "alak,rendezes,bigo_ido,bigo_muveletek,kulonbseg_ido,kulonbseg_muveletek" ] \
  || { echo "bad bigo header"; exit 1; }
number='^[0-9]+(\.[0-9]+)?$'
bad=$(awk -F, -v s="$number" 'NR > 1 && (NF != 11 || $4 != 1 || $10 !~ /^[01]$/ || $8 + 0 <= 0 || $9 + 0 <= 0 \
  || $3 !~ s || $5 !~ s || $6 !~ s || $7 !~ s || $8 !~ s || $9 !~ s || $11 !~ /^[0-9]*$/)' "$dir/meresek.csv")
[ -z "$bad" ] || { echo "malformed rows, or a time not above zero:"; echo "$bad"; exit 1; }
class='(1|lgN|N|NlgN|N\^2|N\^3|)'
for sort in $sorts; do
  for shape in $shapes; do
    for n in 250 500 1000; do
      grep -q "^$shape,$sort,$n," "$dir/meresek.csv" || { echo "no figure for $sort $shape $n"; exit 1; }
    done
    # The counts' class is exact: linear only where the sort stops early on ascending data.
    case $sort,$shape in
    javitottbuborek,novekvo | beilleszteses,novekvo | javitottbeilleszteses,novekvo) muveletek=N ;;
    *) muveletek='N\^2' ;;
    esac
    grep -qE "^$shape,$sort,$class,$muveletek," "$dir/bigo.csv" || { echo "wrong or no fit for $sort $shape"; exit 1; }
  done
done
rows=$(($(wc -l <"$dir/meresek.csv") - 1))
[ "$rows" = 72 ] || { echo "$rows rows, not 72"; exit 1; }
tr '\n' ' ' <"$dir/konzol.txt" | grep -q "Üres mérés: .* µs n = 250 elemnél, .* µs n = 1000 elemnél" \
  || { echo "no empty-span check in the summary"; exit 1; }
echo "all 6 sorts x 4 shapes x 3 sizes measured and fitted, the counts' classes exact"

# Every tool times the same code at the same place within a page (bench/ido.cpp says why).
helyek() {
  nm "$1" | grep -E ' [Tt] _ZN7program(14egyszerucseres|19minimumkivalsztasos|7buborek|15javitottbuborek|13beilleszteses|21javitottbeilleszteses)Ev$' \
    | while read -r cim _ nev; do echo "$nev $((16#$cim % 4096))"; done | sort
}
if command -v nm >/dev/null; then
  [ "$(helyek "$meres" | wc -l)" = 6 ] || { echo "the six sorts not found in $meres"; exit 1; }
  [ "$(helyek "$meres")" = "$(helyek "$(dirname "$meres")/osszevetes")" ] \
    || { echo "the sorts lie at other offsets in meres and osszevetes:"; helyek "$meres"; helyek "$(dirname "$meres")/osszevetes"; exit 1; }
  echo "the six sorts lie at the same offsets within a page in meres and osszevetes"
fi

# The charts, where gnuplot is installed (CI always has it).
if ! command -v gnuplot >/dev/null; then
  [ "${CI:-}" != true ] || { echo "gnuplot missing"; exit 1; }
  echo "gnuplot missing (apt-get install gnuplot-nox): charts not drawn"
  exit 0
fi
"$(dirname "$meres")/muveletek" >"$dir/muveletek.csv"
gnuplot -c "$(dirname "$0")/abra.gp" "$dir/meresek.csv" "$dir/meresek.svg" "smoke"
gnuplot -c "$(dirname "$0")/abra.gp" "$dir/muveletek.csv" "$dir/muveletek.svg" "smoke" muveletek
for f in meresek muveletek; do
  grep -q '</svg>' "$dir/$f.svg" && grep -q 'Egyszerű cserés' "$dir/$f.svg" && grep -q 'meredekség: N²' "$dir/$f.svg" \
    || { echo "chart $f not drawn right"; exit 1; }
done
echo "charts drawn: $dir/meresek.svg, $dir/muveletek.svg"
