// Silencing the program's screens and waits (csend.h).
#include "csend.h"

#include "rendszer.h"

#include <iostream>

Csend::Csend(std::streambuf *kepernyo)
    : regi(std::cout.rdbuf(kepernyo ? kepernyo : &elnyelo)), bemenet(bemenetvege()) {}

Csend::~Csend() {
    std::cout.rdbuf(regi);
    bemenetvissza(bemenet);
}
