#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class OutputSafetyCliTest : public CliFixture {
protected:
    void write(const std::string& name, const std::string& text)
    {
        std::ofstream(m_dir / name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) const { return readFile(m_dir / name); }
    // Builds the text of a pool file from a real run, one sequence per line. The fixed seed makes
    // it repeatable.
    std::string fiftySequences()
    {
        const CliOutput pool = run("generate --count 50 --seed 3");
        std::string text;
        for (const std::string& line : pool.out)
            text += line + '\n';
        return text;
    }
};

class OutputOntoInputTest : public OutputSafetyCliTest, public testing::WithParamInterface<const char*> {};

TEST_P(OutputOntoInputTest, IsRefusedBeforeTheRunAndLeavesTheInput)
{
    const std::string name = GetParam();
    // The content is a plain list whatever the ending says; the refusal depends on input and
    // output being the same file. Empty output below shows that it comes before any sequence is
    // made.
    write(name, fiftySequences());
    const std::string before = read(name);
    const CliOutput result = run("generate --count 5 --pool " + name + " -o " + name);
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find("is the --pool file"), std::string::npos) << result.err;
    EXPECT_EQ(read(name), before);
}

INSTANTIATE_TEST_SUITE_P(Formats, OutputOntoInputTest, testing::Values("mine.txt", "mine.fasta", "mine.csv"));

// A .pool holds the pool, not the references: no output may replace an --avoid file.
TEST_F(OutputSafetyCliTest, TheReferencesToAvoidAreNeverReplaced)
{
    write("ref.fa", ">r\nacgtacgtacgtaaccggtt\n");
    // ref.pool is a copy made only for the second pass. As the second --avoid it also shows that
    // every such file is compared with the output, not just the first.
    for (const char* name : {"ref.fa", "ref.pool"}) {
        if (std::string(name) == "ref.pool")
            std::filesystem::copy_file(m_dir / "ref.fa", m_dir / "ref.pool");
        const CliOutput result = run(std::string("generate --count 2 --avoid ref.fa --avoid ") + name + " -o " + name);
        EXPECT_EQ(result.status, 2) << name;
        EXPECT_TRUE(result.out.empty());
        EXPECT_NE(result.err.find("is an --avoid file"), std::string::npos) << result.err;
        EXPECT_EQ(read(name), ">r\nacgtacgtacgtaaccggtt\n") << name;
    }
}

TEST_F(OutputSafetyCliTest, APoolFileMayReplaceItsInputWithTheWholePool)
{
    ASSERT_EQ(run("generate --count 3 -o mine.pool").status, 0);
    // Allowed because a .pool output contains the old pool too: 3 sequences plus 2 new ones give
    // the 5 that convert reports. A list gets no such exception, even when convert would write the
    // same sequences.
    const CliOutput result = run("generate --count 2 --seed 9 --pool mine.pool -o mine.pool");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(run("convert mine.pool -  --format txt").out.front(), "Number of sequences: 5\r");
    EXPECT_EQ(run("convert mine.pool mine.pool").status, 0);
    write("list.txt", "acgtacgt\n");
    EXPECT_EQ(run("convert list.txt list.txt").status, 2);
    EXPECT_EQ(read("list.txt"), "acgtacgt\n");
}

// The file-size limit holds for root too; the tool ignores SIGXFSZ, so that the failed write is
// reported, whether or not the caller ignored it.
class SizeLimitTest : public OutputSafetyCliTest, public testing::WithParamInterface<const char*> {};

TEST_P(SizeLimitTest, FailedWriteKeepsTheOldFileAndExitsWithOne)
{
    const std::string name = GetParam();
    // This first run has no limit, so a complete old file exists before the limited runs try to
    // replace it.
    ASSERT_EQ(run("generate --count 3 -o " + name).status, 0);
    const std::string before = read(name);
    // The second prefix ignores SIGXFSZ in a shell and then uses exec, since ignored signals stay
    // ignored across it. With sh -c, the tool's name arrives as $0 and its arguments as $@.
    for (const char* prefix :
         {"prlimit --fsize=100", "prlimit --fsize=100 sh -c 'trap \"\" XFSZ; exec \"$0\" \"$@\"'"}) {
        const CliOutput result = run("generate --count 50 -o " + name, "", prefix);
        EXPECT_EQ(result.status, 1) << prefix;
        EXPECT_NE(result.err.find("couldn't write " + name + ": File too large"), std::string::npos) << result.err;
        EXPECT_EQ(read(name), before) << prefix;
    }
    // A failed write must not leave its temporary file in the folder either.
    for (const auto& entry : std::filesystem::directory_iterator(m_dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Formats, SizeLimitTest, testing::Values("old.pool", "old.txt", "old.fasta", "old.tsv"));

TEST_F(OutputSafetyCliTest, AFolderThatCannotHoldTheFileFailsWithTheReason)
{
    // file is a regular file used as if it were a folder. The sequences are still printed, so the
    // result of the run is not lost with the failed write.
    write("file", "x");
    const CliOutput result = run("generate --count 2 -o file/new.txt");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("couldn't open file/new.txt: Not a directory"), std::string::npos) << result.err;
    EXPECT_EQ(result.out.size(), 2u);
}

TEST_F(OutputSafetyCliTest, AReadOnlyFileIsKept)
{
    write("kept.txt", "old");
    // Renaming a new file over this one would need only write permission on the folder, so the
    // file's own mode has to be respected separately.
    std::filesystem::permissions(m_dir / "kept.txt",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    const CliOutput result = run("generate --count 2 -o kept.txt");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("couldn't open kept.txt: Permission denied"), std::string::npos) << result.err;
    EXPECT_EQ(read("kept.txt"), "old");
    EXPECT_EQ(result.out.size(), 2u);
}

TEST_F(OutputSafetyCliTest, ASymbolicLinksTargetIsReplacedAndTheLinkKept)
{
    write("target.fasta", "old");
    // The link's target is relative and is resolved from the folder of the link. The new content
    // must arrive in target.fasta, with link.fasta still a link.
    std::filesystem::create_symlink("target.fasta", m_dir / "link.fasta");
    const CliOutput result = run("generate --count 2 -o link.fasta");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(std::filesystem::is_symlink(m_dir / "link.fasta"));
    EXPECT_EQ(read("target.fasta").rfind(">seq0\n" + result.out[0] + "\n", 0), 0u) << read("target.fasta");
}

TEST_F(OutputSafetyCliTest, DevicesAreWrittenIntoNeverReplaced)
{
    // /dev/full accepts an open but fails each write for lack of space. The link gives it a name
    // ending in .pool, from which the format follows; /dev/null has no such ending and needs
    // --format.
    std::filesystem::create_symlink("/dev/full", m_dir / "full.pool");
    const CliOutput full = run("generate --count 2 -o full.pool");
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.err.find("No space left on device"), std::string::npos) << full.err;
    EXPECT_TRUE(std::filesystem::is_symlink(m_dir / "full.pool"));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));

    const CliOutput null = run("generate --count 2 -o /dev/null --format fasta");
    EXPECT_EQ(null.status, 0) << null.err;
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));

    // The input called in is the text passed as the second argument of run().
    const CliOutput stdoutFile = run("convert in /dev/stdout --format fasta", "acgt\n");
    EXPECT_EQ(stdoutFile.status, 0) << stdoutFile.err;
    EXPECT_EQ(stdoutFile.text, ">seq0\nacgt\n");
}

