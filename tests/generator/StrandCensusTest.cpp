#include "generator/StrandCensus.h"
#include "generator/DuplicateStrands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

std::string reverseComplementOf(const std::string& text)
{
    std::string reverse(text.rbegin(), text.rend());
    for (char& letter : reverse)
        if (const auto base = std::string_view("acgtACGT").find(letter); base != std::string_view::npos)
            letter = "tgcaTGCA"[base];
    return reverse;
}

// The strands and occurrences found in passes over the texts, rounds of at most capacity
// occurrences, as they would be listed one round after the other.
std::vector<DuplicateStrand> censusOf(const std::vector<std::string>& texts, unsigned k, std::size_t capacity,
                                      std::size_t& rounds)
{
    StrandCensus census(k);
    for (const std::string& text : texts)
        census.count(text);
    std::vector<DuplicateStrand> strands;
    census.closeCount();
    for (rounds = 0; !census.finished(); ++rounds) {
        census.beginRound(capacity);
        for (std::size_t s = 0; s < texts.size(); ++s)
            census.collect(static_cast<SizeType>(s), texts[s]);
        const RepeatedStrands round = census.endRound();
        EXPECT_TRUE(round.texts.empty());
        for (std::size_t i = 0; i < round.size(); ++i) {
            const auto at = round.occurrencesOf(i);
            strands.push_back({round.strand(i), std::vector<StrandOccurrence>(at.begin(), at.end())});
        }
    }
    return strands;
}

// Random pools with what makes strands repeat: few letters, mixed case, copies and reverse
// complements of other sequences' pieces, palindromes, sequences shorter than k, a letter that
// is no base; checked at every k up to 16, in one round and in rounds of a few occurrences, the
// in-memory finder the oracle.
TEST(StrandCensusTest, AgreesWithTheInMemoryFinderOnRandomPools)
{
    std::mt19937 random(1616);
    for (int round = 0; round < 200; ++round) {
        const auto k = static_cast<unsigned>(1 + round % StrandCensus::kMaxLength);
        std::vector<std::string> texts(random() % 60);
        for (std::string& text : texts) {
            text.assign(random() % 50, 'a');
            for (char& letter : text)
                letter = "acgtACGTx"[random() % (round % 4 == 0 ? 2 : round % 4 == 1 ? 8 : 9)];
            if (random() % 4 == 0)
                text += "GAATTCgcatgc";
            if (&text != &texts.front() && random() % 3 == 0) {
                const std::string& other = texts[random() % static_cast<std::size_t>(&text - texts.data())];
                const std::string piece = other.substr(random() % (other.size() + 1), k + random() % 10);
                text += random() % 2 == 0 ? piece : reverseComplementOf(piece);
            }
        }
        const std::vector<DuplicateStrand> expected = findDuplicateStrands(texts, k);
        for (const std::size_t capacity : {std::size_t{1} << 20, std::size_t{7}, std::size_t{2}}) {
            std::size_t rounds = 0;
            ASSERT_EQ(censusOf(texts, k, capacity, rounds), expected) << "round " << round << " capacity " << capacity;
            if (capacity == std::size_t{1} << 20) {
                EXPECT_EQ(rounds, expected.empty() ? 0u : 1u);
            }
        }
    }
}

// A strand that holds more occurrences than a round has room for is kept whole in a round of its
// own, the room growing for it; the strands after it follow in later rounds.
TEST(StrandCensusTest, StrandWithMoreOccurrencesThanTheRoomIsKeptWhole)
{
    const std::vector<std::string> texts{std::string(40, 'a'), "cgcgcg", "ccgg", std::string(30, 'a'), "acgt"};
    const std::vector<DuplicateStrand> expected = findDuplicateStrands(texts, 4);
    std::size_t rounds = 0;
    EXPECT_EQ(censusOf(texts, 4, 3, rounds), expected);
    EXPECT_GT(rounds, 1u);
    EXPECT_EQ(expected.front().strand, "aaaa");
    EXPECT_EQ(expected.front().occurrences.size(), 37u + 27u);
}

} // namespace
