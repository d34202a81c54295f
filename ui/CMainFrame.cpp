#include "ui/CMainFrame.h"

#include "framework/ProgramInfo.h"
#include "pool/CQuorvaneDoc.h"
#include "pool/LastRun.h"
#include "ui/Autosave.h"
#include "ui/CAboutDlg.h"
#include "ui/CQuorvaneView.h"
#include "ui/HelpWindow.h"
#include "ui/PoolCommands.h"
#include "ui/PoolOverviewDock.h"
#include "ui/PoolTableModel.h"
#include "ui/StructureView.h"
#include "ui/UniquenessDialog.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QWhatsThis>

namespace {

using namespace CommandTable;

const QString recentFileGroup = QStringLiteral("Recent File List");
const QString windowTitleSuffix = QStringLiteral("[*] - ") + QString::fromLatin1(ProgramInfo::name);

// The menus in order; 0 stands for a separator, FileMruFirst for the recent files.
struct Menu {
    const char* title;
    std::initializer_list<int> items;
};
const Menu menus[] = {
    {"&File",
     {FileNew, FileOpen, FileSave, FileSaveAs, 0, FileImport, FileExport, 0, FilePrint, FilePrintPreview,
      FilePrintSetup, 0, FileMruFirst, 0, AppExit}},
    {"&Edit", {EditUndo, 0, EditCut, EditCopy, EditPaste}},
    {"&View", {ViewToolbar, ViewStatusBar, ViewPoolOverview, ViewStructure}},
    {"&Generator", {GeneratorStart, GeneratorCancel}},
    {"&Pool", {PoolTmConditions, PoolCheckUniqueness}},
    {"&Help", {HelpFinder, 0, AppAbout}},
};

const int toolBarButtons[] = {FileNew, FileOpen,       FileSave,        0, EditCut,          EditCopy, EditPaste,
                              0,       GeneratorStart, GeneratorCancel, 0, PoolTmConditions, 0,        AppExit,
                              0,       FilePrint,      AppAbout};

// Never enabled: printing is not offered, and the list has nothing to edit.
const Id neverEnabled[] = {FilePrint, FilePrintPreview, FilePrintSetup, EditUndo, EditCut, EditCopy, EditPaste};
// Enabled only while no run is active; Cancel the other way round.
const Id idleOnly[] = {
    FileNew,    FileOpen,  FileSave, FileSaveAs, GeneratorStart, PoolTmConditions, PoolCheckUniqueness,
    FileImport, FileExport};

QLabel* statusPane(const QString& text)
{
    auto* pane = new QLabel(text);
    pane->setFrameShape(QFrame::Panel);
    pane->setFrameShadow(QFrame::Sunken);
    pane->setAlignment(Qt::AlignCenter);
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 8);
    return pane;
}

// The bounds of the last run; none for a pool without generated sequences.
GenerationConstraints lastRunBounds(const CQuorvaneDoc& document)
{
    const SYSDNAGenParameters* record = lastGeneratedRecord(document.parameters());
    return record ? record->constraints() : GenerationConstraints{};
}

// The last run's, or the next run's when the pool holds no generated sequence.
unsigned int lastBaseLength(const CQuorvaneDoc& document)
{
    if (const SYSDNAGenParameters* record = lastGeneratedRecord(document.parameters());
        record && record->m_nBaseLength > 0)
        return static_cast<unsigned int>(record->m_nBaseLength);
    const std::vector<GenerationGroup>& groups = document.request().groups;
    return groups.empty() ? GenerationGroup{}.baseLength : groups.front().baseLength;
}

// The View menu's check follows the panel, also when the panel's own button closes it.
void bindToggle(QAction& toggle, QDockWidget& dock)
{
    toggle.setCheckable(true);
    QObject::connect(&toggle, &QAction::toggled, &dock, &QDockWidget::setVisible);
    // Also sent while the window is destroyed, when only the panel is left to ask.
    QObject::connect(&dock, &QDockWidget::visibilityChanged, &toggle,
                     [&toggle, &dock] { toggle.setChecked(!dock.isHidden()); });
}

QStringList localFilesOf(const QMimeData* data)
{
    QStringList files;
    if (data && data->hasUrls())
        for (const QUrl& url : data->urls())
            if (url.isLocalFile())
                files << url.toLocalFile();
    return files;
}

} // namespace

