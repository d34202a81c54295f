#pragma once

#include "cli/GeneratorRun.h"

#include <pybind11/pybind11.h>

#include <optional>
#include <string>

class CQuorvaneDoc;

// A generator run of a pool document, as the desktop program starts it, on the document's worker
// thread. Meanwhile the calling thread sleeps without the interpreter's lock and looks in at short
// intervals: for a signal (Ctrl+C raises KeyboardInterrupt there), for the limits of steps and
// time, which stop the run as the tool's --max-steps and --time-limit do, and, every tenth of a
// second and once at the end, to hand the run's progress to a callback.
class PythonRun {
public:
    enum class Kind { DeNovo, Template };

    struct Outcome {
        bool interrupted = false;           // KeyboardInterrupt cancelled the run
        std::optional<std::string> failure; // the message of the error that aborted it
    };

    // KeyboardInterrupt cancels the run and is taken up into the outcome; any other exception, of
    // a signal handler or of the callback, cancels the run too and propagates once it has ended.
    static Outcome execute(CQuorvaneDoc& doc, Kind kind, const GeneratorRun::Limits& limits,
                           const pybind11::object& progress);
};
