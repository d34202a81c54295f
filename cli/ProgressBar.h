#pragma once

#include "generator/GeneratorProgress.h"

#include <string>

// One line that shows how far a generator run has come, for rewriting in place on a terminal:
// a bar over the accepted share of the request, the counts, the attempts and the walk steps.
class ProgressBar {
public:
    // unit names what is counted, e.g. "sequences" or "templates".
    static std::string line(const GeneratorProgress& progress, const std::string& unit);
};
