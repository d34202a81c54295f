#pragma once

#include "pool/PoolHistograms.h"

#include <QChartView>

#include <optional>

class QAreaSeries;
class QLineSeries;
class QValueAxis;

// One histogram of the pool overview as a filled step outline, with the run's lower and upper
// bound, where it has them and they lie near the values, as vertical lines. The series are made
// once; a refresh replaces their points.
class HistogramChart : public QChartView {
    Q_OBJECT

public:
    // Lengths are whole numbers: one bin per length (or per few), labelled at whole numbers.
    enum class Scale { Real, Lengths };

    explicit HistogramChart(Scale scale, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {270, 190}; }

    void setTitle(const QString& title);
    QString title() const;

    void showHistogram(const Histogram& histogram, std::optional<double> lowerBound, std::optional<double> upperBound);

    // The points of the outline and of the bound lines, as drawn.
    QList<QPointF> outline() const;
    QList<QPointF> boundLine(int which) const; // 0 the lower, 1 the upper; empty when not drawn

private:
    void placeBound(QLineSeries& line, std::optional<double> bound, double top);
    void setLengthTicks(const Histogram& histogram);

    const Scale m_nScale;
    QLineSeries* const m_pOutline;
    QAreaSeries* const m_pArea;
    QLineSeries* const m_pLowerBound;
    QLineSeries* const m_pUpperBound;
    QValueAxis* const m_pAxisX;
    QValueAxis* const m_pAxisY;
};
