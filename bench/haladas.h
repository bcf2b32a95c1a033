// Progress while a measurement runs, and the time it has left: the line a
// person watching sees, and the estimate behind it, a pure function of the
// points measured so far (ido.h) with table tests.
#pragma once

#include "ido.h"

#include <string>
#include <vector>

// Seconds as minutes and seconds, m:ss, to the nearest second.
std::string perc(double mp);

// Before its samples show whether it spreads, a point is expected to need
// more with this chance: the share of the points known so far that did, or
// a third before any is known.
double kettozes(const std::vector<Pont> &pontok, int ismetles);

// The time left, in seconds: every sample still to come, at the wall time
// its point's last sample took (a point not yet calibrated at the mean of
// those that are, and its calibration at about one sample more); the extra
// samples of a point that spreads counted in full, of a point not yet known
// to by the chance above, while the extra rounds are still to come.
double hatra(const std::vector<Pont> &pontok, int ismetles);

// Where progress goes: to standard error when that is a terminal, and to
// `tovabbit` when set (the browser edition's page shows it itself).
class Haladas {
  public:
    explicit Haladas(void (*tovabbit)(long kesz, long osszes, double mp));
    ~Haladas(); // the line gone again
    void mutat(long kesz, long osszes, double mp);

  private:
    bool terminalon;
    void (*tovabbit)(long, long, double);
};
