#include "generator/SYSUniqueDNAGen.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(GeneratorObjectTest, ConstructorSetsTheInitialConfiguration)
{
    const SYSUniqueDNAGen gen(nullptr, nullptr, 1);
    EXPECT_EQ(gen.GetGCMin(), 0.0);
    EXPECT_EQ(gen.GetGCMax(), 1.0);
    EXPECT_EQ(gen.GetTmMin(), 0.0);
    EXPECT_EQ(gen.GetTmMax(), 150.0);
    EXPECT_EQ(gen.GetBaseGCMin(), 0.0);
    EXPECT_EQ(gen.GetBaseGCMax(), 1.0);
    EXPECT_EQ(gen.GetMaxHomology(), 1.0);
    EXPECT_EQ(gen.GetSampleConc(), 2e-7);
    EXPECT_EQ(gen.GetSaltConc(), 0.05);
    EXPECT_EQ(gen.GetFormConc(), 0.0);
    EXPECT_EQ(gen.GetTmMethod(), NNBreslauer);
    EXPECT_EQ(gen.GetFunction(), 0);
    EXPECT_FALSE(gen.IsCancelled());
    EXPECT_EQ(gen.GetRng().counter(), 1);
}

TEST(GeneratorObjectTest, FunctionZeroWithoutBaseLengthsDoesNothing)
{
    SYSVector<SYSDNA> pool;
    SYSUniqueDNAGen gen(&pool, nullptr, 1);
    gen.SetNoOfSeqs({3});
    gen.SetSeqLength({10});
    gen();
    EXPECT_TRUE(pool.empty());
    // Function 1 runs with a null template pool here, so the empty base length list has to end the
    // call before the templates are needed; a throw would fail the test.
    gen.SetFunction(1);
    gen();
    EXPECT_TRUE(pool.empty());
}

TEST(GeneratorObjectTest, FunctionZeroLowersTheCountsInPlace)
{
    SYSVector<SYSDNA> pool;
    SYSUniqueDNAGen gen(&pool, nullptr, 1);
    gen.SetNoOfSeqs({3, 100});
    gen.SetSeqLength({10, 10});
    gen.SetBaseLength({4, 3});
    gen();
    EXPECT_EQ(gen.GetNoOfSeqs()[0], 0u);
    // Only 64 strands of length 3 exist and a 10-letter sequence has 8 windows, so 100 sequences
    // without repeats are out of reach. The remainder is therefore computed from the pool, less
    // the 3 of the first group.
    EXPECT_EQ(gen.GetNoOfSeqs()[1], 100u - (pool.size() - 3));
}

TEST(GeneratorObjectTest, OtherFunctionsThrow)
{
    SYSVector<SYSDNA> pool;
    SYSUniqueDNAGen gen(&pool, nullptr, 1);
    gen.SetNoOfSeqs({3});
    gen.SetSeqLength({10});
    gen.SetBaseLength({4});
    gen.SetFunction(2);
    // A try block instead of EXPECT_THROW lets the message be compared; FAIL() covers a call that
    // throws nothing.
    try {
        gen();
        FAIL();
    } catch (const SYSException& e) {
        EXPECT_STREQ(e.what(), "SYSUniqueDNAGen::operator (): Invalid function!");
    }
    EXPECT_TRUE(pool.empty());
}

TEST(GeneratorObjectTest, CopiesCarryTheConfigurationButNoRunInputs)
{
    SYSVector<SYSDNA> pool;
    SYSUniqueDNAGen gen(&pool, nullptr, 42);
    gen.SetGCMin(0.2);
    gen.SetNoGGG(1);
    gen.SetTmConditions(1e-6, 1.0, 0.5, NNSantaLucia);
    gen.setGCMaxList({0.8});
    gen.SetFunction(1);
    gen.Cancel();
    gen.SetNoOfSeqs({3});
    gen.SetBaseLength({5});

    std::unique_ptr<SYSObject> clone(gen.Clone());
    EXPECT_TRUE(clone->IsEqual(&gen));
    const auto& copy = dynamic_cast<const SYSUniqueDNAGen&>(*clone);
    EXPECT_TRUE(copy.GetNoOfSeqs().empty());
    EXPECT_TRUE(copy.GetBaseLength().empty());
    EXPECT_TRUE(copy.IsCancelled());
    EXPECT_EQ(copy.GetPool(), &pool);

    SYSUniqueDNAGen assigned(nullptr, nullptr, 1);
    assigned.SetSeqLength({12});
    EXPECT_FALSE(assigned.IsEqual(&gen));
    assigned = gen;
    EXPECT_TRUE(assigned.IsEqual(&gen));
    EXPECT_EQ(assigned.GetSeqLength().size(), 1u);
    EXPECT_TRUE(assigned.GetNoOfSeqs().empty());
    assigned.SetRandomSeed(43);
    EXPECT_FALSE(assigned.IsEqual(&gen));
}

TEST(GeneratorObjectTest, CancelIsSeenAndReset)
{
    SYSUniqueDNAGen gen(nullptr, nullptr, 1);
    gen.Cancel();
    EXPECT_TRUE(gen.IsCancelled());
    gen.ResetCancel();
    EXPECT_FALSE(gen.IsCancelled());
}

} // namespace
