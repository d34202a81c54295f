#include "ui/PoolCommands.h"

#include "pool/CQuorvaneDoc.h"
#include "tests/guitest/ModalAnswer.h"
#include "tests/guitest/ModalAnswers.h"
#include "tests/guitest/QtPrinters.h"
#include "tests/guitest/WidgetTest.h"
#include "tests/pool/EndlessRun.h"
#include "tests/ui/PoolCommandsFixture.h"
#include "tests/ui/WizardSteps.h"
#include "ui/CGeneratorStatusDlg.h"
#include "ui/CSeqWizPageIntro.h"
#include "ui/CSeqWizSheet.h"
#include "ui/CTmConditionsDlg.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

#include <functional>

using namespace WizardSteps;
using ::testing::ElementsAre;

namespace {

using PoolCommandsTest = PoolCommandsFixture;

TEST_F(PoolCommandsTest, DeNovoRunFromStartAddsItsSequencesWithOneRecordEach)
{
    addToPool("acgtacgtacgtacgtacgt");
    m_Document.setTitle("designs.pool");

    start([](CSeqWizSheet& sheet) {
        chooseAction(sheet, CSeqWizPageIntro::GenerateDeNovo);
        next(sheet);
        setField(sheet, "numberOfSequences", "7");
        setField(sheet, "randomSeed", "4242");
        setField(sheet, "sequenceLength", "24");
        setField(sheet, "gcMin", "0.25");
        finish(sheet);
    });

    ASSERT_TRUE(waitForStatus("finished"));
    EXPECT_TRUE(statusWindow().isVisible());
    EXPECT_EQ(statusWindow().windowTitle(), "Status of designs.pool");
    EXPECT_TRUE(QRegularExpression("^Time needed: 0 days, 00 hours, 00 minutes, \\d\\d seconds$")
                    .match(messageText())
                    .hasMatch())
        << messageText().toStdString();
    ASSERT_EQ(m_Document.pool().size(), 8u);
    ASSERT_EQ(m_Document.parameters().size(), 8u);
    for (SizeType i = 1; i < 8; ++i) {
        const SYSDNAGenParameters& record = m_Document.parameters()[i];
        EXPECT_EQ(m_Document.pool()[i].length(), 24u);
        EXPECT_EQ(record.m_nOrigin, DeNovo);
        EXPECT_EQ(record.m_nNumberOfSequences, 7);
        EXPECT_EQ(record.m_nRandomSeed, 4242);
        EXPECT_EQ(record.m_dGCMin, 0.25);
    }
    EXPECT_TRUE(m_Document.isModified());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_RunStates.count() >= 2; }, kRunDeadline));
    EXPECT_EQ(m_RunStates.last().at(0).toBool(), false);
    statusWindow().hide();
}

TEST_F(PoolCommandsTest, TemplateRunCompletesTheTemplatesOfTheWizard)
{
    start([](CSeqWizSheet& sheet) {
        chooseAction(sheet, CSeqWizPageIntro::CompleteTemplates);
        next(sheet);
        addSequence(sheet, "acgtnnnnnnnnacgt");
        addSequence(sheet, "nnnnnnnnnnnnnnnnnnnn");
        next(sheet);
        setField(sheet, "baseLength", "5");
        finish(sheet);
    });

    ASSERT_TRUE(waitForStatus("finished"));
    ASSERT_EQ(m_Document.pool().size(), 2u);
    EXPECT_EQ(m_Document.parameters()[0].m_nOrigin, FilledTemplate);
    EXPECT_EQ(m_Document.parameters()[0].m_nSequenceLength, 16);
    EXPECT_EQ(m_Document.parameters()[1].m_nSequenceLength, 20);
    EXPECT_EQ(m_Document.parameters()[1].m_nBaseLength, 5);
    EXPECT_EQ(m_Document.request(), (GenerationRequest{{{0, 0, 5}}, 12345}));
    statusWindow().hide();

    // A template run leaves no count and no length: the de novo page offers its own.
    QStringList offered;
    start([&](CSeqWizSheet& sheet) {
        chooseAction(sheet, CSeqWizPageIntro::GenerateDeNovo);
        next(sheet);
        for (const char* name : {"numberOfSequences", "sequenceLength", "baseLength"})
            offered << edit(sheet, name).text();
        sheet.reject();
    });
    EXPECT_THAT(offered, ElementsAre("10", "20", "5"));
}

