#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <tuple>

namespace {

struct OutputCase {
    const char* name;
    const char* arguments;
    int status;  // with standard output written
    bool writes; // whether the command writes there
};

// Each command whose standard output cannot be written says so and fails, as -o does; check's
// repeats fail it anyway, and plot writes nothing there.
const OutputCase kCases[] = {
    {"Analyze", "analyze acgtacgt", 0, true},
    {"Generate", "generate --count 2", 0, true},
    {"GenerateInAFormat", "generate --count 2 --format fasta", 0, true},
    {"Fill", "fill --base-length 4 nnnnnnnn", 0, true},
    {"Convert", "convert pool.fa - --format tsv", 0, true},
    {"ConvertAnOrder", "convert pool.fa - --format plate96", 0, true},
    {"Check", "check pool.fa -k 3", 1, true},
    {"Plot", "plot pool.fa -o picture.svg", 0, false},
    {"Help", "generate --help", 0, true},
    {"Version", "--version", 0, true},
    {"Completion", "--completion bash", 0, true},
};

struct Target {
    const char* name;
    const char* redirection;
    const char* reason;
};

const Target kTargets[] = {
    {"Full", ">/dev/full", "No space left on device"},
    {"Closed", ">&-", "Bad file descriptor"},
};

class StandardOutputCliTest : public CliFixture, public testing::WithParamInterface<std::tuple<OutputCase, Target>> {
protected:
    void SetUp() override
    {
        CliFixture::SetUp();
        std::ofstream(m_dir / "pool.fa") << ">a\nacgtacgtaa\n>b\nttacgtacgt\n";
    }
};

TEST_P(StandardOutputCliTest, AnUnwritableStandardOutputFailsTheCommand)
{
    const auto& [command, target] = GetParam();
    ASSERT_EQ(run(command.arguments).status, command.status);
    const CliOutput result =
        run(command.arguments, "", std::string("sh -c 'exec \"$0\" \"$@\" ") + target.redirection + "'");
    const std::string message = std::string("quorvane-cli: couldn't write standard output: ") + target.reason + "\n";
    if (command.writes) {
        EXPECT_EQ(result.status, command.status == 0 ? 1 : command.status);
        EXPECT_TRUE(result.err.ends_with(message)) << result.err;
    } else {
        EXPECT_EQ(result.status, command.status) << result.err;
        EXPECT_EQ(result.err.find("standard output"), std::string::npos) << result.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, StandardOutputCliTest,
                         testing::Combine(testing::ValuesIn(kCases), testing::ValuesIn(kTargets)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

} // namespace
