#pragma once

#include <iosfwd>
#include <optional>
#include <string>

class CQuorvaneDoc;

// Runs the pool document's generator, configured as for a run of the desktop program, through
// the document's run control on its worker thread. Meanwhile the calling thread turns Ctrl+C
// (SIGINT), SIGTERM and SIGHUP into a cancel and, when asked and stderr is a terminal, redraws a progress bar there.
class GeneratorRun {
public:
    enum class Kind { DeNovo, Template };

    struct Outcome {
        bool cancelled = false;
        int signal = 0; // the signal that cancelled the run
        double seconds = 0.0;
        std::optional<std::string> failure; // the message of the error that aborted the run
    };

    static Outcome execute(CQuorvaneDoc& doc, Kind kind, bool showProgress, const std::string& unit,
                           std::ostream& err);
};
