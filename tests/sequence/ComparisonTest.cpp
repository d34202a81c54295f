/*
 * Fixes the results of comparing two sequences and of searching one sequence for stretches that
 * can pair with itself. A Stretch holds the length, the start in this sequence and the start in
 * the other one; with no match it stays at its default. Small hand-checked examples cover ties,
 * case, empty input and ranges past the end. Letters match without regard to case, while returned
 * stretches keep the case of the sequence.
 */
#include "framework/SYSExceptionRange.h"
#include "sequence/SYSDNA.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "acg" starts at 0 here and at 2 in "ttacg", which gives {3, 0, 2}.
TEST(ComparisonTest, LongestCommonStretch)
{
    EXPECT_EQ(SYSDNA("acgtt").LongestCommonStretch(SYSDNA("ttacg")), (Stretch{3, 0, 2}));
    EXPECT_EQ(SYSDNA("ACGtt").LongestCommonStretch(SYSDNA("ttacg")), (Stretch{3, 0, 2}));
    EXPECT_EQ(SYSDNA("aaaa").LongestCommonStretch(SYSDNA("cccc")), Stretch{});
    EXPECT_EQ(SYSDNA("").LongestCommonStretch(SYSDNA("acgt")), Stretch{});
    EXPECT_EQ(SYSDNA("acgt").LongestCommonStretch(SYSDNA("")), Stretch{});
}

// Of equally long stretches the first diagonal wins: the other sequence shifted furthest first.
TEST(ComparisonTest, TiesGoToTheFirstDiagonal)
{
    // "ac" occurs at 0 and 2 of this and at 0 of the other; the diagonal with this shifted by
    // 0 comes before the one shifted by 2.
    EXPECT_EQ(SYSDNA("acac").LongestCommonStretch(SYSDNA("ac")), (Stretch{2, 0, 0}));
    // "g" of this faces both g of the other; other shifted by 2 is visited before shift 0.
    EXPECT_EQ(SYSDNA("g").LongestCommonStretch(SYSDNA("gag")), (Stretch{1, 0, 2}));
}

// The strands pair in opposite directions: "aacg" read backwards and complemented is "cgtt", so
// all four letters pair. "aaaa" finds no t to pair with.
TEST(ComparisonTest, LongestComplementaryStretch)
{
    EXPECT_EQ(SYSDNA("aacg").LongestComplementaryStretch(SYSDNA("cgtt")), (Stretch{4, 0, 0}));
    EXPECT_EQ(SYSDNA("ggg").LongestComplementaryStretch(SYSDNA("aaccca")), (Stretch{3, 0, 2}));
    EXPECT_EQ(SYSDNA("aaaa").LongestComplementaryStretch(SYSDNA("aaaa")), Stretch{});
}

struct HomologyCase {
    const char* self;
    const char* other;
    double homology;
};

class HomologyTest : public testing::TestWithParam<HomologyCase> {};

// For "acgt" and "cgta" the best diagonal matches "cgt", 3 of 4 letters, hence 0.75. Dividing by
// the shorter length makes the result the same in both directions, and "aa" inside "aaaa" counts
// as 1.
TEST_P(HomologyTest, IsTheBestDiagonalOverTheShorterLength)
{
    const SYSDNA self(GetParam().self);
    const SYSDNA other(GetParam().other);
    EXPECT_DOUBLE_EQ(self.Homology(other), GetParam().homology);
    EXPECT_DOUBLE_EQ(other.Homology(self), GetParam().homology);
}

// Nothing is shared with an empty sequence, so its homology is 0 rather than 0 / 0.
INSTANTIATE_TEST_SUITE_P(Pairs, HomologyTest,
                         testing::Values(HomologyCase{"acgt", "cgta", 0.75}, HomologyCase{"gattaca", "gattaca", 1.0},
                                         HomologyCase{"aaaa", "tttt", 0.0}, HomologyCase{"ACGT", "acgt", 1.0},
                                         HomologyCase{"aaaa", "aa", 1.0}, HomologyCase{"", "acgt", 0.0},
                                         HomologyCase{"", "", 0.0},
                                         HomologyCase{"acg", "agg", static_cast<double>(2.0F / 3.0F)}));

