#include "sequence/NucleotideCodes.h"
#include "sequence/PalindromeSearch.h"
#include "sequence/StretchSearch.h"
#include "tests/sequence/RandomSequences.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Codes = NucleotideCodes::Codes;
using Kind = RandomSequences::Kind;

// The palindrome scan as it was: one plain expansion around every gap, quadratic on runs.
Stretch palindromeByExpansion(const Codes& codes)
{
    Stretch best;
    for (std::size_t centre = 1; centre < codes.size(); ++centre) {
        std::size_t half = 0;
        while (half < centre && centre + half < codes.size() &&
               codes[centre - 1 - half] == NucleotideCodes::complement(codes[centre + half]))
            ++half;
        if (2 * half > best.length)
            best = {static_cast<SizeType>(2 * half), static_cast<SizeType>(centre - half), 0};
    }
    return best;
}

// The linear scans against the table forms on sequences long enough for several long stretches
// and ties, of the kinds where ties decide: results must agree exactly, including the winner.
class LinearScansMatchRowsTest : public testing::TestWithParam<Kind> {
protected:
    Codes next(SizeType length) { return NucleotideCodes::of(m_sequences.make(GetParam(), length)); }
    // Mostly up to 700 bases, a quarter up to 2000.
    SizeType randomLength() { return static_cast<SizeType>(m_rng() % 4 == 0 ? m_rng() % 2001 : m_rng() % 700); }

    static void expectSelfScansAgree(const Codes& s)
    {
        const Codes rc = NucleotideCodes::reverseComplement(s);
        const Codes complement = NucleotideCodes::complement(s);
        EXPECT_EQ(PalindromeSearch::longest(s), palindromeByExpansion(s));
        const Stretch stem = StretchSearch::longestStemBeforeSplitByRows(s, rc);
        const Stretch dimer = StretchSearch::longestCommonRunByRows(s, rc);
        const Stretch repeat = StretchSearch::longestCommonRunByRows(s, complement);
        EXPECT_EQ(StretchSearch::longestStemBeforeSplitByAutomaton(s, rc), stem);
        EXPECT_EQ(StretchSearch::longestCommonRunByAutomaton(s, rc), dimer);
        EXPECT_EQ(StretchSearch::longestCommonRunByAutomaton(s, complement), repeat);
        EXPECT_EQ(StretchSearch::longestStemBeforeSplitByTree(s, rc), stem);
        EXPECT_EQ(StretchSearch::longestCommonRunByTree(s, rc), dimer);
        EXPECT_EQ(StretchSearch::stemAndCommonRunByTree(s, rc), std::make_pair(stem, dimer));
        EXPECT_EQ(StretchSearch::longestCommonRunByTree(s, complement), repeat);
    }

    std::mt19937 m_rng{static_cast<unsigned>(GetParam()) + 101};
    RandomSequences m_sequences{static_cast<unsigned>(GetParam()) * 104729 + 3};
};

TEST_P(LinearScansMatchRowsTest, SelfScansAgree)
{
    for (int n = 0; n < 150; ++n) {
        SCOPED_TRACE(n);
        expectSelfScansAgree(next(randomLength()));
    }
}

// Long enough for deep trees and stems of hundreds of bases.
TEST_P(LinearScansMatchRowsTest, SelfScansOfLongSequencesAgree)
{
    for (const SizeType length : {6000u, 9000u}) {
        SCOPED_TRACE(length);
        expectSelfScansAgree(next(length));
    }
}

TEST_P(LinearScansMatchRowsTest, CommonRunsOfTwoSequencesAgree)
{
    for (int n = 0; n < 150; ++n) {
        const Codes x = next(randomLength());
        Codes y = next(randomLength());
        if (n % 3 == 0 && !x.empty()) {
            // A piece of x inside y, so that long runs and ties between diagonals occur.
            const std::size_t start = m_rng() % x.size();
            y.insert(y.begin() + static_cast<std::ptrdiff_t>(m_rng() % (y.size() + 1)),
                     x.begin() + static_cast<std::ptrdiff_t>(start), x.end());
        }
        SCOPED_TRACE(n);
        const Stretch run = StretchSearch::longestCommonRunByRows(x, y);
        EXPECT_EQ(StretchSearch::longestCommonRunByAutomaton(x, y), run);
        EXPECT_EQ(StretchSearch::longestCommonRunByTree(x, y), run);
    }
}

// NUL pairs with NUL and with the marker, the marker with nothing: around the gap after the first
// marker no palindrome stands, though it mirrors one around the gap between the NULs.
TEST(LinearPalindromeTest, MarkerOnTheRightHalfIsNotMirrored)
{
    const Codes codes{NucleotideCodes::kEmpty,  NucleotideCodes::kEmpty,  NucleotideCodes::kMarker,
                      NucleotideCodes::kMarker, NucleotideCodes::kMarker, NucleotideCodes::kMarker};
    EXPECT_EQ(PalindromeSearch::longest(codes), (Stretch{4, 0, 0}));
    EXPECT_EQ(PalindromeSearch::longest(codes), palindromeByExpansion(codes));
}

INSTANTIATE_TEST_SUITE_P(Kinds, LinearScansMatchRowsTest,
                         testing::Values(Kind::Uniform, Kind::TwoLetters, Kind::Runs, Kind::TandemRepeats,
                                         Kind::Palindromic, Kind::MixedCase, Kind::Markers, Kind::Homopolymer),
                         [](const testing::TestParamInfo<Kind>& info) { return RandomSequences::name(info.param); });

} // namespace
