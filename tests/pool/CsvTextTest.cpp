#include "pool/CsvText.h"
#include "pool/PoolInput.h"

#include <gtest/gtest.h>

namespace {

using Records = std::vector<std::vector<std::string>>;

Records recordsOf(std::string_view text, std::vector<std::size_t>* lines = nullptr)
{
    CsvText csv(text);
    Records records;
    std::vector<std::string> fields{"left over"};
    while (csv.next(fields)) {
        records.push_back(fields);
        if (lines)
            lines->push_back(csv.line());
    }
    return records;
}

TEST(CsvTextTest, FieldsWrittenAreReadBack)
{
    std::vector<std::string> fields{"plain", "", "a,b", "say \"hi\"", "\"", "two\r\nlines", "cr\ronly", " blank "};
    std::string line;
    for (const std::string& field : fields) {
        if (!line.empty())
            line += ',';
        CsvText::appendField(line, field);
    }
    EXPECT_EQ(line, "plain,,\"a,b\",\"say \"\"hi\"\"\",\"\"\"\",\"two\r\nlines\",\"cr\ronly\", blank ");
    fields.back() = "blank"; // blanks around a plain field are not part of it
    EXPECT_EQ(recordsOf(line + "\r\nnext\n"), (Records{fields, {"next"}}));
}

TEST(CsvTextTest, RecordsEndAtLineEndsOutsideQuotes)
{
    std::vector<std::size_t> lines;
    EXPECT_EQ(recordsOf("a,b\r\n\"c\nd\",e\r\rf , \"g\" ,\"h\"i\n\"open,end", &lines),
              (Records{{"a", "b"}, {"c\nd", "e"}, {""}, {"f", "g", "hi"}, {"open,end"}}));
    EXPECT_EQ(lines, (std::vector<std::size_t>{1, 2, 4, 5, 6}));
    EXPECT_EQ(recordsOf(""), Records{});
    EXPECT_EQ(recordsOf("x,"), (Records{{"x", ""}}));
}

TEST(CsvTableInputTest, QuotedAndNamedTablesAreReadByTheirSequenceColumn)
{
    const auto texts = [](const char* bytes) {
        std::vector<std::string> out;
        for (const SYSDNA& sequence : PoolInput::parse(bytes, "in.csv").pool)
            out.push_back(sequence.text());
        return out;
    };
    const std::vector<std::string> two{"acgt", "ggcc"};
    EXPECT_EQ(texts("\"No.\",\"Length\",\"Sequence\"\r\n\"0\",\"4\",\"acgt\"\r\n\"1\",\"4\",\"ggcc\"\r\n"), two);
    EXPECT_EQ(texts("Name,Length,GC,Tm,Sequence\n\"a,b\",4,0.5,12,acgt\n\"two\nlines, \"\"q\"\"\",4,1,14,ggcc\n"), two);
    try {
        PoolInput::parse("Name,Sequence\nx,acgt\n\"y,z\"\n", "in.csv");
        ADD_FAILURE() << "not refused";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "in.csv:3: the row has no \"Sequence\" column");
    }
}

} // namespace
