#include "pool/SYSDNAGenParameters.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(DNAGenParametersTest, DefaultsAreTheRecordsOwn)
{
    const SYSDNAGenParameters record;
    EXPECT_EQ(record.m_nNumberOfSequences, 155);
    EXPECT_EQ(record.m_nSequenceLength, 18);
    EXPECT_EQ(record.m_nBaseLength, 6);
    EXPECT_EQ(record.m_dGCMin, 0.0);
    EXPECT_EQ(record.m_dGCMax, 1.0);
    EXPECT_EQ(record.m_dTmMin, 0.0);
    EXPECT_EQ(record.m_dTmMax, 100.0);
    EXPECT_EQ(record.m_dBaseGCMin, 0.0);
    EXPECT_EQ(record.m_dBaseGCMax, 1.0);
    EXPECT_EQ(record.m_dMaxHomology, 1.0);
    EXPECT_EQ(record.m_bNoGGG + record.m_bNoFraying + record.m_bNoAUG + record.m_bNoGUG + record.m_bNoUUG, 0);
    EXPECT_EQ(record.m_dSampleConc, 2e-7);
    EXPECT_EQ(record.m_dSaltConc, 1.0);
    EXPECT_EQ(record.m_dFormConc, 0.0);
    EXPECT_EQ(record.m_nTmMethod, NNBreslauer);
    EXPECT_EQ(record.m_nRandomSeed, 12345);
    EXPECT_EQ(record.m_nOrigin, DeNovo);
    EXPECT_TRUE(static_cast<const DNAGenParameterValues&>(record) == SYSDNAGenParameters::classMeta().defaults());
}

TEST(DNAGenParametersTest, EqualityComparesEveryField)
{
    const SYSDNAGenParameters first;
    SYSDNAGenParameters second;
    EXPECT_TRUE(first.IsEqual(&second));
    second.m_nRandomSeed = 12346;
    EXPECT_FALSE(first.IsEqual(&second));
    second = first;
    // Differs from zero by far less than any usual tolerance, so the comparison has to be exact.
    second.m_dFormConc = 1e-300;
    EXPECT_FALSE(first == second);
}

TEST(DNAGenParametersTest, CopiesKeepFlagValues)
{
    SYSDNAGenParameters record;
    // Flags are integers: a copy that went through bool would turn 5 into 1.
    record.m_bNoGGG = 5;
    record.m_nOrigin = FilledTemplate;
    std::unique_ptr<SYSObject> clone(record.Clone());
    EXPECT_TRUE(clone->IsEqual(&record));
    SYSDNAGenParameters assigned;
    assigned.Assign(&record);
    EXPECT_EQ(assigned.m_bNoGGG, 5);
    // Assigning a record to itself must leave its values intact.
    assigned.Assign(&assigned);
    EXPECT_EQ(assigned.m_nOrigin, FilledTemplate);
}

// The bounds and bans travel between a record and a run's constraints field by field, flags with
// the values they hold; the record's own defaults differ from a new generator's (Tm maximum).
TEST(DNAGenParametersTest, ConstraintsTravelFieldByField)
{
    EXPECT_NE(SYSDNAGenParameters().constraints(), GenerationConstraints{});
    // The five flags at the end hold different values, so two swapped fields would be noticed. The
    // first of them is NoGGG and the last NoUUG.
    const GenerationConstraints constraints{0.1, 0.9, 20.0, 80.0, 0.25, 0.75, 0.6, 5, 2, 3, 4, 6};
    SYSDNAGenParameters record;
    record.setConstraints(constraints);
    EXPECT_EQ(record.constraints(), constraints);
    EXPECT_EQ(record.m_bNoGGG, 5);
    EXPECT_EQ(record.m_bNoUUG, 6);
    EXPECT_EQ(record.m_dBaseGCMax, 0.75);
    // Positional: sample, salt and formamide concentration, then the method.
    record.setTmConditions({1e-6, 0.2, 0.1, NNSugimoto});
    EXPECT_EQ(record.m_dSaltConc, 0.2);
    EXPECT_EQ(record.m_nTmMethod, NNSugimoto);
}

} // namespace
