#include "tests/sequence/LiteralScans.h"
#include "tests/sequence/RandomSequences.h"

#include <gtest/gtest.h>

namespace {

using Kind = RandomSequences::Kind;

// Each case compares the fast operations of SYSDNA with the literal ones on many random
// sequences of one kind; results must agree exactly, including which stretch wins a tie.
class FastScansMatchLiteralTest : public testing::TestWithParam<Kind> {
protected:
    // Lengths 0 to 40 mostly, some up to 120 so that long stems and several ties occur.
    SizeType randomLength()
    {
        return m_lengths(m_rng) < 9 ? static_cast<SizeType>(m_rng() % 41) : static_cast<SizeType>(41 + m_rng() % 80);
    }
    SYSDNA next() { return m_sequences.make(GetParam(), randomLength()); }

    // The seed depends only on the kind, so each test sees the same lengths on each run and a
    // failure can be repeated.
    std::mt19937 m_rng{static_cast<unsigned>(GetParam()) + 17};
    std::uniform_int_distribution<int> m_lengths{0, 9};
    RandomSequences m_sequences{static_cast<unsigned>(GetParam()) * 7919 + 1};
};

TEST_P(FastScansMatchLiteralTest, StructureScansAgree)
{
    for (int n = 0; n < 300; ++n) {
        const SYSDNA s = next();
        // Puts the sequence into the message of a failure below, since the expectations show only
        // the stretches found.
        SCOPED_TRACE(s.text());
        EXPECT_EQ(s.LongestHairpin().text(), LiteralScans::longestHairpin(s).text());
        EXPECT_EQ(s.LongestPalindrome().text(), LiteralScans::longestPalindrome(s).text());
        EXPECT_EQ(s.MostStableDimer().text(), LiteralScans::mostStableDimer(s).text());
        EXPECT_EQ(s.LongestRCRepeat().text(), LiteralScans::longestRCRepeat(s).text());
    }
}

TEST_P(FastScansMatchLiteralTest, IsPalindromeAgreesOnEveryStretch)
{
    for (int n = 0; n < 100; ++n) {
        const SYSDNA s = m_sequences.make(GetParam(), static_cast<SizeType>(m_rng() % 24));
        for (SizeType start = 0; start <= s.length(); ++start)
            for (SizeType length = 0; start + length <= s.length(); ++length)
                ASSERT_EQ(s.IsPalindrome(start, length), LiteralScans::isPalindrome(s, start, length))
                    << s.text() << " at " << start << ", " << length;
    }
}

TEST_P(FastScansMatchLiteralTest, ComparisonsAgree)
{
    for (int n = 0; n < 300; ++n) {
        const SYSDNA self = next();
        const SYSDNA other =
            (n % 3 == 0) ? self.SubSequence(static_cast<SizeType>(m_rng() % (self.length() + 1)), 30) : next();
        SCOPED_TRACE(self.text() + " / " + other.text());
        EXPECT_EQ(self.LongestCommonStretch(other), LiteralScans::longestCommonStretch(self, other));
        EXPECT_EQ(self.LongestComplementaryStretch(other), LiteralScans::longestComplementaryStretch(self, other));
        const SizeType maxCount = LiteralScans::maxMatchCount(self, other);
        EXPECT_EQ(self.MaxMatchCount(other), maxCount);
        const SizeType shorter = std::min(self.length(), other.length());
        if (shorter > 0) {
            EXPECT_EQ(self.Homology(other), static_cast<SYS_FLOAT>(maxCount) / static_cast<SYS_FLOAT>(shorter));
        }
        const SizeType shiftOther = static_cast<SizeType>(m_rng() % (other.length() + 2));
        const SizeType shiftThis = static_cast<SizeType>(m_rng() % (self.length() + 2));
        EXPECT_EQ(self.MatchCount(other, shiftOther, shiftThis),
                  LiteralScans::matchCount(self, other, shiftOther, shiftThis));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, FastScansMatchLiteralTest,
                         testing::Values(Kind::Uniform, Kind::TwoLetters, Kind::Runs, Kind::TandemRepeats,
                                         Kind::Palindromic, Kind::MixedCase, Kind::Markers, Kind::Homopolymer),
                         [](const testing::TestParamInfo<Kind>& info) { return RandomSequences::name(info.param); });

} // namespace
