#include "generator/DistanceIndex.h"
#include "tests/generator/PlainDistance.h"
#include "tests/generator/RandomLetters.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Pools where close sequences abound: few letters, near-copies, runs, mixed lengths.
std::string randomText(std::mt19937& random, std::size_t length)
{
    return randomLetters(random, length, random() % 3 == 0 ? "aaac" : "acgtACGT");
}

} // namespace

TEST(DistanceIndexTest, FindsACloserSequenceExactlyWhenThePlainComparisonDoes)
{
    std::mt19937 random(3);
    for (int round = 0; round < 300; ++round) {
        const DistanceKind kind = round % 2 ? DistanceKind::Edit : DistanceKind::Hamming;
        const auto minDistance = static_cast<SizeType>(random() % 5);
        DistanceIndex index(kind, minDistance);
        std::vector<std::string> earlier;
        for (int n = 0; n < 120; ++n) {
            std::string text = randomText(random, kind == DistanceKind::Hamming ? 8 : 1 + random() % 12);
            if (!earlier.empty() && random() % 3 == 0) {
                text = earlier[random() % earlier.size()];
                text[random() % text.size()] = "acgt"[random() % 4];
            }
            ASSERT_EQ(index.hasCloser(text), plainHasCloser(earlier, text, kind, minDistance))
                << "round " << round << " " << text;
            index.add(text);
            earlier.push_back(text);
        }
    }
}
