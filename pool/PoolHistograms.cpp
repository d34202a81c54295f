#include "pool/PoolHistograms.h"

#include "generator/GCTmRule.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool isLength(PoolHistograms::Column column)
{
    return column != PoolHistograms::GC && column != PoolHistograms::Tm;
}

// Bins over [lowest, highest]; an empty or one-valued column gets one bin around its value.
Histogram binsFor(PoolHistograms::Column column, double lowest, double highest)
{
    Histogram histogram;
    // No finite value was seen: the range is still the pair of infinities it started with.
    if (lowest > highest) {
        histogram.counts.assign(1, 0);
        return histogram;
    }
    if (isLength(column)) {
        const double lengths = highest - lowest + 1.0;
        // Whole widths keep a bin from splitting a length, and the half step keeps lengths off the
        // bin edges: for 3 to 7 with room for five bins, lengths is 5, width 1 and low 2.5, and 7
        // falls at floor(4.5) = 4.
        histogram.width = std::ceil(lengths / PoolHistograms::maxLengthBins);
        histogram.low = lowest - 0.5;
        histogram.counts.assign(static_cast<std::size_t>(std::ceil(lengths / histogram.width)), 0);
        return histogram;
    }
    // A range of zero would give width 0 and a division by zero in count; a GC of 0.5 gets the bin
    // from 0.495 to 0.505.
    if (lowest == highest) {
        histogram.width = column == PoolHistograms::GC ? 0.01 : 1.0;
        histogram.low = lowest - histogram.width / 2;
        histogram.counts.assign(1, 0);
        return histogram;
    }
    histogram.low = lowest;
    histogram.width = (highest - lowest) / PoolHistograms::realBins;
    histogram.counts.assign(PoolHistograms::realBins, 0);
    return histogram;
}

void count(Histogram& histogram, double value)
{
    if (!std::isfinite(value)) {
        ++histogram.notFinite;
        return;
    }
    // For GC and Tm the highest value lands about one past the end, at realBins, and is put into
    // the last bin.
    const double place = std::floor((value - histogram.low) / histogram.width);
    const std::size_t last = histogram.counts.size() - 1;
    ++histogram.counts[place <= 0 ? 0 : std::min(static_cast<std::size_t>(place), last)];
}

} // namespace

double PoolHistograms::valueOf(const SequenceAnalysis& analysis, Column column)
{
    switch (column) {
    case GC:
        return analysis.gcContent;
    case Tm:
        return analysis.tm;
    case Hairpin:
        return static_cast<double>(analysis.hairpin);
    case Palindrome:
        return static_cast<double>(analysis.palindrome);
    case MSD:
        return static_cast<double>(analysis.dimer);
    case RCRepeat:
        return static_cast<double>(analysis.rcRepeat);
    default:
        return 0.0;
    }
}

// Two passes over the rows: the range of every column, then the counts.
PoolHistograms::PoolHistograms(const PoolColumns& columns)
{
    std::array<double, ColumnCount> lowest;
    std::array<double, ColumnCount> highest;
    lowest.fill(std::numeric_limits<double>::infinity());
    highest.fill(-std::numeric_limits<double>::infinity());
    for (std::size_t row = 0; row < columns.size(); ++row) {
        const SequenceAnalysis& analysis = columns.analysis(row);
        for (int c = 0; c < ColumnCount; ++c) {
            const double value = valueOf(analysis, static_cast<Column>(c));
            if (std::isfinite(value)) {
                lowest[c] = std::min(lowest[c], value);
                highest[c] = std::max(highest[c], value);
            }
        }
    }
    for (int c = 0; c < ColumnCount; ++c)
        m_Histograms[c] = binsFor(static_cast<Column>(c), lowest[c], highest[c]);
    for (std::size_t row = 0; row < columns.size(); ++row) {
        const SequenceAnalysis& analysis = columns.analysis(row);
        for (int c = 0; c < ColumnCount; ++c)
            count(m_Histograms[c], valueOf(analysis, static_cast<Column>(c)));
    }
}

PoolHistograms::Bounds PoolHistograms::boundsOf(Column column, const GenerationConstraints& run)
{
    if (column != GC && column != Tm)
        return {};
    const GCTmLimits set = GCTmRule::limitsOf(run);
    const GCTmLimits none = GCTmRule::limitsOf({});
    const BoundInterval& bounds = column == GC ? set.gc : set.tm;
    const BoundInterval& unset = column == GC ? none.gc : none.tm;
    const auto given = [](double bound, double unsetBound) {
        return bound == unsetBound ? std::nullopt : std::optional<double>(bound);
    };
    return {given(bounds.low, unset.low), given(bounds.high, unset.high)};
}
