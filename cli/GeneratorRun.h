#pragma once

#include "pool/RunState.h"

#include <csignal>
#include <iosfwd>
#include <iterator>
#include <optional>
#include <string>

class CQuorvaneDoc;

// Runs the pool document's generator, configured as for a run of the desktop program, through
// the document's run control on its worker thread, within the limits of steps and time. Ctrl+C
// (SIGINT), SIGTERM and SIGHUP cancel the run; meanwhile the calling thread waits for its end and,
// when asked and stderr is a terminal, redraws a progress bar there as the run reports progress.
// An instance catches those signals from its construction to its destruction, so that one that
// comes after the search, while what it found is written, does not end the program before the
// output is complete.
class GeneratorRun {
public:
    enum class Kind { DeNovo, Template };

    using Limits = RunLimits;

    struct Outcome {
        bool cancelled = false;
        int signal = 0; // the signal that cancelled the run
        double seconds = 0.0;
        std::optional<std::string> failure; // the message of the error that aborted the run
        std::optional<std::string> limit;   // "the step limit" or "the time limit" that stopped it
    };

    GeneratorRun();
    GeneratorRun(const GeneratorRun&) = delete;
    GeneratorRun& operator=(const GeneratorRun&) = delete;
    ~GeneratorRun();

    Outcome execute(CQuorvaneDoc& doc, Kind kind, bool showProgress, const Limits& limits, const std::string& unit,
                    std::ostream& err) const;
    // The command's exit status after its output step ended with status: a stop signal caught
    // after the search makes a success 128 plus the signal, as one during the search does.
    int exitStatus(int status) const;

private:
    // The signals that end a run as Ctrl+C does: a terminal's interrupt, kill's default and the
    // hang-up of a closed terminal or a batch system's notice.
    static constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

    static void start(CQuorvaneDoc& doc, Kind kind, const Limits& limits);
    static void drawProgress(const CQuorvaneDoc& doc, const std::string& unit, std::ostream& err);

    struct sigaction m_previous[std::size(kStopSignals)]{};
};
