#include "generator/ClosePairs.h"
#include "generator/SequenceDistance.h"

#include "tests/generator/PlainDistance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<ClosePair> plainClosePairs(const std::vector<std::string>& texts, DistanceKind kind, SizeType minDistance)
{
    std::vector<ClosePair> pairs;
    for (SizeType i = 0; i < texts.size(); ++i)
        for (SizeType j = i + 1; j < texts.size(); ++j) {
            if (kind == DistanceKind::Hamming && texts[i].size() != texts[j].size())
                continue;
            const std::size_t d = kind == DistanceKind::Hamming ? plainHamming(texts[i], texts[j])
                                                                : plainEditDistance(texts[i], texts[j]);
            if (d < minDistance)
                pairs.push_back({i, j, static_cast<SizeType>(d)});
        }
    return pairs;
}

std::vector<ClosePair> indexedClosePairs(const std::vector<std::string>& texts, DistanceKind kind, SizeType minDistance,
                                         std::uint64_t maxKeys = ClosePairs::kMaxKeys)
{
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return ClosePairs::find(views, kind, minDistance, maxKeys);
}

// Pools that put the keys to the test: near-duplicates of a few seeds (substitutions, insertions,
// deletions), tandem repeats and homopolymer runs, mixed lengths, upper and lower case.
std::vector<std::string> randomPool(std::mt19937& random, bool oneLength)
{
    static const std::string kLetters = "acgtACGT";
    std::uniform_int_distribution<int> letter(0, 3), coin(0, 9);
    const std::size_t length = 4 + random() % 14;
    auto fresh = [&](std::size_t n) {
        std::string text;
        const int style = coin(random);
        for (std::size_t i = 0; i < n; ++i)
            text += style == 0 ? kLetters[i % 2] : style == 1 ? 'a' : kLetters[letter(random) + 4 * (coin(random) == 0)];
        return text;
    };
    std::vector<std::string> texts;
    const std::size_t count = 2 + random() % 60;
    for (std::size_t n = 0; n < count; ++n) {
        if (texts.empty() || coin(random) < 4) {
            texts.push_back(fresh(oneLength ? length : 1 + random() % 20));
            continue;
        }
        std::string text = texts[random() % texts.size()];
        for (int edits = 1 + coin(random) % 3; edits > 0 && !text.empty(); --edits) {
            const std::size_t at = random() % text.size();
            const int kind = oneLength ? 0 : coin(random) % 3;
            if (kind == 0)
                text[at] = kLetters[letter(random)];
            else if (kind == 1)
                text.insert(at, 1, kLetters[letter(random)]);
            else
                text.erase(at, 1);
        }
        texts.push_back(text);
    }
    return texts;
}

} // namespace

TEST(SequenceDistanceTest, EditAndHammingDistancesStopAtTheirLimit)
{
    struct Case {
        const char* a;
        const char* b;
        std::size_t limit, hamming, edit;
    };
    const Case cases[] = {
        {"", "", 3, 0, 0},           {"acgt", "ACGT", 3, 0, 0},       {"acgt", "aggt", 3, 1, 1},
        {"acgtacgt", "cgtacgta", 9, 8, 2}, {"acgtacgt", "cgtacgta", 2, 2, 2}, {"aaaa", "", 9, 9, 4},
        {"aaaa", "", 4, 4, 4},       {"gattaca", "gcatgcat", 9, 9, 4}, {"tttttttttt", "aaaaaaaaaa", 5, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b);
        EXPECT_EQ(hammingDistanceBelow(c.a, c.b, c.limit), c.hamming);
        EXPECT_EQ(editDistanceBelow(c.a, c.b, c.limit), c.edit);
        EXPECT_EQ(editDistanceBelow(c.b, c.a, c.limit), c.edit);
    }
}

TEST(SequenceDistanceTest, BandedEditDistanceMatchesThePlainTable)
{
    std::mt19937 random(7);
    for (int trial = 0; trial < 20000; ++trial) {
        std::string a, b;
        for (std::size_t n = random() % 12; n > 0; --n)
            a += "acgt"[random() % (trial % 3 + 2)];
        for (std::size_t n = random() % 12; n > 0; --n)
            b += "acgt"[random() % (trial % 3 + 2)];
        const std::size_t limit = 1 + random() % 8;
        ASSERT_EQ(editDistanceBelow(a, b, limit), std::min(plainEditDistance(a, b), limit)) << a << ' ' << b << ' ' << limit;
    }
}

// Every fifth pool is too large for its keys, so that every pair is compared.
TEST(ClosePairsTest, IndexedPairsAreThoseOfEveryPairCompared)
{
    std::mt19937 random(11);
    for (int trial = 0; trial < 400; ++trial) {
        const bool hamming = trial % 2 == 0;
        const std::vector<std::string> texts = randomPool(random, hamming);
        const DistanceKind kind = hamming ? DistanceKind::Hamming : DistanceKind::Edit;
        const SizeType minDistance = static_cast<SizeType>(random() % 6);
        const std::uint64_t maxKeys = trial % 5 == 0 ? 0 : ClosePairs::kMaxKeys;
        ASSERT_EQ(indexedClosePairs(texts, kind, minDistance, maxKeys), plainClosePairs(texts, kind, minDistance))
            << "trial " << trial << " distance " << minDistance;
    }
}

TEST(ClosePairsTest, HammingComparesOnlySequencesOfOneLength)
{
    const std::vector<std::string> texts = {"acgt", "acg", "acgg", "ACGT"};
    EXPECT_EQ(indexedClosePairs(texts, DistanceKind::Hamming, 2),
              (std::vector<ClosePair>{{0, 2, 1}, {0, 3, 0}, {2, 3, 1}}));
    EXPECT_EQ(indexedClosePairs(texts, DistanceKind::Edit, 2),
              (std::vector<ClosePair>{{0, 1, 1}, {0, 2, 1}, {0, 3, 0}, {1, 2, 1}, {1, 3, 1}, {2, 3, 1}}));
}
