#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class ErrorLogCliTest : public CliFixture {
protected:
    void write(const std::string& name, const std::string& text)
    {
        std::ofstream(m_dir / name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) const { return readFile(m_dir / name); }
};

TEST_F(ErrorLogCliTest, AnExistingLogKeepsItsEntriesAndGetsTheNewOne)
{
    write("mine.log", "ERROR: Runtime error A::b(): earlier;");
    write("list.txt", "Number of sequences: 2\r\nacgt\r\n-\r\n");
    const CliOutput result = run("--log mine.log convert list.txt order.tubes.csv");
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_EQ(read("mine.log"), "ERROR: Runtime error A::b(): earlier;ERROR: Runtime error OrderSheet::format(): "
                                "seq1 is empty; an order needs at least one base!;");
}

struct LogCase {
    const char* log;
    const char* command;
    const char* arguments;
};

class LogOntoACommandsFileTest : public ErrorLogCliTest, public testing::WithParamInterface<LogCase> {};

// Inputs and outputs, existing or not, named as given or by another path, and the further plates of
// an order sheet, which the order's writing would replace or remove.
TEST_P(LogOntoACommandsFileTest, IsRefusedBeforeAnythingIsReadOrWritten)
{
    const LogCase c = GetParam();
    ASSERT_EQ(run("generate --count 3 -o design.pool").status, 0);
    write("ref.fa", ">r\nacgtacgtacgtaaccggtt\n");
    const std::string pool = read("design.pool");
    const CliOutput result = run(std::string("--log ") + c.log + " " + c.command + " " + c.arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, std::string("quorvane-cli: --log ") + c.log + " is a file of the " + c.command +
                              " command; name another file\n");
    EXPECT_TRUE(result.text.empty()) << result.text;
    EXPECT_EQ(read("design.pool"), pool);
    EXPECT_EQ(read("ref.fa"), ">r\nacgtacgtacgtaaccggtt\n");
    EXPECT_FALSE(std::filesystem::exists(m_dir / "out.fasta"));
}

INSTANTIATE_TEST_SUITE_P(Files, LogOntoACommandsFileTest,
                         testing::Values(LogCase{"design.pool", "convert", "design.pool out.fasta"},
                                         LogCase{"out.fasta", "convert", "design.pool out.fasta"},
                                         LogCase{"./design.pool", "check", "design.pool -k 4"},
                                         LogCase{"design.pool", "generate",
                                                 "--count 2 --pool design.pool -o out.fasta"},
                                         LogCase{"out.fasta", "generate", "--count 2 -o out.fasta"},
                                         LogCase{"ref.fa", "fill", "--avoid ref.fa nnnnnnnn"},
                                         LogCase{"order.plate96_2.csv", "convert", "design.pool order.plate96.csv"},
                                         LogCase{"design.pool", "plot", "design.pool -o picture.svg"}),
                         [](const testing::TestParamInfo<LogCase>& info) {
                             return std::string(info.param.command) + std::to_string(info.index);
                         });

TEST_F(ErrorLogCliTest, ALogBesideTheCommandsFilesIsTaken)
{
    ASSERT_EQ(run("generate --count 3 -o design.pool").status, 0);
    for (const char* log : {"design.log", "order.plate96_x.csv", "order_2.plate96.csv"})
        EXPECT_EQ(run(std::string("--log ") + log + " convert design.pool order.plate96.csv").status, 0) << log;
}

} // namespace
