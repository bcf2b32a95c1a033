// The names of the program's sorts and input shapes (rutinok.h).
#include "rutinok.h"

const char *const rendezesnevek[rendezesszam] = {"egyszerucseres",  "minimumkivalsztasos", "buborek",
                                                 "javitottbuborek", "beilleszteses",       "javitottbeilleszteses"};
const char *const rendezescimek[rendezesszam] = {"Egyszer\xC5\xB1 cser\xC3\xA9s",
                                                 "Minimumkiv\xC3\xA1laszt\xC3\xA1sos",
                                                 "Bubor\xC3\xA9kos",
                                                 "Jav\xC3\xADtott bubor\xC3\xA9kos",
                                                 "Beilleszt\xC3\xA9ses",
                                                 "Jav\xC3\xADtott beilleszt\xC3\xA9ses"};
const char *const alaknevek[alakszam] = {"veletlen", "novekvo", "csokkeno", "majdnem"};
const char *const alakcimek[alakszam] = {"v\xC3\xA9letlen", "n\xC3\xB6vekv\xC5\x91", "cs\xC3\xB6kken\xC5\x91",
                                         "majdnem rendezett"};
