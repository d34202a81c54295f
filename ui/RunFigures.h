#pragma once

#include "pool/RunStatus.h"

#include <QString>

// The status window's line under the progress bar: while a run goes on, the time it has taken,
// its rate and an estimate of the time left; after a run that ended short of its request, why.
class RunFigures {
public:
    // seconds: since the run started; beyondCapacity: the request asked for more sequences than
    // the base strands can hold.
    static QString text(const RunStatus& status, double seconds, bool beyondCapacity);
    // "12 s", "3 min 05 s", "2 h 07 min".
    static QString duration(double seconds);
};
