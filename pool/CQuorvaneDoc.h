#pragma once

#include "framework/SYSStopWatch.h"
#include "framework/SYSVector.h"
#include "generator/GenerationConstraints.h"
#include "generator/GenerationRequest.h"
#include "generator/SYSUniqueDNAGen.h"
#include "pool/CGeneratorThreadHandler.h"
#include "pool/PoolFileResult.h"
#include "pool/RunState.h"
#include "pool/RunStatus.h"
#include "pool/SYSDNAGenParameters.h"
#include "sequence/SYSDNA.h"
#include "sequence/SYSDNAEx.h"
#include "sequence/TmConditions.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class SYSException;

// The pool document: the pool, one parameter record per pool sequence, the templates of the
// last template run, the pool's Tm conditions, the request of the last run and the generator,
// which keeps the run's bounds and bans. Generator runs go on a worker thread.
//
// While a run is active the worker alone touches the pool, the templates, the records, the
// generator and the stop watch; the thread that owns the document only reads the flags and the
// run status and may cancel. New, Open and Save refuse to work during a run. The worker reaches
// the user interface only through the signals below, which it posts to the document's thread
// and which are emitted there; without an event loop they are never delivered, and a thread
// without one waits for the run with waitForRunChange instead.
class CQuorvaneDoc : public QObject {
    Q_OBJECT

public:
    explicit CQuorvaneDoc(QObject* parent = nullptr);
    // Waits for the worker's thread to end before deleting the worker.
    ~CQuorvaneDoc() override;

    SYSVector<SYSDNA>& pool() { return m_vecPool; }
    const SYSVector<SYSDNA>& pool() const { return m_vecPool; }
    SYSVector<SYSDNAEx>& templates() { return m_vecTemplates; }
    const SYSVector<SYSDNAEx>& templates() const { return m_vecTemplates; }
    // Record i belongs to pool sequence i.
    SYSVector<SYSDNAGenParameters>& parameters() { return m_vecParameters; }
    const SYSVector<SYSDNAGenParameters>& parameters() const { return m_vecParameters; }
    // The groups and the seed of the last run, or of the next one.
    const GenerationRequest& request() const { return m_Request; }
    void setRequest(const GenerationRequest& request) { m_Request = request; }
    // The bounds, bans and homology of the last run, kept by the generator.
    const GenerationConstraints& constraints() const { return m_Generator.constraints(); }
    void setConstraints(const GenerationConstraints& constraints) { m_Generator.setConstraints(constraints); }
    SYSUniqueDNAGen& generator() { return m_Generator; }
    const SYSUniqueDNAGen& generator() const { return m_Generator; }
    // The pool's Tm conditions, under which every Tm of the pool is shown, saved and tested; a run
    // hands them to the generator.
    const TmConditions& tmConditions() const { return m_TmConditions; }
    void setTmConditions(const TmConditions& conditions) { m_TmConditions = conditions; }

    const QString& title() const { return m_strTitle; }
    void setTitle(const QString& title) { m_strTitle = title; }
    const QString& pathName() const { return m_strPathName; }
    bool isModified() const { return m_bModified; }
    void setModifiedFlag(bool modified = true) { m_bModified = modified; }

    // Empties the pool and the records; everything else keeps its value.
    void DeleteContents();
    PoolFileResult OnNewDocument();
    // Reads a pool file. A file that cannot be read leaves the document as it was; a refused one
    // leaves it empty under the file's name but without its path (the result says why). The result's warning names the
    // lines of a file read that its writer does not write.
    PoolFileResult OnOpenDocument(const QString& path);
    // Writes the pool file; a failed save leaves the file that was there.
    PoolFileResult OnSaveDocument(const QString& path);

    // Start a run with the lists, the seed and the generator's settings as they are, stopped at
    // the limits; false when a run is active already.
    bool StartDeNovoRun(const RunLimits& limits = {});
    bool StartTemplateRun(const RunLimits& limits = {});
    // Asks the run to stop. Sets lock-free atomic flags only, so a signal handler may call it.
    void CancelRun() { stop(StopReason::Cancel); }
    bool isRunActive() const { return m_bRunActive.load() != 0; }
    bool isClosing() const { return m_bClosing.load() != 0; }
    // Set by the close guard: the end of the run then shows nothing.
    void setClosing(bool closing) { m_bClosing.store(closing ? 1 : 0); }
    // Shows what the end of a run shows (the status window, the views refreshed): for a run that
    // ended while the program was closing, when the close did not happen after all.
    void showRunEnd();
    // Blocks until the thread of the last run has ended.
    void waitForRunEnd();

    // What a thread that waits for a run learns: whether it has ended (the run-active flag is
    // clear) and how many progress reports, at most ten a second, it has made so far.
    struct RunChange {
        bool ended = false;
        std::uint64_t reports = 0;
    };
    // Blocks until the run has ended or has made more than `seen` reports, or until the timeout,
    // when one is given, has passed.
    RunChange waitForRunChange(std::uint64_t seen,
                               std::optional<std::chrono::milliseconds> timeout = std::nullopt) const;
    RunStatus runStatus() const;

    // Called on the worker thread.
    void onRunProgressed(const GeneratorProgress& progress);
    void OnRunFinished();
    void OnRunAborted(const SYSException& error);
    void RecordRunParameters();

signals:
    // Show the status window with the current run status and bring it to the top.
    void statusWindowRequested();
    // The pool has changed: refresh every view.
    void poolChanged();
    // The run has moved on: sent at most ten times a second, and never while one is waiting to
    // be delivered.
    void runProgressed();
    // A run has ended and the run-active flag is clear; also sent for a run that could not start.
    void runEnded();

private:
    enum class RunKind { DeNovo, Template };

    bool startRun(RunKind kind, const RunLimits& limits);
    void configureGenerator(RunKind kind);
    // Stops the run at its deadline, from a thread that waits for it.
    void limitTime(double seconds);
    // A run that could not be started: "aborted" with the reason.
    void endStart(const QString& message);
    void setStatus(RunState state, const QString& message, bool okEnabled);
    void stop(StopReason reason);
    // The run-active flag cleared, and the threads that wait for the run woken.
    void clearRunActive();
    // The last step of a run, on the worker: the flag cleared, runEnded posted.
    void endRun();
    // Emits the signal on the document's thread, once that thread gets to it.
    void post(void (CQuorvaneDoc::*signal)());

    SYSUniqueDNAGen m_Generator;
    GenerationRequest m_Request;
    TmConditions m_TmConditions;
    SYSStopWatch m_StopWatch;
    std::atomic<SYS_INT> m_bRunActive{0};
    std::atomic<SYS_INT> m_bClosing{0};
    SYSVector<SYSDNA> m_vecPool;
    SYSVector<SYSDNAEx> m_vecTemplates;
    SYSVector<SYSDNAGenParameters> m_vecParameters;
    SizeType m_nPoolSizeBeforeRun = 0;
    std::unique_ptr<CGeneratorThreadHandler> m_pThreadHandler;
    RunLimits m_Limits;
    std::atomic<StopReason> m_eStopReason{StopReason::None};
    std::thread m_TimeLimit;
    // Guards the status and the reports; signalled at every report and at the end of a run.
    mutable std::mutex m_runMutex;
    mutable std::condition_variable m_runChanged;
    RunStatus m_Status;
    std::uint64_t m_nReports = 0;
    // Only the worker touches the time of the next report during a run.
    std::chrono::steady_clock::time_point m_NextReport;
    std::atomic<bool> m_bProgressPosted{false};

    QString m_strTitle;
    QString m_strPathName;
    bool m_bModified = false;
};
