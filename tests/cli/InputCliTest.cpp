#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class InputCliTest : public CliFixture {
protected:
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // before the next run() reads it. Binary mode keeps the \r\n line ends exactly as the tests
    // spell them.
    void write(const std::string& name, const std::string& text)
    {
        std::ofstream(m_dir / name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) const { return readFile(m_dir / name); }
};

// Dropping the N would join acgt and acgt into the palindrome acgtacgt.
TEST_F(InputCliTest, LettersOtherThanBasesAreRefusedWithTheirPlace)
{
    const CliOutput analyzed = run("analyze ACGTNNACGT");
    EXPECT_EQ(analyzed.status, 1);
    EXPECT_TRUE(analyzed.out.empty());
    EXPECT_EQ(analyzed.err, "quorvane-cli analyze: sequence No. 0: 'N' at position 5 is not one of a, c, g and t\n");

    // Sequences count from 0 and positions from 1: the second line is No. 1, and its first N,
    // after acgt, is at position 5. For a file the message also names the file.
    write("pool.txt", "ggggg\nACGTNNACGT\n");
    const CliOutput checked = run("check pool.txt -k 4");
    EXPECT_EQ(checked.status, 1);
    EXPECT_TRUE(checked.out.empty());
    EXPECT_NE(checked.err.find("pool.txt: sequence No. 1: 'N' at position 5"), std::string::npos) << checked.err;

    // Dropping both N leaves acgtacgt, hence length 8 in the row of sequence 0. out[0] is the
    // header, so out[1] is the first row.
    EXPECT_EQ(run("analyze --drop-invalid ACGTNNACGT").out[1].substr(0, 4), "0\t8\t");
    EXPECT_EQ(run("analyze --rna acgu").out[1], run("analyze acgt").out[1]);
    // A template may hold n for an open position, so only the final z makes this command fail.
    EXPECT_EQ(run("fill --base-length 4 acgtnnnnnn acgtnnnnnz").status, 1);
}

TEST_F(InputCliTest, TheToolsOwnTableIsReadBackAsItsSequenceColumn)
{
    ASSERT_EQ(run("generate --count 2 --length 12 -o pool.txt").status, 0);
    ASSERT_EQ(run("convert pool.txt pool.csv").status, 0);
    ASSERT_EQ(run("convert pool.txt pool.tsv").status, 0);
    // The tables have a header and further columns. A count of 2 sequences shows that neither the
    // header nor another column was taken for a sequence.
    for (const char* table : {"pool.csv", "pool.tsv"}) {
        const CliOutput checked = run(std::string("check ") + table + " -k 6");
        EXPECT_EQ(checked.status, 0) << table << checked.err << checked.text;
        EXPECT_NE(checked.err.find("in 2 sequences"), std::string::npos) << checked.err;
    }
}

TEST_F(InputCliTest, FastaOnStandardInputWithMarkAndWindowsLineEnds)
{
    // The text starts with a UTF-8 byte order mark, ends its lines with \r\n and splits the second
    // record over two lines. If the mark were not skipped, the first > would not open the line.
    const std::string fasta = "\xEF\xBB\xBF>one first\r\naacgg\r\n>two\r\nggAA\r\nCG\r\n";
    const CliOutput analyzed = run("analyze --names", fasta);
    EXPECT_EQ(analyzed.status, 0) << analyzed.err;
    // An ASSERT, because the lines below index out: one header and two rows are needed. Record two
    // joins ggAA and CG to 6 bases, and its name ends before the \r.
    ASSERT_EQ(analyzed.out.size(), 3u);
    EXPECT_EQ(analyzed.out[0].rfind("Name\tLength", 0), 0u);
    EXPECT_EQ(analyzed.out[2].rfind("two\t6\t", 0), 0u) << analyzed.out[2];

    // Case is ignored: aacg starts aacgg at position 1 and ends ggaacg at position 3. A repeat
    // found gives status 1, although the input itself was read without trouble.
    const CliOutput checked = run("check - -k 4 --names", fasta);
    EXPECT_EQ(checked.status, 1);
    EXPECT_EQ(checked.out,
              (std::vector<std::string>{"Strand\tName\tPosition\tAs", "aacg\tone\t1\tstrand", "aacg\ttwo\t3\tstrand"}));

    const CliOutput filled = run("fill --base-length 4", ">t1\nacgtnnnnnn\n>t2\nnnnnnnnnnn\n");
    EXPECT_EQ(filled.status, 0) << filled.err;
    EXPECT_EQ(filled.out.size(), 2u);

    const CliOutput empty = run("analyze", ">one\nacgt\n>gap\n>three\nacgt\n");
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.err, "quorvane-cli analyze: standard input:3: the FASTA record 'gap' holds no sequence\n");
}