TEST_F(PoolCommandsTest, FinishWithAnEmptyListAddsNothingAndMarksThePoolModified)
{
    start([](CSeqWizSheet& sheet) {
        next(sheet);
        finish(sheet);
    });

    EXPECT_TRUE(m_Document.pool().empty());
    EXPECT_TRUE(m_Document.parameters().empty());
    EXPECT_TRUE(m_Document.isModified());
}

TEST_F(PoolCommandsTest, AddingToAnEmptyPoolAsksNothingAndRecordsManualAdditions)
{
    start([](CSeqWizSheet& sheet) {
        next(sheet);
        addSequence(sheet, "aaaacccc");
        addSequence(sheet, "ggggtttt");
        addSequence(sheet, "acgtacgt");
        finish(sheet);
    });

    ASSERT_EQ(m_Document.pool().size(), 3u);
    EXPECT_EQ(m_Document.pool()[0].text(), "aaaacccc");
    EXPECT_EQ(m_Document.pool()[2].text(), "acgtacgt");
    SYSDNAGenParameters expected;
    expected.m_nOrigin = AddedManually;
    for (const SYSDNAGenParameters& record : m_Document.parameters())
        EXPECT_TRUE(record == expected);
    EXPECT_EQ(m_Refreshes.count(), 1);
    EXPECT_TRUE(m_Document.isModified());
}

struct UniquenessCase {
    const char* name;
    QMessageBox::StandardButton answer;
    std::size_t poolSize;
};

void PrintTo(const UniquenessCase& row, std::ostream* os)
{
    *os << row.name;
}

class PoolCommandsUniquenessTest : public PoolCommandsTest, public ::testing::WithParamInterface<UniquenessCase> {};

TEST_P(PoolCommandsUniquenessTest, AddingToAPoolAsksFirstAndMarksItModifiedEitherWay)
{
    addToPool("acgtacgtacgtacgtacgt");
    MessageBoxSeen seen;

    start(
        [&](CSeqWizSheet& sheet) {
            next(sheet);
            addSequence(sheet, "aaaacccc");
            finish(sheet);
        },
        {pressInMessageBox(seen, GetParam().answer)});

    EXPECT_EQ(seen.text, "New sequences may violate uniqueness! Add them anyway?");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(m_Document.pool().size(), GetParam().poolSize);
    EXPECT_EQ(m_Document.parameters().size(), GetParam().poolSize);
    EXPECT_TRUE(m_Document.isModified());
}

INSTANTIATE_TEST_SUITE_P(, PoolCommandsUniquenessTest,
                         ::testing::Values(UniquenessCase{"Yes", QMessageBox::Yes, 2},
                                           UniquenessCase{"No", QMessageBox::No, 1}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PoolCommandsTest, CancelledWizardChangesNothing)
{
    start([](CSeqWizSheet& sheet) {
        chooseAction(sheet, CSeqWizPageIntro::GenerateDeNovo);
        next(sheet);
        sheet.reject();
    });

    EXPECT_FALSE(m_Document.isModified());
    EXPECT_FALSE(m_Document.isRunActive());
    EXPECT_EQ(m_RunStates.count(), 0);
}

TEST_F(PoolCommandsTest, FirstStartOffersTheSettingsOfTheNewPool)
{
    QStringList offered;
    start([&](CSeqWizSheet& sheet) {
        chooseAction(sheet, CSeqWizPageIntro::GenerateDeNovo);
        next(sheet);
        for (const char* name : {"numberOfSequences", "sequenceLength", "baseLength", "randomSeed"})
            offered << edit(sheet, name).text();
        sheet.reject();
    });

    EXPECT_THAT(offered, ElementsAre("100", "20", "6", "12345"));
}

TEST_F(PoolCommandsTest, CancelEndsARunningRunWithItsSequencesRecorded)
{
    configureEndlessRun(m_Document);
    start([](CSeqWizSheet& sheet) {
        chooseAction(sheet, CSeqWizPageIntro::GenerateDeNovo);
        next(sheet);
        finish(sheet);
    });
    ASSERT_TRUE(m_Commands.isRunActive());
    EXPECT_EQ(statusText(), "running");
    EXPECT_FALSE(statusWindow().findChild<QPushButton*>()->isEnabled());

    m_Commands.cancel();

    ASSERT_TRUE(waitForStatus("cancelled"));
    EXPECT_EQ(m_Document.pool().size(), m_Document.parameters().size());
    EXPECT_TRUE(statusWindow().findChild<QPushButton*>()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_RunStates.count() >= 2; }, kRunDeadline));
    EXPECT_EQ(m_RunStates.first().at(0).toBool(), true);
    EXPECT_EQ(m_RunStates.last().at(0).toBool(), false);
    statusWindow().hide();
}

