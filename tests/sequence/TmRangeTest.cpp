/*
 * Compares the range that TmRange::of gives with one found by trying every short sequence.
 * everySequence builds the expected ends for one length and one window of g and c counts, and the
 * parameterised test holds both ranges against each other for each method and length. A separate
 * test uses 100000 bases, where trying every sequence is out of reach, and checks properties of
 * the result instead.
 */
#include "sequence/TmRange.h"
#include "sequence/SYSDNA.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>

namespace {

// Every sequence of n bases, by brute force: the lowest and highest Tm of those with gcLeast to
// gcMost of their bases c or g.
TmRange everySequence(SizeType n, SizeType gcLeast, SizeType gcMost, const TmConditions& conditions)
{
    // Starts inverted, so the first sequence that passes the count sets both ends.
    TmRange range{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    std::string text(n, 'a');
    // Each code packs n bases at two bits each, so there are 4^n of them: 65536 for n = 8.
    for (std::uint64_t code = 0; code < (std::uint64_t{1} << (2 * n)); ++code) {
        SizeType gc = 0;
        for (SizeType i = 0; i < n; ++i) {
            // Bits 2i and 2i+1 choose base i: with n = 3, code 6 gives "gca".
            text[i] = "acgt"[(code >> (2 * i)) & 3];
            gc += text[i] == 'c' || text[i] == 'g';
        }
        if (gc < gcLeast || gc > gcMost)
            continue;
        const double tm = SYSDNA(text.c_str()).Tm(conditions);
        range.lowest = std::min(range.lowest, tm);
        range.highest = std::max(range.highest, tm);
    }
    return range;
}

class TmRangeTest : public testing::TestWithParam<std::tuple<TmMethod, SizeType>> {};

// Wallace's rule and the GC percent count the bases, so their range is exact; the
// nearest-neighbour range holds every sequence's Tm, its ends within a few degrees of the true ones.
TEST_P(TmRangeTest, HoldsEverySequencesTm)
{
    const auto [method, n] = GetParam();
    for (const TmConditions conditions : {TmConditions{2e-7, 0.05, 0.0, method}, TmConditions{1e-3, 1.0, 2.0, method}})
        for (const auto& [least, most] : {std::pair<SizeType, SizeType>{0, n}, {1, n / 2}, {n / 2, n / 2}}) {
            const TmRange expected = everySequence(n, least, most, conditions);
            const TmRange range = TmRange::of(n, least, most, conditions);
            if (method == Wallace || method == GCPercent) {
                EXPECT_DOUBLE_EQ(range.lowest, expected.lowest);
                EXPECT_DOUBLE_EQ(range.highest, expected.highest);
                continue;
            }
            // The range may be wider than the true one but not narrower; 1e-9 allows for rounding.
            EXPECT_LE(range.lowest, expected.lowest + 1e-9) << method << " n " << n;
            EXPECT_GE(range.highest, expected.highest - 1e-9) << method << " n " << n;
            // The five degree limit on the slack is checked just for the window that admits every
            // sequence.
            if (least > 0 || most < n)
                continue;
            EXPECT_GT(range.lowest, expected.lowest - 5.0) << method << " n " << n;
            EXPECT_LT(range.highest, expected.highest + 5.0) << method << " n " << n;
        }
}

INSTANTIATE_TEST_SUITE_P(Methods, TmRangeTest,
                         testing::Combine(testing::Values(Wallace, GCPercent, NNBreslauer, NNSugimoto, NNSantaLucia),
                                          testing::Values(SizeType{3}, SizeType{6}, SizeType{8})));

TEST(TmRangeLongTest, AutomaticFollowsTheLengthAndLongSequencesTakeLittleTime)
{
    const TmConditions conditions;
    const TmRange wallace = TmRange::of(12, 0, 12, conditions);
    // With up to 12 of 12 bases g or c, the top end is the Tm of twelve g's.
    EXPECT_DOUBLE_EQ(wallace.highest, SYSDNA("gggggggggggg").TmWallace(conditions.saltConc, 0.0));
    // A fixed count of g and c leaves a method that counts bases one possible value, so both ends
    // meet.
    const TmRange percent = TmRange::of(100000, 50000, 50000, conditions);
    EXPECT_DOUBLE_EQ(percent.lowest, percent.highest);
    const TmRange neighbours = TmRange::of(100000, 0, 100000, TmConditions{2e-7, 0.05, 0.0, NNSantaLucia});
    EXPECT_LT(neighbours.lowest, neighbours.highest);
    EXPECT_LT(neighbours.highest, 150.0);
}

} // namespace
