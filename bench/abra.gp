# Draws the measurements: one panel per input shape, the sort's own time
# against n on log-log axes (a line's slope is its power of n), one line per
# sort. Usage: gnuplot -c abra.gp meresek.csv meresek.svg
set terminal svg size 1200,860 dynamic enhanced font "sans,13" background "white"
set encoding utf8
set output ARG2
set datafile separator ","

rendezesek = "egyszerucseres minimumkivalsztasos buborek javitottbuborek beilleszteses javitottbeilleszteses"
rendezescim(k) = k == 1 ? "Egyszerű cserés" : k == 2 ? "Minimumkiválasztásos" : k == 3 ? "Buborékos" : \
                 k == 4 ? "Javított buborékos" : k == 5 ? "Beillesztéses" : "Javított beillesztéses"
alakok = "veletlen novekvo csokkeno majdnem"
alakcim(i) = i == 1 ? "Véletlen" : i == 2 ? "Növekvő" : i == 3 ? "Csökkenő" : "Majdnem rendezett"

set logscale xy
set xrange [200:6000]
set xtics (250, 500, 1000, 2000, 5000)
set format y "10^{%L}"
set xlabel "n (elemszám)"
set ylabel "idő (µs)"
set grid
set bmargin 8
set key below horizontal maxcols 3 Left reverse samplen 2 width -4 font ",11"

set multiplot layout 2,2 title "Hat elemi rendezés futási ideje, a rendezés saját stopperével mérve" font ",15"
do for [i=1:4] {
    set title alakcim(i)
    plot for [k=1:6] ARG1 skip 1 \
        using (strcol(1) eq word(rendezesek, k) && strcol(2) eq word(alakok, i) ? $3 : NaN):4 \
        with linespoints lw 2 pt 7 ps 0.6 title rendezescim(k)
}
unset multiplot
