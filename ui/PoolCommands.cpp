#include "ui/PoolCommands.h"

#include "framework/ProgramInfo.h"
#include "generator/ReferenceStrands.h"
#include "generator/RequestFeasibility.h"
#include "pool/CQuorvaneDoc.h"
#include "pool/PoolFileReader.h"
#include "pool/PoolInput.h"
#include "pool/ReferenceFile.h"
#include "ui/CGeneratorStatusDlg.h"
#include "ui/CSeqWizPageAddExisting.h"
#include "ui/CSeqWizPageFillTemplates.h"
#include "ui/CSeqWizPageFillTemplatesOptions.h"
#include "ui/CSeqWizPageGeneratorOptions.h"
#include "ui/CSeqWizPageIntro.h"
#include "ui/CSeqWizSheet.h"
#include "ui/CTmConditionsDlg.h"
#include "ui/FileDialogs.h"
#include "ui/PoolChange.h"
#include "ui/PoolExport.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QUndoStack>

#include <utility>
#include <vector>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

const QString tmConditionsHelpTopic = QStringLiteral("tm");
const QString poolSuffix = QStringLiteral("pool");

QString poolFilter()
{
    return PoolCommands::tr("Quorvane Files (*.pool);;All Files (*.*)");
}

// The request of the last run as the option pages offer it. A template run leaves no count and
// no length (its group holds 0 for both), and the pages' own values stand in for them.
GenerationRequest offeredRequest(const CQuorvaneDoc& document)
{
    const GenerationGroup initial = SeqWizOptionsPage::initialFields().request.groups.front();
    GenerationRequest request = document.request();
    if (request.groups.empty())
        request.groups = {initial};
    GenerationGroup& group = request.groups.front();
    if (group.count == 0)
        group.count = initial.count;
    if (group.length == 0)
        group.length = initial.length;
    return request;
}

// Why no search can meet the request of the wizard's path, in the command-line tool's words; the
// run's Tm conditions are the pool's.
std::optional<std::string> impossibility(const CSeqWizSheet& sheet, const CQuorvaneDoc& document)
{
    if (sheet.intro().action() == CSeqWizPageIntro::GenerateDeNovo) {
        const SeqWizOptionsPage& options = sheet.generatorOptions();
        return RequestFeasibility::impossibility(options.request().groups.front(), options.constraints(),
                                                 document.tmConditions());
    }
    if (sheet.intro().action() != CSeqWizPageIntro::CompleteTemplates)
        return std::nullopt;
    const SeqWizOptionsPage& options = sheet.fillTemplatesOptions();
    const SYSVector<SYSDNAEx>& templates = sheet.fillTemplates().sequences();
    if (std::optional<std::string> problem = RequestFeasibility::templatesOutnumberStrands(
            document.pool(), templates, options.request().groups.front().baseLength))
        return problem;
    return RequestFeasibility::templatesImpossibility(templates, options.constraints(), document.tmConditions());
}

// The option page of the wizard's path, if it has one.
const SeqWizOptionsPage* optionsOf(const CSeqWizSheet& sheet)
{
    switch (sheet.intro().action()) {
    case CSeqWizPageIntro::GenerateDeNovo:
        return &sheet.generatorOptions();
    case CSeqWizPageIntro::CompleteTemplates:
        return &sheet.fillTemplatesOptions();
    default:
        return nullptr;
    }
}

// The dialog knows the methods 1 to 5 by their buttons; any other code is the automatic choice.
TmMethod knownMethod(int method)
{
    return method >= Wallace && method <= NNSantaLucia ? static_cast<TmMethod>(method) : Automatic;
}

} // namespace

PoolCommands::PoolCommands(CQuorvaneDoc& document, QWidget* window)
    : QObject(window),
      m_Document(document),
      m_pWindow(window),
      m_pStatusDlg(new CGeneratorStatusDlg(document, window)),
      m_pHistory(new QUndoStack(this))
{
    connect(&document, &CQuorvaneDoc::runEnded, this, [this] {
        recordRun();
        showRunState();
    });
    connect(m_pStatusDlg, &CGeneratorStatusDlg::cancelRequested, this, &PoolCommands::cancel);
}

// The window, when there is one, may have deleted the status window already.
PoolCommands::~PoolCommands()
{
    delete m_pStatusDlg;
}

bool PoolCommands::isRunActive() const
{
    return m_Document.isRunActive();
}

void PoolCommands::start()
{
    if (isRunActive())
        return;
    CSeqWizSheet sheet(m_pWindow);
    fillOptionPages(sheet);
    refuseImpossibleAtFinish(sheet);
    if (sheet.exec() != QDialog::Accepted)
        return;
    onWizardFinished(sheet);
}