TEST_F(OutputSafetyCliTest, AFifoGetsTheData)
{
    ASSERT_EQ(::mkfifo((m_dir / "fifo").c_str(), 0600), 0);
    const std::string fifo = (m_dir / "fifo").string();
    // Opening a FIFO for writing waits for a reader, so the tool runs in the background while cat
    // reads. wait holds the shell until the tool ends, and a timeout on each side keeps a missing
    // partner from hanging the test.
    const CliOutput result =
        run("convert in fifo --format txt & timeout 20 cat '" + fifo + "' > '" + fifo + ".got'; wait", "acgt\n",
            "timeout 20");
    EXPECT_EQ(read("fifo.got"), "Number of sequences: 1\r\nacgt\r\n");
    EXPECT_EQ(std::filesystem::status(m_dir / "fifo").type(), std::filesystem::file_type::fifo);
}

TEST_F(OutputSafetyCliTest, StandardOutputTakesTheChosenFormat)
{
    // The same seed gives the same sequences in all three runs, so their outputs can be compared.
    // Text equal to the FASTA form alone shows that the plain list is not printed as well.
    const CliOutput dash = run("generate --count 2 --seed 4 -o - --format fasta");
    const CliOutput plain = run("generate --count 2 --seed 4");
    const CliOutput formatOnly = run("generate --count 2 --seed 4 --format fasta");
    EXPECT_EQ(dash.status, 0) << dash.err;
    EXPECT_EQ(dash.text, ">seq0\n" + plain.out[0] + "\n>seq1\n" + plain.out[1] + "\n");
    EXPECT_EQ(formatOnly.text, dash.text);
    // A dash has no ending to take a format from, so --format is required.
    EXPECT_EQ(run("generate --count 2 -o -").status, 2);
    EXPECT_EQ(run("convert in - --format tsv", "acgt\n").out.size(), 2u);
}

// SIGTERM and SIGHUP stop a run as Ctrl+C does: what was found is printed and written. The second
// template cannot be completed, so the run lasts until the signal.
class StopSignalTest : public OutputSafetyCliTest, public testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(StopSignalTest, CancelsTheRunAndKeepsWhatWasFound)
{
    const auto [signal, status] = GetParam();
    // timeout sends the signal after 1 second, and --preserve-status passes on the tool's own
    // status instead of 124.
    const CliOutput result = run("fill --base-length 4 -o done.fasta nnnnnnnnnn " + std::string(30, 'n') + "aaccggt",
                                 "", "timeout --preserve-status -s " + std::string(signal) + " 1");
    EXPECT_EQ(result.status, status) << result.err;
    EXPECT_EQ(result.out.size(), 1u);
    EXPECT_NE(result.err.find("cancelled: completed 1 of 2 templates"), std::string::npos) << result.err;
    EXPECT_EQ(read("done.fasta"), ">seq0\n" + result.out[0] + "\n");
}

// The statuses are 128 plus the signal number: 2 for INT, 15 for TERM and 1 for HUP.
INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest,
                         testing::Values(std::pair{"INT", 130}, std::pair{"TERM", 143}, std::pair{"HUP", 129}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(OutputSafetyCliTest, NoErrorLogUnlessAskedAndNoLinkFollowed)
{
    write("precious.txt", "keep");
    std::filesystem::create_symlink("precious.txt", m_dir / "Batch.log");
    EXPECT_EQ(run("analyze acgt").status, 0);
    EXPECT_EQ(run("generate --count 2").status, 0);
    EXPECT_EQ(read("precious.txt"), "keep");
    std::filesystem::remove(m_dir / "Batch.log");
    EXPECT_EQ(run("check in -k 3", "aaaccc\n").status, 0);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "Batch.log"));

    write("mine.log", "old entries");
    EXPECT_EQ(run("--log mine.log analyze acgt").status, 0);
    EXPECT_EQ(read("mine.log"), "old entries");
}

} // namespace
