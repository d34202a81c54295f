#include "generator/SYSUniqueDNAGen.h"
#include "tests/generator/PoolTexts.h"
#include "tests/generator/UniquenessChecker.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Base lengths beyond the plain generator's reach, where node codes and counts need 64 bits
// (4^16 nodes do not fit in 32).
class LargeBaseLengthTest : public testing::TestWithParam<unsigned int> {};

// The bans from k = 16 on are left to the benchmarks: building them over 4^16 nodes takes long
// in the sanitizer build.
TEST_P(LargeBaseLengthTest, DeNovoSequencesAreUniqueAndHonourTheBans)
{
    const unsigned int k = GetParam();
    const bool bans = k < 16;
    SYSVector<SYSDNA> pool{SYSDNA("ACGTTGCAAGTCCTGAAGTCGGATCCTTAAGCATGCATTG")};
    const std::vector<std::string> existing = Texts(pool);
    SYSUniqueDNAGen gen(&pool, nullptr, 99);
    gen.SetNoGGG(bans);
    gen.SetNoAUG(bans);
    gen.SetNoFraying(1);
    SYSVector<unsigned int> counts{6};
    EXPECT_EQ(gen.GenerateDNA(counts, {k + 12}, {k}), 6u);
    const std::vector<std::string> added = Texts(pool, 1);
    EXPECT_TRUE(DeNovoAreUnique(existing, added, k));
    for (const std::string& letters : added) {
        const std::string both = letters + "|" + ReverseComplementOf(letters);
        for (const char* banned : {"ggg", "ccc", "atg", "cat"})
            EXPECT_TRUE(!bans || both.find(banned) == std::string::npos) << letters;
        EXPECT_NE(std::string("cg").find(letters.front()), std::string::npos) << letters;
        EXPECT_NE(std::string("cg").find(letters.back()), std::string::npos) << letters;
    }
}

// A prefix of fixed bases, n and other codes chooses its start among the candidates that fit.
TEST_P(LargeBaseLengthTest, TemplatePrefixWithCodesIsFilledWithinThem)
{
    const unsigned int k = GetParam();
    const std::string text = "acgtrnnnnnnnnnnyg" + std::string(k, 'n');
    SYSVector<SYSDNA> pool;
    SYSVector<SYSDNAEx> templates{SYSDNAEx(text.c_str())};
    SYSUniqueDNAGen gen(&pool, &templates, 7);
    EXPECT_EQ(gen.FillTemplates(k), 1u);
    ASSERT_EQ(pool.size(), 1u);
    const std::string letters = pool[0].text();
    for (SizeType p = 0; p < text.size(); ++p)
        EXPECT_TRUE(SYSDNACharEx(text[p]).Matches(SYSDNACharEx(letters[p]))) << letters;
    EXPECT_TRUE(DeNovoAreUnique({}, {letters}, k));
}

INSTANTIATE_TEST_SUITE_P(BaseLengths, LargeBaseLengthTest, testing::Values(12u, 14u, 16u));

} // namespace
