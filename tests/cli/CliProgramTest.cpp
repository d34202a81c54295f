/*
 * Checks the analyze subcommand, its progress display, the bash completion script and the refusal
 * of bad arguments by running the built program and comparing what it wrote. The fixture's
 * directory is made before each test and removed after it, so a test must write the files it uses,
 * such as long.txt or completion.bash. Where a terminal or bash is needed, further shell commands
 * supply it.
 */
#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <fstream>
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
    // The skipped lines take no number, so GAATTC is No. 1, and its carriage return is not part of
    // the sequence. At salt 1 the Tm is the bare Wallace sum: acgt gives 2 * 2 + 4 * 2 = 12,
    // GAATTC 2 * 4 + 4 * 2 = 16.
    EXPECT_EQ(result.text,
              "[\n"
              "  {\"No.\": 0, \"Length\": 4, \"GC\": 0.500000, \"Tm\": 12.000000, \"Sequence\": \"acgt\", "
              "\"Hairpin\": 2, \"Palindrome\": 4, \"MSD\": 4, \"RCRepeat\": 1},\n"
              "  {\"No.\": 1, \"Length\": 6, \"GC\": 0.333333, \"Tm\": 16.000000, \"Sequence\": \"GAATTC\", "
              "\"Hairpin\": 3, \"Palindrome\": 6, \"MSD\": 6, \"RCRepeat\": 2}\n"
              "]\n");
}

// The scans of 1 Mb take about two seconds, enough to be shown on a terminal, which script
// gives the tool; the line is there before the sequence's scans begin and after they end.
TEST_F(CliProgramTest, LongWorkShowsItsProgressOnATerminal)
{
    std::string sequence;
    for (unsigned int state = 1; sequence.size() < 1000000;) {
        // The fixed start gives the same million bases on each run. Two higher bits of the state
        // pick the letter, because the lowest bits of such a generator repeat after a few steps.
        state = state * 1103515245u + 12345u;
        sequence += "acgt"[(state >> 16) & 3];
    }
    std::ofstream(m_dir / "long.txt") << sequence << '\n';
    // The last sh becomes $0, so $* is the program and analyze. run's own redirections apply to
    // script, whose terminal output, progress included, therefore lands in out, while the table
    // goes to /dev/null.
    const CliOutput result = run(
        "analyze", "", "timeout 120 sh -c 'exec script -qec \"stty cols 80; $* <long.txt >/dev/null\" /dev/null' sh");
    EXPECT_EQ(result.status, 0) << result.text;
    const std::size_t start = result.text.find("\ranalysed 0 of 1 sequences (0% of the work)");
    EXPECT_NE(start, std::string::npos) << result.text;
    const std::size_t end = result.text.find("\ranalysed 1 of 1 sequences (100% of the work)");
    EXPECT_NE(end, std::string::npos) << result.text;
    EXPECT_GT(end, start);
    // With standard error going to a file instead of a terminal, the same work shows no progress.
    EXPECT_EQ(run("analyze", sequence).err, "");
}

// The script's function is called as bash calls it for the words typed so far, the last one the
// word to complete.
TEST_F(CliProgramTest, BashCompletesSubcommandsAndTheirOptions)
{
    const CliOutput script = run("--completion bash");
    ASSERT_EQ(script.status, 0) << script.err;
    std::ofstream(m_dir / "completion.bash") << script.text;
    // echo writes a newline even for an empty reply, so at(0) finds a line. words lands inside
    // single quotes and must hold none itself.
    const auto complete = [this](const std::string& words) {
        const std::string command = "cd '" + m_dir.string() + "' && bash -c 'source ./completion.bash; COMP_WORDS=(" +
                                    words +
                                    "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _quorvane_cli; "
                                    "echo \"${COMPREPLY[*]}\"' > completed";
        EXPECT_EQ(std::system(command.c_str()), 0) << words;
        return linesOf(readFile(m_dir / "completed")).at(0);
    };
    EXPECT_EQ(complete("quorvane-cli gen"), "generate");
    EXPECT_EQ(complete("quorvane-cli generate --co"), "--count");
    EXPECT_EQ(complete("quorvane-cli fill --allow-f"), "--allow-fraying");
    EXPECT_EQ(complete("quorvane-cli check pool.txt --na"), "--names");
    EXPECT_EQ(complete("quorvane-cli --vers"), "--version");
    EXPECT_EQ(complete("quorvane-cli convert completion.b"), "completion.bash");
    EXPECT_EQ(run("--completion zsh").status, 2);
}

class CliBadInputTest : public CliProgramTest, public testing::WithParamInterface<const char*> {};

TEST_P(CliBadInputTest, FailsWithAMessageAndTheUsageStatus)
{
    const CliOutput result = run(GetParam());
    EXPECT_EQ(result.status, 2);
    EXPECT_FALSE(result.err.empty());
    EXPECT_TRUE(result.text.empty()) << result.text;
}

// The empty string runs the program with no arguments at all.
INSTANTIATE_TEST_SUITE_P(Arguments, CliBadInputTest,
                         testing::Values("analyze --tm-method Breslauer acgt", "analyze --salt-conc abc acgt",
                                         "analyze --sample-conc 1e-7x acgt", "analyze --bogus acgt",
                                         "analyze --format xml acgt", "", "frobnicate"));

} // namespace
