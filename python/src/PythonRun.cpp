// Python's headers come before Qt's, whose macro slots would empty a member of theirs.
#include "python/src/PythonRun.h"

#include "pool/CQuorvaneDoc.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace py = pybind11;

namespace {

using Clock = std::chrono::steady_clock;

// Short runs end after the first looks; a long one is looked at every 16 ms.
constexpr auto kFirstPoll = std::chrono::milliseconds(1);
constexpr auto kLongestPoll = std::chrono::milliseconds(16);
constexpr auto kReportInterval = std::chrono::milliseconds(100);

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

PythonRun::Outcome PythonRun::execute(CQuorvaneDoc& doc, Kind kind, const GeneratorRun::Limits& limits,
                                      const py::object& progress)
{
    Outcome outcome;
    RunEnd end(doc);
    const auto start = Clock::now();
    if (kind == Kind::DeNovo)
        doc.StartDeNovoRun();
    else
        doc.StartTemplateRun();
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
    auto poll = kFirstPoll;
    auto reported = Clock::now();
    while (doc.isRunActive()) {
        {
            const py::gil_scoped_release release;
            std::this_thread::sleep_for(poll);
        }
        poll = std::min(poll * 2, kLongestPoll);
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if ((limits.steps > 0 && doc.runStatus().progress.steps >= limits.steps) ||
            (limits.seconds > 0 && elapsed >= limits.seconds))
            doc.CancelRun();
        lookIn([] {
            if (PyErr_CheckSignals() != 0)
                throw py::error_already_set();
        });
        if (!progress.is_none() && Clock::now() - reported >= kReportInterval) {
            lookIn([&] { progress(doc.runStatus().progress); });
            reported = Clock::now();
        }
    }
    end.wait();
    const RunStatus status = doc.runStatus();
    if (!progress.is_none())
        lookIn([&] { progress(status.progress); });
    if (status.status == QStringLiteral("aborted"))
        outcome.failure = status.message.toStdString();
    return outcome;
}