CMainFrame::CMainFrame(CQuorvaneDoc& document, QWidget* parent)
    : QMainWindow(parent),
      m_Document(document),
      m_pView(new CQuorvaneView(document)),
      m_pCommands(new PoolCommands(document, this)),
      m_pAutosave(new Autosave(document, this))
{
    OnCreate();
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::OnCreate()
{
    setCentralWidget(m_pView);
    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    createOverview();
    createStructureView();
    paintIcons();
    connectCommands();
    updateRecentFileMenu();
    updateEnabling(m_Document.isRunActive());
    updateTitle();
    setAcceptDrops(true);
    resize(760, 520);
}

void CMainFrame::createActions()
{
    for (const Command& command : CommandTable::commands()) {
        auto* action = new QAction(tr(command.text), this);
        action->setData(static_cast<int>(command.id));
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(command.keys)));
        action->setStatusTip(tr(command.prompt));
        action->setWhatsThis(tr(command.prompt));
        action->setToolTip(tr(command.toolTip));
        m_mapActions[command.id] = action;
        addAction(action);
    }
    for (int i = 0; i < recentFileCount; ++i) {
        auto* action = new QAction(this);
        action->setData(FileMruFirst + i);
        action->setStatusTip(tr(recentFilePrompt));
        connect(action, &QAction::triggered, this, [this, i] { openRecentFile(i); });
        m_lstRecentFileActions << action;
    }
    for (Id id : neverEnabled)
        action(id)->setEnabled(false);
    action(ViewToolbar)->setCheckable(true);
    action(ViewStatusBar)->setCheckable(true);
}

void CMainFrame::createMenus()
{
    for (const Menu& menu : menus) {
        QMenu* pMenu = menuBar()->addMenu(tr(menu.title));
        for (int item : menu.items) {
            if (item == 0)
                pMenu->addSeparator();
            else if (item == FileMruFirst)
                pMenu->addActions(m_lstRecentFileActions);
            else
                pMenu->addAction(action(static_cast<Id>(item)));
        }
    }
}

void CMainFrame::createToolBar()
{
    m_pToolBar = new QToolBar(tr("Standard"), this);
    m_pToolBar->setObjectName(QStringLiteral("toolBar"));
    m_pToolBar->setIconSize(QSize(16, 16));
    m_pToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_pToolBar->setMovable(true);
    m_pToolBar->setFloatable(true);
    for (int button : toolBarButtons) {
        if (button == 0)
            m_pToolBar->addSeparator();
        else
            m_pToolBar->addAction(action(static_cast<Id>(button)));
    }
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    QAction* toggle = action(ViewToolbar);
    toggle->setChecked(true);
    connect(toggle, &QAction::toggled, m_pToolBar, &QToolBar::setVisible);
    connect(m_pToolBar, &QToolBar::visibilityChanged, toggle, &QAction::setChecked);
}

// The message pane shows the idle text except while a prompt or another message covers it. The
// lock panes are placeholders: Qt does not tell the state of the lock keys.
void CMainFrame::createStatusBar()
{
    statusBar()->addWidget(new QLabel(tr("For Help, press F1")), 1);
    for (const char* lock : {"CAP", "NUM", "SCRL"}) {
        QLabel* pane = statusPane(tr(lock));
        pane->setEnabled(false);
        statusBar()->addPermanentWidget(pane);
    }
    QAction* toggle = action(ViewStatusBar);
    toggle->setChecked(true);
    connect(toggle, &QAction::toggled, statusBar(), &QStatusBar::setVisible);
}

// Hidden at first; it follows every rebuild of the list's rows.
void CMainFrame::createOverview()
{
    m_pOverview = new PoolOverviewDock(this);
    addDockWidget(Qt::RightDockWidgetArea, m_pOverview);
    m_pOverview->hide();
    bindToggle(*action(ViewPoolOverview), *m_pOverview);
    const auto refresh = [this] { m_pOverview->refresh(m_pView->rows().columns(), lastRunBounds(m_Document)); };
    connect(&m_pView->rows(), &QAbstractItemModel::modelReset, m_pOverview, refresh);
    refresh();
}

// Hidden at first, below the list; it shows the current row's sequence.
void CMainFrame::createStructureView()
{
    m_pStructure = new StructureView;
    auto* scroll = new QScrollArea;
    scroll->setWidget(m_pStructure);
    scroll->setWidgetResizable(true);
    // The five rows always show whole; only a long sequence scrolls, sideways.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumHeight(m_pStructure->sizeHint().height() + 2 * scroll->frameWidth() +
                             scroll->horizontalScrollBar()->sizeHint().height());
    auto* dock = new QDockWidget(tr("Sequence structure"), this);
    dock->setObjectName(QStringLiteral("structureView"));
    dock->setWidget(scroll);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide();
    bindToggle(*action(ViewStructure), *dock);
    connect(m_pView->selectionModel(), &QItemSelectionModel::currentRowChanged, m_pStructure,
            [this](const QModelIndex& current) {
                if (!current.isValid()) {
                    m_pStructure->clear();
                    return;
                }
                const int poolIndex = m_pView->rows().poolRow(current.row());
                const std::string_view letters = m_pView->rows().columns().letters(static_cast<std::size_t>(poolIndex));
                m_pStructure->showSequence(poolIndex,
                                           QString::fromLatin1(letters.data(), static_cast<qsizetype>(letters.size())));
            });
    connect(&m_pView->rows(), &QAbstractItemModel::modelReset, m_pStructure, &StructureView::clear);
}