TEST_F(InputCliTest, FastaNamesSurviveConversion)
{
    // The header is kept whole, description included, while the wrapped lines acgtac and gtac come
    // out as one. Sequences without names get seq0, seq1 and so on, counted from 0.
    write("in.fa", ">chr1 the first\nacgtac\ngtac\n>chr2\nggcc\n");
    ASSERT_EQ(run("convert in.fa out.fa").status, 0);
    EXPECT_EQ(read("out.fa"), ">chr1 the first\nacgtacgtac\n>chr2\nggcc\n");
    write("plain.txt", "acgt\nggcc\n");
    ASSERT_EQ(run("convert plain.txt plain.fa").status, 0);
    EXPECT_EQ(read("plain.fa"), ">seq0\nacgt\n>seq1\nggcc\n");
}

TEST_F(InputCliTest, GzipInputOfAnyFormat)
{
    write("in.fa", ">s\nacgtac\n");
    ASSERT_EQ(
        std::system(("gzip -c '" + (m_dir / "in.fa").string() + "' > '" + (m_dir / "in.gz").string() + "'").c_str()),
        0);
    // The name in.gz says nothing about FASTA, so the format has to come from the unpacked
    // content. Below, the same compressed bytes go in through standard input, where there is no
    // file name at all.
    const CliOutput converted = run("convert in.gz - --format txt");
    EXPECT_EQ(converted.status, 0) << converted.err;
    EXPECT_EQ(converted.text, "Number of sequences: 1\r\nacgtac\r\n");
    EXPECT_EQ(run("analyze", read("in.gz")).out.size(), 2u);
}

TEST_F(InputCliTest, BinaryFilesAndFoldersAreRefusedWithTheReason)
{
    const CliOutput binary = run("check /bin/ls -k 6");
    EXPECT_EQ(binary.status, 1);
    EXPECT_EQ(binary.err, "quorvane-cli check: /bin/ls is not a sequence file (it holds bytes that no text holds)\n");
    // A folder can be named like a file, but reading from it fails; the system's own reason must
    // reach the user, and no sequence may be printed before that.
    std::filesystem::create_directory(m_dir / "folder");
    const CliOutput folder = run("generate --count 1 --pool folder");
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.err, "quorvane-cli generate: cannot read folder: Is a directory\n");
    EXPECT_TRUE(folder.out.empty());
}

TEST_F(InputCliTest, CountsThatDisagreeWithTheRowsAreNamedByFileAndLine)
{
    write("list.txt", "Number of sequences: 1\r\nacgt\r\nggcc\r\n");
    const CliOutput extra = run("convert list.txt - --format txt");
    EXPECT_EQ(extra.status, 0);
    EXPECT_EQ(extra.err, "quorvane-cli convert: warning: list.txt:3: text after the 1 sequences that the first line "
                         "states is not read\n");
    ASSERT_EQ(run("generate --count 2 -o two.pool").status, 0);
    std::string pool = read("two.pool");
    // 19 is the length of the text searched for, so only the digit changes. Were the text absent,
    // find() would give npos and replace() would throw, which fails the test.
    pool.replace(pool.find("NumberOfSequences=2"), 19, "NumberOfSequences=1");
    write("one.pool", pool);
    const CliOutput rows = run("check one.pool -k 6");
    EXPECT_NE(rows.err.find("one.pool:17: 1 rows after the 1 that NumberOfSequences states are not read"),
              std::string::npos)
        << rows.err;
    // The opposite case is an error: 3 sequences are promised and only 1 is there, so data is
    // missing rather than left over.
    write("short.txt", "Number of sequences: 3\nacgt\n");
    EXPECT_EQ(run("check short.txt -k 2").status, 1);
}

TEST_F(InputCliTest, ParameterFilesWithNegativeOrUnreadableNumbersAreRefused)
{
    write("negative.txt", "NumberOfSequences   = -5\r\nSequenceLength      = 15\r\n");
    const CliOutput negative = run("generate --params negative.txt");
    EXPECT_EQ(negative.status, 1);
    EXPECT_EQ(negative.err, "quorvane-cli generate: negative.txt:1: NumberOfSequences = -5 is negative\n");
    // 99999999999 is above 2147483647, the largest signed 32-bit value; it must be refused, not
    // cut down to some other length.
    write("huge.txt", "NumberOfSequences   = 2\r\nSequenceLength      = 99999999999\r\n");
    const CliOutput huge = run("generate --params huge.txt");
    EXPECT_EQ(huge.status, 1);
    EXPECT_EQ(huge.err, "quorvane-cli generate: huge.txt:2: the value of SequenceLength is not a 32-bit integer\n");
    write("short.txt", "NumberOfSequences   = 2\r\nSequenceLength      = 12\r\n");
    const CliOutput shortFile = run("generate --params short.txt");
    EXPECT_EQ(shortFile.status, 0) << shortFile.err;
    EXPECT_EQ(shortFile.out.size(), 2u);
    EXPECT_NE(shortFile.err.find("warning: short.txt:3: the file ends before BaseLength"), std::string::npos)
        << shortFile.err;
}

