// Python's headers come before Qt's, whose macro slots would empty a member of theirs.
#include "python/src/PythonRun.h"

#include "pool/CQuorvaneDoc.h"

#include <chrono>
#include <cstdint>

namespace py = pybind11;

namespace {

// How long the interpreter waits for the run before it looks for a signal.
constexpr auto kSignalInterval = std::chrono::milliseconds(20);

// Cancels a run that is still going and waits for its thread, however execute is left, so that
// the worker never outlives the document.
class RunEnd {
public:
    explicit RunEnd(CQuorvaneDoc& doc) : m_doc(doc) {}
    RunEnd(const RunEnd&) = delete;
    RunEnd& operator=(const RunEnd&) = delete;
    ~RunEnd() { wait(); }

    void wait()
    {
        if (m_doc.isRunActive())
            m_doc.CancelRun();
        const py::gil_scoped_release release;
        m_doc.waitForRunEnd();
    }

private:
    CQuorvaneDoc& m_doc;
};

} // namespace

// Python's handler of Ctrl+C only marks the signal; KeyboardInterrupt is raised once
// PyErr_CheckSignals runs on the main thread. So the wait for the run's end and its reports has a
// timeout, after which the signals are looked at and the wait is taken up again. That is a wait on
// the run's events, which wake it at once, not a poll of the run's state.
PythonRun::Outcome PythonRun::execute(CQuorvaneDoc& doc, Kind kind, const RunLimits& limits, const py::object& progress)
{
    Outcome outcome;
    RunEnd end(doc);
    if (kind == Kind::DeNovo)
        doc.StartDeNovoRun(limits);
    else
        doc.StartTemplateRun(limits);
    // Ctrl+C may land while the interpreter waits here or while it runs the callback.
    const auto lookIn = [&](auto&& call) {
        try {
            call();
        } catch (py::error_already_set& error) {
            if (!error.matches(PyExc_KeyboardInterrupt))
                throw;
            doc.CancelRun();
            outcome.interrupted = true;
        }
    };
    std::uint64_t reported = 0;
    for (;;) {
        CQuorvaneDoc::RunChange change;
        {
            const py::gil_scoped_release release;
            change = doc.waitForRunChange(reported, kSignalInterval);
        }
        if (change.ended)
            break;
        lookIn([] {
            if (PyErr_CheckSignals() != 0)
                throw py::error_already_set();
        });
        if (change.reports > reported && !progress.is_none())
            lookIn([&] { progress(doc.runStatus().progress); });
        reported = change.reports;
    }
    end.wait();
    const RunStatus status = doc.runStatus();
    if (!progress.is_none())
        lookIn([&] { progress(status.progress); });
    if (status.state == RunState::Aborted)
        outcome.failure = status.message.toStdString();
    return outcome;
}