void CMainFrame::paintIcons()
{
    for (const Command& command : CommandTable::commands())
        if (command.icon)
            action(command.id)->setIcon(ToolbarIcon::make(*command.icon, palette()));
}

void CMainFrame::connectCommands()
{
    PoolCommands& commands = *m_pCommands;
    connect(action(FileNew), &QAction::triggered, &commands, &PoolCommands::New);
    connect(action(FileOpen), &QAction::triggered, &commands, &PoolCommands::Open);
    connect(action(FileSave), &QAction::triggered, &commands, &PoolCommands::Save);
    connect(action(FileSaveAs), &QAction::triggered, &commands, &PoolCommands::SaveAs);
    connect(action(FileImport), &QAction::triggered, &commands, &PoolCommands::Import);
    connect(action(FileExport), &QAction::triggered, &commands, &PoolCommands::Export);
    connect(action(GeneratorStart), &QAction::triggered, &commands, &PoolCommands::Start);
    connect(action(GeneratorCancel), &QAction::triggered, &commands, &PoolCommands::Cancel);
    connect(action(PoolTmConditions), &QAction::triggered, &commands, &PoolCommands::SetTmConditions);
    connect(action(PoolCheckUniqueness), &QAction::triggered, this, &CMainFrame::checkUniqueness);
    connect(action(AppExit), &QAction::triggered, this, &QWidget::close);
    connect(action(AppAbout), &QAction::triggered, this, [this] { CAboutDlg(this).exec(); });
    connect(action(HelpFinder), &QAction::triggered, this, [this] { showHelp({}); });
    connect(action(Help), &QAction::triggered, this, [this] { showHelp(QStringLiteral("list")); });
    connect(action(ContextHelp), &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });

    connect(&m_Document, &CQuorvaneDoc::poolChanged, m_pView, &CQuorvaneView::OnUpdate);
    connect(&commands, &PoolCommands::viewsNeedRefresh, m_pView, &CQuorvaneView::OnUpdate);
    connect(&commands, &PoolCommands::documentStateChanged, this, &CMainFrame::updateTitle);
    connect(&commands, &PoolCommands::documentStateChanged, m_pAutosave, &Autosave::follow);
    connect(&commands, &PoolCommands::recentFileUsed, this, &CMainFrame::addRecentFile);
    connect(&commands, &PoolCommands::runStateChanged, this, &CMainFrame::updateEnabling);
    connect(&commands, &PoolCommands::helpRequested, this, &CMainFrame::showHelp);
}

QAction* CMainFrame::action(Id id) const
{
    return m_mapActions.at(id);
}

void CMainFrame::updateTitle()
{
    setWindowTitle(m_Document.title() + windowTitleSuffix);
    setWindowModified(m_Document.isModified());
}

void CMainFrame::updateEnabling(bool runActive)
{
    for (Id id : idleOnly)
        action(id)->setEnabled(!runActive);
    for (QAction* recent : m_lstRecentFileActions)
        recent->setEnabled(!runActive && recent->property("path").isValid());
    action(GeneratorCancel)->setEnabled(runActive);
}

QStringList CMainFrame::recentFiles() const
{
    QSettings settings;
    settings.beginGroup(recentFileGroup);
    QStringList files;
    for (int i = 1; i <= recentFileCount; ++i) {
        const QString file = settings.value(QStringLiteral("File%1").arg(i)).toString();
        if (!file.isEmpty())
            files << file;
    }
    return files;
}

void CMainFrame::addRecentFile(const QString& path)
{
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList files = recentFiles();
    files.removeAll(file);
    files.prepend(file);
    QSettings settings;
    settings.beginGroup(recentFileGroup);
    for (int i = 0; i < recentFileCount; ++i)
        settings.setValue(QStringLiteral("File%1").arg(i + 1), i < files.size() ? files[i] : QString());
    updateRecentFileMenu();
}

// Without any file the first entry stands as the disabled "Recent File".
void CMainFrame::updateRecentFileMenu()
{
    const QStringList files = recentFiles();
    for (int i = 0; i < recentFileCount; ++i) {
        QAction* recent = m_lstRecentFileActions[i];
        const bool used = i < files.size();
        recent->setProperty("path", used ? QVariant(files[i]) : QVariant());
        recent->setText(used ? QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(files[i]))
                             : tr("Recent File"));
        recent->setVisible(used || i == 0);
    }
    updateEnabling(m_Document.isRunActive());
}

