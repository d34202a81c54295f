#include "generator/DistanceIndex.h"
#include "generator/SYSUniqueDNAGen.h"
#include "tests/generator/PlainDistance.h"
#include "tests/generator/PoolTexts.h"
#include "tests/generator/RandomLetters.h"
#include "tests/generator/UniquenessChecker.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Every sequence at the distances from those before it: the pool's own sequences are not held
// to them among themselves, only the new ones to all.
testing::AssertionResult KeepTheirDistance(const std::vector<std::string>& existing, const std::vector<std::string>& added,
                                           const GenerationConstraints& constraints)
{
    std::vector<std::string> earlier = existing;
    for (const std::string& text : added) {
        if (plainHasCloser(earlier, text, DistanceKind::Hamming, static_cast<std::size_t>(constraints.minHamming)) ||
            plainHasCloser(earlier, text, DistanceKind::Edit, static_cast<std::size_t>(constraints.minEdit)))
            return testing::AssertionFailure() << text << " is too close to an earlier sequence";
        earlier.push_back(text);
    }
    return testing::AssertionSuccess();
}

// Pools where close sequences abound: few letters, near-copies, runs, mixed lengths.
std::string randomText(std::mt19937& random, std::size_t length)
{
    return randomLetters(random, length, random() % 3 == 0 ? "aaac" : "acgtACGT");
}

} // namespace

class DistanceRuleTest : public testing::TestWithParam<DesignStrategy> {};

// Random requests under both distances, of each strategy, checked by the plain comparisons; a run
// that ends short of its count has left no room, which is what the distances are for.
TEST_P(DistanceRuleTest, NewSequencesKeepTheirDistanceFromEveryOther)
{
    std::mt19937 random(41 + static_cast<unsigned>(GetParam()));
    for (int round = 0; round < 60; ++round) {
        const unsigned k = 3 + random() % 5;
        const unsigned n = k + 1 + random() % 6;
        SYSVector<SYSDNA> pool;
        for (int i = random() % 4; i > 0; --i)
            pool.push_back(SYSDNA(randomText(random, round % 2 ? n : 1 + random() % 16).c_str()));
        const std::vector<std::string> existing = Texts(pool);
        SYSUniqueDNAGen gen(&pool, nullptr, static_cast<SYS_INT>(random() >> 1));
        gen.setStrategy(GetParam());
        GenerationConstraints constraints = gen.constraints();
        constraints.minHamming = static_cast<SYS_DOUBLE>(random() % 4);
        constraints.minEdit = round % 3 ? static_cast<SYS_DOUBLE>(random() % 4) : 0.0;
        gen.setConstraints(constraints);
        SYSVector<unsigned int> counts{40};
        const unsigned added = gen.GenerateDNA(counts, {n}, {k});
        const std::vector<std::string> texts = Texts(pool, existing.size());
        ASSERT_EQ(texts.size(), added);
        ASSERT_TRUE(DeNovoAreUnique(existing, texts, k)) << "round " << round;
        ASSERT_TRUE(KeepTheirDistance(existing, texts, constraints)) << "round " << round;
    }
}

TEST_P(DistanceRuleTest, CompletedTemplatesKeepTheirDistance)
{
    std::mt19937 random(43 + static_cast<unsigned>(GetParam()));
    for (int round = 0; round < 30; ++round) {
        SYSVector<SYSDNA> pool;
        SYSVector<SYSDNAEx> templates;
        for (int i = 0; i < 8; ++i)
            templates.push_back(SYSDNAEx(randomLetters(random, 10, "nnnnnnacgt").c_str()));
        SYSUniqueDNAGen gen(&pool, nullptr, static_cast<SYS_INT>(random() >> 1));
        gen.setStrategy(GetParam());
        gen.SetTemplatePool(&templates);
        GenerationConstraints constraints = gen.constraints();
        (round % 2 ? constraints.minEdit : constraints.minHamming) = 3.0;
        gen.setConstraints(constraints);
        gen.FillTemplates(4);
        ASSERT_TRUE(KeepTheirDistance({}, Texts(pool), constraints)) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Strategies, DistanceRuleTest,
                         testing::Values(DesignStrategy::Walk, DesignStrategy::Pruned, DesignStrategy::Max),
                         [](const auto& info) { return std::string(strategyName(info.param)); });