void PoolCommands::fillOptionPages(CSeqWizSheet& sheet) const
{
    const GenerationRequest request = offeredRequest(m_Document);
    for (SeqWizOptionsPage* page : {static_cast<SeqWizOptionsPage*>(&sheet.generatorOptions()),
                                    static_cast<SeqWizOptionsPage*>(&sheet.fillTemplatesOptions())}) {
        page->setFields(request, m_Document.constraints());
        page->setRunOptions(m_LastRunOptions);
    }
}

// Finish takes and checks the page's fields, as Qt's does; then a request that no search can
// meet is refused with the reason, and the wizard stays open as for a field that fails its check.
void PoolCommands::refuseImpossibleAtFinish(CSeqWizSheet& sheet)
{
    QAbstractButton* finish = sheet.button(QWizard::FinishButton);
    disconnect(finish, nullptr, &sheet, nullptr);
    connect(finish, &QAbstractButton::clicked, &sheet, [this, &sheet] {
        if (!sheet.validateCurrentPage())
            return;
        if (const std::optional<std::string> reason = impossibility(sheet, m_Document)) {
            warn(QString::fromStdString(*reason), &sheet);
            return;
        }
        if (const SeqWizOptionsPage* options = optionsOf(sheet); options && !readReferences(*options))
            return;
        sheet.accept();
    });
}

// The pool is marked modified after every finished wizard, also when nothing was added.
void PoolCommands::onWizardFinished(const CSeqWizSheet& sheet)
{
    switch (sheet.intro().action()) {
    case CSeqWizPageIntro::AddExisting:
        addExisting(sheet);
        break;
    case CSeqWizPageIntro::CompleteTemplates:
        completeTemplates(sheet);
        break;
    case CSeqWizPageIntro::GenerateDeNovo:
        generateDeNovo(sheet);
        break;
    default:
        break;
    }
    m_Document.setModifiedFlag();
    emit documentStateChanged();
}

void PoolCommands::addExisting(const CSeqWizSheet& sheet)
{
    addSequences(sheet.addExisting().sequences());
}