TEST_F(PoolCommandsTest, CommandsThatWouldTouchThePoolRefuseDuringARun)
{
    EXPECT_FALSE(m_Commands.isRunActive());
    configureEndlessRun(m_Document);
    ASSERT_TRUE(m_Document.StartDeNovoRun());
    ASSERT_TRUE(m_Commands.isRunActive());

    // A command that did not refuse would open its dialog at once, within the call.
    ModalAnswer anyDialog(cancelDialog());
    m_Commands.start();
    m_Commands.setTmConditions();
    EXPECT_FALSE(m_Commands.newPool());
    EXPECT_FALSE(m_Commands.open());
    EXPECT_FALSE(m_Commands.openFile(m_Directory.filePath("any.pool")));
    EXPECT_FALSE(m_Commands.save());
    EXPECT_FALSE(m_Commands.saveAs());
    EXPECT_FALSE(anyDialog.answered());

    m_Commands.cancel();
    ASSERT_TRUE(waitForStatus("cancelled"));
    EXPECT_FALSE(m_Commands.isRunActive());
    statusWindow().hide();
}

// Chooses a method in the Tm conditions dialog and presses OK, or Cancel when method is -1.
ModalAnswer::Action answerTmDialog(int method, bool& shown)
{
    return [method, &shown](QWidget& dialog) {
        auto* tmDialog = qobject_cast<CTmConditionsDlg*>(&dialog);
        if (!tmDialog) {
            ADD_FAILURE() << "expected the Tm dialog, got " << dialog.metaObject()->className();
            dialog.close();
            return;
        }
        shown = true;
        auto* buttons = tmDialog->findChild<QDialogButtonBox*>();
        if (method < 0) {
            buttons->button(QDialogButtonBox::Cancel)->click();
            return;
        }
        tmDialog->findChildren<QRadioButton*>().at(method)->click();
        buttons->button(QDialogButtonBox::Ok)->click();
    };
}

TEST_F(PoolCommandsTest, NewAsksToSaveThenShowsTheTmDialogAndLeavesThePoolUnmodified)
{
    addToPool("acgtacgt");
    m_Document.setModifiedFlag();
    MessageBoxSeen saveQuestion;
    bool tmDialogShown = false;
    ModalAnswers answers({pressInMessageBox(saveQuestion, QMessageBox::No), answerTmDialog(NNSugimoto, tmDialogShown)});

    EXPECT_TRUE(m_Commands.newPool());

    EXPECT_EQ(answers.answered(), 2u);
    EXPECT_EQ(saveQuestion.text, "Save changes to Untitled?");
    EXPECT_TRUE(tmDialogShown);
    EXPECT_TRUE(m_Document.pool().empty());
    EXPECT_EQ(m_Document.tmConditions().method, NNSugimoto);
    EXPECT_FALSE(m_Document.isModified());
    EXPECT_EQ(m_Document.title(), "Untitled");
    EXPECT_GE(m_Refreshes.count(), 1);
}

TEST_F(PoolCommandsTest, CancelAtTheSaveQuestionAbandonsNew)
{
    addToPool("acgtacgt");
    m_Document.setModifiedFlag();
    MessageBoxSeen saveQuestion;
    ModalAnswer save(pressInMessageBox(saveQuestion, QMessageBox::Cancel));

    EXPECT_FALSE(m_Commands.newPool());

    EXPECT_TRUE(save.answered());
    EXPECT_EQ(m_Document.pool().size(), 1u);
    EXPECT_TRUE(m_Document.isModified());
}

TEST_F(PoolCommandsTest, PrepareNewPoolClearsTheModifiedFlagWhateverTheTmDialogGave)
{
    const TmConditions before = m_Document.tmConditions();
    m_Document.setModifiedFlag();
    bool shown = false;
    ModalAnswer cancel(answerTmDialog(-1, shown));

    m_Commands.PrepareNewPool();

    EXPECT_TRUE(shown);
    EXPECT_EQ(m_Document.tmConditions(), before);
    EXPECT_FALSE(m_Document.isModified());
}

