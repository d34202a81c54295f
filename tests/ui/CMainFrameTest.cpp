#include "ui/CMainFrame.h"

#include "tests/guitest/ModalAnswer.h"
#include "tests/guitest/ModalAnswers.h"
#include "tests/guitest/QtPrinters.h"
#include "tests/ui/FrameFixture.h"
#include "ui/CGeneratorStatusDlg.h"
#include "ui/CQuorvaneView.h"
#include "ui/HelpWindow.h"
#include "ui/PoolCommands.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

using namespace CommandTable;

QStringList textsOf(const QList<QAction*>& actions)
{
    QStringList texts;
    // Hidden actions are left out, so a place in this list matches a place in actions() only if
    // nothing before it is hidden. Separators become "|", which lets one comparison check order
    // and grouping.
    for (const QAction* action : actions)
        if (action->isVisible())
            texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

// Unlike textsOf, this takes hidden actions too.
QStringList toolTipsOf(const QToolBar& bar)
{
    QStringList tips;
    for (const QAction* action : bar.actions())
        tips << (action->isSeparator() ? QStringLiteral("|") : action->toolTip());
    return tips;
}

// The File menu's place of its first recent file.
constexpr int firstRecentFile = 12;

class CMainFrameTest : public FrameFixture {
protected:
    // Counts the menus from the left, 0 for File up to 5 for Help, so moving a menu means changing
    // the callers.
    QMenu& menu(int index) const { return *frame.menuBar()->actions().at(index)->menu(); }
};

TEST_F(CMainFrameTest, MenusHoldTheirItemsInOrder)
{
    QStringList titles;
    for (const QAction* action : frame.menuBar()->actions())
        titles << action->text();
    EXPECT_THAT(titles, ElementsAre("&File", "&Edit", "&View", "&Generator", "&Pool", "&Help"));
    EXPECT_THAT(textsOf(menu(0).actions()),
                ElementsAre("&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...", "|", "&Import...",
                            "&Export...", "|", "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "|",
                            "Recent File", "|", "E&xit"));
    EXPECT_THAT(textsOf(menu(1).actions()),
                ElementsAre("&Undo\tCtrl+Z", "|", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"));
    EXPECT_THAT(textsOf(menu(2).actions()),
                ElementsAre("&Toolbar", "&Status Bar", "Pool &Overview", "Structure &View"));
    EXPECT_THAT(textsOf(menu(3).actions()), ElementsAre("&Start", "&Cancel"));
    EXPECT_THAT(textsOf(menu(4).actions()),
                ElementsAre("Set &Tm Conditions...", "Check &Uniqueness...", "|", "U&ndo Pool Change\tCtrl+Alt+Z",
                            "&Redo Pool Change\tCtrl+Alt+Y", "&Delete Rows\tDel", "|", "&Find...\tCtrl+F"));
    EXPECT_THAT(textsOf(menu(5).actions()), ElementsAre("&Help Topics", "|", "&About Quorvane..."));
}

TEST_F(CMainFrameTest, ItemsCarryTheirKeysPromptsAndToolTips)
{
    EXPECT_EQ(frame.action(FileNew)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    // The order matters: the first key is the one that shortcut() returns.
    EXPECT_THAT(frame.action(EditUndo)->shortcuts(),
                ElementsAre(QKeySequence(QStringLiteral("Ctrl+Z")), QKeySequence(QStringLiteral("Alt+Backspace"))));
    EXPECT_THAT(frame.action(EditPaste)->shortcuts(),
                ElementsAre(QKeySequence(QStringLiteral("Ctrl+V")), QKeySequence(QStringLiteral("Shift+Ins"))));
    EXPECT_EQ(frame.action(Help)->shortcut(), QKeySequence(QStringLiteral("F1")));
    EXPECT_EQ(frame.action(GeneratorStart)->statusTip(), "Starts the sequence generator");
    EXPECT_EQ(frame.action(GeneratorStart)->toolTip(), "Start generator");
    EXPECT_EQ(frame.action(AppExit)->statusTip(), "Quit the application; prompts to save documents");
    EXPECT_EQ(frame.action(ViewStatusBar)->toolTip(), "Toggle StatusBar");
    EXPECT_EQ(frame.action(AppAbout)->statusTip(), "Display program information, version number and copyright");
}

TEST_F(CMainFrameTest, ToolbarButtonsInOrderWithSeparatorsStartingAtTheTopAndDockableEverywhere)
{
    QToolBar& bar = frame.toolBar();
    EXPECT_THAT(toolTipsOf(bar), ElementsAre("New", "Open", "Save", "|", "Cut", "Copy", "Paste", "|", "Start generator",
                                             "Cancel", "|", "Tm Conditions", "|", "Exit", "|", "Print", "About"));
    EXPECT_EQ(frame.toolBarArea(&bar), Qt::TopToolBarArea);
    EXPECT_EQ(bar.allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_TRUE(bar.isMovable());
    EXPECT_EQ(bar.iconSize(), QSize(16, 16));
    for (const QAction* action : bar.actions()) {
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().isNull()) << action->toolTip().toStdString();
        }
    }
}

// Beside the idle text and the lock panes, a pane counts the pool's rows and the selected ones.
TEST_F(CMainFrameTest, StatusBarShowsTheIdleTextTheCountAndTheLockPanes)
{
    QStringList texts;
    for (const QLabel* label : frame.statusBar()->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_THAT(texts, ElementsAre("For Help, press F1", "0 sequences", "CAP", "NUM", "SCRL"));

    for (const char* letters : {"aaaacccc", "ggggtttt", "acgtacgt"})
        doc.pool().push_back(SYSDNA(letters));
    emit doc.poolChanged();
    auto* count = frame.statusBar()->findChild<QLabel*>("poolCount");
    EXPECT_EQ(count->text(), "3 sequences");
    frame.view().selectPoolRows({0, 2});
    EXPECT_EQ(count->text(), "3 sequences, 2 selected");
}

TEST_F(CMainFrameTest, ViewItemsShowAndHideTheBars)
{
    // Children of a hidden window are never visible, so the check that the toolbar comes back
    // needs the window shown.
    frame.show();
    frame.action(ViewToolbar)->trigger();
    EXPECT_FALSE(frame.toolBar().isVisible());
    frame.action(ViewStatusBar)->trigger();
    EXPECT_FALSE(frame.statusBar()->isVisible());
    frame.action(ViewToolbar)->trigger();
    EXPECT_TRUE(frame.toolBar().isVisible());
    // The item's check mark has to follow the bar.
    EXPECT_TRUE(frame.action(ViewToolbar)->isChecked());
}

// Disabled in the idle state as well: they are checked after the run, when GeneratorStart is
// enabled again.
const Id alwaysDisabled[] = {FilePrint, FilePrintPreview, FilePrintSetup, EditUndo, EditCut, EditCopy, EditPaste};
// Enabled when idle and disabled during a run. GeneratorCancel is the reverse, and AppExit stays
// enabled during a run.
const Id idleOnly[] = {FileNew, FileOpen, FileSave, FileSaveAs, GeneratorStart, PoolTmConditions};

TEST_F(CMainFrameTest, EnablingInIdleAndRunningStates)
{
    // Opening a pool puts a real entry in the recent files, whose state during a run can then be
    // checked.
    const QString pool = writePool(QStringLiteral("recent.pool"), {"acgt"});
    ASSERT_TRUE(frame.openFile(pool));
    QAction* recent = menu(0).actions().at(firstRecentFile);
    // Makes sure that the fixed index still points to a recent file, and not to a neighbour after
    // a change to the menu.
    ASSERT_EQ(recent->statusTip(), "Open this pool");

    for (Id id : idleOnly)
        EXPECT_TRUE(frame.action(id)->isEnabled()) << id;
    EXPECT_TRUE(recent->isEnabled());
    EXPECT_FALSE(frame.action(GeneratorCancel)->isEnabled());

    startEndlessRun();
    for (Id id : idleOnly)
        EXPECT_FALSE(frame.action(id)->isEnabled()) << id;
    EXPECT_FALSE(recent->isEnabled());
    EXPECT_TRUE(frame.action(GeneratorCancel)->isEnabled());
    EXPECT_TRUE(frame.action(AppExit)->isEnabled());

    endRun();
    // The end of the run is announced here by the test, so the actions are up to date for the
    // checks that follow.
    emit frame.commands().runStateChanged(false);
    EXPECT_TRUE(frame.action(GeneratorStart)->isEnabled());
    for (Id id : alwaysDisabled)
        EXPECT_FALSE(frame.action(id)->isEnabled()) << id;
}

TEST_F(CMainFrameTest, TitleNamesThePoolWithTheModifiedMark)
{
    // Qt keeps the [*] in windowTitle() and draws the mark in its place only while the window is
    // modified. The string is thus the same in both states, and isWindowModified has to be checked
    // too.
    EXPECT_EQ(frame.windowTitle(), "Untitled[*] - Quorvane");
    EXPECT_FALSE(frame.isWindowModified());
    doc.setModifiedFlag();
    emit frame.commands().documentStateChanged();
    EXPECT_TRUE(frame.isWindowModified());

    // Cleared so that openFile meets an unmodified pool and no save question can stop the test.
    doc.setModifiedFlag(false);
    ASSERT_TRUE(frame.openFile(writePool(QStringLiteral("named.pool"), {"acgt"})));
    EXPECT_EQ(frame.windowTitle(), "named.pool[*] - Quorvane");
    EXPECT_FALSE(frame.isWindowModified());
}

TEST_F(CMainFrameTest, RecentFilesKeepTheLastFourLatestFirstAndOpenAgain)
{
    QStringList paths;
    for (const char* name : {"a.pool", "b.pool", "c.pool", "d.pool", "e.pool"}) {
        paths << writePool(QString::fromLatin1(name), {"acgt"});
        ASSERT_TRUE(frame.openFile(paths.back()));
    }
    // After five files the list is e, d, c, b, and a has dropped out. Opening c again moves it to
    // the front without a second entry: c, e, d, b.
    ASSERT_TRUE(frame.openFile(paths[2]));
    EXPECT_THAT(frame.recentFiles(), ElementsAre(paths[2], paths[4], paths[3], paths[1]));
    // The entries are numbered from &1 in list order, so the fourth, &4, is b.pool.
    const QStringList menuTexts = textsOf(menu(0).actions()).mid(firstRecentFile, 4);
    EXPECT_EQ(menuTexts[0], "&1 " + QDir::toNativeSeparators(paths[2]));
    EXPECT_EQ(menuTexts[3], "&4 " + QDir::toNativeSeparators(paths[1]));

    // A new window reads the list from the settings.
    CQuorvaneDoc other;
    CMainFrame second(other);
    EXPECT_EQ(second.recentFiles(), frame.recentFiles());
    // Triggers that fourth entry in the first window, which must open b.pool itself and not just
    // list it.
    menu(0).actions().at(firstRecentFile + 3)->trigger();
    EXPECT_EQ(frame.windowTitle(), "b.pool[*] - Quorvane");
}

TEST_F(CMainFrameTest, PoolChangedRebuildsTheList)
{
    doc.pool().push_back(SYSDNA("acgt"));
    emit doc.poolChanged();
    // Each of the two signals follows one added sequence, so each has to rebuild the list for its
    // own count to be right.
    EXPECT_EQ(frame.view().model()->rowCount(), 1);
    doc.pool().push_back(SYSDNA("ggcc"));
    emit frame.commands().viewsNeedRefresh();
    EXPECT_EQ(frame.view().model()->rowCount(), 2);
}

TEST_F(CMainFrameTest, PoolFileDroppedOntoTheWindowIsOpened)
{
    const QString path = writePool(QStringLiteral("dropped.pool"), {"acgt", "ggcc"});
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // sendEvent delivers at once, so the events and the data they point to can live on the stack.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &enter);
    // In a real drag, a drop follows only where the enter was accepted, so there is no point in
    // going on without it.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &drop);
    // Waiting lets the window open the file after the drop event has returned.
    EXPECT_TRUE(QTest::qWaitFor([this] { return frame.windowTitle() == "dropped.pool[*] - Quorvane"; }, 5000));
    EXPECT_EQ(frame.view().model()->rowCount(), 2);
}

TEST_F(CMainFrameTest, HelpTopicsShowTheContentsAndDialogsTheirTopic)
{
    frame.action(HelpFinder)->trigger();
    // Must stop the test if it fails, because the window is dereferenced next.
    ASSERT_NE(frame.helpWindow(), nullptr);
    EXPECT_TRUE(frame.helpWindow()->isVisible());
    EXPECT_EQ(frame.helpWindow()->browser().source().fileName(), "index.html");
    // Stands for a dialog asking for its topic; the window that is already open has to change to
    // it.
    emit frame.commands().helpRequested(QStringLiteral("tm"));
    EXPECT_EQ(frame.helpWindow()->browser().source().fileName(), "tm.html");
}

// Records whether the window it watches is blocked by a modal dialog.
class BlockWatch : public QObject {
public:
    explicit BlockWatch(QWidget& window) { window.installEventFilter(this); }
    bool blocked = false;

protected:
    // Qt sends these two events to a window when a modal dialog starts and stops blocking it, and
    // the last one seen decides the flag. Returning false lets each event go on to the window.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked)
            blocked = event->type() == QEvent::WindowBlocked;
        return false;
    }
};

// The Tm dialog is modal, and its help must not be a window that the dialog blocks.
TEST_F(CMainFrameTest, HelpFromTheModalTmDialogTakesInputAndStaysOpenAfterIt)
{
    frame.show();
    frame.action(HelpFinder)->trigger();
    HelpWindow& help = *frame.helpWindow();
    BlockWatch watch(help);
    bool blockedWhileDialogOpen = false;
    bool blockedAfterHelp = true;
    QString topic;
    ModalAnswer answer([&](QWidget& dialog) {
        blockedWhileDialogOpen = watch.blocked;
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        buttons->button(QDialogButtonBox::Help)->click();
        blockedAfterHelp = !QTest::qWaitFor([&] { return !watch.blocked; }, 5000);
        topic = help.browser().source().fileName();
        static_cast<QDialog&>(dialog).reject();
    });
    frame.action(PoolTmConditions)->trigger();
    ASSERT_TRUE(answer.answered());
    EXPECT_TRUE(blockedWhileDialogOpen);
    EXPECT_FALSE(blockedAfterHelp);
    EXPECT_EQ(topic, "tm.html");
    ASSERT_EQ(frame.helpWindow(), &help);
    EXPECT_TRUE(help.isVisible());
    EXPECT_FALSE(watch.blocked);
}

TEST_F(CMainFrameTest, CloseWithoutRunAsksNothingForAnUnmodifiedPool)
{
    frame.show();
    // No answer is set up, so the close has to go through without a question.
    EXPECT_TRUE(frame.close());
}

TEST_F(CMainFrameTest, CloseDuringRunAnsweredNoLeavesRunAndWindow)
{
    frame.show();
    startEndlessRun();
    MessageBoxSeen seen;
    ModalAnswer answer(pressInMessageBox(seen, QMessageBox::No));
    EXPECT_FALSE(frame.close());
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(seen.text, "Generator is still running. Really exit?");
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(seen.defaultButton, QMessageBox::No) << "Enter must not end the run";
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(doc.isRunActive());
    EXPECT_FALSE(doc.isClosing());
}

TEST_F(CMainFrameTest, CloseDuringRunAnsweredYesEndsTheRunSilentlyAndCloses)
{
    frame.show();
    startEndlessRun();
    MessageBoxSeen seen;
    ModalAnswer answer(pressInMessageBox(seen, QMessageBox::Yes));
    EXPECT_TRUE(frame.close());
    ASSERT_TRUE(answer.answered());
    // The run must be over by the time close returns, not merely asked to stop.
    EXPECT_FALSE(doc.isRunActive());
    EXPECT_TRUE(doc.isClosing());
    EXPECT_FALSE(frame.isVisible());
    // Delivers whatever the end of the run has queued. The status still reads "running"
    // afterwards, because a closing document does not show the end of its run.
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.findChild<QLineEdit*>("statusText")->text(), "running");
}

// Abandoning the close at the save question keeps the window and clears the closing flag, and
// shows the end of the run that the close cancelled: its status and the sequences it added.
TEST_F(CMainFrameTest, CloseAbandonedAtTheSaveQuestionClearsTheClosingFlagAndShowsTheRunsEnd)
{
    frame.show();
    // Gives the close something to ask about after the question on the run, so that it can be
    // abandoned there.
    doc.setModifiedFlag();
    startEndlessRun();
    // At least one sequence must be accepted before the close cancels the run, or there would be
    // nothing new for the list to show.
    ASSERT_TRUE(QTest::qWaitFor([this] { return doc.runStatus().progress.accepted > 0; }, 10000));
    MessageBoxSeen really;
    MessageBoxSeen save;
    // The answers are given in the order in which the boxes appear: Yes ends the run, then Cancel
    // abandons the close.
    ModalAnswers answers({pressInMessageBox(really, QMessageBox::Yes), pressInMessageBox(save, QMessageBox::Cancel)});
    EXPECT_FALSE(frame.close());
    ASSERT_EQ(answers.answered(), 2u);
    EXPECT_EQ(save.text, "Save changes to Untitled?");
    EXPECT_FALSE(doc.isClosing());
    EXPECT_TRUE(frame.isVisible());

    // The cancelled run's end reaches the dialog and the list through events. With the closing
    // flag clear again, it must now be shown, unlike after a close that goes through.
    QCoreApplication::processEvents();
    auto* status = frame.findChild<CGeneratorStatusDlg*>();
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->findChild<QLineEdit*>("statusText")->text(), "cancelled");
    EXPECT_TRUE(status->findChild<QPushButton*>()->isEnabled());
    EXPECT_GT(doc.pool().size(), 0u);
    // One row for each sequence, including those that the run added before it was cancelled.
    EXPECT_EQ(frame.view().model()->rowCount(), static_cast<int>(doc.pool().size()));
}

} // namespace

