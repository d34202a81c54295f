#include "ui/StructureView.h"

#include "tests/guitest/QtPrinters.h"
#include "tests/ui/FrameFixture.h"
#include "ui/CQuorvaneView.h"
#include "ui/PoolCommands.h"
#include "ui/PoolTableModel.h"

#include <QAction>
#include <QDockWidget>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace CommandTable;

// How many pixels of the picture have exactly this colour.
int pixelsOf(const QImage& image, QColor colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

// Has to equal the colour the view draws palindromes in. The count above 100 below confirms that,
// which gives the count of 0 its meaning.
const QColor palindromeColour(44, 160, 44);

class StructureViewTest : public FrameFixture {
protected:
    StructureViewTest()
    {
        for (const char* sequence : {"aaaaaaaa", "gcatcgatggtacgtacatg", "gggaaaccc"})
            doc.pool().push_back(SYSDNA(sequence));
        emit frame.commands().viewsNeedRefresh();
        frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
        frame.action(ViewStructure)->trigger();
    }

    // The row counts as displayed, so it equals the pool's number only while the list is in pool
    // order.
    void selectShownRow(int row)
    {
        CQuorvaneView& list = frame.view();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(row, 1)).center());
    }

    StructureView& structure() const { return frame.structureView(); }
};

TEST_F(StructureViewTest, SelectedRowShowsWhereItsScansStretchesLie)
{
    auto* dock = qobject_cast<QDockWidget*>(structure().parentWidget()->parentWidget()->parentWidget());
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(dock->windowTitle(), "Sequence structure");
    EXPECT_TRUE(dock->isVisible());

    selectShownRow(2);
    EXPECT_EQ(structure().number(), 2);
    EXPECT_EQ(structure().letters(), "gggaaaccc");
    // A site is a start counted from 0 and a length: "ggg" at 0 pairs with its reverse complement
    // "ccc" at 6.
    EXPECT_EQ(structure().sites().hairpin, (Site{0, 3}));
    EXPECT_EQ(structure().sites().hairpinPartner, (Site{6, 3}));

    // The sequence of 20 letters is the longest and moves to the top, so shown row 0 is now number
    // 1 of the pool.
    frame.view().sortByColumn(PoolTableModel::Length, Qt::DescendingOrder);
    selectShownRow(0);
    EXPECT_EQ(structure().number(), 1) << "the pool's number of the row shown first";
    EXPECT_EQ(structure().letters(), "gcatcgatggtacgtacatg");

    emit frame.commands().viewsNeedRefresh();
    EXPECT_EQ(structure().number(), -1) << "a rebuild leaves no row selected";
}

TEST_F(StructureViewTest, StretchesAreDrawnInTheirTracksColours)
{
    selectShownRow(2);
    EXPECT_EQ(structure().sites().palindrome.length, 0U);
    EXPECT_EQ(pixelsOf(structure().grab().toImage(), palindromeColour), 0);

    frame.view().sortByColumn(PoolTableModel::Number, Qt::AscendingOrder);
    selectShownRow(1);
    // Letters 1 to 8, "catcgatg", are their own reverse complement.
    EXPECT_EQ(structure().sites().palindrome, (Site{1, 8}));
    EXPECT_GT(pixelsOf(structure().grab().toImage(), palindromeColour), 100);
}

} // namespace