TEST_F(PoolCommandsTest, SaveAsThenOpenBringsThePoolBack)
{
    addToPool("acgtacgtacgtacgt");
    m_Document.setModifiedFlag();
    QSignalSpy recent(&m_Commands, &PoolCommands::recentFileUsed);
    const QString path = m_Directory.filePath("saved.pool");

    ModalAnswer saveAs(chooseFileInDialog(path));
    ASSERT_TRUE(m_Commands.save());
    EXPECT_TRUE(saveAs.answered());
    EXPECT_EQ(m_Document.pathName(), path);
    EXPECT_EQ(m_Document.title(), "saved.pool");
    EXPECT_FALSE(m_Document.isModified());

    m_Document.pool().clear();
    m_Document.parameters().clear();
    ASSERT_TRUE(m_Commands.openFile(path));
    ASSERT_EQ(m_Document.pool().size(), 1u);
    EXPECT_EQ(m_Document.pool()[0].text(), "acgtacgtacgtacgt");
    ASSERT_EQ(recent.count(), 2);
    EXPECT_EQ(recent.at(1).at(0).toString(), path);
}

TEST_F(PoolCommandsTest, OpenShowsTheFileDialogAndOpensTheChosenPool)
{
    addToPool("ttttggggccccaaaa");
    const QString path = m_Directory.filePath("chosen.pool");
    ASSERT_TRUE(m_Document.OnSaveDocument(path).ok());
    m_Document.pool().clear();
    m_Document.parameters().clear();

    ModalAnswer open(chooseFileInDialog(path));
    ASSERT_TRUE(m_Commands.open());

    EXPECT_TRUE(open.answered());
    ASSERT_EQ(m_Document.pool().size(), 1u);
    EXPECT_EQ(m_Document.title(), "chosen.pool");
}

TEST_F(PoolCommandsTest, OpenOfAMissingFileShowsTheMessageAndKeepsThePool)
{
    addToPool("acgtacgt");
    MessageBoxSeen seen;
    ModalAnswer message(pressOkInMessageBox(seen));

    EXPECT_FALSE(m_Commands.openFile(m_Directory.filePath("missing.pool")));

    EXPECT_TRUE(message.answered());
    EXPECT_THAT(seen.text.toStdString(), ::testing::HasSubstr("missing.pool"));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(m_Document.pool().size(), 1u);
}

TEST_F(PoolCommandsTest, FailedSaveShowsTheMessageAndLeavesThePoolModified)
{
    addToPool("acgtacgt");
    m_Document.setModifiedFlag();
    const QString path = m_Directory.filePath("no such folder/pool.pool");
    MessageBoxSeen seen;

    ModalAnswers answers({chooseFileInDialog(path), pressOkInMessageBox(seen)});
    EXPECT_FALSE(m_Commands.saveAs());

    EXPECT_EQ(answers.answered(), 2u);
    EXPECT_THAT(seen.text.toStdString(), ::testing::HasSubstr("pool.pool"));
    EXPECT_TRUE(m_Document.isModified());
    EXPECT_TRUE(m_Document.pathName().isEmpty());
    EXPECT_EQ(m_Document.pool().size(), 1u);
}

TEST_F(PoolCommandsTest, SetTmConditionsStoresTheDialogsChoiceAndRefreshesTheViews)
{
    m_Document.setModifiedFlag(false);
    bool shown = false;
    ModalAnswer answer(answerTmDialog(NNSantaLucia, shown));

    m_Commands.setTmConditions();

    EXPECT_TRUE(shown);
    EXPECT_EQ(m_Document.tmConditions().method, NNSantaLucia);
    EXPECT_EQ(m_Refreshes.count(), 1);
    EXPECT_TRUE(m_Document.isModified()) << "the file keeps the conditions";
}

TEST_F(PoolCommandsTest, SetTmConditionsLeavesASavedPoolUnmodifiedWhenNothingChanged)
{
    const QString path = m_Directory.filePath("kept.pool");
    ASSERT_TRUE(m_Document.OnSaveDocument(path).ok());
    const TmConditions before = m_Document.tmConditions();
    bool shown = false;
    ModalAnswer answer(answerTmDialog(before.method, shown));

    m_Commands.setTmConditions();

    EXPECT_TRUE(shown);
    EXPECT_EQ(m_Document.tmConditions(), before);
    EXPECT_FALSE(m_Document.isModified());
}

} // namespace
