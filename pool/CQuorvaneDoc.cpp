#include "pool/CQuorvaneDoc.h"

#include "framework/SYSException.h"
#include "pool/Origin.h"
#include "pool/PoolFileReader.h"
#include "pool/PoolFileWriter.h"
#include "pool/TimeNeededText.h"

#include <QFileInfo>
#include <QMetaMethod>

#include <algorithm>
#include <exception>

namespace {

constexpr SYS_INT kGeneratorSeed = 1;
constexpr auto kReportInterval = std::chrono::milliseconds(100);
// A time limit beyond this is none: the deadline must stay within the clock's range.
constexpr double kLongestTimeLimit = 1e9; // seconds, some thirty years

PoolFileResult runActive()
{
    return {PoolFileResult::Status::RunActive, QStringLiteral("Generator is still running!")};
}

} // namespace

CQuorvaneDoc::CQuorvaneDoc(QObject* parent)
    : QObject(parent), m_Generator(nullptr, nullptr, kGeneratorSeed), m_strTitle(QStringLiteral("Untitled"))
{
    connect(this, &CQuorvaneDoc::runProgressed, this, [this] { m_bProgressPosted.store(false); });
}

CQuorvaneDoc::~CQuorvaneDoc()
{
    if (isRunActive()) {
        setClosing(true);
        CancelRun();
    }
    waitForRunEnd();
}

void CQuorvaneDoc::DeleteContents()
{
    m_vecPool.clear();
    m_vecParameters.clear();
}

PoolFileResult CQuorvaneDoc::OnNewDocument()
{
    if (isRunActive())
        return runActive();
    DeleteContents();
    m_strPathName.clear();
    m_strTitle = QStringLiteral("Untitled");
    m_bModified = false;
    return {};
}

PoolFileResult CQuorvaneDoc::OnOpenDocument(const QString& path)
{
    if (isRunActive())
        return runActive();
    PoolFileContent content = PoolFileReader::read(path);
    if (content.result.status == PoolFileResult::Status::CannotOpen)
        return content.result;
    DeleteContents();
    if (content.conditions)
        setTmConditions(*content.conditions);
    if (content.result.ok()) {
        m_vecPool = std::move(content.pool);
        m_vecParameters = std::move(content.records);
    }
    // A file not read whole keeps no path, so that a save asks for a name instead of writing an
    // empty pool over the file.
    m_strPathName = content.result.ok() ? path : QString();
    m_strTitle = QFileInfo(path).fileName();
    m_bModified = false;
    return content.result;
}

PoolFileResult CQuorvaneDoc::OnSaveDocument(const QString& path)
{
    if (isRunActive())
        return runActive();
    PoolFileResult result = PoolFileWriter::write(path, m_vecPool, m_vecParameters, tmConditions());
    if (result.ok()) {
        m_strPathName = path;
        m_strTitle = QFileInfo(path).fileName();
        m_bModified = false;
    }
    return result;
}

bool CQuorvaneDoc::StartDeNovoRun(const RunLimits& limits)
{
    return startRun(RunKind::DeNovo, limits);
}

bool CQuorvaneDoc::StartTemplateRun(const RunLimits& limits)
{
    return startRun(RunKind::Template, limits);
}

void CQuorvaneDoc::configureGenerator(RunKind kind)
{
    m_Generator.SetPool(&m_vecPool);
    if (kind == RunKind::Template)
        m_Generator.SetTemplatePool(&m_vecTemplates);
    m_Generator.setRequest(m_Request);
    m_Generator.SetTmConditions(m_TmConditions.sampleConc, m_TmConditions.saltConc, m_TmConditions.formamideConc,
                                m_TmConditions.method);
    m_Generator.SetFunction(kind == RunKind::Template ? 1 : 0);
    m_Generator.ResetCancel();
    m_eStopReason.store(StopReason::None);
}