void CMainFrame::openRecentFile(int index)
{
    const QString path = m_lstRecentFileActions[index]->property("path").toString();
    if (!path.isEmpty())
        openFile(path);
}

bool CMainFrame::openFile(const QString& path)
{
    return m_pCommands->OpenFile(path);
}

HelpWindow* CMainFrame::helpWindow() const
{
    return m_pHelpWindow;
}

void CMainFrame::showHelp(const QString& topic)
{
    if (!m_pHelpWindow)
        m_pHelpWindow = new HelpWindow(this);
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        lendHelpWindow(*dialog);
    m_pHelpWindow->showTopic(topic);
}

void CMainFrame::checkUniqueness()
{
    UniquenessDialog dialog(m_Document.pool(), lastBaseLength(m_Document), this);
    connect(&dialog, &UniquenessDialog::sequencesFound, m_pView, &CQuorvaneView::selectPoolRows);
    dialog.check();
    dialog.exec();
}

// A modal dialog blocks every window but its own: while it is open the help window belongs to
// it, and comes back to the main window, still open, when the dialog is done.
void CMainFrame::lendHelpWindow(QDialog& dialog)
{
    if (m_pHelpWindow->parentWidget() == &dialog)
        return;
    moveHelpWindow(dialog);
    const auto giveBack = [this] {
        if (m_pHelpWindow)
            moveHelpWindow(*this);
    };
    connect(&dialog, &QDialog::finished, this, giveBack, Qt::SingleShotConnection);
}

// Closed by the user, the window is hidden; hidden only with the dialog, it is shown again.
void CMainFrame::moveHelpWindow(QWidget& owner)
{
    const bool open = !m_pHelpWindow->isHidden();
    const QRect geometry = m_pHelpWindow->geometry();
    m_pHelpWindow->setParent(&owner, Qt::Window);
    m_pHelpWindow->setGeometry(geometry);
    if (open)
        m_pHelpWindow->show();
}

// A copy that cannot be read is reported by Recover and removed as a declined one is.
bool CMainFrame::offerRecovery()
{
    if (!Autosave::exists())
        return false;
    const QString title = Autosave::savedTitle();
    const QString when = QLocale().toString(QFileInfo(Autosave::path()).lastModified(), QLocale::ShortFormat);
    const bool recovered =
        QMessageBox::question(this, QString::fromLatin1(ProgramInfo::name),
                              tr("A copy of the pool %1 with unsaved changes was kept at %2, when the program last "
                                 "ended without saving it. Recover it?")
                                  .arg(title.isEmpty() ? tr("Untitled") : title, when),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes &&
        m_pCommands->Recover(Autosave::path(), title);
    if (!recovered)
        Autosave::discard();
    return recovered;
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (m_bWaitingForRun)
        return;
    if (m_Document.isRunActive()) {
        if (QMessageBox::question(this, QString::fromLatin1(ProgramInfo::name),
                                  tr("Generator is still running. Really exit?"),
                                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return;
        m_Document.setClosing(true);
        m_Document.CancelRun();
        waitForRunEnd();
    }
    if (!m_pCommands->SaveModified()) {
        if (m_Document.isClosing()) {
            m_Document.setClosing(false);
            m_Document.ShowRunEnd();
        }
        return;
    }
    if (m_pHelpWindow)
        m_pHelpWindow->close();
    Autosave::discard();
    event->accept();
}

// The window keeps being painted while it waits, and takes no input. The run's end is posted to
// this thread, so it cannot come between the look at the flag and the wait.
void CMainFrame::waitForRunEnd()
{
    const QScopedValueRollback waiting(m_bWaitingForRun, true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QEventLoop loop;
    connect(&m_Document, &CQuorvaneDoc::runEnded, &loop, &QEventLoop::quit);
    if (m_Document.isRunActive())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    QApplication::restoreOverrideCursor();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (!localFilesOf(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QStringList files = localFilesOf(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    // The drop ends before the save question can open. A pool file first opens, as one; otherwise
    // the sequences of every file are added to the pool, file by file.
    QTimer::singleShot(0, this, [this, files] {
        if (files.front().endsWith(QStringLiteral(".pool"), Qt::CaseInsensitive)) {
            openFile(files.front());
            return;
        }
        for (const QString& file : files)
            if (!file.endsWith(QStringLiteral(".pool"), Qt::CaseInsensitive))
                m_pCommands->ImportFile(file);
    });
}

void CMainFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        paintIcons();
    QMainWindow::changeEvent(event);
}
