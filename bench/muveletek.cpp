// Writes the exact operation counts of the program's six sorts on its four
// input shapes and seven sizes, as CSV on standard output:
// rendezes,alak,n,osszehasonlitas,mozgatas. Each row's data are made as the
// time measurements make theirs: srand(1), the shape's fill at that size,
// then the sort. The counts are the same on every machine and compiler.
#include "szamlalas.h"

#include <cstdio>

int main() {
    const int meretek[] = {250, 500, 1000, 2000, 3000, 4000, 5000};
    std::printf("rendezes,alak,n,osszehasonlitas,mozgatas\n");
    for (int rendezes = 0; rendezes < rendezesszam; rendezes++)
        for (int alak = 0; alak < alakszam; alak++)
            for (int n : meretek) {
                Muveletek m = szamlal(rendezes, alak, n, 1);
                std::printf("%s,%s,%d,%lld,%lld\n", rendezesnevek[rendezes], alaknevek[alak], n, m.osszehasonlitas,
                            m.mozgatas);
            }
    return 0;
}
