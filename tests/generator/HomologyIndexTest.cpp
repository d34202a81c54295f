/*
 * Checks HomologyIndex against direct Homology comparisons on random pools and candidates. An
 * index is built once per round for one candidate length; the pool then grows, and catchUp runs
 * before the next verdict so that new sequences count. Full candidates must give exactly the
 * direct verdict, while prefixes are held only to a one-sided rule.
 */
#include "generator/HomologyIndex.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Indexed by base code: a 0, c 1, g 2, t 3.
constexpr char kLetters[] = "acgt";

std::vector<std::uint8_t> randomCodes(std::mt19937& random, SizeType n)
{
    std::vector<std::uint8_t> codes(n);
    for (std::uint8_t& code : codes)
        code = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 3)(random));
    return codes;
}

SYSDNA sequenceOf(const std::vector<std::uint8_t>& codes)
{
    std::string letters;
    for (std::uint8_t code : codes)
        letters += kLetters[code];
    return SYSDNA(letters.c_str());
}

// A pool sequence that shares most of a candidate, so that the bound is often exceeded.
SYSDNA mutatedCopy(std::mt19937& random, const std::vector<std::uint8_t>& codes)
{
    std::string letters = sequenceOf(codes).text();
    // Up to five replacements, each of which may draw the letter already there or the non-base
    // 'x'.
    const int changes = std::uniform_int_distribution<int>(0, 5)(random);
    for (int i = 0; i < changes; ++i)
        letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(random)] = "acgtx"[random() % 5];
    // About half the copies go through this cut of up to three leading letters, which shifts them
    // against the candidate; with at least 8 letters, something remains.
    if (random() % 2)
        letters = letters.substr(random() % 4);
    SYSDNA copy(letters.c_str());
    return random() % 2 ? copy.GetReverseComplement() : copy;
}

// The verdicts equal those of comparing SYSDNA::Homology in both orientations with the bound,
// and a prefix is refused only when every candidate that starts with it exceeds the bound.
TEST(HomologyIndexTest, AgreesWithHomologyOfBothOrientations)
{
    std::mt19937 random(4242);
    int exceeded = 0;
    for (int round = 0; round < 200; ++round) {
        const SizeType n = std::uniform_int_distribution<SizeType>(8, 40)(random);
        const SYS_DOUBLE bound = std::uniform_real_distribution<SYS_DOUBLE>(0.5, 0.95)(random);
        SYSVector<SYSDNA> pool;
        for (int i = 0; i < 6; ++i)
            pool.push_back(sequenceOf(randomCodes(random, std::uniform_int_distribution<SizeType>(1, 45)(random))));
        HomologyIndex index(pool, bound, n);
        for (int candidate = 0; candidate < 20; ++candidate) {
            const std::vector<std::uint8_t> codes = randomCodes(random, n);
            if (candidate % 4 == 0)
                pool.push_back(mutatedCopy(random, codes));
            const SYSDNA sequence = sequenceOf(codes);
            const SYSDNA reverse = sequence.GetReverseComplement();
            bool expected = false;
            for (const SYSDNA& other : pool)
                expected = expected || sequence.Homology(other) > bound || reverse.Homology(other) > bound;
            index.catchUp();
            // Passing a prefix is allowed even if the full candidate exceeds the bound; the error
            // is to refuse one whose candidate does not.
            for (SizeType length = 1; length < n; ++length)
                EXPECT_FALSE(index.prefixExceeds(codes.data(), length) && !expected)
                    << sequence.text() << " refused at " << length;
            EXPECT_EQ(index.exceeds(sequence, codes.data()), expected) << sequence.text() << " bound " << bound;
            exceeded += expected ? 1 : 0;
        }
    }
    // Out of 200 * 20 = 4000 candidates; without enough that exceed the bound, agreement would
    // prove little.
    EXPECT_GT(exceeded, 100);
}

} // namespace
