#!/usr/bin/env bash
# Quick run of the measurement companion at its two smallest sizes, one iteration each, checking that every sort and shape gave a well-formed figure.
set -euo pipefail
meres=$1 dir=$2
mkdir -p "$dir"
"$meres" --benchmark_filter='/(250|500)/' --benchmark_min_time=0.000001 \
  --csv="$dir/meresek.csv" --bigo="$dir/bigo.csv" >"$dir/konzol.txt" 2>&1

sorts="egyszerucseres minimumkivalsztasos buborek javitottbuborek beilleszteses javitottbeilleszteses"
shapes="veletlen novekvo csokkeno majdnem"
[ "$(head -1 "$dir/meresek.csv")" = "rendezes,alak,n,ido_us" ] || { echo "bad CSV header"; exit 1; }
bad=$(awk -F, 'NR > 1 && (NF != 4 || $3 !~ /^[0-9]+$/ || $4 !~ /^-?[0-9.]+(e[-+]?[0-9]+)?$/)' "$dir/meresek.csv")
[ -z "$bad" ] || { echo "malformed rows:"; echo "$bad"; exit 1; }
for sort in $sorts; do
  for shape in $shapes; do
    for n in 250 500; do
      grep -q "^$sort,$shape,$n," "$dir/meresek.csv" || { echo "no figure for $sort $shape $n"; exit 1; }
    done
    grep -qE "^$sort,$shape,(1|lgN|N|NlgN|N\^2|N\^3)$" "$dir/bigo.csv" || { echo "no fit for $sort $shape"; exit 1; }
  done
done
rows=$(($(wc -l <"$dir/meresek.csv") - 1))
[ "$rows" = 48 ] || { echo "$rows rows, not 48"; exit 1; }
echo "all 6 sorts x 4 shapes x 2 sizes measured and fitted"

# The chart, where gnuplot is installed (CI always has it).
if ! command -v gnuplot >/dev/null; then
  [ "${CI:-}" != true ] || { echo "gnuplot missing"; exit 1; }
  echo "gnuplot missing (apt-get install gnuplot-nox): chart not drawn"
  exit 0
fi
gnuplot -c "$(dirname "$0")/abra.gp" "$dir/meresek.csv" "$dir/meresek.svg"
grep -q '</svg>' "$dir/meresek.svg" && grep -q 'Egyszerű cserés' "$dir/meresek.svg" \
  || { echo "chart not drawn right"; exit 1; }
echo "chart drawn: $dir/meresek.svg"
