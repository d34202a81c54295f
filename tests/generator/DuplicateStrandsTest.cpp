#include "generator/DuplicateStrands.h"
#include "tests/generator/LiteralDuplicateStrands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

using Finder = std::vector<DuplicateStrand> (*)(const SYSVector<SYSDNA>&, SizeType);

class DuplicateStrandsTest : public testing::TestWithParam<Finder> {};

TEST_P(DuplicateStrandsTest, FindsRepeatsWithinAndAcrossSequencesAndTheirReverseComplements)
{
    // aacg occurs in 0 at 0 and in 1 at 2; cgtt, its reverse complement, in 2 at 1.
    const SYSVector<SYSDNA> pool{SYSDNA("aacgg"), SYSDNA("ggAACG"), SYSDNA("tcgtt")};
    const std::vector<DuplicateStrand> duplicates = GetParam()(pool, 4);
    ASSERT_EQ(duplicates.size(), 1u);
    EXPECT_EQ(duplicates[0].strand, "aacg");
    EXPECT_EQ(duplicates[0].occurrences, (std::vector<StrandOccurrence>{{0, 0, false}, {1, 2, false}, {2, 1, true}}));
}

TEST_P(DuplicateStrandsTest, SelfComplementaryWindowOccursTwiceAtItsPlace)
{
    const auto once = GetParam()({SYSDNA("caattc")}, 4);
    ASSERT_EQ(once.size(), 1u);
    EXPECT_EQ(once[0].strand, "aatt");
    EXPECT_EQ(once[0].occurrences, (std::vector<StrandOccurrence>{{0, 1, false}, {0, 1, true}}));
    const auto twice = GetParam()({SYSDNA("aattcaatt")}, 4);
    ASSERT_EQ(twice.size(), 1u);
    EXPECT_EQ(twice[0].occurrences.size(), 4u);
}

TEST_P(DuplicateStrandsTest, SequencesShorterThanTheStrandHaveNoWindow)
{
    EXPECT_TRUE(GetParam()({SYSDNA("acg"), SYSDNA("acg"), SYSDNA("")}, 4).empty());
}

// Over a and c, the Thue-Morse word of 1024 letters and its complement have the same polynomial
// hash modulo 2^64, whatever the base; so have their reverse complements. Only their letters tell
// the two strands apart.
TEST_P(DuplicateStrandsTest, StrandsWhoseHashesAgreeAreToldApartByTheirLetters)
{
    std::string word = "a";
    std::string complement = "c";
    while (word.size() < 1024)
        std::tie(word, complement) = std::pair(word + complement, complement + word);
    std::string reversed(complement.rbegin(), complement.rend());
    for (char& letter : reversed)
        letter = letter == 'a' ? 't' : 'g';
    EXPECT_TRUE(GetParam()({SYSDNA(word.c_str()), SYSDNA(complement.c_str())}, 1024).empty());
    const std::vector<DuplicateStrand> duplicates = GetParam()(
        {SYSDNA(word.c_str()), SYSDNA(complement.c_str()), SYSDNA(word.c_str()), SYSDNA(reversed.c_str())}, 1024);
    ASSERT_EQ(duplicates.size(), 2u);
    EXPECT_EQ(duplicates[0].strand, word);
    EXPECT_EQ(duplicates[0].occurrences, (std::vector<StrandOccurrence>{{0, 0, false}, {2, 0, false}}));
    EXPECT_EQ(duplicates[1].strand, complement);
    EXPECT_EQ(duplicates[1].occurrences, (std::vector<StrandOccurrence>{{1, 0, false}, {3, 0, true}}));
}

INSTANTIATE_TEST_SUITE_P(Finders, DuplicateStrandsTest,
                         testing::Values(Finder{&findDuplicateStrands}, Finder{&literalDuplicateStrands}),
                         [](const auto& info) { return info.index == 0 ? "Coded" : "Literal"; });

