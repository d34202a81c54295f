#pragma once

#include "ui/CommandTable.h"

#include <QCoreApplication>
#include <QList>

#include <map>

class QAction;
class QMenuBar;
class QPalette;
class QToolBar;
class QWidget;

// The main window's actions, one for each command of CommandTable, with the menus and the toolbar
// buttons that show them and the rule of which of them a run disables.
class FrameActions {
    Q_DECLARE_TR_FUNCTIONS(FrameActions)

public:
    // The actions belong to the window, so that their keys work with the menu bar hidden too.
    explicit FrameActions(QWidget& window);

    QAction* action(CommandTable::Id id) const;
    // The menus in order; the recent files' entries stand in the File menu.
    void addMenus(QMenuBar& menuBar, const QList<QAction*>& recentFiles) const;
    void addButtons(QToolBar& toolBar) const;
    void paintIcons(const QPalette& palette) const;
    // The commands that change the pool wait for the end of a run; Cancel only works during one.
    void enableFor(bool runActive) const;

private:
    std::map<int, QAction*> m_mapActions;
};
