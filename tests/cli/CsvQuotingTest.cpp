#include "pool/AnalysisTable.h"
#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct NameCase {
    const char* label;
    const char* name;
    const char* csvField;
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.label;
}

class CsvNameTest : public ::testing::TestWithParam<NameCase> {};

// A name goes in quotes only when it must, so that tables of plain names stay as they were.
TEST_P(CsvNameTest, IsQuotedWhenItHoldsACommaAQuoteOrALineEnd)
{
    std::ostringstream out;
    AnalysisTable table(out, AnalysisTable::Format::Csv, TmConditions{}, false, true);
    table.add(SYSDNA("acgt"), GetParam().name);
    table.finish();
    const std::string text = out.str();
    const std::string row = text.substr(text.find("RCRepeat\n") + 9);
    EXPECT_EQ(row.substr(0, row.find(",4,0.500000,")), GetParam().csvField);
}

INSTANTIATE_TEST_SUITE_P(
    Names, CsvNameTest,
    ::testing::Values(NameCase{"Plain", "seq0", "seq0"}, NameCase{"BlankAndSemicolon", "a b;c", "a b;c"},
                      NameCase{"Comma", "a,b", "\"a,b\""}, NameCase{"Quotes", "say \"hi\"", "\"say \"\"hi\"\"\""},
                      NameCase{"LineFeed", "two\nlines", "\"two\nlines\""},
                      NameCase{"CarriageReturn", "cr\ronly", "\"cr\ronly\""}, NameCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(CsvNameTsvTest, TsvWritesNamesAsTheyAre)
{
    std::ostringstream out;
    AnalysisTable table(out, AnalysisTable::Format::Tsv, TmConditions{}, false, true);
    table.add(SYSDNA("acgt"), "a,\"b\"");
    EXPECT_NE(out.str().find("\na,\"b\"\t4\t"), std::string::npos) << out.str();
}

class CsvQuotingCliTest : public CliFixture {};

TEST_F(CsvQuotingCliTest, NamedCsvTableReadsBackToItsSequences)
{
    const CliOutput named = run("analyze --names --format csv", ">a,b x\nacgtac\n>say\"hi\"\nggccaa\n>plain\ntttt\n");
    ASSERT_EQ(named.status, 0) << named.err;
    ASSERT_EQ(named.out.size(), 4u);
    EXPECT_EQ(named.out[1].substr(0, 8), "\"a,b\",6,");
    EXPECT_EQ(named.out[2].substr(0, 14), "\"say\"\"hi\"\"\",6,");
    EXPECT_EQ(named.out[3].substr(0, 8), "plain,4,");

    const CliOutput again = run("analyze --format tsv", named.text);
    ASSERT_EQ(again.status, 0) << again.err;
    ASSERT_EQ(again.out.size(), 4u);
    EXPECT_NE(again.out[1].find("\tacgtac\t"), std::string::npos);
    EXPECT_NE(again.out[2].find("\tggccaa\t"), std::string::npos);
    EXPECT_NE(again.out[3].find("\ttttt\t"), std::string::npos);
}

} // namespace
