/*
 * Checks how FormattedReader takes literal text, integers, reals and words from the front of a
 * text, and where it stands afterwards. Each parameterised case carries the text, the expected
 * result, the expected value and the expected position. The value variable starts with a sentinel,
 * 77 or 7.0, and a failing case expects that sentinel back with position 0. So a failed read must
 * change neither the output nor the position, which lets a caller try another reading at the same
 * place.
 */
#include "pool/FormattedReader.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Test names show the text with its white space escaped.
void printEscaped(const char* text, std::ostream* out)
{
    *out << '"';
    for (const char* c = text; *c; ++c)
        *out << (*c == '\t' ? "\\t" : *c == '\r' ? "\\r" : *c == '\n' ? "\\n" : std::string(1, *c));
    *out << '"';
}

TEST(FormattedReaderTest, WhiteSpaceInAFormatMatchesAnyRunIncludingNone)
{
    for (const char* text : {"Number of sequences: 5", "Number\tof\r\n sequences:5", "Number  of  sequences:   5"}) {
        FormattedReader reader(text);
        SYS_INT count = 0;
        // The second text has no blank after the colon, so the blank that ends the format matches
        // nothing there.
        EXPECT_TRUE(reader.match("Number of sequences: ") && reader.readInteger(count)) << text;
        EXPECT_EQ(count, 5);
    }
}

TEST(FormattedReaderTest, FailedMatchLeavesThePosition)
{
    FormattedReader reader("  GC%\tTm");
    EXPECT_FALSE(reader.match("GC%%\tTx"));
    EXPECT_EQ(reader.position(), 0u);
    EXPECT_FALSE(reader.match("gc%%"));
    // The format that succeeds begins with a blank, which takes both leading blanks of the text,
    // and its "%%" stands for one percent sign, as in scanf.
    EXPECT_TRUE(reader.match(" GC%%\tTm"));
    EXPECT_TRUE(reader.atEnd());
}

struct IntegerCase {
    const char* text;
    bool ok;
    SYS_INT value;
    std::size_t end;
};

void PrintTo(const IntegerCase& c, std::ostream* out)
{
    printEscaped(c.text, out);
}

class FormattedReaderIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(FormattedReaderIntegerTest, ReadsTheLongestDecimalPrefix)
{
    const IntegerCase& c = GetParam();
    FormattedReader reader(c.text);
    SYS_INT value = 77;
    EXPECT_EQ(reader.readInteger(value), c.ok);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(reader.position(), c.end);
}

// White space before the number counts towards the position: " \r\n-12x" has three such characters
// and three of the number, so reading stops at 6. A number too large for the type is refused whole
// instead of being cut or clamped.
INSTANTIATE_TEST_SUITE_P(Texts, FormattedReaderIntegerTest,
                         ::testing::Values(IntegerCase{" \r\n-12x", true, -12, 6}, IntegerCase{"+7", true, 7, 2},
                                           IntegerCase{"12.5", true, 12, 2}, IntegerCase{"abc", false, 77, 0},
                                           IntegerCase{"+-3", false, 77, 0}, IntegerCase{"-", false, 77, 0},
                                           IntegerCase{"99999999999", false, 77, 0}, IntegerCase{"", false, 77, 0}));

struct RealCase {
    const char* text;
    bool ok;
    SYS_DOUBLE value;
    std::size_t end;
};

void PrintTo(const RealCase& c, std::ostream* out)
{
    printEscaped(c.text, out);
}

class FormattedReaderRealTest : public ::testing::TestWithParam<RealCase> {};

TEST_P(FormattedReaderRealTest, ReadsFixedAndExponentNotation)
{
    const RealCase& c = GetParam();
    FormattedReader reader(c.text);
    SYS_DOUBLE value = 7.0;
    EXPECT_EQ(reader.readReal(value), c.ok);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(reader.position(), c.end);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// An exponent without digits is left unread: "1e" and "1e+x" both give 1.0 and stop at 1, before
// the e. Unlike an integer, a real beyond the range succeeds, so "1e999" gives infinity.
INSTANTIATE_TEST_SUITE_P(Texts, FormattedReaderRealTest,
                         ::testing::Values(RealCase{"2e-007", true, 2e-7, 6}, RealCase{"\t0.550000\t", true, 0.55, 9},
                                           RealCase{"+.5", true, 0.5, 3}, RealCase{"3.", true, 3.0, 2},
                                           RealCase{"1e", true, 1.0, 1}, RealCase{"1e+x", true, 1.0, 1},
                                           RealCase{"-inf\t", true, -kInf, 4}, RealCase{"1e999", true, kInf, 5},
                                           RealCase{"0.25,", true, 0.25, 4}, RealCase{".", false, 7.0, 0},
                                           RealCase{"x1", false, 7.0, 0}, RealCase{"", false, 7.0, 0}));

// NaN compares unequal to itself, so it can't be a RealCase, whose test compares with EXPECT_EQ.
TEST(FormattedReaderTest, ReadsNotANumber)
{
    FormattedReader reader("nan");
    SYS_DOUBLE value = 0.0;
    EXPECT_TRUE(reader.readReal(value));
    EXPECT_TRUE(std::isnan(value));
}

TEST(FormattedReaderTest, ReadsWordsOfAnyLength)
{
    const std::string longWord(100000, 'g');
    const std::string text = "\r\n" + longWord + " next";
    FormattedReader reader(text);
    std::string word;
    ASSERT_TRUE(reader.readWord(word));
    EXPECT_EQ(word, longWord);
    ASSERT_TRUE(reader.readWord(word));
    EXPECT_EQ(word, "next");
    EXPECT_FALSE(reader.readWord(word));
}

} // namespace
