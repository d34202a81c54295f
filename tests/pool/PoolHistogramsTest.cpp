/*
 * Checks the histograms of a pool's analysis values against a slow recount that walks the bins one
 * bound at a time. Random pools feed that recount, while a small fixed pool and an empty one pin
 * down the bin layout directly. The columns are computed first, from the sequences and the Tm
 * conditions, and the histograms are then built from the columns.
 */
#include "pool/PoolHistograms.h"

#include "tests/sequence/RandomSequences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// Every finite value lies in the bin that counts it, compared value by value with the bins'
// bounds, and every value is counted once.
void expectEveryValueInItsBin(const PoolColumns& columns, const PoolHistograms& histograms)
{
    for (int c = 0; c < PoolHistograms::ColumnCount; ++c) {
        const auto column = static_cast<PoolHistograms::Column>(c);
        const Histogram& histogram = histograms[column];
        std::vector<std::size_t> expected(histogram.counts.size(), 0);
        std::size_t notFinite = 0;
        for (std::size_t row = 0; row < columns.size(); ++row) {
            const double value = PoolHistograms::valueOf(columns.analysis(row), column);
            if (!std::isfinite(value)) {
                ++notFinite;
                continue;
            }
            std::size_t bin = 0;
            // A value on a bound belongs to the bin above it: with low 0 and width 0.5, the value
            // 0.5 goes to bin 1. The last bin has no upper test, so the highest value stays inside
            // the vector.
            while (bin + 1 < expected.size() && value >= histogram.low + histogram.width * double(bin + 1))
                ++bin;
            ASSERT_GE(value, histogram.low) << c;
            // The slack absorbs floating-point rounding in the upper bound.
            ASSERT_LE(value, histogram.high() + 1e-9) << c;
            ++expected[bin];
        }
        EXPECT_EQ(histogram.counts, expected) << c;
        EXPECT_EQ(histogram.notFinite, notFinite) << c;
    }
}

TEST(PoolHistogramsTest, EveryValueIsCountedOnceInTheBinThatHoldsIt)
{
    std::mt19937 random(5);
    RandomSequences sequences(5);
    for (int round = 0; round < 20; ++round) {
        SYSVector<SYSDNA> pool;
        // Pools hold 1 to 300 sequences, each 4 to 63 letters long, alternating between the two
        // kinds.
        const int size = 1 + static_cast<int>(random() % 300);
        for (int i = 0; i < size; ++i)
            pool.push_back(sequences.make(i % 2 ? RandomSequences::Kind::Uniform : RandomSequences::Kind::Runs,
                                          4 + random() % 60));
        // Rounds 0, 5, 10 and 15 use a salt concentration of 0 in place of 1, an edge value for
        // the Tm calculation.
        const TmConditions conditions{2e-7, round % 5 == 0 ? 0.0 : 1.0, 0.0, NNSantaLucia};
        const PoolColumns columns(pool, conditions);
        expectEveryValueInItsBin(columns, PoolHistograms(columns));
    }
}

TEST(PoolHistogramsTest, LengthsGetABinEachCentredOnThemAndOneValueOneBin)
{
    const PoolColumns columns({SYSDNA("acgtac"), SYSDNA("acgtac"), SYSDNA("gggccc")}, TmConditions{});
    const PoolHistograms histograms(columns);
    const Histogram& gc = histograms[PoolHistograms::GC];
    EXPECT_EQ(gc.counts.size(), PoolHistograms::realBins);
    // The GC contents are 3/6, 3/6 and 6/6, so the lowest value fills the first bin twice and the
    // highest fills the last bin once.
    EXPECT_EQ(gc.counts.front(), 2U);
    EXPECT_EQ(gc.counts.back(), 1U);
    const Histogram& hairpin = histograms[PoolHistograms::Hairpin];
    EXPECT_EQ(hairpin.width, 1.0);
    // Row 1 repeats row 0, so rows 0 and 2 are enough to find the minimum.
    const SizeType lowest = std::min(columns.analysis(0).hairpin, columns.analysis(2).hairpin);
    // Starting half a unit lower puts whole numbers in mid-bin: a lowest length of 2 gets the bin
    // from 1.5 to 2.5.
    EXPECT_EQ(hairpin.low, static_cast<double>(lowest) - 0.5);

    const PoolColumns empty;
    const PoolHistograms none(empty);
    // An empty pool still gives one bin, with a count of zero, rather than no bins.
    EXPECT_EQ(none[PoolHistograms::Tm].counts, std::vector<std::size_t>{0});
}

} // namespace
