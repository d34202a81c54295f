#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct MeaninglessNumber {
    const char* arguments;
    const char* message; // the one line on standard error
};

void PrintTo(const MeaninglessNumber& number, std::ostream* out)
{
    *out << number.arguments;
}

class OptionRangeCliTest : public CliFixture, public testing::WithParamInterface<MeaninglessNumber> {};

// Every number option of every subcommand (convert and plot take none): an empty value, a value
// that is no number of the option's kind, and one outside its range are refused before any work,
// in one line that states the range shortly. The parser reads an empty value as 0 and wraps -1
// round an unsigned count, and a strand concentration of 1e70 drives every Tm past any bound.
TEST_P(OptionRangeCliTest, IsAUsageErrorThatSaysTheRange)
{
    const CliOutput result = run(GetParam().arguments, "", "timeout 20");
    EXPECT_EQ(result.status, 2) << result.err;
    EXPECT_TRUE(result.out.empty());
    EXPECT_EQ(result.err, std::string(GetParam().message) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Options, OptionRangeCliTest,
    testing::Values(
        MeaninglessNumber{"generate --time-limit nan", "--time-limit: 'nan' is not a number of seconds, 0 or more"},
        MeaninglessNumber{"generate --time-limit -1", "--time-limit: '-1' is not a number of seconds, 0 or more"},
        MeaninglessNumber{"fill --time-limit inf nnnnnnnn",
                          "--time-limit: 'inf' is not a number of seconds, 0 or more"},
        MeaninglessNumber{"generate --max-steps -1", "--max-steps: '-1' is not a whole number, 0 or more"},
        MeaninglessNumber{"generate --max-steps ''", "--max-steps: '' is not a whole number, 0 or more"},
        MeaninglessNumber{"generate --max-steps 99999999999999999999",
                          "--max-steps: '99999999999999999999' is more than 9223372036854775807"},
        MeaninglessNumber{"generate --seed ''", "--seed: '' is not a whole number from -2147483648 to 2147483647"},
        MeaninglessNumber{"fill --seed 2147483648 nnnnnnnn",
                          "--seed: '2147483648' is not a whole number from -2147483648 to 2147483647"},
        MeaninglessNumber{"generate --base-length ''", "--base-length: '' is not a whole number from 1 to 16"},
        MeaninglessNumber{"fill --base-length 17 nnnnnnnn", "--base-length: '17' is not a whole number from 1 to 16"},
        MeaninglessNumber{"generate --length ''", "--length: '' is not a whole number, 0 or more"},
        MeaninglessNumber{"generate --length 99999999999", "--length: '99999999999' is more than 4294967295"},
        MeaninglessNumber{"generate --count ''", "--count: '' is neither a number nor max"},
        MeaninglessNumber{"generate --gc-min ''", "quorvane-cli generate: --gc-min is not a number"},
        MeaninglessNumber{"generate --gc-min -1", "quorvane-cli generate: --gc-min -1 must be from 0 to 1"},
        MeaninglessNumber{"fill --gc-max 1.5 nnnnnnnn", "quorvane-cli fill: --gc-max 1.5 must be from 0 to 1"},
        MeaninglessNumber{"generate --base-gc-min -0.1",
                          "quorvane-cli generate: --base-gc-min -0.1 must be from 0 to 1"},
        MeaninglessNumber{"generate --base-gc-max 2", "quorvane-cli generate: --base-gc-max 2 must be from 0 to 1"},
        MeaninglessNumber{"generate --max-homology -1", "quorvane-cli generate: --max-homology -1 must be from 0 to 1"},
        MeaninglessNumber{"generate --tm-min inf", "quorvane-cli generate: --tm-min inf must be finite"},
        MeaninglessNumber{"generate --tm-max ''", "quorvane-cli generate: --tm-max is not a number"},
        MeaninglessNumber{"generate --sample-conc 1e70",
                          "quorvane-cli generate: --sample-conc 1e70 must be at most 25 mol/l"},
        MeaninglessNumber{"fill --formamide-conc '' nnnnnnnn", "quorvane-cli fill: --formamide-conc is not a number"},
        MeaninglessNumber{"analyze --salt-conc '' acgt", "quorvane-cli analyze: --salt-conc is not a number"},
        MeaninglessNumber{"analyze --formamide-conc 30 acgt",
                          "quorvane-cli analyze: --formamide-conc 30 must be at most 25 mol/l"},
        MeaninglessNumber{"check -k 0 pool.txt", "--base-length: '0' is not a whole number, 1 or more"},
        MeaninglessNumber{"check -k '' pool.txt", "--base-length: '' is not a whole number, 1 or more"},
        MeaninglessNumber{"check -k 99999999999 pool.txt", "--base-length: '99999999999' is more than 4294967295"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

using OptionRangeHelpTest = CliFixture;

// The ranges that the refusals state are in the options' help.
TEST_F(OptionRangeHelpTest, SaysTheRangesThatTheOptionsTake)
{
    const struct {
        const char* command;
        std::vector<const char*> ranges;
    } helps[] = {
        {"generate --help",
         {"Base strand length k, from 1 to 16", "Random seed, from -2147483648 to 2147483647",
          "Lowest GC content of a sequence (fraction from 0 to 1)",
          "walk steps, with the run's summary (0 or more; 0: no limit)",
          "seconds, with the run's summary (0 or more; 0: no limit)",
          "Sample (strand) concentration, mol/l, above 0 and at most 25",
          "Formamide concentration, mol/l, from 0 to 25"}},
        {"check --help", {"Base strand length (bases, 1 or more)"}},
    };
    for (const auto& help : helps) {
        SCOPED_TRACE(help.command);
        const CliOutput result = run(help.command);
        EXPECT_EQ(result.status, 0) << result.err;
        for (const char* range : help.ranges)
            EXPECT_NE(result.text.find(range), std::string::npos) << range;
    }
}

} // namespace
