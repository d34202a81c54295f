/*
 * Checks the uniqueness dialog, first alone over a small pool and then as the pool menu opens it.
 * A check looks for base strands of the chosen length that occur more than once in the sequences
 * and their reverse complements, lists each with its places as child items, and reports the
 * sequences concerned through sequencesFound. The command test follows that result to the
 * selection in the main list.
 */
#include "ui/UniquenessDialog.h"

#include "pool/Origin.h"
#include "tests/guitest/ModalAnswer.h"
#include "tests/guitest/QtPrinters.h"
#include "tests/ui/FrameFixture.h"
#include "ui/CQuorvaneView.h"

#include <QAction>
#include <QSignalSpy>
#include <QSpinBox>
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

class UniquenessDialogTest : public WidgetTest {
protected:
    SYSVector<SYSDNA> pool = twoComplementsAndOther();
};

TEST_F(UniquenessDialogTest, ListsEveryStrandFoundTwiceWithItsPlacesAndTellsTheirSequences)
{
    UniquenessDialog dialog(pool, 4);
    EXPECT_EQ(dialog.windowTitle(), "Check Uniqueness");
    QSignalSpy found(&dialog, &UniquenessDialog::sequencesFound);
    dialog.check();

    ASSERT_EQ(found.size(), 1);
    // The first argument of the first signal holds pool numbers counted from 0; number 2 shares no
    // strand and is left out.
    EXPECT_THAT(found[0][0].value<QList<int>>(), ElementsAre(0, 1));
    EXPECT_EQ(dialog.summary(), "The pool is not unique: 2 base strands of length 4 occur more than once. "
                                "The sequences that hold them are selected in the list.");
    const QTreeWidget& report = dialog.report();
    // At length 4 the first sequence holds "aacg" and "acgg". The second holds "ccgt" and "cgtt",
    // whose reverse complements are "acgg" and "aacg", so each strand is found twice.
    ASSERT_EQ(report.topLevelItemCount(), 2);
    const QTreeWidgetItem& first = *report.topLevelItem(0);
    EXPECT_THAT(textsOf(first).mid(0, 2), ElementsAre("aacg", "2 times"));
    ASSERT_EQ(first.childCount(), 2);
    EXPECT_THAT(textsOf(*first.child(0)), ElementsAre("", "0", "1", "strand", "aacgg"));
    // Sequences are numbered from 0 but places from 1: "cgtt" starts at the second letter of
    // "ccgtt" as written, not of its reverse complement.
    EXPECT_THAT(textsOf(*first.child(1)), ElementsAre("", "1", "2", "reverse complement", "ccgtt"));
    EXPECT_EQ(report.topLevelItem(1)->text(0), "acgg");
}

TEST_F(UniquenessDialogTest, EachLengthChecksAgainAndAUniquePoolIsSaidSoPlainly)
{
    UniquenessDialog dialog(pool, 4);
    QSignalSpy found(&dialog, &UniquenessDialog::sequencesFound);
    // At length 5 the first two sequences match as a whole. Length 6 exceeds every sequence, so
    // nothing is found. At length 1 two strands remain, because a is counted together with t and c
    // with g.
    const struct {
        int length;
        int strands;
    } cases[] = {{5, 1}, {6, 0}, {1, 2}};
    for (const auto& c : cases) {
        dialog.baseLengthBox().setValue(c.length);
        dialog.check();
        EXPECT_EQ(dialog.report().topLevelItemCount(), c.strands) << c.length;
    }
    // The check at length 6 still sends the signal, with an empty list.
    EXPECT_TRUE(found[1][0].value<QList<int>>().isEmpty());
    dialog.baseLengthBox().setValue(6);
    dialog.check();
    EXPECT_EQ(dialog.summary(), "The pool is unique: no base strand of length 6 occurs twice in its sequences and "
                                "their reverse complements.");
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
    // Length 5 stands only in the generated records, so finding it in the box shows that the
    // request wasn't used and the record added by hand was passed over.
    doc.parameters() = {generated, generated, added};
    // The list needs its three rows before the check can select any of them.
    frame.view().OnUpdate();
    QAction* check = frame.action(PoolCheckUniqueness);
    EXPECT_EQ(check->text(), "Check &Uniqueness...");

    QString title;
    int length = 0;
    // Reads the title and length while the dialog is open, then closes it so that trigger() can
    // return.
    ModalAnswer answer([&](QWidget& dialog) {
        title = dialog.windowTitle();
        length = dialog.findChild<QSpinBox*>()->value();
        dialog.close();
    });
    check->trigger();
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(title, "Check Uniqueness");
    EXPECT_EQ(length, 5);
    // The test never calls check() itself: opening the dialog runs it, and the selection outlasts
    // the dialog.
    EXPECT_THAT(frame.view().selectedPoolRows(), ElementsAre(0, 1));

    startEndlessRun();
    EXPECT_FALSE(check->isEnabled()) << "the pool grows during a run";
}

} // namespace
