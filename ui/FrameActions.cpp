#include "ui/FrameActions.h"

#include <QAction>
#include <QMenuBar>
#include <QToolBar>
#include <QWidget>

namespace {

using namespace CommandTable;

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
    {"&Pool", {PoolTmConditions, PoolCheckUniqueness, 0, PoolUndo, PoolRedo, PoolDeleteRows, 0, PoolFind}},
    {"&Help", {HelpFinder, 0, AppAbout}},
};

const int toolBarButtons[] = {FileNew, FileOpen,       FileSave,        0, EditCut,          EditCopy, EditPaste,
                              0,       GeneratorStart, GeneratorCancel, 0, PoolTmConditions, 0,        AppExit,
                              0,       FilePrint,      AppAbout};

// Never enabled: printing is not offered, and the list has nothing to edit.
const Id neverEnabled[] = {FilePrint, FilePrintPreview, FilePrintSetup, EditUndo, EditCut, EditCopy, EditPaste};
// Enabled only while no run is active; Cancel the other way round.
const Id idleOnly[] = {
    FileNew,    FileOpen,   FileSave,      FileSaveAs, GeneratorStart, PoolTmConditions, PoolCheckUniqueness,
    FileImport, FileExport, PoolDeleteRows};

} // namespace

FrameActions::FrameActions(QWidget& window)
{
    for (const Command& command : CommandTable::commands()) {
        auto* action = new QAction(tr(command.text), &window);
        action->setData(static_cast<int>(command.id));
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(command.keys)));
        action->setStatusTip(tr(command.prompt));
        action->setWhatsThis(tr(command.prompt));
        action->setToolTip(tr(command.toolTip));
        m_mapActions[command.id] = action;
        window.addAction(action);
    }
    for (Id id : neverEnabled)
        action(id)->setEnabled(false);
    action(ViewToolbar)->setCheckable(true);
    action(ViewStatusBar)->setCheckable(true);
}

QAction* FrameActions::action(Id id) const
{
    return m_mapActions.at(id);
}

void FrameActions::addMenus(QMenuBar& menuBar, const QList<QAction*>& recentFiles) const
{
    for (const Menu& menu : menus) {
        QMenu* submenu = menuBar.addMenu(tr(menu.title));
        for (int item : menu.items) {
            if (item == 0)
                submenu->addSeparator();
            else if (item == FileMruFirst)
                submenu->addActions(recentFiles);
            else
                submenu->addAction(action(static_cast<Id>(item)));
        }
    }
}

void FrameActions::addButtons(QToolBar& toolBar) const
{
    for (int button : toolBarButtons) {
        if (button == 0)
            toolBar.addSeparator();
        else
            toolBar.addAction(action(static_cast<Id>(button)));
    }
}

void FrameActions::paintIcons(const QPalette& palette) const
{
    for (const Command& command : CommandTable::commands())
        if (command.icon)
            action(command.id)->setIcon(ToolbarIcon::make(*command.icon, palette));
}

void FrameActions::enableFor(bool runActive) const
{
    for (Id id : idleOnly)
        action(id)->setEnabled(!runActive);
    action(GeneratorCancel)->setEnabled(runActive);
}
