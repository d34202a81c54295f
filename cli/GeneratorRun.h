#pragma once

#include <exception>
#include <iosfwd>
#include <string>

class SYSUniqueDNAGen;

// Runs a configured generator on a worker thread. Meanwhile the calling thread turns Ctrl+C
// (SIGINT) into the generator's cancel and, when asked and stderr is a terminal, redraws a
// progress bar there.
class GeneratorRun {
public:
    struct Outcome {
        bool cancelled = false;
        double seconds = 0.0;
        std::exception_ptr failure; // what the run threw, if anything
    };

    static Outcome execute(SYSUniqueDNAGen& gen, bool showProgress, const std::string& unit, std::ostream& err);
};