std::string reverseComplementOf(const std::string& text)
{
    std::string result(text.rbegin(), text.rend());
    for (char& letter : result)
        letter = "tgcaTGCA"[std::string_view("acgtACGT").find(letter)];
    return result;
}

// Pools of few, similar sequences over a small alphabet repeat often: runs of a, pieces of other
// sequences read backwards as their reverse complement, palindromes, sequences shorter than k,
// mixed case. Their size and k choose between the bitmap, the sorted codes and the hashes above
// 32 bases, whose windows are compared a word of 32 bases at a time, the last one partly.
TEST(DuplicateStrandsDifferentialTest, CodedFinderAgreesWithTheLiteralOneOnRandomPools)
{
    std::mt19937 random(20261222);
    std::vector<SizeType> lengths;
    for (SizeType k = 1; k <= 33; ++k)
        lengths.push_back(k);
    lengths.insert(lengths.end(), {40u, 64u, 65u, 100u, 257u, 1000u, 2048u});
    for (SizeType k : lengths) {
        for (int round = 0; round < (k > 64 ? 8 : 20); ++round) {
            SYSVector<SYSDNA> pool;
            std::vector<std::string> texts;
            const int sequences = 1 + static_cast<int>(random() % 8);
            const std::string motif(k + random() % 20, 'a');
            for (int s = 0; s < sequences; ++s) {
                std::string text = random() % 3 == 0 ? motif : std::string();
                const std::size_t length = random() % (2 * k + 30);
                for (std::size_t i = 0; i < length; ++i)
                    text += "acgtACGT"[random() % (round % 2 == 0 ? 8 : 4)];
                if (random() % 4 == 0)
                    text += "gaattc" + text;
                if (!texts.empty() && random() % 3 == 0) {
                    const std::string& other = texts[random() % texts.size()];
                    const std::size_t from = random() % (other.size() + 1);
                    text += reverseComplementOf(other.substr(from, k + random() % 10));
                }
                texts.push_back(text);
                pool.push_back(SYSDNA(text.c_str()));
            }
            EXPECT_EQ(findDuplicateStrands(pool, k), literalDuplicateStrands(pool, k))
                << "k " << k << " round " << round;
        }
    }
}

// Pools of more than 65,536 letters are cut into parts that the threads share, a long sequence
// too: windows across the cuts, strands whose occurrences lie in several parts, and the packed
// form that check writes from. The sorted codes are spread in several chunks, and at k = 16 into
// 4096 buckets handled in several runs.
TEST(DuplicateStrandsDifferentialTest, PoolsInManyPartsAgreeWithTheLiteralFinder)
{
    std::mt19937 random(65536);
    SYSVector<SYSDNA> pool;
    std::string text;
    for (int i = 0; i < 300000; ++i)
        text += "acgtAC"[random() % (i < 150000 ? 6 : 2)];
    pool.push_back(SYSDNA(text.c_str()));
    for (int s = 0; s < 3000; ++s) {
        const std::size_t from = random() % (text.size() - 50);
        const std::string piece = text.substr(from, 5 + random() % 40);
        pool.push_back(SYSDNA((s % 2 == 0 ? piece : reverseComplementOf(piece)).c_str()));
    }
    for (SizeType k : {6u, 11u, 14u, 16u, 21u, 36u}) {
        const std::vector<DuplicateStrand> expected = literalDuplicateStrands(pool, k);
        EXPECT_EQ(findDuplicateStrands(pool, k), expected) << "k " << k;
        const RepeatedStrands packed = findRepeatedStrands(pool, k);
        ASSERT_EQ(packed.size(), expected.size());
        for (std::size_t i = 0; i < packed.size(); ++i) {
            ASSERT_EQ(packed.strand(i), expected[i].strand);
            ASSERT_TRUE(std::ranges::equal(packed.occurrencesOf(i), expected[i].occurrences)) << i;
        }
    }
}

} // namespace
