#include "sequence/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> linesOf(std::string_view text)
{
    TextLines lines(text);
    std::vector<std::string> out;
    std::string_view line;
    while (lines.next(line)) {
        out.emplace_back(line);
        EXPECT_EQ(lines.number(), out.size());
    }
    return out;
}

TEST(TextLinesTest, EndsLinesAtLfCrLfAndCrAlone)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(linesOf(""), Lines{});
    EXPECT_EQ(linesOf("a"), Lines{"a"});
    EXPECT_EQ(linesOf("a\nb\n"), (Lines{"a", "b"}));
    EXPECT_EQ(linesOf("a\r\nb\r\n"), (Lines{"a", "b"}));
    EXPECT_EQ(linesOf("a\rb\r"), (Lines{"a", "b"}));
    EXPECT_EQ(linesOf("a\r\r\nb\n\nc"), (Lines{"a", "", "b", "", "c"}));
    EXPECT_EQ(linesOf("\n\r\r\n"), (Lines{"", "", ""}));
    EXPECT_EQ(linesOf("a\rb\nc\rd\r\ne"), (Lines{"a", "b", "c", "d", "e"}));
}

TEST(TextLinesTest, LineAtCountsTheLineEndsBeforeThePosition)
{
    const std::string_view text = "a\r\nb\rc\nd";
    EXPECT_EQ(TextLines::lineAt(text, 0), 1u);
    EXPECT_EQ(TextLines::lineAt(text, 3), 2u);
    EXPECT_EQ(TextLines::lineAt(text, 5), 3u);
    EXPECT_EQ(TextLines::lineAt(text, 7), 4u);
    EXPECT_EQ(TextLines::lineAt(text, 100), 4u);
}

TEST(TextLinesTest, RestIsWhatTheLinesGivenLeave)
{
    TextLines lines("one\rtwo\r\nthree");
    std::string_view line;
    ASSERT_TRUE(lines.next(line));
    ASSERT_TRUE(lines.next(line));
    EXPECT_EQ(lines.rest(), "three");
}

} // namespace
