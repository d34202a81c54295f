#pragma once

#include "generator/GenerationConstraints.h"
#include "pool/PoolColumns.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

// Counts of a column's values in bins of equal width: bin i holds the values in
// [low + i * width, low + (i + 1) * width), the last bin also its upper end. Values that are not
// finite (a Tm without salt) are counted apart.
struct Histogram {
    double low = 0.0;
    double width = 1.0;
    std::vector<std::size_t> counts;
    std::size_t notFinite = 0;

    double high() const { return low + width * static_cast<double>(counts.size()); }
};

// The histograms of the pool overview, from the columns that the list has computed already: GC
// content and Tm in equal bins between their smallest and largest values, the four structure
// lengths one bin per length (centred on it) up to a number of bins, wider beyond.
class PoolHistograms {
public:
    enum Column { GC, Tm, Hairpin, Palindrome, MSD, RCRepeat, ColumnCount };

    static constexpr std::size_t realBins = 30;
    static constexpr std::size_t maxLengthBins = 40;

    explicit PoolHistograms(const PoolColumns& columns);

    const Histogram& operator[](Column column) const { return m_Histograms[column]; }

    static double valueOf(const SequenceAnalysis& analysis, Column column);

    // The bounds of a run drawn over a column's histogram: the GC and Tm bounds that the run set
    // (one at its default sets nothing); none over the structure lengths.
    struct Bounds {
        std::optional<double> lower;
        std::optional<double> upper;
    };
    static Bounds boundsOf(Column column, const GenerationConstraints& run);

private:
    std::array<Histogram, ColumnCount> m_Histograms;
};
