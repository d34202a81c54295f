#include "sequence/SuffixArray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

using Text = std::vector<std::uint8_t>;

std::vector<SuffixArray::Index> sortedPlainly(const Text& text)
{
    std::vector<SuffixArray::Index> order(text.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](SuffixArray::Index a, SuffixArray::Index b) {
        return std::lexicographical_compare(text.begin() + a, text.end(), text.begin() + b, text.end());
    });
    return order;
}

// Random texts over alphabets of 2 to 9 symbols, and periodic ones, whose reduced problems
// repeat too and so go several levels deep.
TEST(SuffixArrayTest, MatchesSortingTheSuffixes)
{
    std::mt19937 rng(2718);
    for (int n = 0; n < 400; ++n) {
        const auto alphabet = static_cast<SuffixArray::Index>(2 + rng() % 8);
        const std::size_t length = rng() % 300;
        const std::size_t period = n % 2 == 0 ? length + 1 : 1 + rng() % 7;
        Text text;
        for (std::size_t i = 0; i < length; ++i)
            text.push_back(i < period ? static_cast<std::uint8_t>(1 + rng() % (alphabet - 1)) : text[i - period]);
        if (n % 4 == 1 && length > 0)
            text[rng() % length] = static_cast<std::uint8_t>(1 + rng() % (alphabet - 1));
        text.push_back(0);
        SCOPED_TRACE(n);
        ASSERT_EQ(SuffixArray::of(text, alphabet), sortedPlainly(text));
    }
}

} // namespace
