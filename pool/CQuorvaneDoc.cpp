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

PoolFileResult runActive()
{
    return {PoolFileResult::Status::RunActive, QStringLiteral("Generator is still running!")};
}

} // namespace

CQuorvaneDoc::CQuorvaneDoc(QObject* parent)
    : QObject(parent), m_Generator(nullptr, nullptr, kGeneratorSeed), m_strTitle(QStringLiteral("Untitled"))
{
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
    m_strPathName = path;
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

bool CQuorvaneDoc::StartDeNovoRun()
{
    return startRun(RunKind::DeNovo);
}

bool CQuorvaneDoc::StartTemplateRun()
{
    return startRun(RunKind::Template);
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
}

bool CQuorvaneDoc::startRun(RunKind kind)
{
    if (isRunActive())
        return false;
    waitForRunEnd();
    try {
        m_pThreadHandler = std::make_unique<CGeneratorThreadHandler>(this, &m_Generator);
        m_nPoolSizeBeforeRun = static_cast<SizeType>(m_vecPool.size());
        configureGenerator(kind);
        m_bRunActive.store(1);
        {
            const std::lock_guard lock(m_statusMutex);
            m_Status.title = QStringLiteral("Status of ") + m_strTitle;
            m_Status.message.clear();
            m_Status.status = QStringLiteral("running");
            // A template run leaves the button as the last run's end left it: enabled.
            if (kind == RunKind::DeNovo)
                m_Status.okEnabled = false;
        }
        emit statusWindowRequested();
        m_StopWatch.Start();
        m_pThreadHandler->thread().resume();
    } catch (const SYSException& error) {
        endStart(QString::fromStdString(error.Message().str()));
    } catch (const std::exception& error) {
        // No thread could be made for the worker.
        endStart(QString::fromLocal8Bit(error.what()));
    }
    return true;
}

void CQuorvaneDoc::endStart(const QString& message)
{
    m_StopWatch.Stop();
    m_bRunActive.store(0);
    setStatus(QStringLiteral("aborted"), message, true);
    emit statusWindowRequested();
    emit runEnded();
}

void CQuorvaneDoc::CancelRun()
{
    m_Generator.Cancel();
}

void CQuorvaneDoc::waitForRunEnd()
{
    if (!m_pThreadHandler)
        return;
    m_pThreadHandler->thread().wait();
    m_pThreadHandler.reset();
}

RunStatus CQuorvaneDoc::runStatus() const
{
    const std::lock_guard lock(m_statusMutex);
    RunStatus status = m_Status;
    status.progress = m_Generator.progress();
    return status;
}

void CQuorvaneDoc::setStatus(const QString& status, const QString& message, bool okEnabled)
{
    const std::lock_guard lock(m_statusMutex);
    m_Status.status = status;
    m_Status.message = message;
    m_Status.okEnabled = okEnabled;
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
    const QString status = m_Generator.IsCancelled() ? QStringLiteral("cancelled") : QStringLiteral("finished");
    setStatus(status, timeNeededText(m_StopWatch.GetRunTime()), true);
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
    setStatus(QStringLiteral("aborted"), QString::fromStdString(error.Message().str()), true);
    if (!isClosing()) {
        post(&CQuorvaneDoc::statusWindowRequested);
        if (added)
            post(&CQuorvaneDoc::poolChanged);
    }
    endRun();
}

void CQuorvaneDoc::ShowRunEnd()
{
    emit statusWindowRequested();
    emit poolChanged();
}

// The document outlives the worker's thread, so the posted signal finds it.
void CQuorvaneDoc::endRun()
{
    m_bRunActive.store(0);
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
            record.m_nSequenceLength = static_cast<SYS_INT>(m_vecPool[next].Length());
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