// Sequences typed in or imported may share base strands with the pool; the user decides.
bool PoolCommands::addSequences(const SYSVector<SYSDNA>& sequences)
{
    if (!m_Document.pool().empty() &&
        QMessageBox::critical(m_pWindow, QString::fromLatin1(ProgramInfo::name),
                              tr("New sequences may violate uniqueness! Add them anyway?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return false;
    SYSDNAGenParameters added;
    added.m_nOrigin = AddedManually;
    const SizeType first = m_Document.pool().size();
    for (const SYSDNA& sequence : sequences) {
        m_Document.pool().push_back(sequence);
        m_Document.parameters().push_back(added);
    }
    record(PoolChange::appended(m_Document, first, tr("Add Sequences"), refresh()));
    emit viewsNeedRefresh();
    return true;
}

bool PoolCommands::deleteRows(const QList<int>& poolIndexes)
{
    if (isRunActive() || poolIndexes.isEmpty())
        return false;
    record(PoolChange::deleting(m_Document, std::vector<SizeType>(poolIndexes.begin(), poolIndexes.end()), refresh()));
    return true;
}

void PoolCommands::record(std::unique_ptr<PoolChange> change)
{
    m_pHistory->push(change.release());
}

std::function<void()> PoolCommands::refresh()
{
    return [this] {
        emit viewsNeedRefresh();
        emit documentStateChanged();
    };
}

// A run that added nothing is no change.
void PoolCommands::recordRun()
{
    const std::optional<SizeType> first = std::exchange(m_nRunFirst, std::nullopt);
    if (first && !isRunActive() && m_Document.pool().size() > *first)
        record(PoolChange::appended(m_Document, *first, tr("Run"), refresh()));
}

bool PoolCommands::recover(const QString& path, const QString& title)
{
    if (isRunActive())
        return false;
    PoolFileContent content = PoolFileReader::read(path);
    if (!content.result.ok()) {
        warn(content.result.message);
        return false;
    }
    m_Document.OnNewDocument();
    m_pHistory->clear();
    m_Document.pool() = std::move(content.pool);
    m_Document.parameters() = std::move(content.records);
    if (content.conditions)
        m_Document.setTmConditions(*content.conditions);
    if (!title.isEmpty())
        m_Document.setTitle(title);
    m_Document.setModifiedFlag();
    emit documentStateChanged();
    emit viewsNeedRefresh();
    warnOfFlaws(content.result);
    return true;
}

bool PoolCommands::importSequences()
{
    if (isRunActive())
        return false;
    const QString path = FileDialogs::openFileName(
        m_pWindow, tr("Sequence Files (*.fasta *.fa *.fas *.txt);;All Files (*.*)"), {}, tr("Import"));
    return !path.isEmpty() && importFile(path);
}

// The file is told by its content, as the command-line tool tells it; its letters must all be
// bases, so that no window is made of letters that were not next to each other.
bool PoolCommands::importFile(const QString& path)
{
    if (isRunActive())
        return false;
    PoolInput input;
    try {
        input = PoolInput::read(QFile::encodeName(path).toStdString());
    } catch (const std::runtime_error& error) {
        warn(QString::fromStdString(error.what()));
        return false;
    }
    if (input.pool.empty()) {
        warn(tr("%1 holds no sequences.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    if (!input.warnings.empty())
        warn(QString::fromStdString(input.warnings.front()));
    if (!addSequences(input.pool))
        return false;
    m_Document.setModifiedFlag();
    emit documentStateChanged();
    return true;
}

bool PoolCommands::exportPool()
{
    if (isRunActive())
        return false;
    QStringList filters;
    for (const PoolExport::Choice& choice : PoolExport::choices())
        filters << tr(choice.filter);
    int chosen = 0;
    const QString name = FileDialogs::saveFileNameWithFilter(m_pWindow, tr("Export"), filters, chosen);
    if (name.isEmpty() || chosen < 0)
        return false;
    const PoolExport::Format format = PoolExport::choices()[static_cast<std::size_t>(chosen)].format;
    // The dialog asked about the name as typed; a name that gains the format's suffix is asked about here.
    const QString path = PoolExport::withSuffix(name, format);
    if (path != name && QFile::exists(path) &&
        QMessageBox::warning(m_pWindow, tr("Export"),
                             tr("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(path)),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return false;
    try {
        PoolExport::write(path, format, m_Document.pool(), m_Document.tmConditions());
    } catch (const std::runtime_error& error) {
        warn(QString::fromStdString(error.what()));
        return false;
    }
    return true;
}

// A template run asks for no count and no length: the templates give both.
void PoolCommands::completeTemplates(const CSeqWizSheet& sheet)
{
    const SeqWizOptionsPage& options = sheet.fillTemplatesOptions();
    const GenerationGroup group{0, 0, options.request().groups.front().baseLength};
    m_Document.setRequest({{group}, options.request().randomSeed});
    m_Document.templates() = sheet.fillTemplates().sequences();
    m_Document.setConstraints(options.constraints());
    m_nRunFirst = m_Document.pool().size();
    applyRunOptions(options);
    m_Document.StartTemplateRun(options.runOptions().limits);
    showRunState();
}

void PoolCommands::generateDeNovo(const CSeqWizSheet& sheet)
{
    const SeqWizOptionsPage& options = sheet.generatorOptions();
    m_Document.setRequest(options.request());
    m_Document.setConstraints(options.constraints());
    m_nRunFirst = m_Document.pool().size();
    applyRunOptions(options);
    m_Document.StartDeNovoRun(options.runOptions().limits);
    showRunState();
    const GenerationGroup& group = options.request().groups.front();
    if (const std::optional<std::string> warning = RequestFeasibility::overCapacity(group))
        warnWhileRunning(QString::fromStdString(*warning));
    if (m_pReferences)
        if (const std::optional<std::string> warning =
                RequestFeasibility::referencesTakeMost(group, m_pReferences->distinctStrands(group.baseLength)))
            warnWhileRunning(QString::fromStdString(*warning));
}

bool PoolCommands::readReferences(const SeqWizOptionsPage& options)
{
    auto references = std::make_shared<ReferenceStrands>();
    try {
        for (const QString& path : options.runOptions().references)
            ReferenceFile::read(path.toStdString(), *references);
    } catch (const std::runtime_error& error) {
        warn(QString::fromStdString(error.what()), options.window());
        return false;
    }
    m_pReferences = options.runOptions().references.isEmpty() ? nullptr : std::move(references);
    return true;
}

void PoolCommands::applyRunOptions(const SeqWizOptionsPage& options)
{
    m_LastRunOptions = options.runOptions();
    m_Document.generator().setStrategy(m_LastRunOptions.strategy);
    m_Document.generator().setAvoid(m_pReferences);
}

// Also after a very short run, whose end may come before this: the state is read, not assumed.
void PoolCommands::showRunState()
{
    emit runStateChanged(isRunActive());
}

void PoolCommands::cancel()
{
    if (isRunActive())
        m_Document.CancelRun();
}

void PoolCommands::setTmConditions()
{
    if (isRunActive())
        return;
    TmConditions conditions = m_Document.tmConditions();
    CTmConditionsDlg dialog(m_pWindow);
    dialog.m_nMethod = knownMethod(conditions.method);
    dialog.m_dSampleConc = conditions.sampleConc;
    dialog.m_dSaltConc = conditions.saltConc;
    dialog.m_dFormamideConc = conditions.formamideConc;
    connect(&dialog, &CTmConditionsDlg::helpRequested, this, [this] { emit helpRequested(tmConditionsHelpTopic); });
    if (dialog.exec() != QDialog::Accepted)
        return;
    conditions.method = knownMethod(dialog.m_nMethod);
    conditions.sampleConc = dialog.m_dSampleConc;
    conditions.saltConc = dialog.m_dSaltConc;
    conditions.formamideConc = dialog.m_dFormamideConc;
    // The file keeps the conditions: a change is one to save.
    const TmConditions before = m_Document.tmConditions();
    m_Document.setTmConditions(conditions);
    if (conditions != before) {
        m_Document.setModifiedFlag();
        record(PoolChange::tmConditions(m_Document, before, refresh()));
        emit documentStateChanged();
    }
    emit viewsNeedRefresh();
}

void PoolCommands::PrepareNewPool()
{
    emit viewsNeedRefresh();
    setTmConditions();
    m_pHistory->clear();
    m_Document.setModifiedFlag(false);
    emit documentStateChanged();
}

bool PoolCommands::newPool()
{
    if (isRunActive() || !saveModified())
        return false;
    const PoolFileResult result = m_Document.OnNewDocument();
    if (!result.ok()) {
        warn(result.message);
        return false;
    }
    emit documentStateChanged();
    PrepareNewPool();
    return true;
}

bool PoolCommands::open()
{
    if (isRunActive())
        return false;
    const QString path = FileDialogs::openFileName(m_pWindow, poolFilter(), poolSuffix);
    return !path.isEmpty() && openFile(path);
}

// A file that cannot be opened leaves the pool as it was. One that the reader refuses leaves an
// empty pool under the file's name, which counts as opened, and whose save asks for a name.
bool PoolCommands::openFile(const QString& path)
{
    if (isRunActive() || !saveModified())
        return false;
    const PoolFileResult result = m_Document.OnOpenDocument(path);
    if (result.status == PoolFileResult::Status::CannotOpen || result.status == PoolFileResult::Status::RunActive) {
        warn(result.message);
        return false;
    }
    m_pHistory->clear();
    if (!result.ok())
        warn(result.message + QStringLiteral("\n\n") + result.place + QStringLiteral("\n\n") +
             tr("Nothing of the file was read. Save asks for a name, so that the file is not overwritten."));
    emit documentStateChanged();
    emit viewsNeedRefresh();
    if (result.ok())
        emit recentFileUsed(m_Document.pathName());
    warnOfFlaws(result);
    return true;
}

bool PoolCommands::save()
{
    if (isRunActive())
        return false;
    if (m_Document.pathName().isEmpty())
        return saveAs();
    return saveTo(m_Document.pathName());
}

bool PoolCommands::saveAs()
{
    if (isRunActive())
        return false;
    const QString proposed = m_Document.pathName().isEmpty() ? m_Document.title() : m_Document.pathName();
    const QString path = FileDialogs::saveFileName(m_pWindow, poolFilter(), poolSuffix, proposed);
    return !path.isEmpty() && saveTo(path);
}

// A failed save leaves the file that was there and the document as it was.
bool PoolCommands::saveTo(const QString& path)
{
    const PoolFileResult result = m_Document.OnSaveDocument(path);
    if (!result.ok()) {
        warn(result.message);
        return false;
    }
    emit documentStateChanged();
    emit recentFileUsed(m_Document.pathName());
    return true;
}

bool PoolCommands::saveModified()
{
    if (!m_Document.isModified())
        return true;
    switch (QMessageBox::warning(m_pWindow, QString::fromLatin1(ProgramInfo::name),
                                 tr("Save changes to %1?").arg(m_Document.title()),
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return save();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

void PoolCommands::warn(const QString& message, QWidget* over) const
{
    QMessageBox::warning(over ? over : m_pWindow, QString::fromLatin1(ProgramInfo::name), message);
}

// As the tool warns and runs on: the box waits for OK over the window, the run does not wait for it.
void PoolCommands::warnWhileRunning(const QString& message) const
{
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromLatin1(ProgramInfo::name), message, QMessageBox::Ok,
                                m_pWindow);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// Shown over the pool as it was read, so that the user sees what the named lines gave.
void PoolCommands::warnOfFlaws(const PoolFileResult& result) const
{
    if (result.ok() && !result.warning.isEmpty())
        warn(result.warning);
}
