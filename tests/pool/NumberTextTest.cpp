/*
 * Checks the text that NumberText makes of numbers in three forms: fixed with six decimals,
 * general with six significant digits, and integer. The expected strings are compared exactly, so
 * they also pin down the rounding, the dropped trailing zeros of the general form and its exponent
 * of at least three digits.
 */
#include "pool/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct NumberCase {
    SYS_DOUBLE value;
    const char* text;
};

void PrintTo(const NumberCase& c, std::ostream* out)
{
    *out << c.text;
}

class NumberTextFixedTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextFixedTest, WritesSixDecimals)
{
    EXPECT_EQ(NumberText::fixed(GetParam().value), GetParam().text);
}

// Small values are rounded, not cut: 0.0000016 becomes 0.000002, while 1e-7 leaves just zeros.
INSTANTIATE_TEST_SUITE_P(Values, NumberTextFixedTest,
                         ::testing::Values(NumberCase{0.55, "0.550000"}, NumberCase{120.0, "120.000000"},
                                           NumberCase{-13.5970979, "-13.597098"}, NumberCase{1e-7, "0.000000"},
                                           NumberCase{0.0000016, "0.000002"},
                                           NumberCase{1e15, "1000000000000000.000000"},
                                           NumberCase{-std::numeric_limits<double>::infinity(), "-inf"}));

class NumberTextGeneralTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextGeneralTest, WritesSixSignificantDigitsAndThreeExponentDigits)
{
    EXPECT_EQ(NumberText::general(GetParam().value), GetParam().text);
}

// The general form changes to an exponent below 0.0001 and from 1e6 on: 0.0001 and 100000 stay
// plain, 0.00001 becomes 1e-005 and 1e6 becomes 1e+006.
INSTANTIATE_TEST_SUITE_P(Values, NumberTextGeneralTest,
                         ::testing::Values(NumberCase{2e-7, "2e-007"}, NumberCase{-2.5e-7, "-2.5e-007"},
                                           NumberCase{0.05, "0.05"}, NumberCase{1.0, "1"}, NumberCase{0.0, "0"},
                                           NumberCase{0.0001, "0.0001"}, NumberCase{0.00001, "1e-005"},
                                           NumberCase{100000.0, "100000"}, NumberCase{1e6, "1e+006"},
                                           NumberCase{123456789.0, "1.23457e+008"}, NumberCase{1e100, "1e+100"},
                                           NumberCase{1e-300, "1e-300"}));

TEST(NumberTextTest, WritesIntegersInDecimal)
{
    EXPECT_EQ(NumberText::integer(0), "0");
    // The lowest value is written as a subtraction because 2147483648 by itself doesn't fit a
    // 32-bit int.
    EXPECT_EQ(NumberText::integer(-2147483647 - 1), "-2147483648");
}

} // namespace
