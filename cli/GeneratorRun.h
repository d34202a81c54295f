#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

class CQuorvaneDoc;

// Runs the pool document's generator, configured as for a run of the desktop program, through
// the document's run control on its worker thread. Meanwhile the calling thread turns Ctrl+C
// (SIGINT), SIGTERM and SIGHUP into a cancel, stops the run at the limits of steps and time, and,
// when asked and stderr is a terminal, redraws a progress bar there.
class GeneratorRun {
public:
    enum class Kind { DeNovo, Template };

    // The most walk steps and seconds a run may take; 0 for no limit. Both are checked between
    // the polls of the run, a hundred a second, so a run may go a little beyond them.
    struct Limits {
        std::uint64_t steps = 0;
        double seconds = 0.0;
    };

    struct Outcome {
        bool cancelled = false;
        int signal = 0; // the signal that cancelled the run
        double seconds = 0.0;
        std::optional<std::string> failure; // the message of the error that aborted the run
        std::optional<std::string> limit;   // "the step limit" or "the time limit" that stopped it
    };

    static Outcome execute(CQuorvaneDoc& doc, Kind kind, bool showProgress, const Limits& limits,
                           const std::string& unit, std::ostream& err);
};
