// The program's six sorts and four fills as every tool names them: one list
// of the routines (each copy of the program's code makes its table of them
// from it), their names in the files the tools write, and their Hungarian
// names in what people read. The tables follow the program's own order:
// the sorts as main runs them, the fills as the program defines them. And
// a sort's name read as a user types it, beside the table it is read from.
#pragma once

#include <string>
#include <vector>

// X(routine) for each sort, in the program's run order.
#define RENDEZESEK_RUTINOK(X)                                                                                          \
    X(egyszerucseres) X(minimumkivalsztasos) X(buborek) X(javitottbuborek) X(beilleszteses) X(javitottbeilleszteses)

// X(routine) for each fill, in the order of alaknevek.
#define RENDEZESEK_FELTOLTESEK(X)                                                                                      \
    X(feltoltveletlennel) X(feltoltnovekedve) X(feltoltcsokkenve) X(feltoltmajdnemrendezve)

const int legtobbelem = 5000; // elements the program's arrays hold (maxn - 1)
const int rendezesszam = 6;
const int alakszam = 4;

extern const char *const rendezesnevek[rendezesszam]; // the routines' own names: egyszerucseres ...
extern const char *const rendezescimek[rendezesszam]; // their screen titles, UTF-8: Egyszerű cserés ...
extern const char *const alaknevek[alakszam];         // the shapes in files and options: veletlen ...
extern const char *const alakcimek[alakszam];         // the shapes in Hungarian, UTF-8: véletlen ...

// ------------------------------------------- a sort named by a user ----

// The sort a name means: its routine name (buborek) or its Hungarian name
// (buborekos, Javított buborékos), in any case, with or without accents,
// spaces or hyphens; -1 when none.
int rendezeskeres(const std::string &nev);

// The names rendezeskeres takes, the Hungarian one of each sort, without
// accents: "buborekos", ...
std::string rendezesnevlista();
