/*
 * Checks which finished sequences CompletionTest accepts by GC share, Tm and homology to the pool.
 * A test changes the fixture's constraints, conditions or pool and then calls passes(), which
 * builds the bounds and the context anew, so the changes take effect on the next call.
 */
#include "generator/CompletionTest.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

class AcceptanceTest : public testing::Test {
protected:
    AcceptanceTest()
    {
        // A Tm window this wide keeps Tm from deciding the tests about other limits.
        m_constraints.tmMin = -1000.0;
        m_constraints.tmMax = 1000.0;
    }

    // The completion test of a run that starts now, as the sequence of index i.
    bool passes(const char* text, SizeType i = 0)
    {
        const SequenceBounds bounds({m_gcMinList, m_empty, m_empty, m_empty}, m_constraints);
        const RunContext context{m_pool, m_rng, m_constraints, m_conditions, bounds, m_cancel, m_progress};
        return CompletionTest(context).passes(SYSDNA(text), i);
    }

    SYSVector<SYSDNA> m_pool;
    GenerationConstraints m_constraints;
    TmConditions m_conditions{2e-7, 0.05, 0.0, NNBreslauer};
    SYSVector<SYS_DOUBLE> m_gcMinList;

private:
    const SYSVector<SYS_DOUBLE> m_empty;
    SYSRngDes m_rng{1};
    std::atomic<SYS_INT> m_cancel{0};
    RunProgress m_progress;
};

TEST_F(AcceptanceTest, GCBoundsAreInclusive)
{
    // accgtt has 3 of 6 letters g or c, exactly 0.5.
    m_constraints.gcMax = 0.5;
    EXPECT_TRUE(passes("accgtt"));
    m_constraints.gcMax = 0.49;
    EXPECT_FALSE(passes("accgtt"));
    m_constraints.gcMin = 0.5;
    m_constraints.gcMax = 1.0;
    EXPECT_TRUE(passes("accgtt"));
}

TEST_F(AcceptanceTest, TmUsesTheRunsConditions)
{
    m_conditions = {2e-7, 1.0, 0.0, Wallace};
    m_constraints.tmMin = 12.0;
    m_constraints.tmMax = 12.0;
    // The Wallace rule gives 2 for each a or t and 4 for each g or c, so acgt has 12, the one
    // value the window admits.
    EXPECT_TRUE(passes("acgt"));
    m_conditions.saltConc = 0.05;
    EXPECT_FALSE(passes("acgt"));
}

// A set list has the entry of every sequence; the scalar bound stands in only for an empty one.
TEST_F(AcceptanceTest, PerSequenceListTakesPrecedenceOverTheScalarBound)
{
    m_gcMinList = {0.0, 0.6};
    // The scalar would refuse the share of 0.5 for both indexes; index 0 passes through its list
    // entry of 0.0.
    m_constraints.gcMin = 0.6;
    EXPECT_TRUE(passes("accgtt", 0));
    EXPECT_FALSE(passes("accgtt", 1));
}

TEST_F(AcceptanceTest, HomologyLimitIsInclusiveAndCoversTheReverseComplement)
{
    m_pool = {SYSDNA("aacg")};
    m_constraints.maxHomology = 0.75;
    // aacc and aacg agree in 3 of 4 letters, 0.75.
    EXPECT_TRUE(passes("aacc"));
    m_constraints.maxHomology = 0.74;
    EXPECT_FALSE(passes("aacc"));
    // ggtt is the reverse complement of aacc, so the homology is 1.0.
    m_pool = {SYSDNA("ggtt")};
    m_constraints.maxHomology = 0.75;
    EXPECT_FALSE(passes("aacc"));
    m_constraints.maxHomology = 1.0;
    EXPECT_TRUE(passes("aacc"));
}

} // namespace
