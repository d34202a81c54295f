#pragma once

#include "sequence/TmConditions.h"

#include <pybind11/pybind11.h>

// The Tm conditions as Python passes them: three concentrations in mol/l and a method given by its
// word (any case, as the command-line tool takes it), its number or a TmMethod.
class TmConditionsArgument {
public:
    // ValueError for a word or number of no method.
    static TmMethod method(const pybind11::handle& value);
    static TmConditions of(SYS_DOUBLE sampleConc, SYS_DOUBLE saltConc, SYS_DOUBLE formamideConc,
                           const pybind11::handle& method);
};
