#include "ui/CMainFrame.h"

#include "framework/ProgramInfo.h"
#include "pool/CQuorvaneDoc.h"
#include "pool/LastRun.h"
#include "ui/Autosave.h"
#include "ui/CAboutDlg.h"
#include "ui/CQuorvaneView.h"
#include "ui/FileDrop.h"
#include "ui/FindBar.h"
#include "ui/HelpWindow.h"
#include "ui/PoolCommands.h"
#include "ui/PoolCountPane.h"
#include "ui/PoolOverviewDock.h"
#include "ui/PoolTableModel.h"
#include "ui/RecentFileMenu.h"
#include "ui/StructureDock.h"
#include "ui/UniquenessDialog.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDockWidget>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUndoStack>
#include <QWhatsThis>

namespace {

using namespace CommandTable;

const QString windowTitleSuffix = QStringLiteral("[*] - ") + QString::fromLatin1(ProgramInfo::name);

QLabel* statusPane(const QString& text)
{
    auto* pane = new QLabel(text);
    pane->setFrameShape(QFrame::Panel);
    pane->setFrameShadow(QFrame::Sunken);
    pane->setAlignment(Qt::AlignCenter);
    // The width of "SCRL" is the minimum for every pane, so that the shorter texts do not get
    // narrower panes.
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
    // The length is tested to be above 0 before the cast, since a negative value would turn into a
    // huge unsigned one. Failing that, the first group of the request counts, and with no group at
    // all the default of a fresh GenerationGroup.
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
    // The two connections do not chase each other, because toggled is emitted only when the check
    // really changes. The way back asks isHidden and not the signal's own value: a dock can be
    // invisible without having been closed, for instance behind another tab or in a minimized
    // window, and must then stay checked.
    QObject::connect(&toggle, &QAction::toggled, &dock, &QDockWidget::setVisible);
    // Also sent while the window is destroyed, when only the panel is left to ask.
    QObject::connect(&dock, &QDockWidget::visibilityChanged, &toggle,
                     [&toggle, &dock] { toggle.setChecked(!dock.isHidden()); });
}

} // namespace

CMainFrame::CMainFrame(CQuorvaneDoc& document, QWidget* parent)
    : QMainWindow(parent),
      m_Document(document),
      m_pView(new CQuorvaneView(document)),
      m_pCommands(new PoolCommands(document, this)),
      m_pAutosave(new Autosave(document, this)),
      m_Actions(*this),
      m_pRecentFiles(new RecentFileMenu(this)),
      m_pDrop(new FileDrop(*m_pCommands, this))
{
    OnCreate();
}

// The commands go after the actions, with the window's other children, and their history tells
// of its last change as it goes: the actions must not be asked by then.
CMainFrame::~CMainFrame()
{
    disconnect(&m_pCommands->history(), nullptr, this, nullptr);
}

