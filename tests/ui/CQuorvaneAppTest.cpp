#include "ui/CQuorvaneApp.h"

#include "pool/CQuorvaneDoc.h"
#include "tests/guitest/ModalAnswer.h"
#include "tests/guitest/QtPrinters.h"
#include "tests/ui/FrameFixture.h"
#include "ui/CMainFrame.h"
#include "ui/CQuorvaneView.h"
#include "ui/CTmConditionsDlg.h"

#include <QCoreApplication>
#include <QSettings>

#include <gmock/gmock.h>

#include <vector>

namespace {

struct SwitchCase {
    std::vector<const char*> arguments;
    bool automation;
};

class AutomationSwitchTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(AutomationSwitchTest, EmbeddingAndAutomationSwitchesAreRecognised)
{
    std::vector<const char*> argv{"quorvane"};
    argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    EXPECT_EQ(CQuorvaneApp::isAutomationLaunch(static_cast<int>(argv.size()), argv.data()), GetParam().automation);
}

// A switch may begin with a slash, one dash or two, in either case of letters and after other
// arguments. The whole argument has to match: "/Embedding.pool" and "/home/Embedding" are paths,
// and a bare "Embedding" has no prefix.
INSTANTIATE_TEST_SUITE_P(Switches, AutomationSwitchTest,
                         ::testing::Values(SwitchCase{{"/Embedding"}, true}, SwitchCase{{"/Automation"}, true},
                                           SwitchCase{{"-Embedding"}, true}, SwitchCase{{"--embedding"}, true},
                                           SwitchCase{{"-automation"}, true},
                                           SwitchCase{{"pool.pool", "/EMBEDDING"}, true}, SwitchCase{{}, false},
                                           SwitchCase{{"pool.pool"}, false}, SwitchCase{{"/Embedding.pool"}, false},
                                           SwitchCase{{"Embedding"}, false}, SwitchCase{{"/home/Embedding"}, false}));

// The start-up shows the Tm conditions dialog; the fixture's frame is not the one started here.
class CQuorvaneAppTest : public FrameFixture {
protected:
    // Starts the program with these arguments and answers the Tm dialog with Cancel.
    bool start(const QStringList& arguments)
    {
        // The dialog is closed whatever its type, so that the start can go on; the type is only
        // noted for the test to check.
        ModalAnswer cancel([this](QWidget& dialog) {
            tmDialogSeen = qobject_cast<CTmConditionsDlg*>(&dialog) != nullptr;
            dialog.close();
        });
        const bool started = app.InitInstance(QStringList{QStringLiteral("quorvane")} + arguments);
        tmDialogAnswered = cancel.answered();
        return started;
    }

    CQuorvaneApp app;
    bool tmDialogSeen = false;
    bool tmDialogAnswered = false;
};

TEST_F(CQuorvaneAppTest, StartWithoutArgumentsShowsAnUnnamedPoolAndTheTmDialog)
{
    ASSERT_TRUE(start({}));
    EXPECT_TRUE(tmDialogAnswered);
    EXPECT_TRUE(tmDialogSeen);
    ASSERT_NE(app.mainFrame(), nullptr);
    EXPECT_TRUE(app.mainFrame()->isVisible());
    // The "[*]" is Qt's placeholder for the modified mark, and windowTitle returns it unreplaced.
    EXPECT_EQ(app.mainFrame()->windowTitle(), "Untitled[*] - Quorvane");
    EXPECT_FALSE(app.document().isModified());
    // The dialog was closed without a choice, so the conditions remain the defaults.
    EXPECT_EQ(app.document().tmConditions(), TmConditions{});
    EXPECT_EQ(QCoreApplication::organizationName(), "Local AppWizard-Generated Applications");
    EXPECT_EQ(QCoreApplication::applicationName(), "Quorvane");
}

TEST_F(CQuorvaneAppTest, StartWithAPoolFileOpensItAndThenShowsTheTmDialog)
{
    const QString path = writePool(QStringLiteral("given.pool"), {"acgt", "ggcc", "aatt"});
    ASSERT_TRUE(start({path}));
    EXPECT_TRUE(tmDialogSeen);
    EXPECT_EQ(app.mainFrame()->windowTitle(), "given.pool[*] - Quorvane");
    EXPECT_EQ(app.mainFrame()->view().model()->rowCount(), 3);
    EXPECT_FALSE(app.document().isModified());
}

TEST_F(CQuorvaneAppTest, StartWithAFileThatCannotBeOpenedEnds)
{
    MessageBoxSeen seen;
    ModalAnswer ok(pressOkInMessageBox(seen));
    // Called directly and not through the helper, because here the one dialog is the message about
    // the file and no Tm dialog is expected.
    EXPECT_FALSE(app.InitInstance({QStringLiteral("quorvane"), files.filePath(QStringLiteral("missing.pool"))}));
    EXPECT_TRUE(ok.answered());
    // Holds both when no frame was made and when one exists but is hidden.
    EXPECT_FALSE(app.mainFrame() && app.mainFrame()->isVisible());
}

} // namespace