// Matches need not be adjacent: "acgt" and "aggt" agree in a, g and t. The first shift skips
// letters of the other sequence, the second letters of this one; a shift past the end leaves
// nothing to compare and gives 0.
TEST(ComparisonTest, MatchCountCountsScatteredMatchesOnOneDiagonal)
{
    EXPECT_EQ(SYSDNA("acgt").MatchCount(SYSDNA("aggt"), 0, 0), 3U);
    EXPECT_EQ(SYSDNA("acgt").MatchCount(SYSDNA("ttacgt"), 2, 0), 4U);
    EXPECT_EQ(SYSDNA("ttacgt").MatchCount(SYSDNA("acgt"), 0, 2), 4U);
    EXPECT_EQ(SYSDNA("acgt").MatchCount(SYSDNA("acgt"), 0, 9), 0U);
    EXPECT_EQ(SYSDNA("acgt").MaxMatchCount(SYSDNA("ttacgt")), 4U);
}

struct ScanCase {
    const char* sequence;
    const char* hairpin;
    const char* palindrome;
    const char* dimer;
    const char* rcRepeat;
};

class StructureScanTest : public testing::TestWithParam<ScanCase> {};

// In "gaattc" the hairpin stem is "gaa", which pairs with "ttc" read backwards. The last column
// reads the complement in the same direction, so only "aa" with "tt" qualifies there. The stem may
// touch its partner, with no loop between them.
TEST_P(StructureScanTest, FindsTheExpectedStretches)
{
    const ScanCase& row = GetParam();
    const SYSDNA s(row.sequence);
    EXPECT_EQ(s.LongestHairpin().text(), row.hairpin);
    EXPECT_EQ(s.LongestPalindrome().text(), row.palindrome);
    EXPECT_EQ(s.MostStableDimer().text(), row.dimer);
    EXPECT_EQ(s.LongestRCRepeat().text(), row.rcRepeat);
}

INSTANTIATE_TEST_SUITE_P(Sequences, StructureScanTest,
                         testing::Values(ScanCase{"gggaaaccc", "ggg", "", "ggg", "ggg"},
                                         ScanCase{"aaattt", "aaa", "aaattt", "aaattt", "aaa"},
                                         ScanCase{"gaattc", "gaa", "gaattc", "gaattc", "aa"},
                                         ScanCase{"acgtttacgt", "acgt", "acgt", "acgt", "a"},
                                         ScanCase{"GGGaaaccc", "GGG", "", "GGG", "GGG"},
                                         ScanCase{"ttt", "", "", "", ""}, ScanCase{"a", "", "", "", ""},
                                         ScanCase{"", "", "", "", ""}),
                         [](const testing::TestParamInfo<ScanCase>& info) {
                             // GoogleTest doesn't accept an empty name for a test, so the empty
                             // sequence gets a word.
                             return *info.param.sequence ? std::string(info.param.sequence) : std::string("Empty");
                         });

// An odd length can't succeed, because the middle letter would have to pair with itself. An empty
// stretch is a palindrome, even at the very end.
TEST(StructureScanTest, IsPalindromeOfStretches)
{
    const SYSDNA s("ACgtaa");
    EXPECT_TRUE(s.IsPalindrome(0, 4));
    EXPECT_FALSE(s.IsPalindrome(0, 3));
    EXPECT_TRUE(s.IsPalindrome(6, 0));
    EXPECT_FALSE(s.IsPalindrome(2, 4));
}

// Start 3 and length 4 reach 7 in a sequence of 6 letters. In the last check the sum wraps round
// to 1 in 32 bits, so a plain comparison of start plus length would let it pass. The message text
// is compared whole.
TEST(StructureScanTest, IsPalindromeRejectsAStretchBeyondTheEnd)
{
    const SYSDNA s("acgtac");
    try {
        s.IsPalindrome(3, 4);
        FAIL() << "no exception";
    } catch (const SYSExceptionRange& e) {
        EXPECT_STREQ(e.what(), "SYSDNA::IsPalindrome (const SizeType& nStart, const SizeType& nLength) const");
    }
    EXPECT_THROW(s.IsPalindrome(4294967295U, 2), SYSExceptionRange);
}

} // namespace
