#include "pool/PoolInput.h"

#include <gtest/gtest.h>

namespace {

struct InputCase {
    const char* name;
    const char* bytes;
    PoolInput::Kind kind;
    std::vector<const char*> sequences;
};

void PrintTo(const InputCase& c, std::ostream* out)
{
    *out << c.name;
}

class PoolInputTest : public ::testing::TestWithParam<InputCase> {};

TEST_P(PoolInputTest, TellsTheKindByContentAndRecordsSequencesAsAddedByHand)
{
    const InputCase& c = GetParam();
    const PoolInput input = PoolInput::parse(c.bytes, "input");
    EXPECT_EQ(input.kind, c.kind);
    SYSVector<SYSDNA> expected;
    for (const char* text : c.sequences)
        expected.push_back(SYSDNA(text));
    EXPECT_EQ(input.pool, expected);
    ASSERT_EQ(input.records.size(), expected.size());
    for (const SYSDNAGenParameters& record : input.records)
        EXPECT_EQ(record.m_nOrigin, AddedManually);
    EXPECT_FALSE(input.conditions);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PoolInputTest,
    ::testing::Values(
        InputCase{"Lines", "acgt\n\n  ggcc \r\nTTAA\n", PoolInput::Kind::Lines, {"acgt", "ggcc", "TTAA"}},
        InputCase{"SequenceList", "Number of sequences: 2\r\nacgt\r\n-\r\n", PoolInput::Kind::SequenceList,
                  {"acgt", ""}},
        InputCase{"Fasta", "\n>one\nacgt\nAC\n;comment\n>two\r\n>three\nggcc\n", PoolInput::Kind::Fasta,
                  {"acgtAC", "", "ggcc"}},
        InputCase{"Empty", "", PoolInput::Kind::Lines, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PoolInputFileTest, PoolFileKeepsItsRecordsAndConditions)
{
    const PoolInput input = PoolInput::parse("[Header]\r\nVersion=1.01b\r\n[Pool]\r\nNumberOfSequences=1\r\n"
                                             "SaltConcentration=0.5\r\n\r\n[Sequences]\r\n"
                                             "No.\tSequence\tSeqLen\tBaseStrandLen\tGC%\tTm\tlongest hairpin\t"
                                             "longest palindrome\tmost stable dimer\tlongest rc repeat\tOrigin\t"
                                             "NoOfSeqs\tRandomSeed\tGCMin\tGCMax\tTmMin\tTmMax\tBaseGCMin\tBaseGCMax\t"
                                             "NoGGG\tNoFraying\tNoAUG\tNoGUG\tNoUUG\tMaxHomology\tSampleConc\t"
                                             "SaltConc\tFormConc\tTmMethod\r\n"
                                             "0\tacgt\t4\t3\t0.5\t12\t0\t0\t0\t0\tDeNovo\t1\t7\t0\t1\t0\t100\t0\t1\t"
                                             "0\t0\t0\t0\t0\t1\t2e-007\t1\t0\tWallace\r\n",
                                             "in.pool");
    EXPECT_EQ(input.kind, PoolInput::Kind::PoolFile);
    ASSERT_EQ(input.pool.size(), 1u);
    EXPECT_EQ(input.records[0].m_nOrigin, DeNovo);
    EXPECT_EQ(input.records[0].m_nRandomSeed, 7);
    EXPECT_EQ(input.conditions->saltConc, 0.5);
}

TEST(PoolInputFileTest, RefusedFilesThrowWithTheReason)
{
    EXPECT_THROW(PoolInput::parse("[Header]\nVersion=9\n", "x.pool"), std::runtime_error);
    EXPECT_THROW(PoolInput::parse("Number of sequences: 3\nacgt\n", "x.txt"), std::runtime_error);
    EXPECT_THROW(PoolInput::read("/nonexistent/x.pool"), std::runtime_error);
}

} // namespace
