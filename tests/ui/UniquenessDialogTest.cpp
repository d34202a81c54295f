#include "ui/UniquenessDialog.h"

#include "pool/Origin.h"
#include "tests/guitest/ModalAnswer.h"
#include "tests/guitest/QtPrinters.h"
#include "tests/ui/FrameFixture.h"
#include "ui/CQuorvaneView.h"

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

using namespace CommandTable;

// The second sequence is the reverse complement of the first: every base strand of up to five
// letters of the first occurs reversed in the second; the third shares none.
SYSVector<SYSDNA> twoComplementsAndOther()
{
    return {SYSDNA("aacgg"), SYSDNA("ccgtt"), SYSDNA("gaaa")};
}

QStringList textsOf(const QTreeWidgetItem& item)
{
    QStringList texts;
    for (int c = 0; c < item.columnCount(); ++c)
        texts << item.text(c);
    return texts;
}

// Checks and waits for the result, which comes from the check's own thread.
void checkAndWait(UniquenessDialog& dialog)
{
    QSignalSpy found(&dialog, &UniquenessDialog::sequencesFound);
    dialog.check();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !found.isEmpty(); }, 30000));
    EXPECT_FALSE(dialog.isChecking());
}

class UniquenessDialogTest : public WidgetTest {
protected:
    SYSVector<SYSDNA> pool = twoComplementsAndOther();
};

TEST_F(UniquenessDialogTest, ListsEveryStrandFoundTwiceWithItsPlacesAndTellsTheirSequences)
{
    UniquenessDialog dialog(pool, 4);
    EXPECT_EQ(dialog.windowTitle(), "Check Uniqueness");
    QSignalSpy found(&dialog, &UniquenessDialog::sequencesFound);
    checkAndWait(dialog);

    ASSERT_EQ(found.size(), 1);
    EXPECT_THAT(found[0][0].value<QList<int>>(), ElementsAre(0, 1));
    EXPECT_EQ(dialog.summary(), "The pool is not unique: 2 base strands of length 4 occur more than once. "
                                "The sequences that hold them are selected in the list.");
    const QTreeWidget& report = dialog.report();
    ASSERT_EQ(report.topLevelItemCount(), 2);
    const QTreeWidgetItem& first = *report.topLevelItem(0);
    EXPECT_THAT(textsOf(first).mid(0, 2), ElementsAre("aacg", "2 times"));
    ASSERT_EQ(first.childCount(), 2);
    EXPECT_THAT(textsOf(*first.child(0)), ElementsAre("", "0", "1", "strand", "aacgg"));
    EXPECT_THAT(textsOf(*first.child(1)), ElementsAre("", "1", "2", "reverse complement", "ccgtt"));
    EXPECT_EQ(report.topLevelItem(1)->text(0), "acgg");
}

TEST_F(UniquenessDialogTest, EachLengthChecksAgainAndAUniquePoolIsSaidSoPlainly)
{
    UniquenessDialog dialog(pool, 4);
    QSignalSpy found(&dialog, &UniquenessDialog::sequencesFound);
    const struct {
        int length;
        int strands;
    } cases[] = {{5, 1}, {1, 2}};
    for (const auto& c : cases) {
        dialog.baseLengthBox().setValue(c.length);
        checkAndWait(dialog);
        EXPECT_EQ(dialog.report().topLevelItemCount(), c.strands) << c.length;
    }
    EXPECT_EQ(found.size(), 2);

    UniquenessDialog unique(SYSVector<SYSDNA>{SYSDNA("gaaa")}, 3);
    QSignalSpy none(&unique, &UniquenessDialog::sequencesFound);
    checkAndWait(unique);
    ASSERT_EQ(none.size(), 1);
    EXPECT_TRUE(none[0][0].value<QList<int>>().isEmpty());
    EXPECT_EQ(unique.summary(), "The pool is unique: no base strand of length 3 occurs twice in its sequences and "
                                "their reverse complements.");
}

