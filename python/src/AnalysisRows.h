#pragma once

#include "framework/SYSVector.h"
#include "sequence/SYSDNA.h"
#include "sequence/TmConditions.h"

#include <pybind11/pybind11.h>

// The rows of quorvane-cli analyze as quorvane.AnalysisRow tuples, one per sequence, numbered from
// 0; the Tm of every method only with allMethods (None otherwise). The work is done without the
// interpreter's lock, on several threads for a long list.
class AnalysisRows {
public:
    static pybind11::list of(const SYSVector<SYSDNA>& sequences, const TmConditions& conditions, bool allMethods);
};
