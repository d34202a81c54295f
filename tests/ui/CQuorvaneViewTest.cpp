#include "ui/CQuorvaneView.h"

#include "pool/CQuorvaneDoc.h"
#include "ui/PoolTableModel.h"
#include "tests/guitest/QtPrinters.h"
#include "tests/guitest/WidgetTest.h"

#include <QFontInfo>
#include <QHeaderView>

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
    CQuorvaneView view{doc};
};

TEST_F(CQuorvaneViewTest, EmptyPoolShowsTheNineTitlesWithTheirBlanksAndNoRows)
{
    QStringList titles;
    for (int c = 0; c < view.model()->columnCount(); ++c)
        titles << view.model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_THAT(titles, ElementsAre("No.", "Length", "GC%", "Tm", "Sequence", "Hairpin", " Palindrome", " MSD",
                                    " RC repeat"));
    EXPECT_EQ(view.model()->rowCount(), 0);
}

TEST_F(CQuorvaneViewTest, RowsShowTheColumnsInTheirFormatsFromNumberZero)
{
    doc.setTmConditions({2e-7, 1.0, 0.0, Wallace});
    add("gattacagattacaga");
    add("aaaacccc");
    add("aaaacccc");
    view.OnUpdate();

    ASSERT_EQ(view.model()->rowCount(), 3);
    EXPECT_THAT(row(0), ElementsAre("0", "16", "0.31", "42.0", "gattacagattacaga", "2", "2", "2", "2"));
    EXPECT_THAT(row(1), ElementsAre("1", "8", "0.50", "24.0", "aaaacccc", "0", "0", "0", "0"));
    EXPECT_EQ(row(2).mid(1), row(1).mid(1));
    for (int c = 0; c < view.model()->columnCount(); ++c)
        EXPECT_EQ(view.model()->index(0, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
                  Qt::AlignLeft);
}

TEST_F(CQuorvaneViewTest, ChangedTmConditionsChangeOnlyTheTmColumnAtTheNextUpdate)
{
    add("gattacagattacaga");
    view.OnUpdate();
    const QStringList before = row(0);

    doc.setTmConditions({2e-7, 1.0, 0.0, NNSantaLucia});
    EXPECT_EQ(row(0), before);
    view.OnUpdate();

    QStringList after = row(0);
    EXPECT_EQ(after[PoolTableModel::Tm], "50.6");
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
    EXPECT_EQ(metrics.horizontalAdvance(QString(20, QLatin1Char('g'))),
              metrics.horizontalAdvance(PoolTableModel::sampleText(PoolTableModel::Sequence)));
}

} // namespace