void CMainFrame::OnCreate()
{
    setCentralWidget(m_pView);
    m_Actions.addMenus(*menuBar(), m_pRecentFiles->entries());
    createToolBar();
    createStatusBar();
    createOverview();
    createStructureView();
    m_Actions.paintIcons(palette());
    connectCommands();
    m_pRecentFiles->refresh();
    updateEnabling(m_Document.isRunActive());
    updateTitle();
    setAcceptDrops(true);
    resize(760, 520);
    // Placed before it is first shown, within the screen also at a large scale factor, so that
    // the dialogs of the start, shown before the window manager has placed the window, are
    // centred on where it will be.
    if (const QScreen* screen = this->screen()) {
        const QRect free = screen->availableGeometry();
        const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
        resize(size().boundedTo(free.size() - 2 * QSize(titleBar, titleBar)));
        move(free.center() - rect().center());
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
    m_Actions.addButtons(*m_pToolBar);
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
    statusBar()->addPermanentWidget(new PoolCountPane(*m_pView));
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
    // Columns and bounds are fetched anew at each call, so the dock gets the state after the
    // reset. The direct call below covers the rows that were there before the connection.
    const auto refresh = [this] { m_pOverview->refresh(m_pView->rows().columns(), lastRunBounds(m_Document)); };
    connect(&m_pView->rows(), &QAbstractItemModel::modelReset, m_pOverview, refresh);
    refresh();
}

// Hidden at first, below the list.
void CMainFrame::createStructureView()
{
    m_pStructure = new StructureDock(this);
    addDockWidget(Qt::BottomDockWidgetArea, m_pStructure);
    m_pStructure->hide();
    bindToggle(*action(ViewStructure), *m_pStructure);
    m_pStructure->follow(*m_pView);
}

void CMainFrame::connectCommands()
{
    PoolCommands& commands = *m_pCommands;
    connect(action(FileNew), &QAction::triggered, &commands, &PoolCommands::newPool);
    connect(action(FileOpen), &QAction::triggered, &commands, &PoolCommands::open);
    connect(action(FileSave), &QAction::triggered, &commands, &PoolCommands::save);
    connect(action(FileSaveAs), &QAction::triggered, &commands, &PoolCommands::saveAs);
    connect(action(FileImport), &QAction::triggered, &commands, &PoolCommands::importSequences);
    connect(action(FileExport), &QAction::triggered, &commands, &PoolCommands::exportPool);
    connect(action(GeneratorStart), &QAction::triggered, &commands, &PoolCommands::start);
    connect(action(GeneratorCancel), &QAction::triggered, &commands, &PoolCommands::cancel);
    connect(action(PoolTmConditions), &QAction::triggered, &commands, &PoolCommands::setTmConditions);
    connect(action(PoolCheckUniqueness), &QAction::triggered, this, &CMainFrame::checkUniqueness);
    auto* findBar = new FindBar(m_Document, *m_pView, this);
    addToolBar(Qt::BottomToolBarArea, findBar);
    findBar->hide();
    connect(action(PoolFind), &QAction::triggered, findBar, &FindBar::open);
    connect(action(PoolUndo), &QAction::triggered, &commands.history(), &QUndoStack::undo);
    connect(action(PoolRedo), &QAction::triggered, &commands.history(), &QUndoStack::redo);
    connect(action(PoolDeleteRows), &QAction::triggered, this,
            [this] { m_pCommands->deleteRows(m_pView->selectedPoolRows()); });
    connect(&commands.history(), &QUndoStack::indexChanged, this, [this] { updateEnabling(m_Document.isRunActive()); });
    connect(action(AppExit), &QAction::triggered, this, &QWidget::close);
    connect(action(AppAbout), &QAction::triggered, this, [this] { CAboutDlg(this).exec(); });
    connect(action(HelpFinder), &QAction::triggered, this, [this] { showHelp({}); });
    connect(action(Help), &QAction::triggered, this, [this] { showHelp(QStringLiteral("list")); });
    connect(action(ContextHelp), &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(m_pRecentFiles, &RecentFileMenu::fileChosen, this, &CMainFrame::openFile);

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
    return m_Actions.action(id);
}

StructureView& CMainFrame::structureView() const
{
    return m_pStructure->structure();
}

void CMainFrame::updateTitle()
{
    setWindowTitle(m_Document.title() + windowTitleSuffix);
    setWindowModified(m_Document.isModified());
}

void CMainFrame::updateEnabling(bool runActive)
{
    m_Actions.enableFor(runActive);
    m_pRecentFiles->enableFor(runActive);
    // The worker owns the pool during a run.
    action(PoolUndo)->setEnabled(!runActive && m_pCommands->history().canUndo());
    action(PoolRedo)->setEnabled(!runActive && m_pCommands->history().canRedo());
}

QStringList CMainFrame::recentFiles() const
{
    return RecentFileMenu::files();
}

void CMainFrame::addRecentFile(const QString& path)
{
    m_pRecentFiles->add(path);
    updateEnabling(m_Document.isRunActive());
}

bool CMainFrame::openFile(const QString& path)
{
    return m_pCommands->openFile(path);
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
        m_pHelpWindow->lendTo(*dialog);
    m_pHelpWindow->showTopic(topic);
}

void CMainFrame::checkUniqueness()
{
    UniquenessDialog dialog(m_Document.pool(), lastBaseLength(m_Document), this);
    // Connected before check() runs, so that a result sent during the check also reaches the list.
    // The command is one of idleOnly, so no run is active when it is triggered.
    connect(&dialog, &UniquenessDialog::sequencesFound, m_pView, &CQuorvaneView::selectPoolRows);
    dialog.check();
    dialog.exec();
}

// A copy that cannot be read is reported by recover() and removed as a declined one is.
bool CMainFrame::offerRecovery()
{
    if (!Autosave::exists())
        return false;
    const QString title = Autosave::savedTitle();
    const QString when = QLocale().toString(QFileInfo(Autosave::path()).lastModified(), QLocale::ShortFormat);
    // Declining deletes the copy: the default keeps it.
    const bool recovered =
        QMessageBox::question(this, tr("Recover Pool"),
                              tr("A copy of the pool %1 with unsaved changes was kept at %2, when the program last "
                                 "ended without saving it. Recover it?")
                                  .arg(title.isEmpty() ? tr("Untitled") : title, when),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes &&
        m_pCommands->recover(Autosave::path(), title);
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
                                  tr("Generator is still running. Really exit?"), QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No) != QMessageBox::Yes)
            return;
        m_Document.setClosing(true);
        m_Document.CancelRun();
        waitForRunEnd();
    }
    if (!m_pCommands->saveModified()) {
        if (m_Document.isClosing()) {
            m_Document.setClosing(false);
            m_Document.showRunEnd();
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
    m_pDrop->enter(*event);
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    m_pDrop->drop(*event);
}

void CMainFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        m_Actions.paintIcons(palette());
    QMainWindow::changeEvent(event);
}