bool CQuorvaneDoc::startRun(RunKind kind, const RunLimits& limits)
{
    if (isRunActive())
        return false;
    waitForRunEnd();
    try {
        m_pThreadHandler = std::make_unique<CGeneratorThreadHandler>(this, &m_Generator);
        m_nPoolSizeBeforeRun = static_cast<SizeType>(m_vecPool.size());
        configureGenerator(kind);
        m_Limits = limits;
        m_NextReport = std::chrono::steady_clock::now() + kReportInterval;
        m_bRunActive.store(1);
        {
            const std::lock_guard lock(m_runMutex);
            m_Status.title = QStringLiteral("Status of ") + m_strTitle;
            m_Status.message.clear();
            m_Status.state = RunState::Running;
            m_Status.stopReason = StopReason::None;
            // A template run leaves the button as the last run's end left it: enabled.
            if (kind == RunKind::DeNovo)
                m_Status.okEnabled = false;
            m_nReports = 0;
        }
        emit statusWindowRequested();
        m_StopWatch.Start();
        if (limits.seconds > 0 && limits.seconds < kLongestTimeLimit)
            limitTime(limits.seconds);
        m_pThreadHandler->thread().resume();
    } catch (const SYSException& error) {
        endStart(QString::fromStdString(error.message().str()));
    } catch (const std::exception& error) {
        // No thread could be made for the run.
        endStart(QString::fromLocal8Bit(error.what()));
    }
    return true;
}

// The deadline waits on the run's end, which the worker signals; reports wake it in between.
void CQuorvaneDoc::limitTime(double seconds)
{
    const auto deadline =
        std::chrono::steady_clock::now() +
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    m_TimeLimit = std::thread([this, deadline] {
        std::unique_lock lock(m_runMutex);
        if (!m_runChanged.wait_until(lock, deadline, [this] { return !isRunActive(); }))
            stop(StopReason::TimeLimit);
    });
}

void CQuorvaneDoc::endStart(const QString& message)
{
    m_StopWatch.Stop();
    clearRunActive();
    setStatus(RunState::Aborted, message, true);
    emit statusWindowRequested();
    emit runEnded();
}

void CQuorvaneDoc::stop(StopReason reason)
{
    StopReason none = StopReason::None;
    m_eStopReason.compare_exchange_strong(none, reason);
    m_Generator.Cancel();
}

void CQuorvaneDoc::waitForRunEnd()
{
    if (m_pThreadHandler) {
        m_pThreadHandler->thread().wait();
        m_pThreadHandler.reset();
    }
    if (m_TimeLimit.joinable())
        m_TimeLimit.join();
}

CQuorvaneDoc::RunChange CQuorvaneDoc::waitForRunChange(std::uint64_t seen,
                                                       std::optional<std::chrono::milliseconds> timeout) const
{
    std::unique_lock lock(m_runMutex);
    const auto changed = [&] { return !isRunActive() || m_nReports > seen; };
    if (timeout)
        m_runChanged.wait_for(lock, *timeout, changed);
    else
        m_runChanged.wait(lock, changed);
    return {!isRunActive(), m_nReports};
}

RunStatus CQuorvaneDoc::runStatus() const
{
    const std::lock_guard lock(m_runMutex);
    RunStatus status = m_Status;
    status.status = QString::fromLatin1(statusText(status.state));
    status.progress = m_Generator.progress();
    return status;
}

void CQuorvaneDoc::setStatus(RunState state, const QString& message, bool okEnabled)
{
    const std::lock_guard lock(m_runMutex);
    m_Status.state = state;
    m_Status.message = message;
    m_Status.okEnabled = okEnabled;
    m_Status.stopReason = state == RunState::Cancelled ? m_eStopReason.load() : StopReason::None;
}

// The step limit is checked where the steps are counted; the reports are thinned out to a pace
// that a window or a terminal can follow, and a report still waiting to be delivered is not
// posted again, so that a thread without an event loop gathers at most one.
void CQuorvaneDoc::onRunProgressed(const GeneratorProgress& progress)
{
    if (m_Limits.steps > 0 && progress.steps >= m_Limits.steps)
        stop(StopReason::StepLimit);
    const auto now = std::chrono::steady_clock::now();
    if (now < m_NextReport)
        return;
    m_NextReport = now + kReportInterval;
    {
        const std::lock_guard lock(m_runMutex);
        ++m_nReports;
    }
    m_runChanged.notify_all();
    if (!m_bProgressPosted.exchange(true))
        post(&CQuorvaneDoc::runProgressed);
}

