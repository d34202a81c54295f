/*
 * Compares PoolColumns, which analyses a whole pool at once, with SequenceAnalysis::of run on the
 * sequences one by one. The numbers must be exactly equal, without a tolerance, and the letters
 * stored for a row must be the text of its sequence.
 */
#include "pool/PoolColumns.h"

#include "tests/sequence/RandomSequences.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void expectSameAnalysis(const SequenceAnalysis& actual, const SequenceAnalysis& expected, std::size_t row)
{
    SCOPED_TRACE(row);
    EXPECT_EQ(actual.length, expected.length);
    EXPECT_EQ(actual.gcContent, expected.gcContent);
    // Tm may be NaN, which compares unequal to itself and needs a check of its own.
    if (std::isnan(expected.tm))
        EXPECT_TRUE(std::isnan(actual.tm));
    else
        EXPECT_EQ(actual.tm, expected.tm);
    EXPECT_EQ(actual.hairpin, expected.hairpin);
    EXPECT_EQ(actual.palindrome, expected.palindrome);
    EXPECT_EQ(actual.dimer, expected.dimer);
    EXPECT_EQ(actual.rcRepeat, expected.rcRepeat);
}

// Enough rows to be shared among threads, of every shape and length, the empty sequence among them.
TEST(PoolColumnsTest, EveryRowMatchesItsSequenceAnalysedAlone)
{
    RandomSequences random(912);
    SYSVector<SYSDNA> pool;
    pool.push_back(SYSDNA());
    // 6 and 41 have no common factor, so kind and length run through 246 different pairs before
    // they repeat, about 81 times in 20000 rows.
    for (int i = 0; i < 20000; ++i)
        pool.push_back(random.make(static_cast<RandomSequences::Kind>(i % 6), static_cast<SizeType>(i % 41)));
    const TmConditions conditions{1e-6, 0.1, 0.0, NNSantaLucia};

    const PoolColumns columns(pool, conditions);

    // A wrong size has to stop the test here, since the loop reads the columns by pool index.
    ASSERT_EQ(columns.size(), pool.size());
    for (std::size_t row = 0; row < pool.size(); ++row) {
        expectSameAnalysis(columns.analysis(row), SequenceAnalysis::of(pool[row], conditions), row);
        ASSERT_EQ(columns.letters(row), pool[row].text()) << row;
    }
}

TEST(PoolColumnsTest, AnEmptyPoolHasNoRows)
{
    EXPECT_EQ(PoolColumns(SYSVector<SYSDNA>(), TmConditions{}).size(), 0u);
    EXPECT_EQ(PoolColumns().size(), 0u);
}

} // namespace
