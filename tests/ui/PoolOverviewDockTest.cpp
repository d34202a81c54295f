#include "ui/PoolOverviewDock.h"

#include "pool/Origin.h"
#include "tests/guitest/QtPrinters.h"
#include "tests/ui/FrameFixture.h"
#include "ui/CQuorvaneView.h"
#include "ui/HistogramChart.h"
#include "ui/PoolCommands.h"

#include <QAction>
#include <QMenuBar>
#include <QTest>

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

using namespace CommandTable;

// The heights of the outline's bins, which it draws as two points each between its ends.
std::vector<double> binHeights(const HistogramChart& chart)
{
    // An outline of one bin has four points: index 1 gives its height, and the loop ends at 3,
    // which has no successor. An empty outline gives no heights, since the signed size makes the
    // condition false at once.
    const QList<QPointF> points = chart.outline();
    std::vector<double> heights;
    for (qsizetype i = 1; i + 1 < points.size(); i += 2)
        heights.push_back(points[i].y());
    return heights;
}

// The sum of the heights is the number of sequences counted, whatever the bins' width.
double total(const HistogramChart& chart)
{
    double sum = 0;
    for (double height : binHeights(chart))
        sum += height;
    return sum;
}

class PoolOverviewDockTest : public FrameFixture {
protected:
    // The window has to be shown first: a dock's isVisible() is true only when its ancestors are
    // visible too.
    PoolOverviewDockTest()
    {
        frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }

    // Replaces the sequences but not their parameter records. Without the signal the views would
    // go on showing the earlier pool.
    void setPool(std::initializer_list<const char*> sequences)
    {
        doc.pool().clear();
        for (const char* sequence : sequences)
            doc.pool().push_back(SYSDNA(sequence));
        emit frame.commands().viewsNeedRefresh();
    }

    PoolOverviewDock& dock() const { return frame.overview(); }
    QAction& toggle() const { return *frame.action(ViewPoolOverview); }
};

TEST_F(PoolOverviewDockTest, ViewMenuShowsAndHidesThePanelHiddenAtFirst)
{
    QStringList items;
    for (const QAction* action : frame.menuBar()->actions().at(2)->menu()->actions())
        items << action->text();
    EXPECT_THAT(items, ElementsAre("&Toolbar", "&Status Bar", "Pool &Overview", "Structure &View"));
    EXPECT_EQ(dock().windowTitle(), "Pool overview");
    EXPECT_FALSE(dock().isVisible());
    EXPECT_FALSE(toggle().isChecked());

    toggle().trigger();
    EXPECT_TRUE(dock().isVisible());
    dock().close();
    EXPECT_FALSE(toggle().isChecked()) << "closing the panel unchecks the item";
}

TEST_F(PoolOverviewDockTest, FollowsThePoolOnEveryUpdateAlsoWhenShownAfterIt)
{
    setPool({"gattacagattacaga", "aaaacccc", "gggccc"});
    toggle().trigger();
    for (int c = 0; c < PoolHistograms::ColumnCount; ++c)
        EXPECT_EQ(total(dock().chart(static_cast<PoolHistograms::Column>(c))), 3.0) << c;

    // This second trigger hides the panel, so the pool changes behind it. Both new sequences have
    // a GC content of 0.5 and share one bin of height 2.
    toggle().trigger();
    setPool({"acgt", "acgt"});
    toggle().trigger();
    EXPECT_EQ(total(dock().chart(PoolHistograms::GC)), 2.0) << "a hidden panel draws when it is shown";
    EXPECT_EQ(binHeights(dock().chart(PoolHistograms::GC)), std::vector<double>{2.0});
}

// The record of the last generated sequence keeps the run's bounds. A new generator's bounds are
// no limits and draw nothing; a bound far from every value is named in the title only.
TEST_F(PoolOverviewDockTest, LastRunsBoundsAreDrawnAsLinesNearTheValues)
{
    toggle().trigger();
    setPool({"gattacagattacaga", "aaaacccc", "gggccc"});
    EXPECT_TRUE(dock().chart(PoolHistograms::GC).boundLine(0).isEmpty());
    EXPECT_EQ(dock().chart(PoolHistograms::Tm).title(), "Tm (°C)");

    GenerationConstraints bounds;
    bounds.gcMin = 0.4;
    bounds.gcMax = 0.6;
    bounds.tmMax = 500.0;
    SYSDNAGenParameters generated;
    generated.m_nOrigin = DeNovo;
    generated.setConstraints(bounds);
    SYSDNAGenParameters added;
    added.m_nOrigin = AddedManually;
    // The last record belongs to a sequence added by hand and holds no run's bounds. The panel has
    // to look past it to the last generated one.
    doc.parameters() = {generated, generated, added};
    emit frame.commands().viewsNeedRefresh();

    // Index 0 is the lower bound and index 1 the upper. A line is two points with the same x,
    // hence vertical.
    const QList<QPointF> lower = dock().chart(PoolHistograms::GC).boundLine(0);
    ASSERT_EQ(lower.size(), 2);
    EXPECT_EQ(lower[0].x(), 0.4);
    EXPECT_EQ(lower[1].x(), 0.4);
    EXPECT_EQ(dock().chart(PoolHistograms::GC).boundLine(1).front().x(), 0.6);
    EXPECT_EQ(dock().chart(PoolHistograms::GC).title(), "GC content, last run 0.4 to 0.6");
    EXPECT_TRUE(dock().chart(PoolHistograms::Tm).boundLine(1).isEmpty());
    EXPECT_EQ(dock().chart(PoolHistograms::Tm).title(), "Tm (°C), last run any to 500");
}

} // namespace