namespace {

// The Delete key deletes the selected rows as one change, which the Pool menu undoes and redoes;
// the Edit menu's Undo stays disabled, and a run disables the pool's own while it owns the pool.
TEST_F(CMainFrameTest, DeleteKeyDeletesTheSelectedRowsAndThePoolMenuUndoesIt)
{
    for (const char* text : {"aaaacccc", "ccccgggg", "ggggtttt"}) {
        doc.pool().push_back(SYSDNA(text));
        doc.parameters().push_back(SYSDNAGenParameters());
    }
    frame.view().OnUpdate();
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    EXPECT_FALSE(frame.action(PoolUndo)->isEnabled());

    frame.view().selectPoolRows({0, 2});
    frame.view().setFocus();
    QTest::keyClick(&frame.view(), Qt::Key_Delete);
    ASSERT_EQ(doc.pool().size(), 1U);
    EXPECT_EQ(doc.pool()[0].text(), "ccccgggg");
    EXPECT_EQ(frame.view().model()->rowCount(), 1);
    EXPECT_TRUE(doc.isModified());
    EXPECT_TRUE(frame.action(PoolUndo)->isEnabled());
    EXPECT_FALSE(frame.action(EditUndo)->isEnabled());

    frame.action(PoolUndo)->trigger();
    EXPECT_EQ(frame.view().model()->rowCount(), 3);
    EXPECT_TRUE(frame.action(PoolRedo)->isEnabled());
    frame.action(PoolRedo)->trigger();
    EXPECT_EQ(frame.view().model()->rowCount(), 1);

    startEndlessRun();
    EXPECT_FALSE(frame.action(PoolUndo)->isEnabled());
    EXPECT_FALSE(frame.action(PoolDeleteRows)->isEnabled());
    endRun();
    EXPECT_TRUE(QTest::qWaitFor([this] { return frame.action(PoolUndo)->isEnabled(); }, 10000));
    doc.setModifiedFlag(false);
}

// A motif in IUPAC codes selects the rows that hold it as written; a letter that is no code is
// named instead.
TEST_F(CMainFrameTest, FindSelectsTheRowsThatHoldAMotif)
{
    for (const char* letters : {"aagaattcaa", "ccgcagccgg", "ttttttttgc", "gaattc"})
        doc.pool().push_back(SYSDNA(letters));
    emit doc.poolChanged();
    frame.show();
    frame.action(PoolFind)->trigger();
    auto* text = frame.findChild<QLineEdit*>("findText");
    auto* result = frame.findChild<QLabel*>("findResult");
    ASSERT_TRUE(text->isVisible());

    const auto find = [&](const char* motif) {
        text->setText(QString::fromLatin1(motif));
        QTest::keyClick(text, Qt::Key_Return);
        return frame.view().selectedPoolRows();
    };
    EXPECT_THAT(find("GAATTC"), ElementsAre(0, 3));
    EXPECT_EQ(result->text(), "2 sequences hold GAATTC");
    EXPECT_THAT(find("gcngc"), ElementsAre(1));
    EXPECT_EQ(result->text(), "1 sequence holds gcngc");
    EXPECT_THAT(find("gcngc"), ElementsAre(1));
    find("gcxgc");
    EXPECT_EQ(result->text(), "'x' at 3 of gcxgc is no IUPAC code");
    QTest::keyClick(text, Qt::Key_Escape);
    EXPECT_FALSE(text->isVisible());
}

} // namespace
