#!/usr/bin/env bash
# What every console tool prints, captured with its times masked, so that two builds can be diffed byte for byte.
#
# kimenetek.sh BINDIR OUTDIR: runs BINDIR's osszevetes, meres, muveletek,
# lepesek, kiserlet and processzor on fixed inputs (helps, wrong command lines, short
# real runs) and writes one file per case into OUTDIR: the command, the exit
# status, standard error and standard output. Figures that depend on the
# machine (times, ratios, places, the processor, the clock's step) become #;
# tables whose row order follows the times are sorted. Then
#   diff -r OUTDIR1 OUTDIR2
# shows what a change did to what users read.
set -euo pipefail

bin=$(cd "$1" && pwd)
out=$2
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A timed run's times, ratios, places, the classes fitted to its times and
# the machine's lines become #, and the widths of its columns one blank.
maszk() {
    sed -E -e 's/[0-9][0-9 .,]*[.,][0-9]+(e[-+]?[0-9]+)?/#/g' \
        -e 's/[<−+]#/#/g' -e 's/× +[0-9]+$/× #/' \
        -e 's/^(Processzor|Processzormag|Óra):.*/\1: #/' \
        -e 's/(^|[ ;,])[0-9]+(–[0-9]+)?\.( |$)/\1#\3/g' \
        -e 's/(^|[;,])[0-9]+([;,])/\1#\2/g' \
        -e 's/[0-9]+ cellá/# cellá/g' \
        -e '/^A két osztály .* eltér/,/^$/d' \
        -e 's/(lgN|NlgN|N[²³]?|\?|–) \/ /# \/ /g' \
        -e 's/^([a-z]+,[a-z]+),[^,]*,/\1,#,/' \
        -e 's/(N[²³]?|\?|–|lgN|NlgN) +[#–]/\1 #/g' \
        -e 's/([;,])([;,])/\1#\2/g' -e 's/([;,])([;,])/\1#\2/g' \
        -e 's/ +/ /g'
}

n=0
# eset NAME TIMED TOOL ARGS...: one case; TIMED=1 masks its output and sorts its lines.
eset() {
    local nev=$1 rendez=$2 eszkoz=$3
    shift 3
    local f="$out/$(printf '%02d' $n)-$eszkoz-$nev"
    n=$((n + 1))
    local rc=0
    (cd "$work" && "$bin/$eszkoz" "$@" </dev/null >"$work/ki" 2>"$work/hiba") || rc=$?
    {
        echo "\$ $eszkoz $*"
        echo "kilépés: $rc"
        echo "--- hiba"
        cat "$work/hiba"
        echo "--- ki"
        if [ "$rendez" = 1 ]; then maszk <"$work/ki" | LC_ALL=C sort; else cat "$work/ki"; fi
        for fajl in "$work"/*.csv; do
            [ -e "$fajl" ] || continue
            echo "--- $(basename "$fajl")"
            maszk <"$fajl" | LC_ALL=C sort
            rm -f "$fajl"
        done
    } >"$f"
}

for e in osszevetes meres muveletek lepesek kiserlet processzor; do
    eset sugo 0 $e --help
    eset rovidsugo 0 $e -h
    eset ismeretlen 0 $e --nincsilyen
    eset argumentum 0 $e valami
done

gyors=(--ismetles 1 --mintaido 0.2)
eset tablazat 1 osszevetes --elemszam 30 --mag 7 "${gyors[@]}"
eset csv 1 osszevetes --elemszam 30 --alak csokkeno "${gyors[@]}" --csv
eset csvhu 1 osszevetes --elemszam 30 --alak majdnem "${gyors[@]}" --csv-hu
eset rendezesek 1 osszevetes --elemszam 25 --rendezes buborek,Beillesztéses "${gyors[@]}" --adatsorok 1
eset egy 1 osszevetes --elemszam 1 "${gyors[@]}"
eset csvketszer 1 osszevetes --elemszam 5 "${gyors[@]}" --csv --csv-hu
eset csvcsv 1 osszevetes --elemszam 5 --csv --csv "${gyors[@]}"
eset elemszam 0 osszevetes --elemszam 5001
eset elemszamszoveg 0 osszevetes --elemszam=abc
eset ures 0 osszevetes --elemszam=
eset hianyzik 0 osszevetes --elemszam
eset alak 0 osszevetes --alak kerek
eset mag 0 osszevetes --mag 4294967296
eset ismetles 0 osszevetes --ismetles 0
eset ismetles101 0 osszevetes --ismetles 101
eset mintaido 0 osszevetes --mintaido 0
eset mintaido2 0 osszevetes --mintaido 10001
eset rendezes 0 osszevetes --rendezes buborek,xyz
eset rendezes2 0 osszevetes --rendezes buborek,buborekos
eset adatsorok 0 osszevetes --adatsorok 32769
eset kapcsolonak 0 osszevetes --csv=1

eset futas 1 meres --meretek 20,30,40 "${gyors[@]}" --idok idok.csv --bigo bigo.csv
eset futashu 1 meres --meretek 10,20 "${gyors[@]}" --idok idok.csv --csv-hu
eset meretek 0 meres --meretek 10,10
eset meretek2 0 meres --meretek 0,10
eset ismetles 0 meres --ismetles 0
eset ismetles101 1 meres --ismetles 101 --meretek 5 --mintaido 0.05
eset mintaido 0 meres --mintaido x

eset csv 0 muveletek
eset csvhu 0 muveletek --csv-hu
eset ertek 0 muveletek --csv-hu=1

eset menetek 0 lepesek
eset adatok 0 lepesek --adatok 5,3,8,1,9 --rendezes buborek
eset lepesenkent 0 lepesek --adatok 5,3,-8,1 --lepesenkent --rendezes beilleszteses
eset csv 0 lepesek --elemszam 6 --alak majdnem --mag 3 --csv
eset csvhu 0 lepesek --elemszam 6 --csv-hu --rendezes javitottbeilleszteses
eset csvketszer 0 lepesek --csv --csv-hu
eset csvlepesenkent 0 lepesek --csv --lepesenkent
eset lepesenkentcsv 0 lepesek --lepesenkent --csv-hu
eset adatokelemszam 0 lepesek --adatok 1,2 --elemszam 4
eset magadatok 0 lepesek --mag 3 --adatok 1,2
eset rendezes 0 lepesek --rendezes xyz
eset adatok2 0 lepesek --adatok 1,,2
eset elemszam 0 lepesek --elemszam 51

eset valtozatok 0 kiserlet --valtozatok
eset futas 1 kiserlet --elemszam 20 --ismetles 1 --csv k.csv
eset egyszer 0 kiserlet --egyszer nincs
eset elemszam 0 kiserlet --elemszam 1
eset ismetles101 0 kiserlet --ismetles 101
eset egyszervaltozatok 0 kiserlet --valtozatok --egyszer buborek_a
eset egyszercsv 0 kiserlet --egyszer buborek_a --elemszam 10 --csv k.csv
eset idok 1 kiserlet --elemszam 20 --ismetles 1 --idok k.csv
eset valtozatokcsv 0 kiserlet --valtozatok --csv k.csv
eset idokketszer 0 kiserlet --idok a.csv --csv b.csv
eset csvhuegyedul 0 meres --csv-hu
