/*
 * Compares HomologyFilter with a direct evaluation of Homology over the whole pool. Each round
 * builds a random pool, resets one filter on it and asks about twenty candidates; some of these
 * are appended to the pool without another reset, so the filter also has to notice growth. A
 * second test pins the smallest count whose share of a length exceeds a bound, where rounding
 * decides.
 */
#include "generator/HomologyFilter.h"

#include "sequence/SYSDNA.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Random letters of either case; with `odd` one position holds the invalid marker.
SYSDNA randomSequence(std::mt19937& random, SizeType length, bool odd)
{
    static const char plain[] = "acgtACGT";
    std::string text;
    for (SizeType i = 0; i < length; ++i)
        text.push_back(plain[random() % 8]);
    SYSDNA sequence(text.c_str());
    if (odd && length > 0)
        sequence[random() % length] = 'z';
    return sequence;
}

// The test as the plain generator runs it: every pool sequence in turn, the candidate and its
// reverse complement.
bool plainVerdict(const SYSDNA& candidate, const SYSVector<SYSDNA>& pool, SYS_DOUBLE bound)
{
    const SYSDNA reverse = candidate.GetReverseComplement();
    // Strictly greater: a homology equal to the bound does not exceed it.
    for (const SYSDNA& sequence : pool)
        if (candidate.Homology(sequence) > bound || reverse.Homology(sequence) > bound)
            return true;
    return false;
}

// Both length ranges include their ends; `rounds` is the number of fresh pools per case.
struct PoolCase {
    const char* name;
    SizeType poolSize;
    SizeType minLength, maxLength;
    SizeType candidateMin, candidateMax;
    int rounds;
};

class HomologyFilterTest : public testing::TestWithParam<PoolCase> {};

TEST_P(HomologyFilterTest, GivesThePlainVerdict)
{
    const PoolCase c = GetParam();
    // Seeding from the case keeps its runs repeatable: TwentyMers uses 40 + 22 = 62.
    std::mt19937 random(c.poolSize + c.maxLength);
    // Includes thirds, which have no exact binary form, and -0.5, which even a homology of 0
    // exceeds.
    const SYS_DOUBLE bounds[] = {0.0, 0.25, 0.5, 0.6, 0.7, 0.75, 0.8, 1.0 / 3, 2.0 / 3, 0.9, 1.0, -0.5};
    for (int round = 0; round < c.rounds; ++round) {
        SYSVector<SYSDNA> pool;
        const auto randomLength = [&](SizeType low, SizeType high) { return low + random() % (high - low + 1); };
        for (SizeType i = 0; i < c.poolSize; ++i)
            pool.push_back(randomSequence(random, randomLength(c.minLength, c.maxLength), random() % 16 == 0));
        const SYS_DOUBLE bound = bounds[random() % std::size(bounds)];
        HomologyFilter filter;
        filter.reset(&pool, bound);
        for (int trial = 0; trial < 20; ++trial) {
            SYSDNA candidate = randomSequence(random, randomLength(c.candidateMin, c.candidateMax), false);
            // Trials divisible by 3 reuse a pool sequence, reverse-complemented for odd trials
            // such as 3 and 9, so that close matches occur in both orientations.
            if (trial % 3 == 0 && !pool.empty()) {
                candidate = pool[random() % pool.size()];
                if (trial % 2)
                    candidate.ReverseComplement();
            }
            ASSERT_EQ(filter.exceedsBound(candidate), plainVerdict(candidate, pool, bound))
                << "bound " << bound << " candidate " << candidate.text();
            // The pool grows after trials 0, 5, 10 and 15, so even EmptyPool holds a sequence from
            // the second trial on.
            if (trial % 5 == 0)
                pool.push_back(candidate);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pools, HomologyFilterTest,
                         testing::Values(PoolCase{"EmptyPool", 0, 0, 0, 1, 20, 6},
                                         PoolCase{"ShortSequences", 30, 0, 6, 1, 8, 6},
                                         PoolCase{"TwentyMers", 40, 18, 22, 20, 20, 6},
                                         PoolCase{"LongerThanAWord", 20, 30, 90, 25, 70, 6},
                                         PoolCase{"ManyThreads", 900, 40, 50, 40, 45, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HomologyFilterBoundTest, LeastCountIsTheFirstAboveTheBoundInSinglePrecision)
{
    SYSVector<SYSDNA> pool;
    HomologyFilter filter;
    filter.reset(&pool, 0.75);
    EXPECT_EQ(filter.leastExceedingCount(20), 16u); // 15 / 20 is exactly 0.75
    EXPECT_EQ(filter.leastExceedingCount(4), 4u);
    filter.reset(&pool, 1.0 / 3);
    EXPECT_EQ(filter.leastExceedingCount(3), 1u); // 1.0f / 3.0f lies above the double 1/3
    filter.reset(&pool, 1.0);
    // No count up to 7 gives more than 1.0, so the answer is one past the length.
    EXPECT_EQ(filter.leastExceedingCount(7), 8u);
}

} // namespace
