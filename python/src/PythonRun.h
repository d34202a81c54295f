#pragma once

#include "pool/RunState.h"

#include <pybind11/pybind11.h>

#include <optional>
#include <string>

class CQuorvaneDoc;

// A generator run of a pool document, as the desktop program starts it, on the document's worker
// thread, within the limits of steps and time that stop it as the tool's --max-steps and
// --time-limit do. Meanwhile the calling thread waits for the run without the interpreter's lock,
// looks for a signal now and then (Ctrl+C raises KeyboardInterrupt there), and hands the run's
// progress to a callback at each of its reports, at most ten a second, and once at the end.
class PythonRun {
public:
    enum class Kind { DeNovo, Template };

    struct Outcome {
        bool interrupted = false;           // KeyboardInterrupt cancelled the run
        std::optional<std::string> failure; // the message of the error that aborted it
    };

    // KeyboardInterrupt cancels the run and is taken up into the outcome; any other exception, of
    // a signal handler or of the callback, cancels the run too and propagates once it has ended.
    static Outcome execute(CQuorvaneDoc& doc, Kind kind, const RunLimits& limits, const pybind11::object& progress);
};