TEST_F(UniquenessDialogTest, StrandAtManyPlacesListsTheFirstAndCountsTheRest)
{
    const SYSVector<SYSDNA> many(25, SYSDNA("aaaa"));
    UniquenessDialog dialog(many, 4);
    checkAndWait(dialog);
    ASSERT_EQ(dialog.report().topLevelItemCount(), 1);
    const QTreeWidgetItem& strand = *dialog.report().topLevelItem(0);
    EXPECT_EQ(strand.text(1), "25 times");
    ASSERT_EQ(strand.childCount(), 21);
    EXPECT_EQ(strand.child(19)->text(1), "19");
    EXPECT_EQ(strand.child(20)->text(1), "and 5 more");
}

TEST_F(UniquenessDialogTest, LengthAboveTheLongestSequenceIsRefused)
{
    UniquenessDialog dialog(pool, 6);
    QSignalSpy found(&dialog, &UniquenessDialog::sequencesFound);
    dialog.check();
    EXPECT_FALSE(dialog.isChecking());
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        labels << label->text();
    EXPECT_THAT(labels, ::testing::Contains("The base strand length 6 is above the length of the longest sequence, 5: "
                                            "choose a length of at most 5."));
    EXPECT_EQ(dialog.report().topLevelItemCount(), 0);
    QTest::qWait(50);
    EXPECT_TRUE(found.isEmpty());
}

// The check runs on its own thread: the dialog shows its bar and Cancel at once, and a cancelled
// check reports nothing, also when its result was on its way.
TEST_F(UniquenessDialogTest, CheckGoesOnBesideTheWindowAndCancelDropsItsResult)
{
    UniquenessDialog dialog(pool, 4);
    dialog.show();
    QSignalSpy found(&dialog, &UniquenessDialog::sequencesFound);
    dialog.check();
    EXPECT_TRUE(dialog.isChecking());
    EXPECT_TRUE(dialog.progress().isVisible());
    EXPECT_FALSE(dialog.baseLengthBox().isEnabled());
    dialog.cancel();
    EXPECT_FALSE(dialog.isChecking());
    EXPECT_FALSE(dialog.progress().isVisible());

    dialog.baseLengthBox().setValue(5);
    checkAndWait(dialog);
    QTest::qWait(50);
    ASSERT_EQ(found.size(), 1) << "the cancelled check's result is dropped";
    EXPECT_EQ(dialog.report().topLevelItemCount(), 1);
    EXPECT_THAT(dialog.summary().toStdString(), ::testing::HasSubstr("length 5"));
    dialog.close();
}

class UniquenessCommandTest : public FrameFixture {};

// The record of the last generated sequence keeps the last run's length, also in a pool read from
// a file; the document's request has it only after a run.
TEST_F(UniquenessCommandTest, PoolMenuOpensTheCheckAtTheLastRunsLengthAndSelectsTheSequencesFound)
{
    doc.pool() = twoComplementsAndOther();
    doc.setRequest({{{10, 20, 4}}, 1});
    SYSDNAGenParameters generated;
    generated.m_nBaseLength = 5;
    SYSDNAGenParameters added;
    added.m_nOrigin = AddedManually;
    doc.parameters() = {generated, generated, added};
    frame.view().OnUpdate();
    QAction* check = frame.action(PoolCheckUniqueness);
    EXPECT_EQ(check->text(), "Check &Uniqueness...");

    QString title;
    int length = 0;
    ModalAnswer answer([&](QWidget& dialog) {
        title = dialog.windowTitle();
        length = dialog.findChild<QSpinBox*>()->value();
        if (auto* uniqueness = qobject_cast<UniquenessDialog*>(&dialog)) {
            EXPECT_TRUE(QTest::qWaitFor([uniqueness] { return !uniqueness->isChecking(); }, 30000));
        }
        dialog.close();
    });
    check->trigger();
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(title, "Check Uniqueness");
    EXPECT_EQ(length, 5);
    EXPECT_THAT(frame.view().selectedPoolRows(), ElementsAre(0, 1));

    startEndlessRun();
    EXPECT_FALSE(check->isEnabled()) << "the pool grows during a run";
}

} // namespace
