#include "generator/SYSUniqueDNAGen.h"
#include "tests/generator/PoolTexts.h"
#include "tests/generator/RandomBans.h"
#include "tests/generator/RandomLetters.h"
#include "tests/generator/UniquenessChecker.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The search is for lower-case letters with t in place of u, so a ban on AUG is looked for as atg
// on both strands.
bool holdsBannedTriple(const std::string& letters, const SYSUniqueDNAGen& gen)
{
    // The bar keeps a triple from being found across the join of the two strands.
    const std::string both = letters + "|" + ReverseComplementOf(letters);
    return (gen.GetNoGGG() && (both.find("ggg") != std::string::npos || both.find("ccc") != std::string::npos)) ||
           (gen.GetNoAUG() && both.find("atg") != std::string::npos) ||
           (gen.GetNoGUG() && both.find("gtg") != std::string::npos) ||
           (gen.GetNoUUG() && both.find("ttg") != std::string::npos);
}

// pool and existing hold the same sequences in the same order: one for the generator, the other as
// plain strings for the checker.
struct Setting {
    unsigned int k;
    SYSVector<SYSDNA> pool;
    std::vector<std::string> existing;
};

Setting randomSetting(std::mt19937& random, SYSUniqueDNAGen& gen, unsigned int maxK)
{
    Setting setting;
    setting.k = std::uniform_int_distribution<unsigned int>(2, maxK)(random);
    const int poolSize = std::uniform_int_distribution<int>(0, 4)(random);
    for (int i = 0; i < poolSize; ++i) {
        // A sequence may be shorter than k and then adds no window to the existing pool; mixed
        // case tests that case makes no difference.
        const std::string letters =
            randomLetters(random, std::uniform_int_distribution<std::size_t>(1, 30)(random), "acgtACGT");
        setting.pool.push_back(SYSDNA(letters.c_str()));
        setting.existing.push_back(letters);
    }
    setRandomBans(random, gen);
    // Short sequences have melting temperatures below zero; uniqueness is what is tested here.
    gen.SetTmMin(-1000.0);
    gen.SetRandomSeed(static_cast<SYS_INT>(random()));
    return setting;
}

// With fraying banned, both ends must be a lower-case c or g. The sequence must not be empty,
// since front and back need a letter.
void expectEndRule(const SYSUniqueDNAGen& gen, const std::string& letters)
{
    if (gen.GetNoFraying()) {
        EXPECT_NE(std::string("cg").find(letters.front()), std::string::npos) << letters;
        EXPECT_NE(std::string("cg").find(letters.back()), std::string::npos) << letters;
    }
}

// Each block of rounds draws its settings from its own seed.
class RandomizedUniquenessTest : public testing::TestWithParam<int> {
protected:
    static constexpr int kRounds = 30;
};

TEST_P(RandomizedUniquenessTest, DeNovoPoolsAreUnique)
{
    // The parameter runs from 0 to 4, so the blocks use the seeds 20240611 to 20240615.
    std::mt19937 random(20240611 + GetParam());
    for (int round = 0; round < kRounds; ++round) {
        SYSUniqueDNAGen gen(nullptr, nullptr, 1);
        Setting setting = randomSetting(random, gen, 7);
        gen.SetPool(&setting.pool);
        const unsigned int k = setting.k;
        SYSVector<unsigned int> counts{std::uniform_int_distribution<unsigned int>(1, 12)(random),
                                       std::uniform_int_distribution<unsigned int>(0, 6)(random)};
        // Lengths start at k + 1, so a sequence has at least two windows. For k = 7 the first is 8
        // to 25 and the second 8 to 18.
        const SYSVector<unsigned int> lengths{std::uniform_int_distribution<unsigned int>(k + 1, 3 * k + 4)(random),
                                              std::uniform_int_distribution<unsigned int>(k + 1, 2 * k + 4)(random)};
        const SYSVector<unsigned int> ks{k, k};
        const unsigned int added = gen.GenerateDNA(counts, lengths, ks);
        const std::vector<std::string> texts = Texts(setting.pool, setting.existing.size());
        // The requested counts need not be reached; only the returned number has to agree with
        // what the pool gained.
        ASSERT_EQ(texts.size(), added);
        ASSERT_TRUE(DeNovoAreUnique(setting.existing, texts, k)) << "round " << round;
        for (const std::string& letters : texts) {
            EXPECT_FALSE(holdsBannedTriple(letters, gen)) << letters;
            expectEndRule(gen, letters);
            // The GC bounds hold for each window of k bases, not just for the whole sequence. With
            // k = 4, a window passes with one to three of g and c.
            for (std::size_t i = 0; gen.GetBaseGCMin() > 0 && i + k <= letters.size(); ++i) {
                const SYS_DOUBLE gc = SYSDNA(letters.substr(i, k).c_str()).GCContent();
                EXPECT_TRUE(gc >= 0.25 && gc <= 0.75) << letters;
            }
        }
    }
}

TEST_P(RandomizedUniquenessTest, FilledTemplatesAreUniqueWhereTheyAreFree)
{
    std::mt19937 random(7 + GetParam());
    for (int round = 0; round < kRounds; ++round) {
        SYSUniqueDNAGen gen(nullptr, nullptr, 1);
        Setting setting = randomSetting(random, gen, 6);
        const unsigned int k = setting.k;
        SYSVector<SYSDNAEx> templates;
        std::vector<std::string> texts;
        const int count = std::uniform_int_distribution<int>(1, 5)(random);
        for (int i = 0; i < count; ++i) {
            const std::size_t length = std::uniform_int_distribution<std::size_t>(k + 1, k + 8)(random);
            std::string text = randomLetters(random, length, "nnnnnnnnnnnnacgtrykmswbdhvN");
            texts.push_back(text);
            templates.push_back(SYSDNAEx(text.c_str()));
        }
        gen.SetPool(&setting.pool);
        gen.SetTemplatePool(&templates);
        const unsigned int completed = gen.FillTemplates(k);
        ASSERT_EQ(templates.size(), texts.size() - completed);
        std::vector<AddedSequence> added;
        for (unsigned int i = 0; i < completed; ++i) {
            const SYSDNAEx templ(texts[i].c_str());
            AddedSequence sequence{setting.pool[setting.existing.size() + i].text(), {}};
            for (std::size_t w = 0; w + k <= texts[i].size(); ++w)
                sequence.freeWindows.push_back(texts[i].substr(w, k).find_first_not_of("acgt") != std::string::npos);
            for (SizeType p = 0; p < templ.length(); ++p)
                EXPECT_TRUE(templ[p].Matches(SYSDNACharEx(sequence.letters[p]))) << texts[i] << " " << sequence.letters;
            added.push_back(sequence);
        }
        ASSERT_TRUE(AddedAreUnique(setting.existing, added, k)) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, RandomizedUniquenessTest, testing::Range(0, 5));

} // namespace
