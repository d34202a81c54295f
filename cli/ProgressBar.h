#pragma once

#include "generator/GeneratorProgress.h"

#include <cstddef>
#include <string>

// One line that shows how far a generator run has come, for rewriting in place on a terminal:
// a bar over the accepted share of the request, the counts, the attempts and the walk steps.
class ProgressBar {
public:
    // unit names what is counted, e.g. "sequences" or "templates". The line stays below width
    // characters, so that the terminal never wraps it: the bar shrinks first, then goes, and the
    // figures are cut from the end.
    static std::string line(const GeneratorProgress& progress, const std::string& unit, std::size_t width);
    // The columns of the terminal on file descriptor fd; 80 when it does not say.
    static std::size_t terminalWidth(int fd);
};
