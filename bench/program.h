// The program's own data and stopwatch, for code beside it that works on
// them: declared here, defined once, where the measuring core compiles
// src/main.cpp. Variants of the sorts use the same globals as the program's
// routines, so that the compiler treats both alike.
#pragma once

extern int r[];      // the working array, positions 1 .. elemszam
extern int elemszam; // elements in use

void oraindul();
void oraall();