// The pair holds the command line and a piece of the message it must cause. GetParam() supplies
// one pair per case to the single test body.
class MeaninglessValueTest : public InputCliTest,
                             public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(MeaninglessValueTest, IsRefusedWithTheValueAsWritten)
{
    const CliOutput result = run(GetParam().first);
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find(GetParam().second), std::string::npos) << result.err;
}

// The messages repeat values as typed, so 0.40 must not turn into 0.4. Zero is refused for salt
// but would do for formamide, whose bound is 0 or more. Cases are named by index because
// GoogleTest allows only letters, digits and underscores there, which rules out the command line
// itself.
INSTANTIATE_TEST_SUITE_P(
    Values, MeaninglessValueTest,
    testing::Values(std::pair{"generate --gc-min nan", "--gc-min is not a number"},
                    std::pair{"generate --tm-max nan", "--tm-max is not a number"},
                    std::pair{"generate --gc-min 0.6 --gc-max 0.40", "--gc-min 0.6 is above --gc-max 0.40"},
                    std::pair{"generate --salt-conc 0", "--salt-conc 0 must be above 0 mol/l"},
                    std::pair{"analyze --sample-conc -1e-7 acgt", "--sample-conc -1e-7 must be above 0 mol/l"},
                    std::pair{"analyze --salt-conc inf acgt", "--salt-conc inf is not a finite concentration"},
                    std::pair{"fill --formamide-conc -1 nnnnnnnn", "--formamide-conc -1 must be 0 or more mol/l"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(InputCliTest, FixedWindowsThatCannotStayUniqueAreNamed)
{
    write("pool.txt", "ccccaacgtttt\n");
    // With 4-base windows, aacg starts at position 3 of ggaacgnnnn and at position 5 of
    // ccccaacgtttt. In gaattcnnnn, aatt at position 2 reads the same on the opposite strand. Both
    // are fixed by the user, so the tool warns and still ends with 0.
    const CliOutput result = run("fill --base-length 4 --pool pool.txt ggaacgnnnn gaattcnnnn");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("template No. 0 at position 3: the fixed window aacg also occurs in pool sequence No. 0 "
                              "at position 5"),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("template No. 1 at position 2: the fixed window aatt is its own reverse complement"),
              std::string::npos)
        << result.err;
}

TEST_F(InputCliTest, MessagesAndStatusesFollowOneRule)
{
    const CliOutput none = run("");
    EXPECT_EQ(none.status, 2);
    EXPECT_EQ(none.err, "quorvane-cli: name a subcommand: analyze, generate, fill, convert, check, plot (see "
                        "quorvane-cli --help)\n");
    const CliOutput version = run("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.text.rfind("quorvane-cli ", 0), 0u) << version.text;
    const CliOutput help = run("generate --help");
    EXPECT_EQ(help.status, 0);
    // e+308 is the exponent of the largest double; finding it would mean that the help prints a
    // raw numeric limit as a bound or default.
    EXPECT_EQ(help.text.find("e+308"), std::string::npos);
    EXPECT_NE(help.text.find("Exit status"), std::string::npos);
    EXPECT_EQ(run("check missing.txt -k 4").status, 1);
}

// The graph of base length 16 takes 512 MB, beyond the 300 MB of address space allowed here. The
// sanitizers reserve far more address space than that for themselves.
// A graph of base length 16 whose every mark the max strategy reads, in 300 MB of address space.
TEST_F(InputCliTest, RunningOutOfMemorySaysSo)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer needs more address space than the limit leaves";
#endif
    const CliOutput result =
        run("generate --count 10 --length 30 --base-length 16 --strategy max", "", "prlimit --as=300000000");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err.rfind("quorvane-cli generate: out of memory (added 0 of 10 sequences in ", 0), 0u)
        << result.err;
}

TEST_F(InputCliTest, AFlagOfTheParameterFileCanBeTurnedOff)
{
    write("settings.txt", "NumberOfSequences   = 3\r\nSequenceLength      = 12\r\nBaseLength          = 4\r\n"
                          "GCMin               = 0.000000\r\nGCMax               = 1.000000\r\n"
                          "TmMin               = 0.000000\r\nTmMax               = 150.000000\r\n"
                          "NoGGG               = 1\r\nNoFraying           = 1\r\n");
    // The file switches both bans on and the command line switches them off, in two spellings: an
    // opposite option and =false. Options must win over the file.
    const CliOutput off = run("generate --params settings.txt --allow-ggg --no-fraying=false -o off.pool");
    EXPECT_EQ(off.status, 0) << off.err;
    const std::string pool = read("off.pool");
    // The record's bans follow the six bounds: NoGGG and NoFraying are the first two.
    EXPECT_NE(pool.find("\t0.000000\t1.000000\t0\t0\t0\t0\t0\t"), std::string::npos) << pool;
}

} // namespace
