#include "pool/PoolFileReader.h"
#include "pool/PoolFileWriter.h"
#include "pool/PoolInput.h"
#include "pool/ReferenceFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string replacedAll(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Every reader of lines takes LF, CR LF and CR alone for a line end.
struct LineEnd {
    const char* name;
    const char* end;
};

void PrintTo(const LineEnd& end, std::ostream* out)
{
    *out << end.name;
}

class LineEndsTest : public ::testing::TestWithParam<LineEnd> {
protected:
    // text with each '\n' made the line end under test.
    static std::string ended(const std::string& text) { return replacedAll(text, "\n", GetParam().end); }

    static std::vector<std::string> textsOf(const SYSVector<SYSDNA>& pool)
    {
        std::vector<std::string> texts;
        for (const SYSDNA& sequence : pool)
            texts.push_back(sequence.text());
        return texts;
    }
};

const std::vector<std::string> kTwo{"acgt", "ggcc"};

TEST_P(LineEndsTest, OnePerLineFilesAndTablesKeepTheirLinesApart)
{
    EXPECT_EQ(textsOf(PoolInput::parse(ended("acgt\nggcc\n"), "in").pool), kTwo);
    EXPECT_EQ(textsOf(PoolInput::parse(ended("No.,Sequence\n0,acgt\n1,ggcc"), "in").pool), kTwo);
}

TEST_P(LineEndsTest, FastaRecordsEndAtTheirHeadersAndRefusalsNameTheLine)
{
    const PoolInput input = PoolInput::parse(ended(">a one\nac\ngt\n>b\nggcc\n"), "in");
    EXPECT_EQ(input.kind, PoolInput::Kind::Fasta);
    EXPECT_EQ(textsOf(input.pool), kTwo);
    EXPECT_EQ(input.names, (std::vector<std::string>{"a one", "b"}));
    try {
        PoolInput::parse(ended(">a\nacgt\n>b\n>c\nggcc\n"), "in");
        ADD_FAILURE() << "not refused";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "in:3: the FASTA record 'b' holds no sequence");
    }
}

TEST_P(LineEndsTest, SequenceListsWarnOfTextAfterTheirCountWithTheLine)
{
    const PoolInput input = PoolInput::parse(ended("Number of sequences: 2\nacgt\nggcc\ntttt\n"), "x.txt");
    EXPECT_EQ(textsOf(input.pool), kTwo);
    EXPECT_EQ(input.warnings,
              std::vector<std::string>{"x.txt:4: text after the 2 sequences that the first line states is not read"});
}

TEST_P(LineEndsTest, PoolFilesAreRead)
{
    SYSDNAGenParameters record;
    record.m_nOrigin = AddedManually;
    const std::string written = PoolFileWriter::format(SYSVector<SYSDNA>{SYSDNA("acgt"), SYSDNA("ggcc")},
                                                       SYSVector<SYSDNAGenParameters>(2, record), TmConditions{});
    const std::string file = ended(replacedAll(written, "\r\n", "\n"));
    const PoolFileContent content = PoolFileReader::parse(file, "in.pool");
    ASSERT_TRUE(content.result.ok()) << content.result.message.toStdString();
    EXPECT_EQ(textsOf(content.pool), kTwo);
    EXPECT_EQ(textsOf(PoolInput::parse(file, "in.pool").pool), kTwo);
}

TEST_P(LineEndsTest, ReferencesOfOnePerLineAreNamedByTheirLines)
{
    ReferenceStrands references;
    ReferenceFile::parse(ended("acgt\nggcc\n"), "ref", references);
    ASSERT_EQ(references.records().size(), 2u);
    EXPECT_EQ(references.records()[1].name, "ref:2");
    EXPECT_EQ(references.records()[1].letters, "ggcc");
}

INSTANTIATE_TEST_SUITE_P(Styles, LineEndsTest,
                         ::testing::Values(LineEnd{"Lf", "\n"}, LineEnd{"CrLf", "\r\n"}, LineEnd{"Cr", "\r"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
