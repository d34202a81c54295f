#include "ui/PoolCommands.h"

#include "pool/CQuorvaneDoc.h"
#include "tests/guitest/ModalAnswer.h"
#include "tests/guitest/ModalAnswers.h"
#include "tests/guitest/WidgetTest.h"
#include "tests/ui/PoolCommandsFixture.h"
#include "tests/ui/WizardSteps.h"
#include "ui/CGeneratorStatusDlg.h"
#include "ui/CSeqWizPageIntro.h"
#include "ui/CSeqWizSheet.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace WizardSteps;

namespace {

using StartTest = PoolCommandsFixture;

struct RefusalCase {
    const char* name;
    int action;
    std::vector<const char*> templates;
    std::vector<std::pair<const char*, const char*>> fields;
    const char* message; // as quorvane-cli words it
};

void PrintTo(const RefusalCase& row, std::ostream* os)
{
    *os << row.name;
}

class StartRefusalTest : public StartTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(StartRefusalTest, FinishRefusesARequestNoSearchCanMeetAndKeepsTheWizardOpen)
{
    const RefusalCase& row = GetParam();
    MessageBoxSeen seen;
    bool stayedOpen = false;

    start(
        [&](CSeqWizSheet& sheet) {
            chooseAction(sheet, row.action);
            next(sheet);
            for (const char* templ : row.templates)
                addSequence(sheet, templ);
            if (row.action == CSeqWizPageIntro::CompleteTemplates)
                next(sheet);
            for (const auto& [name, value] : row.fields)
                setField(sheet, name, value);
            const int page = sheet.currentId();
            finish(sheet);
            stayedOpen = sheet.isVisible() && sheet.currentId() == page;
            sheet.reject();
        },
        {pressOkInMessageBox(seen)});

    EXPECT_EQ(seen.text.toStdString(), row.message);
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(m_RunStates.count(), 0);
    EXPECT_FALSE(m_Document.isModified());
}

INSTANTIATE_TEST_SUITE_P(
    , StartRefusalTest,
    ::testing::Values(
        RefusalCase{"NoLongerThanItsBaseStrands",
                    CSeqWizPageIntro::GenerateDeNovo,
                    {},
                    {{"sequenceLength", "6"}, {"baseLength", "6"}},
                    "no sequence of 6 bases at base length 6 can be made: a sequence must be longer than its base "
                    "strands"},
        RefusalCase{"GCOutOfReach",
                    CSeqWizPageIntro::GenerateDeNovo,
                    {},
                    {{"sequenceLength", "4"}, {"baseLength", "2"}, {"gcMin", "0.3"}, {"gcMax", "0.4"}},
                    "no sequence of 4 bases at base length 2 has a GC content from 0.3 to 0.4"},
        RefusalCase{"TmOutOfReachUnderThePoolsConditions",
                    CSeqWizPageIntro::GenerateDeNovo,
                    {},
                    {{"tmMin", "100"}, {"tmMax", "120"}},
                    "no sequence of 20 bases at base length 6 has a Tm from 100 to 120 under the run's Tm method "
                    "and conditions: none is above 94.4057"},
        RefusalCase{"TemplateWindowsOutnumberTheStrands",
                    CSeqWizPageIntro::CompleteTemplates,
                    {"nnnnnnnnnn"},
                    {{"baseLength", "2"}},
                    "no completion of template No. 0 can be made: its windows and their reverse complements "
                    "outnumber the base strands that exist"},
        RefusalCase{"TemplateFixedBasesKeepGCOutOfReach",
                    CSeqWizPageIntro::CompleteTemplates,
                    {"ssss"},
                    {{"baseLength", "2"}, {"gcMax", "0.5"}},
                    "no completion of template No. 0 has a GC content from 0 to 0.5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartTest, FinishAfterARefusalRunsTheCorrectedRequest)
{
    MessageBoxSeen seen;
    start(
        [](CSeqWizSheet& sheet) {
            chooseAction(sheet, CSeqWizPageIntro::GenerateDeNovo);
            next(sheet);
            setField(sheet, "numberOfSequences", "3");
            setField(sheet, "sequenceLength", "6");
            finish(sheet);
            setField(sheet, "sequenceLength", "12");
            finish(sheet);
        },
        {pressOkInMessageBox(seen)});

    EXPECT_THAT(seen.text.toStdString(), ::testing::HasSubstr("must be longer than its base strands"));
    ASSERT_TRUE(waitForStatus("finished"));
    ASSERT_EQ(m_Document.pool().size(), 3u);
    EXPECT_EQ(m_Document.pool()[0].length(), 12u);
    statusWindow().hide();
}

// As the tool does, the request is named and run to what the strands hold; the box does not hold
// up the run.
TEST_F(StartTest, RequestBeyondWhatTheBaseStrandsHoldIsWarnedOfAndRun)
{
    start([](CSeqWizSheet& sheet) {
        chooseAction(sheet, CSeqWizPageIntro::GenerateDeNovo);
        next(sheet);
        setField(sheet, "numberOfSequences", "1000");
        setField(sheet, "sequenceLength", "10");
        setField(sheet, "baseLength", "3");
        finish(sheet);
    });

    ASSERT_TRUE(waitForStatus("finished"));
    EXPECT_GT(m_Document.pool().size(), 0u);
    auto* warning = m_Window.findChild<QMessageBox*>();
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(warning->icon(), QMessageBox::Warning);
    EXPECT_EQ(warning->text().toStdString(), "1000 sequences of 10 bases at base length 3 ask for more than the 4 that "
                                             "the base strands can hold; the run finds what it can");
    warning->button(QMessageBox::Ok)->click();
    statusWindow().hide();
}

} // namespace
