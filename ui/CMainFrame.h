#pragma once

#include "ui/CommandTable.h"
#include "ui/FrameActions.h"

#include <QMainWindow>
#include <QPointer>

class Autosave;
class CQuorvaneDoc;
class CQuorvaneView;
class FileDrop;
class HelpWindow;
class PoolCommands;
class PoolOverviewDock;
class RecentFileMenu;
class StructureDock;
class StructureView;
class QToolBar;

// The main window: the pool list, the menus, the toolbar and the status bar. It routes the
// commands to the pool's commands, keeps the title and the recent-file list, refreshes the list
// when the pool changes and guards against closing during a generator run.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CMainFrame(CQuorvaneDoc& document, QWidget* parent = nullptr);
    ~CMainFrame() override;

    PoolCommands& commands() const { return *m_pCommands; }
    CQuorvaneView& view() const { return *m_pView; }
    QAction* action(CommandTable::Id id) const;
    QToolBar& toolBar() const { return *m_pToolBar; }
    PoolOverviewDock& overview() const { return *m_pOverview; }
    StructureView& structureView() const;
    // The most recently used pool files, the latest first.
    QStringList recentFiles() const;
    // Opens a pool file from the recent-file list or a drop, after the save question.
    bool openFile(const QString& path);
    // The help window, created when it is first asked for; nullptr until then.
    HelpWindow* helpWindow() const;
    void showHelp(const QString& topic);
    Autosave& autosave() const { return *m_pAutosave; }
    // At start: an autosaved copy of a pool with unsaved changes is offered; declined, it is
    // removed. True when the copy was taken.
    bool offerRecovery();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void OnCreate();
    void createToolBar();
    void createStatusBar();
    void createOverview();
    void createStructureView();
    void connectCommands();
    void updateTitle();
    void updateEnabling(bool runActive);
    void addRecentFile(const QString& path);
    void waitForRunEnd();
    void checkUniqueness();

    CQuorvaneDoc& m_Document;
    CQuorvaneView* const m_pView;
    PoolCommands* const m_pCommands;
    Autosave* const m_pAutosave;
    const FrameActions m_Actions;
    RecentFileMenu* const m_pRecentFiles;
    FileDrop* const m_pDrop;
    QToolBar* m_pToolBar = nullptr;
    PoolOverviewDock* m_pOverview = nullptr;
    StructureDock* m_pStructure = nullptr;
    QPointer<HelpWindow> m_pHelpWindow;
    bool m_bWaitingForRun = false;
};