// Posted as a meta method, the queued call is made and freed inside Qt. A posted functor would be
// freed by whichever thread lets go of it last, through reference counts in the system's Qt that
// ThreadSanitizer cannot see, and be reported as a race.
void CQuorvaneDoc::post(void (CQuorvaneDoc::*signal)())
{
    QMetaMethod::fromSignal(signal).invoke(this, Qt::QueuedConnection);
}

// The records are appended before the views are told, so that a view never sees more sequences
// than records. They are appended on every path, also when the program is closing, so that the
// pool and the records stay parallel and the pool can still be saved. While the program is
// closing nothing is shown, but the status is kept for a close that does not happen.
void CQuorvaneDoc::OnRunFinished()
{
    RecordRunParameters();
    m_StopWatch.Stop();
    setStatus(m_Generator.IsCancelled() ? RunState::Cancelled : RunState::Finished,
              timeNeededText(m_StopWatch.GetRunTime()), true);
    if (!isClosing()) {
        post(&CQuorvaneDoc::statusWindowRequested);
        post(&CQuorvaneDoc::poolChanged);
    }
    endRun();
}

// Sequences accepted before the error stay in the pool; they are recorded like those of a
// finished run, and the views are told when there are any.
void CQuorvaneDoc::OnRunAborted(const SYSException& error)
{
    const bool added = m_vecPool.size() > m_nPoolSizeBeforeRun;
    RecordRunParameters();
    m_StopWatch.Stop();
    setStatus(RunState::Aborted, QString::fromStdString(error.message().str()), true);
    if (!isClosing()) {
        post(&CQuorvaneDoc::statusWindowRequested);
        if (added)
            post(&CQuorvaneDoc::poolChanged);
    }
    endRun();
}

void CQuorvaneDoc::showRunEnd()
{
    emit statusWindowRequested();
    emit poolChanged();
}

void CQuorvaneDoc::clearRunActive()
{
    {
        // Under the lock, so that a thread that has just found the flag set is waiting already.
        const std::lock_guard lock(m_runMutex);
        m_bRunActive.store(0);
    }
    m_runChanged.notify_all();
}

// The document outlives the worker's thread, so the posted signal finds it.
void CQuorvaneDoc::endRun()
{
    clearRunActive();
    post(&CQuorvaneDoc::runEnded);
}

// Each sequence is recorded with its own group's count (the number the group added), length and
// base length; a template run is one group, of the first base length.
void CQuorvaneDoc::RecordRunParameters()
{
    const auto end = static_cast<SizeType>(m_vecPool.size());
    SizeType next = m_nPoolSizeBeforeRun;
    if (end <= next)
        return;
    const bool templateRun = m_Generator.GetFunction() == 1;
    SYSDNAGenParameters record;
    record.m_nOrigin = templateRun ? FilledTemplate : DeNovo;
    record.m_nRandomSeed = m_Request.randomSeed;
    record.m_eStrategy = m_Generator.strategy();
    record.setConstraints(m_Generator.constraints());
    record.setTmConditions(m_TmConditions);
    const auto append = [&](SizeType count, unsigned int baseLength) {
        record.m_nNumberOfSequences = static_cast<SYS_INT>(count);
        record.m_nBaseLength = static_cast<SYS_INT>(baseLength);
        for (const SizeType last = std::min(end, next + count); next < last; ++next) {
            record.m_nSequenceLength = static_cast<SYS_INT>(m_vecPool[next].length());
            m_vecParameters.push_back(record);
        }
    };
    const std::vector<GenerationGroup>& groups = m_Request.groups;
    if (!templateRun)
        for (std::size_t g = 0; g < m_Generator.addedPerGroup().size() && g < groups.size(); ++g)
            append(m_Generator.addedPerGroup()[g], groups[g].baseLength);
    // What no group accounts for (a template run; a run that failed before it counted) is one group.
    if (next < end)
        append(end - next, groups.empty() ? 0 : groups.front().baseLength);
}
