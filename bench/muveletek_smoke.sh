#!/usr/bin/env bash
# Runs the operation counter once and checks its CSV: the exact header, and one well-formed row for each shape, sort and size.
set -euo pipefail
muveletek=$1
csv=$("$muveletek")

[ "$(head -1 <<<"$csv")" = "alak,rendezes,n,mag,osszehasonlitas,mozgatas" ] || { echo "bad CSV header"; exit 1; }
bad=$(tail -n +2 <<<"$csv" | awk -F, 'NF != 6 || $3 !~ /^[0-9]+$/ || $4 != 1 || $5 !~ /^[0-9]+$/ || $6 !~ /^[0-9]+$/')
[ -z "$bad" ] || { echo "malformed rows:"; echo "$bad"; exit 1; }
for sort in egyszerucseres minimumkivalsztasos buborek javitottbuborek beilleszteses javitottbeilleszteses; do
  for shape in veletlen novekvo csokkeno majdnem; do
    for n in 250 500 1000 2000 3000 4000 5000; do
      [ "$(grep -c "^$shape,$sort,$n," <<<"$csv")" = 1 ] || { echo "not one row for $sort $shape $n"; exit 1; }
    done
  done
done
rows=$(($(wc -l <<<"$csv") - 1))
[ "$rows" = 168 ] || { echo "$rows rows, not 168"; exit 1; }
echo "168 rows: 4 shapes x 6 sorts x 7 sizes"
