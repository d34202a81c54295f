#include "ui/CQuorvaneView.h"

#include "pool/CQuorvaneDoc.h"
#include "tests/guitest/QtPrinters.h"
#include "tests/guitest/WidgetTest.h"
#include "ui/PoolTableModel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QHeaderView>
#include <QRandomGenerator>
#include <QTest>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class CQuorvaneViewTest : public WidgetTest {
protected:
    void add(const char* text) { doc.pool().push_back(SYSDNA(text)); }

    QStringList row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < view.model()->columnCount(); ++c)
            cells << view.model()->index(r, c).data().toString();
        return cells;
    }

    CQuorvaneDoc doc;
    // Built on the document above, which must therefore be declared first and destroyed last.
    CQuorvaneView view{doc};
};

TEST_F(CQuorvaneViewTest, EmptyPoolShowsTheNineTitlesWithTheirBlanksAndNoRows)
{
    QStringList titles;
    for (int c = 0; c < view.model()->columnCount(); ++c)
        titles << view.model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_THAT(titles,
                ElementsAre("No.", "Length", "GC%", "Tm", "Sequence", "Hairpin", " Palindrome", " MSD", " RC repeat"));
    EXPECT_EQ(view.model()->rowCount(), 0);
}

TEST_F(CQuorvaneViewTest, RowsShowTheColumnsInTheirFormatsFromNumberZero)
{
    // At a salt concentration of 1 the logarithm is 0, which leaves the plain Wallace sum of 2 per
    // a or t and 4 per g or c. The first sequence has 11 and 5 of them: 22 + 20 = 42.0, and its GC
    // share is 5 / 16 = 0.3125, shown as 0.31.
    doc.setTmConditions({2e-7, 1.0, 0.0, Wallace});
    add("gattacagattacaga");
    add("aaaacccc");
    add("aaaacccc");
    view.OnUpdate();

    ASSERT_EQ(view.model()->rowCount(), 3);
    EXPECT_THAT(row(0), ElementsAre("0", "16", "0.31", "42.0", "gattacagattacaga", "2", "2", "2", "2"));
    EXPECT_THAT(row(1), ElementsAre("1", "8", "0.50", "24.0", "aaaacccc", "0", "0", "0", "0"));
    // The duplicate gets a row of its own; apart from the number, which mid(1) leaves out, the two
    // rows are alike.
    EXPECT_EQ(row(2).mid(1), row(1).mid(1));
    for (int c = 0; c < view.model()->columnCount(); ++c)
        EXPECT_EQ(view.model()->index(0, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                      Qt::AlignHorizontal_Mask,
                  Qt::AlignLeft);
}

TEST_F(CQuorvaneViewTest, ChangedTmConditionsChangeOnlyTheTmColumnAtTheNextUpdate)
{
    add("gattacagattacaga");
    view.OnUpdate();
    const QStringList before = row(0);

    doc.setTmConditions({2e-7, 1.0, 0.0, NNSantaLucia});
    // The new conditions have no effect on the cells until the view is updated.
    EXPECT_EQ(row(0), before);
    view.OnUpdate();

    QStringList after = row(0);
    EXPECT_EQ(after[PoolTableModel::Tm], "50.6");
    // Putting the old value back lets one comparison cover the remaining eight columns.
    after[PoolTableModel::Tm] = before[PoolTableModel::Tm];
    EXPECT_EQ(after, before);
}

// A salt concentration of 0 has no logarithm: the C library prints the result as it is.
TEST_F(CQuorvaneViewTest, TmThatIsNotFiniteShowsAsTheCLibraryPrintsIt)
{
    doc.setTmConditions({2e-7, 0.0, 0.0, Wallace});
    add("acgt");
    view.OnUpdate();
    EXPECT_EQ(row(0)[PoolTableModel::Tm], "-inf");
}

TEST_F(CQuorvaneViewTest, FixedPitchFontAndColumnsThatHoldTheirSampleTexts)
{
    EXPECT_TRUE(QFontInfo(view.font()).fixedPitch());
    const QFontMetrics metrics(view.font());
    for (int c = 0; c < PoolTableModel::ColumnCount; ++c)
        EXPECT_GT(view.columnWidth(c), metrics.horizontalAdvance(PoolTableModel::sampleText(c))) << c;
    // In a fixed-pitch font the width depends only on the number of characters, so the sample text
    // for sequences has to be 20 characters long.
    EXPECT_EQ(metrics.horizontalAdvance(QString(20, QLatin1Char('g'))),
              metrics.horizontalAdvance(PoolTableModel::sampleText(PoolTableModel::Sequence)));
}

// A shown list, for clicks on titles and rows as a user makes them.
class CQuorvaneViewShownTest : public CQuorvaneViewTest {
protected:
    // The clicks rely on the header's and the rows' final geometry, so the tests must not begin
    // before the window is exposed.
    void SetUp() override
    {
        view.resize(900, 400);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    void clickTitle(int column)
    {
        QHeaderView* header = view.horizontalHeader();
        // The header is a scroll area, so the click goes to its viewport, at the middle of the
        // section and away from the edges, where a drag would resize the column.
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
    }

    // A column's value at full precision.
    double value(int poolIndex, int c) const
    {
        // Takes the pool index and not the shown row. The unrounded values are needed because two
        // cells can show the same text while their values differ, and then they are no tie.
        const SequenceAnalysis& a = view.rows().columns().analysis(static_cast<std::size_t>(poolIndex));
        // The order follows the table's columns. Number and Sequence hold 0 as they have no value
        // to compare here.
        const double values[] = {0,
                                 double(a.length),
                                 a.gcContent,
                                 a.tm,
                                 0,
                                 double(a.hairpin),
                                 double(a.palindrome),
                                 double(a.dimer),
                                 double(a.rcRepeat)};
        return values[c];
    }

    QStringList column(int c) const
    {
        QStringList cells;
        for (int r = 0; r < view.model()->rowCount(); ++r)
            cells << view.model()->index(r, c).data().toString();
        return cells;
    }
};

TEST_F(CQuorvaneViewShownTest, ClickSortsByTheColumnSecondClickReversesRowNumbersStayThePools)
{
    for (const char* text : {"gggccc", "aaaa", "acgtacgtacgt", "ccgg"})
        add(text);
    view.OnUpdate();
    EXPECT_THAT(column(0), ElementsAre("0", "1", "2", "3"));

    // The lengths are 6, 4, 12 and 4, so ascending order gives pool rows 1, 3, 0, 2.
    clickTitle(PoolTableModel::Length);
    EXPECT_THAT(column(PoolTableModel::Sequence), ElementsAre("aaaa", "ccgg", "gggccc", "acgtacgtacgt"));
    EXPECT_THAT(column(0), ElementsAre("1", "3", "0", "2"));
    clickTitle(PoolTableModel::Length);
    // The order is not simply turned round: the two sequences of length 4 keep 1 before 3, where a
    // plain reversal would give 3 before 1.
    EXPECT_THAT(column(0), ElementsAre("2", "0", "1", "3")) << "ties keep the pool's order";

    clickTitle(PoolTableModel::Sequence);
    EXPECT_THAT(column(PoolTableModel::Sequence), ElementsAre("aaaa", "acgtacgtacgt", "ccgg", "gggccc"));

    // Pool row 4 sorts before "aaaa", so it has to appear at the top without another click.
    add("a");
    view.OnUpdate();
    EXPECT_THAT(column(0), ElementsAre("4", "1", "2", "3", "0")) << "a rebuild keeps the sort";

    clickTitle(PoolTableModel::Number);
    EXPECT_THAT(column(0), ElementsAre("0", "1", "2", "3", "4"));
    clickTitle(PoolTableModel::Number);
    EXPECT_THAT(column(0), ElementsAre("4", "3", "2", "1", "0"));
}

// Every numeric column on random pools, both ways: the shown values are in order, equal values
// keep the pool's order, and every pool row is shown once.
TEST_F(CQuorvaneViewShownTest, EveryNumericColumnSortsItsValuesAndKeepsThePoolsOrderOfTies)
{
    // The fixed seed gives the same pools in each run, so a failure can be repeated.
    QRandomGenerator random(17);
    for (int i = 0; i < 60; ++i) {
        std::string text;
        // bounded(12) yields 0 to 11, so the lengths run from 4 to 15. Such short ranges make ties
        // frequent.
        const int length = 4 + random.bounded(12);
        for (int j = 0; j < length; ++j)
            text += "acgt"[random.bounded(4)];
        add(text.c_str());
    }
    view.OnUpdate();
    for (int c : {PoolTableModel::Length, PoolTableModel::GC, PoolTableModel::Tm, PoolTableModel::Hairpin,
                  PoolTableModel::Palindrome, PoolTableModel::MSD, PoolTableModel::RCRepeat}) {
        for (const bool descending : {false, true}) {
            view.sortByColumn(c, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
            const QStringList numbers = column(0);
            QList<int> seen;
            for (int r = 1; r < numbers.size(); ++r) {
                const double before = value(numbers[r - 1].toInt(), c), after = value(numbers[r].toInt(), c);
                EXPECT_TRUE(descending ? before >= after : before <= after) << c << " row " << r;
                if (before == after) {
                    // Ties must rise by pool index in both directions, also when the values
                    // descend.
                    EXPECT_LT(numbers[r - 1].toInt(), numbers[r].toInt()) << c << " row " << r;
                }
            }
            for (const QString& number : numbers)
                seen << number.toInt();
            // Once sorted, the number r has to stand at position r, so a row shown twice gives a
            // mismatch.
            std::ranges::sort(seen);
            for (int r = 0; r < seen.size(); ++r)
                ASSERT_EQ(seen[r], r);
        }
    }
}

TEST_F(CQuorvaneViewShownTest, SelectedRowsFollowTheirSequencesThroughASort)
{
    for (const char* text : {"gggg", "aa", "ccc", "t"})
        add(text);
    view.OnUpdate();
    // These are pool indices: "gggg" and "ccc". After the sort they stand in the last two rows,
    // "ccc" first, so the selection reads 2, 0.
    view.selectPoolRows({0, 2});
    clickTitle(PoolTableModel::Length);
    EXPECT_THAT(column(PoolTableModel::Sequence), ElementsAre("t", "aa", "ccc", "gggg"));
    EXPECT_THAT(view.selectedPoolRows(), ElementsAre(2, 0)) << "in the order shown";
    EXPECT_EQ(view.selectionModel()->selectedRows().size(), 2);
}

// Each run of neighbouring rows is one range of the selection, in the order shown.
TEST_F(CQuorvaneViewShownTest, SelectionOfManyRowsIsMadeOfTheirRuns)
{
    for (int i = 0; i < 3000; ++i)
        add(i % 2 == 0 ? "acgtacgt" : "ttttaaaacc");
    view.OnUpdate();
    QList<int> chosen;
    for (int i = 0; i < 3000; ++i)
        if (i != 1000 && i != 2000)
            chosen.append(i);
    view.selectPoolRows(chosen);
    EXPECT_EQ(view.selectionModel()->selection().size(), 3);
    EXPECT_EQ(view.selectedPoolRows().size(), 2998);

    clickTitle(PoolTableModel::Length);
    view.selectPoolRows(chosen);
    EXPECT_EQ(view.selectionModel()->selection().size(), 3) << "the short sequences first, then the long ones";
    EXPECT_EQ(view.selectedPoolRows().size(), 2998);
}

TEST_F(CQuorvaneViewShownTest, ContextMenuCopiesTheSelectedRowsAsTabSeparatedText)
{
    doc.setTmConditions({2e-7, 1.0, 0.0, Wallace});
    add("gattacagattacaga");
    add("aaaacccc");
    add("acgt");
    view.OnUpdate();
    EXPECT_EQ(view.contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_TRUE(view.actions().contains(&view.copyRowsAction()));

    // The plain click selects the first row alone and the click with Ctrl adds the third, which
    // leaves the row between them out of the copied text.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.model()->index(0, 1)).center());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      view.visualRect(view.model()->index(2, 1)).center());
    view.copyRowsAction().trigger();

    // Cells are separated by tabs and each line ends with a newline, the last one included. The
    // numbers 0 and 2 are those shown in the first column.
    EXPECT_EQ(QApplication::clipboard()->text(), "0\t16\t0.31\t42.0\tgattacagattacaga\t2\t2\t2\t2\n"
                                                 "2\t4\t0.50\t12.0\tacgt\t2\t4\t4\t1\n");
}

// In the list, Ctrl+C copies the same rows under a line of the column titles, for a spreadsheet.
TEST_F(CQuorvaneViewShownTest, CtrlCCopiesTheSelectedRowsUnderTheColumnTitles)
{
    doc.setTmConditions({2e-7, 1.0, 0.0, Wallace});
    add("gattacagattacaga");
    add("acgt");
    view.OnUpdate();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.model()->index(1, 1)).center());
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);

    EXPECT_EQ(QApplication::clipboard()->text(), "No.\tLength\tGC%\tTm\tSequence\tHairpin\tPalindrome\tMSD\tRC repeat\n"
                                                 "1\t4\t0.50\t12.0\tacgt\t2\t4\t4\t1\n");
}

} // namespace
