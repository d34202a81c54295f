#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct Result {
    int status;
    std::string out;
    std::string err;
};

// Runs the built quorvane-cli with arguments (shell words) and the given standard input.
class CliProgramTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() / ("quorvane-cli-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    Result run(const std::string& arguments, const std::string& input = "")
    {
        std::ofstream(m_dir / "in") << input;
        const std::string command = "cd '" + m_dir.string() + "' && '" QUORVANE_CLI_PATH "' " + arguments +
                                    " <in >out 2>err";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(m_dir / "out"), readFile(m_dir / "err")};
    }

    std::filesystem::path m_dir;
};

TEST_F(CliProgramTest, AnalyzesArgumentsWithThePoolDefaults)
{
    const Result result = run("analyze gattacagattacaga");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "No.\tLength\tGC\tTm\tSequence\tHairpin\tPalindrome\tMSD\tRCRepeat\n"
                          "0\t16\t0.312500\t35.315184\tgattacagattacaga\t2\t2\t2\t2\n");
}

TEST_F(CliProgramTest, ReadsStandardInputSkippingBlankLines)
{
    const Result result = run("analyze --format json --salt-conc 1 --tm-method wallace", "acgt\n\n   \nGAATTC\r\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "[\n"
                          "  {\"No.\": 0, \"Length\": 4, \"GC\": 0.500000, \"Tm\": 12.000000, \"Sequence\": \"acgt\", "
                          "\"Hairpin\": 2, \"Palindrome\": 4, \"MSD\": 4, \"RCRepeat\": 1},\n"
                          "  {\"No.\": 1, \"Length\": 6, \"GC\": 0.333333, \"Tm\": 16.000000, \"Sequence\": \"GAATTC\", "
                          "\"Hairpin\": 3, \"Palindrome\": 6, \"MSD\": 6, \"RCRepeat\": 2}\n"
                          "]\n");
}

class CliBadInputTest : public CliProgramTest, public testing::WithParamInterface<const char*> {};

TEST_P(CliBadInputTest, FailsWithAMessage)
{
    const Result result = run(GetParam());
    EXPECT_NE(result.status, 0);
    EXPECT_FALSE(result.err.empty());
    EXPECT_TRUE(result.out.empty()) << result.out;
}

INSTANTIATE_TEST_SUITE_P(Arguments, CliBadInputTest,
                         testing::Values("analyze --tm-method Breslauer acgt", "analyze --salt-conc abc acgt",
                                         "analyze --sample-conc 1e-7x acgt", "analyze --bogus acgt",
                                         "analyze --format xml acgt", "", "frobnicate"));

} // namespace
