/*
 * Checks the base strand graph through LiteralProbe, where a node is a strand of the base length
 * written as a base 4 number with a = 0, c = 1, g = 2, t = 3 and the first letter weighing most.
 * PrepareGraph comes first, as it sets up the codes, complements, successors and forbidden nodes
 * for a length. MarkPool adds the strands found by ExtractBaseStrands, and ResetMarks then makes
 * the list of candidates from which starts are picked and retired.
 */
#include "tests/generator/LiteralProbe.h"

#include <gtest/gtest.h>

namespace {

unsigned int code(LiteralProbe& gen, const char* strand)
{
    return gen.StrandCode(SYSDNA(strand));
}

TEST(BaseStrandGraphLiteralTest, BaseLengthOneHasNoSelfComplementaryNode)
{
    SYSVector<SYSDNA> pool;
    LiteralProbe gen(&pool);
    gen.PrepareGraph(1);
    // A single letter is never its own complement, so nothing is forbidden.
    EXPECT_EQ(gen.m_vecComplement.content(), (std::vector<unsigned int>{3, 2, 1, 0}));
    EXPECT_TRUE(gen.ForbiddenNodes().empty());
    for (unsigned int h = 0; h < 4; ++h)
        EXPECT_EQ(gen.m_vecSuccessor[h].content(), std::vector<unsigned int>(4, h));
}

TEST(BaseStrandGraphLiteralTest, BaseLengthTwoForbidsItsFourPalindromes)
{
    SYSVector<SYSDNA> pool;
    LiteralProbe gen(&pool);
    gen.PrepareGraph(2);
    // The four are at = 3, cg = 6, gc = 9 and ta = 12.
    EXPECT_EQ(gen.ForbiddenNodes(), (std::set<unsigned int>{3, 6, 9, 12}));
    EXPECT_EQ(gen.m_vecComplement[6], 6u);
}

TEST(BaseStrandGraphLiteralTest, CodesComplementsAndSuccessorsOfLengthThree)
{
    SYSVector<SYSDNA> pool;
    LiteralProbe gen(&pool);
    gen.PrepareGraph(3);
    EXPECT_EQ(code(gen, "aac"), 1u);
    EXPECT_EQ(code(gen, "AAC"), 1u);
    EXPECT_EQ(gen.m_vecComplement[1], code(gen, "gtt"));
    // gtt is 2 * 16 + 3 * 4 + 3 = 47.
    EXPECT_EQ(code(gen, "gtt"), 47u);
    // The first index is the appended letter, the second the node: aac followed by t drops the
    // leading a and gives act, 0 * 16 + 1 * 4 + 3 = 7.
    EXPECT_EQ(gen.m_vecSuccessor[3][1], 7u);
    EXPECT_EQ(gen.NodeToStrand(7).text(), "act");
    SYSDNA seq("aaaaaa");
    gen.WriteStrand(seq, 2, 47);
    EXPECT_EQ(seq.text(), "aagtta");
}

TEST(BaseStrandGraphLiteralTest, MarkPoolForbidsPoolStrandsAndTheirComplements)
{
    SYSVector<SYSDNA> pool{SYSDNA("acgtac"), SYSDNA("acg")};
    LiteralProbe gen(&pool);
    gen.PrepareGraph(4);
    std::set<unsigned int> expected = gen.ForbiddenNodes();
    // A palindrome of length 4 is fixed by its first two letters, which gives 4 * 4 = 16.
    EXPECT_EQ(expected.size(), 16u);
    EXPECT_TRUE(expected.count(code(gen, "acgt")) && expected.count(code(gen, "gtac")));
    // acgtac holds acgt, cgta and gtac; acg is shorter than the base length and adds none. Two of
    // the three are palindromes and forbidden already, so marking adds just cgta and its
    // complement tacg.
    EXPECT_EQ(gen.ExtractBaseStrands(4), 3u);
    gen.MarkPool();
    expected.insert({code(gen, "cgta"), code(gen, "tacg")});
    EXPECT_EQ(gen.ForbiddenNodes(), expected);
}

TEST(BaseStrandGraphLiteralTest, ExtractingWithoutPoolThrows)
{
    LiteralProbe gen(nullptr);
    try {
        gen.ExtractBaseStrands(4);
        FAIL();
    } catch (const SYSException& e) {
        EXPECT_STREQ(e.what(), "SYSUniqueDNAGen::ExtractBaseStrands(): Invalid pool pointer!");
    }
}

TEST(BaseStrandGraphLiteralTest, ResetMarksListsTheNodesThatAreNotForbidden)
{
    SYSVector<SYSDNA> pool;
    LiteralProbe gen(&pool);
    gen.PrepareGraph(2);
    gen.ResetMarks();
    EXPECT_EQ(gen.m_vecStartCandidates.content(), (std::vector<unsigned int>{0, 1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 15}));
    gen.Retire(5);
    // Retiring a node twice must remove it once: 12 candidates become 11.
    gen.Retire(5);
    EXPECT_EQ(gen.m_vecStartCandidates.size(), 11u);
    EXPECT_EQ(gen.m_vecRetired[5], 1);
}

TEST(BaseStrandGraphLiteralTest, PickStartWithNoFrayingBeginsWithCOrG)
{
    SYSVector<SYSDNA> pool;
    LiteralProbe gen(&pool);
    gen.m_Constraints.noFraying = 1;
    gen.PrepareGraph(3);
    gen.ResetMarks();
    while (const std::optional<unsigned int> v = gen.PickStart()) {
        // Codes 16 to 47 are the strands of length 3 whose first letter is c or g.
        EXPECT_GE(*v, 16u);
        EXPECT_LT(*v, 48u);
        // Without this the loop could be given the same node again. At the end the nodes beginning
        // with a or t must be retired as well, though they were never handed out.
        gen.Retire(*v);
    }
    for (unsigned int v = 0; v < 64; ++v)
        EXPECT_EQ(gen.m_vecRetired[v], 1) << v;
}

TEST(BaseStrandGraphLiteralTest, ChooseSuccessorHonoursLastAndTriedMarks)
{
    SYSVector<SYSDNA> pool;
    LiteralProbe gen(&pool);
    gen.PrepareGraph(3);
    gen.ResetMarks();
    const unsigned int v = code(gen, "aac");
    std::set<unsigned int> lastBases;
    // With last set, just the successors ending in c or g are offered, each once, so the loop
    // ends.
    while (const std::optional<unsigned int> u = gen.ChooseSuccessor(v, true))
        lastBases.insert(*u % 4);
    EXPECT_EQ(lastBases, (std::set<unsigned int>{1, 2}));

    const auto triedBefore = gen.m_vecTried[1].content();
    // c and g were tried above; marking the successors by a and t as used leaves no choice. The
    // failing call must not alter the marks.
    gen.MarkUsed(gen.m_vecSuccessor[0][v]);
    gen.MarkUsed(gen.m_vecSuccessor[3][v]);
    const auto marked = gen.m_vecUsed.content();
    EXPECT_FALSE(gen.ChooseSuccessor(v, false));
    EXPECT_EQ(gen.m_vecUsed.content(), marked);
    EXPECT_EQ(gen.m_vecTried[1].content(), triedBefore);
}

struct BanCase {
    const char* name;
    SYS_INT k;
    SYS_INT noGGG, noAUG, noGUG, noUUG;
    std::size_t forbiddenByBans;
};

class StrandBanTest : public testing::TestWithParam<BanCase> {};

TEST_P(StrandBanTest, ForbidsTheBannedStrandsAndTheirComplements)
{
    const BanCase& c = GetParam();
    SYSVector<SYSDNA> pool;
    LiteralProbe plain(&pool);
    plain.PrepareGraph(c.k);
    LiteralProbe banned(&pool);
    banned.m_Constraints.noGGG = c.noGGG;
    banned.m_Constraints.noAUG = c.noAUG;
    banned.m_Constraints.noGUG = c.noGUG;
    banned.m_Constraints.noUUG = c.noUUG;
    banned.PrepareGraph(c.k);
    // Both graphs forbid the palindromes, so the difference is what the bans add.
    EXPECT_EQ(banned.ForbiddenNodes().size() - plain.ForbiddenNodes().size(), c.forbiddenByBans);
}

// Strands of length 2 cannot hold a triplet, so the bans add 0. At length 4, ggg fits in 4 + 4 - 1
// = 7 strands, as gggg is counted twice, and their complements make 14; the flag's 7 there shows
// that a value other than 1 also switches the ban on.
INSTANTIATE_TEST_SUITE_P(Bans, StrandBanTest,
                         testing::Values(BanCase{"AllAtTwo", 2, 1, 1, 1, 1, 0}, BanCase{"GGGAtThree", 3, 1, 0, 0, 0, 2},
                                         BanCase{"GGGAtFour", 4, 7, 0, 0, 0, 14},
                                         BanCase{"AUGAtThree", 3, 0, 1, 0, 0, 2},
                                         BanCase{"CodonsAtThree", 3, 0, 1, 1, 1, 6}),
                         [](const testing::TestParamInfo<BanCase>& info) { return info.param.name; });

TEST(BaseStrandGraphLiteralTest, AUGBanForbidsExactlyAtgAndCat)
{
    SYSVector<SYSDNA> pool;
    LiteralProbe gen(&pool);
    gen.m_Constraints.noAUG = 1;
    gen.PrepareGraph(3);
    // An odd length has no palindromes, so the set holds the ban's strands alone.
    EXPECT_EQ(gen.ForbiddenNodes(), (std::set<unsigned int>{code(gen, "atg"), code(gen, "cat")}));
}

TEST(BaseStrandGraphLiteralTest, BaseStrandGCBoundsForbidWeakStrands)
{
    SYSVector<SYSDNA> pool;
    LiteralProbe gen(&pool);
    gen.m_Constraints.baseGCMin = 0.5;
    gen.PrepareGraph(4);
    for (unsigned int v = 0; v < 256; ++v) {
        // Checked in one direction, since strands with enough g and c can be forbidden too, such
        // as the palindrome acgt.
        if (gen.NodeToStrand(v).GCContent() < 0.5) {
            EXPECT_EQ(gen.m_vecForbidden[v], 1) << v;
        }
    }
}

} // namespace
