/*
 * Pins down what findDuplicateStrands reports for windows of four bases: the strand and, for each
 * occurrence, the sequence, the offset and whether it is the reverse complement, whatever the case
 * of the letters.
 */
#include "cli/DuplicateStrands.h"

#include <gtest/gtest.h>

namespace {

TEST(DuplicateStrandsTest, FindsRepeatsWithinAndAcrossSequencesAndTheirReverseComplements)
{
    // aacg occurs in 0 at 0 and in 1 at 2; cgtt, its reverse complement, in 2 at 1.
    const SYSVector<SYSDNA> pool{SYSDNA("aacgg"), SYSDNA("ggAACG"), SYSDNA("tcgtt")};
    const std::vector<DuplicateStrand> duplicates = findDuplicateStrands(pool, 4);
    ASSERT_EQ(duplicates.size(), 1u);
    EXPECT_EQ(duplicates[0].strand, "aacg");
    EXPECT_EQ(duplicates[0].occurrences,
              (std::vector<StrandOccurrence>{{0, 0, false}, {1, 2, false}, {2, 1, true}}));
}

TEST(DuplicateStrandsTest, SelfComplementaryWindowOccursTwiceAtItsPlace)
{
    const auto once = findDuplicateStrands({SYSDNA("caattc")}, 4);
    ASSERT_EQ(once.size(), 1u);
    EXPECT_EQ(once[0].strand, "aatt");
    EXPECT_EQ(once[0].occurrences, (std::vector<StrandOccurrence>{{0, 1, false}, {0, 1, true}}));
    // aatt stands at 0 and at 5 and is its own reverse complement, so each place counts in both
    // orientations: 2 * 2 = 4.
    const auto twice = findDuplicateStrands({SYSDNA("aattcaatt")}, 4);
    ASSERT_EQ(twice.size(), 1u);
    EXPECT_EQ(twice[0].occurrences.size(), 4u);
}

TEST(DuplicateStrandsTest, SequencesShorterThanTheStrandHaveNoWindow)
{
    // The two equal sequences are no duplicate, being one base short of a window.
    EXPECT_TRUE(findDuplicateStrands({SYSDNA("acg"), SYSDNA("acg"), SYSDNA("")}, 4).empty());
}

} // namespace
