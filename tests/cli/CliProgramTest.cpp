#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>


#include <string>

namespace {

using CliProgramTest = CliFixture;

TEST_F(CliProgramTest, AnalyzesArgumentsWithThePoolDefaults)
{
    const CliOutput result = run("analyze gattacagattacaga");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.text, "No.\tLength\tGC\tTm\tSequence\tHairpin\tPalindrome\tMSD\tRCRepeat\n"
                          "0\t16\t0.312500\t35.315184\tgattacagattacaga\t2\t2\t2\t2\n");
}

TEST_F(CliProgramTest, ReadsStandardInputSkippingBlankLines)
{
    const CliOutput result = run("analyze --format json --salt-conc 1 --tm-method wallace", "acgt\n\n   \nGAATTC\r\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.text, "[\n"
                          "  {\"No.\": 0, \"Length\": 4, \"GC\": 0.500000, \"Tm\": 12.000000, \"Sequence\": \"acgt\", "
                          "\"Hairpin\": 2, \"Palindrome\": 4, \"MSD\": 4, \"RCRepeat\": 1},\n"
                          "  {\"No.\": 1, \"Length\": 6, \"GC\": 0.333333, \"Tm\": 16.000000, \"Sequence\": \"GAATTC\", "
                          "\"Hairpin\": 3, \"Palindrome\": 6, \"MSD\": 6, \"RCRepeat\": 2}\n"
                          "]\n");
}

class CliBadInputTest : public CliProgramTest, public testing::WithParamInterface<const char*> {};

TEST_P(CliBadInputTest, FailsWithAMessageAndTheUsageStatus)
{
    const CliOutput result = run(GetParam());
    EXPECT_EQ(result.status, 2);
    EXPECT_FALSE(result.err.empty());
    EXPECT_TRUE(result.text.empty()) << result.text;
}

INSTANTIATE_TEST_SUITE_P(Arguments, CliBadInputTest,
                         testing::Values("analyze --tm-method Breslauer acgt", "analyze --salt-conc abc acgt",
                                         "analyze --sample-conc 1e-7x acgt", "analyze --bogus acgt",
                                         "analyze --format xml acgt", "", "frobnicate"));

} // namespace
