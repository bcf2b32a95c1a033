# Draws one of the two charts: one panel per input shape, one line per sort,
# on log-log axes (a line's slope is its power of n), the same axes on all
# four panels, dashed lines of slope N and N² to read the slopes against,
# and one legend. Usage:
#   gnuplot -c abra.gp meresek.csv meresek.svg "machine, compiler, date"            (times)
#   gnuplot -c abra.gp muveletek.csv muveletek.svg "machine, compiler, date" muveletek  (counts)
set terminal svg size 1200,920 dynamic enhanced font "sans,13" background "white"
set encoding utf8
set output ARG2
set datafile separator ","

szamok = (ARG4 eq "muveletek")
# The figure of a row: its time (meres --idok: alak,rendezes,n,mag,adatsorok,
# ismetles,hivas,ido_us,...), or its comparisons plus its moves (muveletek:
# alak,rendezes,n,mag,osszehasonlitas,mozgatas).
ertek(sor) = szamok ? column(5) + column(6) : column(8)
rendezesek = "egyszerucseres minimumkivalsztasos buborek javitottbuborek beilleszteses javitottbeilleszteses"
rendezescim(k) = k == 1 ? "Egyszerű cserés" : k == 2 ? "Minimumkiválasztásos" : k == 3 ? "Buborékos" : \
                 k == 4 ? "Javított buborékos" : k == 5 ? "Beillesztéses" : "Javított beillesztéses"
alakok = "veletlen novekvo csokkeno majdnem"
alakcim(i) = i == 1 ? "Véletlen" : i == 2 ? "Növekvő" : i == 3 ? "Csökkenő" : "Majdnem rendezett"
# Open markers of six shapes, larger for the sorts drawn first, and six dash
# patterns, so that sorts whose lines coincide still show each; dark colours
# that read on white and on paper.
jel(k) = word("6 4 8 10 12 14", k) + 0
meret(k) = 1.6 - 0.17 * (k - 1)
vonal(k) = k <= 5 ? k : 1
szin(k) = word("#1f4e9a #b2182b #1b7837 #6a3d9a #a6540a #000000", k)
cim = szamok ? "Hat elemi rendezés összehasonlításai és mozgatásai (a program saját rutinjai számolják)" \
             : "Hat elemi rendezés futási ideje, a rendezés saját stopperével mérve"
ycim = szamok ? "összehasonlítás + mozgatás" : "idő (µs)"

# One y range for every panel, whole decades around all the figures.
stats ARG1 skip 1 using (ertek(0)) nooutput
ymin = 10**floor(log10(STATS_min))
ymax = 10**ceil(log10(STATS_max))
# The guide lines start at n = 250 a decade above the bottom (N) and a
# decade above the smallest quadratic figure's level (N²).
egyenes(n) = ymin * 10 * n / 250.0
negyzetes(n) = ymax / 1000.0 * (n / 250.0)**2

set logscale xy
set xrange [200:6000]
set yrange [ymin:ymax]
set xtics (250, 500, 1000, 2000, 5000)
set format y "10^{%L}"
set xlabel "n (elemszám)"
set ylabel ycim
set grid
unset key

set multiplot title cim font ",15"
set label 1 ARG3 at screen 0.5, 0.015 center font ",11" textcolor rgb "#555555"
do for [i=1:4] {
    set origin ((i - 1) % 2) * 0.5, (i <= 2 ? 0.53 : 0.155)
    set size 0.5, 0.40
    set title alakcim(i)
    if (i <= 2) { unset xlabel } else { set xlabel "n (elemszám)" }
    # On ascending data three sorts make the same counts, to the line.
    if (szamok && i == 2) {
        set label 2 "egyszerű cserés = buborékos ≈ minimumkiválasztásos,\njavított buborékos = beillesztéses" at graph 0.03, 0.93 font ",10" front
    } else {
        unset label 2
    }
    plot for [k=1:6] ARG1 skip 1 \
        using (strcol(2) eq word(rendezesek, k) && strcol(1) eq word(alakok, i) ? $3 : NaN):(ertek(0)) \
        with linespoints lw 2 dt vonal(k) pt jel(k) ps meret(k) lc rgb szin(k), \
        egyenes(x) with lines dt 2 lw 1.5 lc rgb "#888888", \
        negyzetes(x) with lines dt 3 lw 1.5 lc rgb "#444444"
    unset label 1
}

# The legend, once for all panels: a plot with nothing but its key.
set origin 0, 0.03
set size 1, 0.12
unset title
unset border
unset tics
unset xlabel
unset ylabel
unset grid
unset logscale
set xrange [0:1]
set yrange [0:1]
set key center center horizontal maxcols 4 Left reverse samplen 2 width 1 font ",12"
plot for [k=1:6] NaN with linespoints lw 2 dt vonal(k) pt jel(k) ps meret(k) lc rgb szin(k) title rendezescim(k), \
    NaN with lines dt 2 lw 1.5 lc rgb "#888888" title "meredekség: N", \
    NaN with lines dt 3 lw 1.5 lc rgb "#444444" title "meredekség: N²"
unset multiplot
