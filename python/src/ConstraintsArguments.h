#pragma once

#include "generator/GenerationConstraints.h"
#include "sequence/TmConditions.h"

#include <pybind11/pybind11.h>

// What a run of generate or fill honours besides its request.
struct RunSettings {
    GenerationConstraints constraints;
    TmConditions conditions;
};

// The keyword arguments of generate and fill beyond the request, named as the command-line
// options: the bounds and bans of a run by the keywords of ConstraintTable, and the Tm conditions
// (sample_conc, salt_conc, formamide_conc, method).
class ConstraintsArguments {
public:
    // Those given replace a new generator's constraints and the pool's Tm conditions; TypeError
    // for any other keyword or a value of the wrong type, ValueError for an unknown method, a
    // bound that the tool refuses (no number, not finite, out of its range), a minimum above its
    // maximum or a refused concentration.
    static RunSettings from(const pybind11::kwargs& arguments, const TmConditions& poolConditions);
};
