/*
 * Draws a title and a grid of histogram panels on whatever paint device it is given. paint works
 * out each panel's rectangle and bounds and hands them to paintPanel, which picks the drawn range,
 * scales the bars to the highest count and adds bound lines, axes and labels. All coordinates are
 * in units of the fixed width and height, so the device has to map that area to its own size.
 */
#include "cli/OverviewPicture.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Indexed by PoolHistograms::Column, so the order has to match that enumeration.
const char* const panelTitles[PoolHistograms::ColumnCount] = {
    "GC content", "Tm (°C)", "Hairpin stem", "Palindrome", "Most stable dimer", "RC repeat",
};

const QColor barColour(64, 170, 240);
const QColor boundColour(200, 30, 30);

QString number(double value)
{
    return QString::number(value, 'g', 4);
}

// One histogram in the rectangle, its bounds inside the drawn range.
void paintPanel(QPainter& painter, const QRectF& area, const QString& title, const Histogram& histogram, bool lengths,
                std::optional<double> lower, std::optional<double> upper)
{
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), 24), Qt::AlignCenter, title);
    const QRectF plot(area.left() + 44, area.top() + 30, area.width() - 56, area.height() - 60);
    // The range starts as the histogram's own and is widened for a bound that lies at most half
    // its width outside. With 40 to 60, a bound of 35 moves the left edge to 35, while one of 10
    // is left out so that it can't squeeze the bars. The upper bound is tested against the range
    // as already widened by the lower one.
    double left = histogram.low;
    double right = histogram.high();
    for (std::optional<double> bound : {lower, upper})
        if (bound && *bound >= left - (right - left) / 2 && *bound <= right + (right - left) / 2) {
            left = std::min(left, *bound);
            right = std::max(right, *bound);
        }
    // At least 1, so that an empty histogram or one with all counts zero doesn't make y divide by
    // zero.
    const std::size_t highest = std::max<std::size_t>(
        1, histogram.counts.empty() ? 1 : *std::max_element(histogram.counts.begin(), histogram.counts.end()));
    const auto x = [&](double value) { return plot.left() + (value - left) / (right - left) * plot.width(); };
    const auto y = [&](double count) { return plot.bottom() - count / static_cast<double>(highest) * plot.height(); };

    painter.setPen(QPen(barColour.darker(130), 1));
    painter.setBrush(barColour);
    for (std::size_t i = 0; i < histogram.counts.size(); ++i) {
        const double from = histogram.low + histogram.width * static_cast<double>(i);
        painter.drawRect(QRectF(QPointF(x(from), y(static_cast<double>(histogram.counts[i]))),
                                QPointF(x(from + histogram.width), plot.bottom())));
    }
    painter.setBrush(Qt::NoBrush);
    // A bound that didn't widen the range and lies outside it gets no line.
    painter.setPen(QPen(boundColour, 1.5, Qt::DashLine));
    for (std::optional<double> bound : {lower, upper})
        if (bound && *bound >= left && *bound <= right)
            painter.drawLine(QPointF(x(*bound), plot.top()), QPointF(x(*bound), plot.bottom()));

    painter.setPen(Qt::black);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawText(QRectF(area.left(), plot.top() - 8, 40, 16), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(highest));
    painter.drawText(QRectF(area.left(), plot.bottom() - 8, 40, 16), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("0"));
    // Lengths are labelled at whole numbers inside the range, at most about six of them.
    std::vector<double> labels{left, (left + right) / 2, right};
    if (lengths) {
        labels.clear();
        // A whole step of at least 1 keeps the labels whole. From 2.5 to 20.5 the step is ceil(18
        // / 6) = 3 and the labels are 3, 6, 9, 12, 15 and 18.
        const double step = std::max(1.0, std::ceil((right - left) / 6));
        for (double value = std::ceil(left); value <= right; value += step)
            labels.push_back(value);
    }
    for (double value : labels)
        painter.drawText(QRectF(x(value) - 40, plot.bottom() + 4, 80, 16), Qt::AlignCenter, number(value));
}

} // namespace

// The histograms are held by reference and must outlive the picture; the bounds are copied.
OverviewPicture::OverviewPicture(const PoolHistograms& histograms, const GenerationConstraints& bounds, QString title)
    : m_Histograms(histograms), m_Bounds(bounds), m_strTitle(std::move(title))
{
}

void OverviewPicture::paint(QPaintDevice& device) const
{
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    // Covers the whole area first, since a new QImage starts with undefined pixels.
    painter.fillRect(QRect(0, 0, width, height), Qt::white);
    QFont font = painter.font();
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 4, width, 26), Qt::AlignCenter, m_strTitle);
    const double panelWidth = width / 3.0;
    const double panelHeight = (height - 34) / 2.0;
    for (int c = 0; c < PoolHistograms::ColumnCount; ++c) {
        const auto column = static_cast<PoolHistograms::Column>(c);
        const PoolHistograms::Bounds bounds = PoolHistograms::boundsOf(column, m_Bounds);
        // Columns fill from left to right, then the next row, below the 34 units kept for the
        // title. Panel 4 is in column 1 of row 1: its cell is 320 by 293, so the area starts at
        // (326, 327) and measures 308 by 285 after the margins.
        const QRectF area((c % 3) * panelWidth + 6, 34 + (c / 3) * panelHeight, panelWidth - 12, panelHeight - 8);
        const bool lengths = column != PoolHistograms::GC && column != PoolHistograms::Tm;
        paintPanel(painter, area, QString::fromUtf8(panelTitles[c]), m_Histograms[column], lengths, bounds.lower,
                   bounds.upper);
    }
}
