/*
 * Shows one chart per histogram column and recomputes them only when needed. refresh stores the
 * columns' address and a copy of the bounds and marks the panel stale; a visible panel draws at
 * once, a hidden one in showEvent. draw then builds the histograms anew and passes each to its
 * chart.
 */
#include "ui/PoolOverviewDock.h"

#include "ui/HistogramChart.h"

#include <QGridLayout>
#include <QShowEvent>

#include <optional>

namespace {

// Indexed by PoolHistograms::Column, so the titles must keep its order.
const char* const chartTitles[PoolHistograms::ColumnCount] = {
    "GC content", "Tm (°C)", "Hairpin stem", "Palindrome", "Most stable dimer", "RC repeat",
};

} // namespace

PoolOverviewDock::PoolOverviewDock(QWidget* parent) : QDockWidget(tr("Pool overview"), parent)
{
    // QMainWindow::saveState identifies docks by object name, so a changed name would no longer
    // match a saved layout.
    setObjectName(QStringLiteral("poolOverview"));
    auto* charts = new QWidget;
    auto* layout = new QGridLayout(charts);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    for (int c = 0; c < PoolHistograms::ColumnCount; ++c) {
        m_Charts[c] =
            new HistogramChart(c == PoolHistograms::GC || c == PoolHistograms::Tm ? HistogramChart::Scale::Real
                                                                                  : HistogramChart::Scale::Lengths);
        m_Charts[c]->setTitle(tr(chartTitles[c]));
        // Two charts a row: chart 3 goes to row 1, column 1.
        layout->addWidget(m_Charts[c], c / 2, c % 2);
    }
    setWidget(charts);
}

void PoolOverviewDock::refresh(const PoolColumns& columns, const GenerationConstraints& bounds)
{
    m_pColumns = &columns;
    m_Bounds = bounds;
    m_bStale = true;
    if (isVisible())
        draw();
}

void PoolOverviewDock::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    if (m_bStale)
        draw();
}

void PoolOverviewDock::draw()
{
    m_bStale = false;
    if (!m_pColumns)
        return;
    const PoolHistograms histograms(*m_pColumns);
    for (int c = 0; c < PoolHistograms::ColumnCount; ++c) {
        const auto column = static_cast<PoolHistograms::Column>(c);
        const auto [lower, upper] = PoolHistograms::boundsOf(column, m_Bounds);
        QString title = tr(chartTitles[c]);
        // A missing side reads "any": a lower bound of 40 alone adds ", last run 40 to any".
        if (lower || upper)
            title += tr(", last run %1 to %2")
                         .arg(lower ? QString::number(*lower) : tr("any"), upper ? QString::number(*upper) : tr("any"));
        m_Charts[c]->setTitle(title);
        m_Charts[c]->showHistogram(histograms[column], lower, upper);
    }
}
