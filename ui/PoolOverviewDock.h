#pragma once

#include "generator/GenerationConstraints.h"
#include "pool/PoolHistograms.h"

#include <QDockWidget>

#include <array>

class HistogramChart;
class PoolColumns;

// "Pool overview": histograms of GC content, Tm and the four structure lengths over the pool,
// from the columns that the list computed, with the GC and Tm bounds of the last run as lines
// (a bound at its no-limit value is not drawn). A hidden panel leaves its refresh until it is
// shown again.
class PoolOverviewDock : public QDockWidget {
    Q_OBJECT

public:
    explicit PoolOverviewDock(QWidget* parent = nullptr);

    // The columns must stay as they are until the next refresh: the panel reads them when shown.
    void refresh(const PoolColumns& columns, const GenerationConstraints& bounds);
    HistogramChart& chart(PoolHistograms::Column column) const { return *m_Charts[column]; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void draw();

    std::array<HistogramChart*, PoolHistograms::ColumnCount> m_Charts{};
    const PoolColumns* m_pColumns = nullptr;
    GenerationConstraints m_Bounds;
    bool m_bStale = false;
};
