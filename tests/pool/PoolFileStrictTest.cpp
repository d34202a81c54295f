#include "pool/PoolFileFormat.h"
#include "pool/PoolFileReader.h"
#include "pool/PoolInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Status = PoolFileResult::Status;

// A pool of a sequence added by hand (line 8) and a generated one (line 9).
const std::string kRow0 = "0\tacgtacgt\t8\t6\t0.5\t2.4\t4\t8\t8\t1\tAddedManually\r\n";
const std::string kRow1 = "1\tggccggcc\t8\t6\t1\t10.4\t4\t8\t8\t6\tDeNovo\t1\t7\t0\t1\t0\t150\t0\t1\t0\t0\t0\t0\t0\t1\t"
                          "2e-007\t0.05\t0\tAutomatic\r\n";

// The format's header line as the writer prints it.
std::string headerLine()
{
    std::string header(PoolFileFormat::header(PoolFileFormat::Layout::Current));
    header.replace(header.find("%%"), 2, "%");
    return header.replace(header.size() - 1, 1, "\r\n");
}

std::string poolFile(const std::string& rows, int count = 2)
{
    return "[Header]\r\nVersion=1.01b\r\n[Pool]\r\nNumberOfSequences=" + std::to_string(count) +
           "\r\n\r\n[Sequences]\r\n" + headerLine() + rows;
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

std::vector<std::string> textsOf(const SYSVector<SYSDNA>& pool)
{
    std::vector<std::string> texts;
    for (const SYSDNA& sequence : pool)
        texts.push_back(sequence.text());
    return texts;
}

// Each flaw of a file that the writer does not write: strict reading refuses it with the file, the
// line and the flaw; the format's own reading reads what it can, as it always has, and warns.
struct FlawCase {
    const char* name;
    std::string bytes;
    Status strictStatus;
    std::string strictMessage;
    Status status;                  // of the format's own reading
    std::vector<std::string> texts; // what it reads
    std::string warning;            // and shows
};

void PrintTo(const FlawCase& c, std::ostream* out)
{
    *out << c.name;
}

class PoolFileFlawTest : public ::testing::TestWithParam<FlawCase> {};

TEST_P(PoolFileFlawTest, IsRefusedByStrictReadingAndWarnedOfByTheFormatsOwn)
{
    const FlawCase& c = GetParam();
    const PoolFileContent strict = PoolFileReader::parse(c.bytes, "f.pool", {true, {}});
    EXPECT_EQ(strict.result.status, c.strictStatus);
    EXPECT_EQ(strict.result.message.toStdString(), c.strictMessage);
    EXPECT_TRUE(strict.pool.empty());
    EXPECT_TRUE(strict.records.empty());

    const PoolFileContent own = PoolFileReader::parse(c.bytes, "f.pool");
    EXPECT_EQ(own.result.status, c.status);
    EXPECT_EQ(textsOf(own.pool), c.texts);
    EXPECT_EQ(own.pool.size(), own.records.size());
    EXPECT_EQ(own.result.warning.toStdString(), c.warning);
}

const std::vector<std::string> kNone;

std::string rowsWithAnN(int count)
{
    std::string rows;
    for (int i = 0; i < count; ++i)
        rows += std::to_string(i) + "\tacgN\t4\t6\t0.5\t2.4\t4\t8\t8\t1\tAddedManually\r\n";
    return rows;
}

INSTANTIATE_TEST_SUITE_P(
    Flaws, PoolFileFlawTest,
    ::testing::Values(
        FlawCase{"LettersOtherThanBases",
                 poolFile(kRow0 + replaced(kRow1, "ggccggcc", "ggccNNNNggcc")),
                 Status::Malformed,
                 "f.pool:9: sequence No. 1: 'N' at position 5 is not one of a, c, g and t",
                 Status::Ok,
                 {"acgtacgt", "ggccggcc"},
                 "Letters other than a, c, g and t were dropped from the sequences on line 9 of file: f.pool"},
        FlawCase{"LettersOtherThanBasesInManyRows", poolFile(rowsWithAnN(7), 7), Status::Malformed,
                 "f.pool:8: sequence No. 0: 'N' at position 4 is not one of a, c, g and t", Status::Ok,
                 std::vector<std::string>(7, "acg"),
                 "Letters other than a, c, g and t were dropped from the sequences on lines 8, 9, 10, 11, 12 and 2 "
                 "more of file: f.pool"},
        FlawCase{"StrayByteAndBar",
                 poolFile(replaced(kRow0, "acgtacgt", "acgt|acgt") + replaced(kRow1, "ggccggcc", "ggcc\xe9ggcc")),
                 Status::Malformed,
                 "f.pool:8: sequence No. 0: '|' at position 5 is not one of a, c, g and t",
                 Status::Ok,
                 {"acgtacgt", "ggccggcc"},
                 "Letters other than a, c, g and t were dropped from the sequences on lines 8 and 9 of file: f.pool"},
        FlawCase{"TwoRowsOnOneLine",
                 poolFile(replaced(kRow0, "\r\n", "\t") + kRow1),
                 Status::Malformed,
                 "f.pool:8: sequence No. 0: the line goes on after the row's last field",
                 Status::Ok,
                 {"acgtacgt", "ggccggcc"},
                 "The rows on line 8 of file: f.pool do not stand one to a line; they were read field by field"},
        FlawCase{"RowOverTwoLines",
                 poolFile(kRow0 + replaced(kRow1, "\tDeNovo\t", "\tDeNovo\r\n")),
                 Status::Malformed,
                 "f.pool:9: sequence No. 1: the line ends before the row's last field",
                 Status::Ok,
                 {"acgtacgt", "ggccggcc"},
                 "The rows on line 9 of file: f.pool do not stand one to a line; they were read field by field"},
        FlawCase{"FieldTooMany", poolFile(replaced(kRow0, "AddedManually", "AddedManually\t7") + kRow1),
                 Status::Malformed, "f.pool:8: sequence No. 0: the line goes on after the row's last field",
                 Status::Incomplete, kNone, ""},
        FlawCase{"CutInsideThePoolSection",
                 poolFile(kRow0 + kRow1).substr(0, poolFile("").find("NumberOfSequences") + 8), Status::Incomplete,
                 "f.pool: the file ends before its [Sequences] table", Status::Ok, kNone,
                 "File f.pool has no [Sequences] table; the pool is empty"},
        FlawCase{"NoHeaderLine", poolFile("", 0).substr(0, poolFile("", 0).find("No.")), Status::Incomplete,
                 "f.pool:7: the line after [Sequences] is not the table's header line", Status::Ok, kNone,
                 "The line after [Sequences] in file f.pool is not the table's header line; the pool is empty"},
        FlawCase{"FewerRowsThanStated", poolFile(kRow0 + kRow1, 3), Status::Incomplete,
                 "f.pool:10: the table ends after 2 of the 3 rows that NumberOfSequences states", Status::Incomplete,
                 kNone, ""},
        FlawCase{"RowThatCannotBeRead", poolFile(kRow0 + replaced(kRow1, "\tDeNovo\t1\t7\t", "\tDeNovo\t1\tx7\t")),
                 Status::Incomplete, "f.pool:9: the row of sequence No. 1 cannot be read", Status::Incomplete, kNone,
                 ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PoolFileStrictTest, FilesAsTheWriterWritesThemReadAlikeWithoutWarning)
{
    for (const std::string& bytes : {poolFile(kRow0 + kRow1), poolFile(replaced(kRow0, "acgtacgt", "-"), 1),
                                     poolFile("", 0), poolFile(kRow0 + kRow1 + kRow1)}) {
        const PoolFileContent strict = PoolFileReader::parse(bytes, "f.pool", {true, {}});
        const PoolFileContent own = PoolFileReader::parse(bytes, "f.pool");
        ASSERT_TRUE(strict.result.ok()) << strict.result.message.toStdString();
        ASSERT_TRUE(own.result.ok());
        EXPECT_TRUE(own.result.warning.isEmpty()) << own.result.warning.toStdString();
        EXPECT_EQ(textsOf(strict.pool), textsOf(own.pool));
    }
}

TEST(PoolFileStrictTest, StrictReadingTakesTheLetterRuleButStillRefusesTheLines)
{
    const std::string bytes = poolFile(replaced(kRow0, "acgtacgt", "acgunnacgu") + kRow1);
    const PoolFileContent dropped = PoolFileReader::parse(bytes, "f.pool", {true, {true, true, false}});
    ASSERT_TRUE(dropped.result.ok()) << dropped.result.message.toStdString();
    EXPECT_EQ(textsOf(dropped.pool), (std::vector<std::string>{"acgtacgt", "ggccggcc"}));
    EXPECT_TRUE(dropped.result.warning.isEmpty());
    const PoolFileContent joined =
        PoolFileReader::parse(poolFile(replaced(kRow0, "\r\n", "\t") + kRow1), "f.pool", {true, {true, true, false}});
    EXPECT_EQ(joined.result.status, Status::Malformed);
}

// The tool's reader reads pool files strictly, under its letter rule.
TEST(PoolFileStrictTest, PoolInputRefusesWhatStrictReadingRefuses)
{
    const std::string bytes = poolFile(kRow0 + replaced(kRow1, "ggccggcc", "ggccNNNNggcc"));
    try {
        PoolInput::parse(bytes, "in.pool");
        ADD_FAILURE() << "not refused";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "in.pool:9: sequence No. 1: 'N' at position 5 is not one of a, c, g and t");
    }
    EXPECT_EQ(textsOf(PoolInput::parse(bytes, "in.pool", {true, false, false}).pool),
              (std::vector<std::string>{"acgtacgt", "ggccggcc"}));
}

// Over every file of the pool file reader's corpus: a file is read strictly exactly when the
// format's own reading reads it whole without a warning, and then both read the same pool.
TEST(PoolFileStrictTest, StrictReadingAcceptsWhatTheOwnReadsWithoutWarning)
{
    const std::filesystem::path corpus =
        std::filesystem::path(QUORVANE_POOL_TEST_DATA).parent_path().parent_path().parent_path() / "fuzz" / "corpus" /
        "fuzz_pool_file";
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const PoolFileContent strict = PoolFileReader::parse(bytes, "f.pool", {true, {}});
        const PoolFileContent own = PoolFileReader::parse(bytes, "f.pool");
        EXPECT_EQ(strict.result.ok(), own.result.ok() && own.result.warning.isEmpty()) << entry.path();
        if (strict.result.ok()) {
            EXPECT_EQ(textsOf(strict.pool), textsOf(own.pool)) << entry.path();
        }
        ++files;
    }
    EXPECT_GT(files, 20u);
}

} // namespace
