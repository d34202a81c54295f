/*
 * Turns a histogram into the points of a step outline and scales the axes to fit it. The
 * constructor builds the series and axes once and connects them; showHistogram then computes the
 * outline, drops bounds that lie too far out, sets the axis ranges and last draws the bound lines
 * up to the final top of the y axis. The scale chosen at construction decides how the x axis is
 * labelled and ticked.
 */
#include "ui/HistogramChart.h"

#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

// The outline is declared before the area in the class and so exists when the area takes it. The
// chart takes ownership of the area, the bound lines and the axes when they are added to it.
HistogramChart::HistogramChart(Scale scale, QWidget* parent)
    : QChartView(new QChart, parent), // a chart set later would leave the view's own one behind
      m_nScale(scale),
      m_pOutline(new QLineSeries(this)), // the area shows it but does not own it
      m_pArea(new QAreaSeries(m_pOutline)),
      m_pLowerBound(new QLineSeries),
      m_pUpperBound(new QLineSeries),
      m_pAxisX(new QValueAxis),
      m_pAxisY(new QValueAxis)
{
    QChart* histogramChart = chart();
    histogramChart->legend()->hide();
    histogramChart->setMargins(QMargins(2, 2, 2, 2));
    histogramChart->setBackgroundRoundness(0);
    const QColor fill = palette().color(QPalette::Highlight);
    m_pArea->setColor(fill.lighter(130));
    m_pArea->setBorderColor(fill.darker(120));
    QPen boundPen(QColor(200, 30, 30));
    boundPen.setWidthF(1.5);
    boundPen.setStyle(Qt::DashLine);
    for (QLineSeries* bound : {m_pLowerBound, m_pUpperBound})
        bound->setPen(boundPen);
    m_pAxisY->setLabelFormat(QStringLiteral("%d"));
    m_pAxisX->setLabelFormat(QString::fromLatin1(scale == Scale::Lengths ? "%d" : "%g"));
    m_pAxisX->setTickCount(5);
    m_pAxisY->setTickCount(5);
    histogramChart->addSeries(m_pArea);
    histogramChart->addSeries(m_pLowerBound);
    histogramChart->addSeries(m_pUpperBound);
    histogramChart->addAxis(m_pAxisX, Qt::AlignBottom);
    histogramChart->addAxis(m_pAxisY, Qt::AlignLeft);
    // attachAxis works only for a series and an axis that the chart already holds, so this comes
    // after both have been added.
    for (QAbstractSeries* series : histogramChart->series()) {
        series->attachAxis(m_pAxisX);
        series->attachAxis(m_pAxisY);
    }
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(220, 160);
}

void HistogramChart::showHistogram(const Histogram& histogram, std::optional<double> lowerBound,
                                   std::optional<double> upperBound)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(2 * histogram.counts.size() + 2));
    std::size_t highest = 0;
    double x = histogram.low;
    points << QPointF(x, 0);
    // Two points a bin, at its left and right edge, make the steps: low 5, width 1 and counts 2
    // and 3 give (5,0) (5,2) (6,2) (6,3) (7,3) (7,0).
    for (std::size_t count : histogram.counts) {
        points << QPointF(x, static_cast<double>(count));
        x += histogram.width;
        points << QPointF(x, static_cast<double>(count));
        highest = std::max(highest, count);
    }
    points << QPointF(x, 0);
    m_pOutline->replace(points);

    // The headroom of 8 percent puts the top for a highest count of 50 at 54; the floor of 1 keeps
    // the range from collapsing when no bin holds anything.
    const double top = std::max<double>(1.0, static_cast<double>(highest) * 1.08);
    // A bound far from every value would squeeze the bars into a corner; the title names it.
    const double span = histogram.high() - histogram.low;
    // Bars from 20 to 30 keep a bound from 15 to 35 and drop one of 36.
    const auto near = [&](std::optional<double> bound) {
        return bound && *bound >= histogram.low - span / 2 && *bound <= histogram.high() + span / 2 ? bound
                                                                                                    : std::nullopt;
    };
    lowerBound = near(lowerBound);
    upperBound = near(upperBound);
    double left = histogram.low;
    double right = histogram.high();
    for (std::optional<double> bound : {lowerBound, upperBound})
        if (bound) {
            left = std::min(left, *bound);
            right = std::max(right, *bound);
        }
    m_pAxisY->setRange(0, top);
    m_pAxisY->applyNiceNumbers();
    if (m_nScale == Scale::Lengths) {
        m_pAxisX->setRange(left, right);
        setLengthTicks(histogram);
    } else {
        const double margin = (right - left) * 0.03;
        m_pAxisX->setRange(left - margin, right + margin);
        m_pAxisX->applyNiceNumbers();
    }
    // applyNiceNumbers may have raised the maximum, so the lines take their height from the axis
    // and not from top.
    placeBound(*m_pLowerBound, lowerBound, m_pAxisY->max());
    placeBound(*m_pUpperBound, upperBound, m_pAxisY->max());
}

void HistogramChart::setTitle(const QString& title)
{
    chart()->setTitle(title);
}

QString HistogramChart::title() const
{
    return chart()->title();
}

// Ticks on the lengths themselves, at most about six of them.
void HistogramChart::setLengthTicks(const Histogram& histogram)
{
    const double lengths = histogram.high() - histogram.low;
    m_pAxisX->setTickType(QValueAxis::TicksDynamic);
    // With low 9.5 and high 29.5 the ticks are counted from 10 in steps of ceil(20 / 6) = 4, so
    // they fall on whole lengths.
    m_pAxisX->setTickAnchor(histogram.low + 0.5);
    m_pAxisX->setTickInterval(std::max(1.0, std::ceil(lengths / 6)));
}

void HistogramChart::placeBound(QLineSeries& line, std::optional<double> bound, double top)
{
    if (bound)
        line.replace({QPointF(*bound, 0), QPointF(*bound, top)});
    else
        line.clear();
}

QList<QPointF> HistogramChart::outline() const
{
    return m_pOutline->points();
}

QList<QPointF> HistogramChart::boundLine(int which) const
{
    return (which == 0 ? m_pLowerBound : m_pUpperBound)->points();
}
