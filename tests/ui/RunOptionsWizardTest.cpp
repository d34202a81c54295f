#include "generator/SequenceCount.h"
#include "tests/guitest/ModalAnswers.h"
#include "tests/ui/PoolCommandsFixture.h"
#include "tests/ui/WizardSteps.h"
#include "ui/CSeqWizPageGeneratorOptions.h"
#include "ui/CSeqWizPageIntro.h"
#include "ui/CSeqWizSheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>

#include <set>
#include <string>

using namespace WizardSteps;

namespace {

using RunOptionsWizardTest = PoolCommandsFixture;

QComboBox& strategyBox(const CSeqWizSheet& sheet)
{
    return *sheet.currentPage()->findChild<QComboBox*>(QStringLiteral("strategy"));
}

QCheckBox& asManyBox(const CSeqWizSheet& sheet)
{
    return *sheet.currentPage()->findChild<QCheckBox*>(QStringLiteral("asManyAsFit"));
}

} // namespace

// The pruned search for as many 6-mers as base strands of 4 hold: the run takes the page's
// strategy and count, and the next wizard offers them again.
TEST_F(RunOptionsWizardTest, TheRunTakesThePagesStrategyAndCountAndTheyAreOfferedAgain)
{
    start([](CSeqWizSheet& sheet) {
        chooseAction(sheet, CSeqWizPageIntro::GenerateDeNovo);
        next(sheet);
        setField(sheet, "sequenceLength", "6");
        setField(sheet, "baseLength", "4");
        strategyBox(sheet).setCurrentIndex(1);
        asManyBox(sheet).setChecked(true);
        EXPECT_FALSE(edit(sheet, "numberOfSequences").isEnabled());
        finish(sheet);
    });

    ASSERT_TRUE(waitForStatus("finished"));
    EXPECT_EQ(m_Document.generator().strategy(), DesignStrategy::Pruned);
    EXPECT_EQ(m_Document.request().groups.front().count, SequenceCount::asManyAsPossible(6, 4));

    QString strategy;
    bool asMany = false;
    start([&](CSeqWizSheet& sheet) {
        chooseAction(sheet, CSeqWizPageIntro::GenerateDeNovo);
        next(sheet);
        strategy = strategyBox(sheet).currentText();
        asMany = asManyBox(sheet).isChecked();
        sheet.reject();
    });
    EXPECT_EQ(strategy, "Pruned search (fast under tight bounds)");
    EXPECT_TRUE(asMany);
}

// No two sequences without a base in common at any shift: the walk never ends but at its limit.
TEST_F(RunOptionsWizardTest, AStepLimitStopsAnEndlessRun)
{
    start([](CSeqWizSheet& sheet) {
        chooseAction(sheet, CSeqWizPageIntro::GenerateDeNovo);
        next(sheet);
        setField(sheet, "numberOfSequences", "5");
        setField(sheet, "maxHomology", "0");
        setField(sheet, "maxSteps", "20000");
        finish(sheet);
    });

    ASSERT_TRUE(waitForStatus("cancelled"));
    EXPECT_EQ(m_Document.pool().size(), 1u);
}

TEST_F(RunOptionsWizardTest, NewSequencesAvoidTheReferencesAndAMissingOneKeepsTheWizardOpen)
{
    const std::string reference = "acgttgcaaggcttcagctagctagggatcgatcgttaacgcgcatatgcgc";
    const QString path = m_Directory.filePath(QStringLiteral("host.fa"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((">host\n" + reference + "\n").c_str());
    file.close();

    MessageBoxSeen seen;
    bool stayedOpen = false;
    start(
        [&](CSeqWizSheet& sheet) {
            chooseAction(sheet, CSeqWizPageIntro::GenerateDeNovo);
            next(sheet);
            setField(sheet, "numberOfSequences", "8");
            setField(sheet, "sequenceLength", "10");
            setField(sheet, "baseLength", "4");
            sheet.generatorOptions().setRunOptions({DesignStrategy::Walk, false, {path + "-missing"}, {}});
            finish(sheet);
            stayedOpen = sheet.isVisible();
            sheet.generatorOptions().setRunOptions({DesignStrategy::Walk, false, {path}, {}});
            finish(sheet);
        },
        {pressOkInMessageBox(seen)});

    EXPECT_TRUE(stayedOpen);
    EXPECT_NE(seen.text.indexOf(QStringLiteral("host.fa-missing")), -1) << seen.text.toStdString();
    ASSERT_TRUE(waitForStatus("finished"));
    std::set<std::string> held;
    for (const std::string& strand : {reference, SYSDNA(reference.c_str()).GetReverseComplement().text()})
        for (std::size_t i = 0; i + 4 <= strand.size(); ++i)
            held.insert(strand.substr(i, 4));
    ASSERT_EQ(m_Document.pool().size(), 8u);
    for (const SYSDNA& sequence : m_Document.pool().content())
        for (std::size_t i = 0; i + 4 <= sequence.length(); ++i)
            EXPECT_EQ(held.count(sequence.text().substr(i, 4)), 0u) << sequence.text();
}

TEST_F(RunOptionsWizardTest, ALimitThatIsNoNumberIsRefusedOnThePage)
{
    MessageBoxSeen seen;
    start(
        [](CSeqWizSheet& sheet) {
            chooseAction(sheet, CSeqWizPageIntro::GenerateDeNovo);
            next(sheet);
            setField(sheet, "timeLimit", ".");
            finish(sheet);
            sheet.reject();
        },
        {pressOkInMessageBox(seen)});
    EXPECT_EQ(seen.text, "Seconds: please enter a number of seconds, 0 or more.");
    EXPECT_EQ(m_RunStates.count(), 0);
}
