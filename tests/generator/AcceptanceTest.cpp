#include "tests/generator/GeneratorProbe.h"

#include <gtest/gtest.h>

namespace {

class AcceptanceTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_gen.SetGCMinList({0.0});
        m_gen.SetGCMaxList({1.0});
        m_gen.SetTmMinList({-1000.0});
        m_gen.SetTmMaxList({1000.0});
    }

    SYSVector<SYSDNA> m_pool;
    GeneratorProbe m_gen{&m_pool};
};

TEST_F(AcceptanceTest, GCBoundsAreInclusive)
{
    m_gen.SetGCMaxList({0.5});
    EXPECT_TRUE(m_gen.CompletionTest(SYSDNA("accgtt"), 0));
    m_gen.SetGCMaxList({0.49});
    EXPECT_FALSE(m_gen.CompletionTest(SYSDNA("accgtt"), 0));
    m_gen.SetGCMinList({0.5});
    m_gen.SetGCMaxList({1.0});
    EXPECT_TRUE(m_gen.CompletionTest(SYSDNA("accgtt"), 0));
}

TEST_F(AcceptanceTest, TmUsesTheGeneratorsConditions)
{
    m_gen.SetTmConditions(2e-7, 1.0, 0.0, Wallace);
    m_gen.SetTmMinList({12.0});
    m_gen.SetTmMaxList({12.0});
    EXPECT_TRUE(m_gen.CompletionTest(SYSDNA("acgt"), 0));
    m_gen.SetTmConditions(2e-7, 0.05, 0.0, Wallace);
    EXPECT_FALSE(m_gen.CompletionTest(SYSDNA("acgt"), 0));
}

TEST_F(AcceptanceTest, IndexBeyondTheListsIsARangeError)
{
    try {
        m_gen.CompletionTest(SYSDNA("acgt"), 1);
        FAIL();
    } catch (const SYSExceptionRange& e) {
        EXPECT_STREQ(e.what(), "Reference SYSVector<T, A>::operator[]");
    }
}

TEST_F(AcceptanceTest, HomologyLimitIsInclusiveAndCoversTheReverseComplement)
{
    m_pool = {SYSDNA("aacg")};
    m_gen.SetMaxHomology(0.75);
    EXPECT_TRUE(m_gen.CompletionTest(SYSDNA("aacc"), 0));
    m_gen.SetMaxHomology(0.74);
    EXPECT_FALSE(m_gen.CompletionTest(SYSDNA("aacc"), 0));
    m_pool = {SYSDNA("ggtt")};
    m_gen.SetMaxHomology(0.75);
    EXPECT_FALSE(m_gen.CompletionTest(SYSDNA("aacc"), 0));
    m_gen.SetMaxHomology(1.0);
    EXPECT_TRUE(m_gen.CompletionTest(SYSDNA("aacc"), 0));
}

// Outside a run nothing says how the pool changed, so every test reads it afresh.
TEST_F(AcceptanceTest, HomologyFollowsAPoolChangedInPlace)
{
    m_pool = {SYSDNA("ttttgg")};
    m_gen.SetMaxHomology(0.5);
    EXPECT_TRUE(m_gen.CompletionTest(SYSDNA("acgtac"), 0));
    m_pool[0] = SYSDNA("acgtac");
    EXPECT_FALSE(m_gen.CompletionTest(SYSDNA("acgtac"), 0));
}

} // namespace
