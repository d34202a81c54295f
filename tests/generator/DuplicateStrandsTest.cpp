#include "generator/DuplicateStrands.h"
#include "tests/generator/LiteralDuplicateStrands.h"

#include <gtest/gtest.h>

#include <random>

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

INSTANTIATE_TEST_SUITE_P(Finders, DuplicateStrandsTest,
                         testing::Values(Finder{&findDuplicateStrands}, Finder{&literalDuplicateStrands}),
                         [](const auto& info) { return info.index == 0 ? "Coded" : "Literal"; });

// Pools of few, similar sequences over a small alphabet repeat often; their size and k choose
// between the bitmap, the sorted codes and the hashes above 32 bases.
TEST(DuplicateStrandsDifferentialTest, CodedFinderAgreesWithTheLiteralOneOnRandomPools)
{
    std::mt19937 random(20261222);
    for (SizeType k : {1u, 2u, 3u, 5u, 8u, 12u, 16u, 17u, 31u, 32u, 33u, 40u, 64u}) {
        for (int round = 0; round < 20; ++round) {
            SYSVector<SYSDNA> pool;
            const int sequences = 1 + static_cast<int>(random() % 8);
            const std::string motif(k + random() % 20, 'a');
            for (int s = 0; s < sequences; ++s) {
                std::string text = random() % 3 == 0 ? motif : std::string();
                const std::size_t length = random() % (2 * k + 30);
                for (std::size_t i = 0; i < length; ++i)
                    text += "acgtACGT"[random() % (round % 2 == 0 ? 8 : 4)];
                if (random() % 4 == 0)
                    text += "gaattc" + text;
                pool.push_back(SYSDNA(text.c_str()));
            }
            EXPECT_EQ(findDuplicateStrands(pool, k), literalDuplicateStrands(pool, k))
                << "k " << k << " round " << round;
        }
    }
}

} // namespace
