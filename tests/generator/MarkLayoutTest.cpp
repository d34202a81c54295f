#include "framework/SYSException.h"
#include "generator/SYSUniqueDNAGen.h"
#include "tests/generator/PoolTexts.h"
#include "tests/generator/RandomBans.h"
#include "tests/generator/RandomLetters.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// What a run leaves behind that its draws decide.
struct Outcome {
    std::vector<std::string> pool, templates;
    unsigned added = 0;
    SYS_INT counter = 0;
    std::uint64_t attempts = 0, steps = 0;
    std::string error;

    bool operator==(const Outcome&) const = default;
};

// One random request: a pool, bans and bounds, homology now and then, and either de novo groups
// of one or two base lengths or templates of fixed bases, ambiguity codes and open positions.
struct Request {
    std::vector<std::string> pool, templates;
    std::vector<unsigned> counts, lengths, baseLengths;
    unsigned k = 0;
    unsigned constraintsSeed = 0;
    SYS_INT seed = 0;

    static Request random(std::mt19937& random, bool templates)
    {
        Request r;
        const auto draw = [&random](unsigned low, unsigned high) {
            return std::uniform_int_distribution<unsigned>(low, high)(random);
        };
        r.k = draw(1, 8);
        for (unsigned i = draw(0, 3); i > 0; --i)
            r.pool.push_back(randomLetters(random, draw(1, 40), "acgtACGT"));
        if (templates) {
            for (unsigned i = draw(1, 4); i > 0; --i)
                r.templates.push_back(randomLetters(random, draw(r.k, r.k + 12), "acgtnnnnnrysw"));
        } else {
            for (unsigned g = draw(1, 3); g > 0; --g) {
                const unsigned k = draw(0, 1) ? r.k : draw(1, 8);
                r.baseLengths.push_back(k);
                r.lengths.push_back(k + draw(1, 10));
                r.counts.push_back(draw(0, 40));
            }
        }
        r.constraintsSeed = static_cast<unsigned>(random());
        r.seed = static_cast<SYS_INT>(random() >> 1);
        return r;
    }

    Outcome run(DesignStrategy strategy, MarkLayout layout) const
    {
        SYSVector<SYSDNA> poolSequences;
        for (const std::string& letters : pool)
            poolSequences.push_back(SYSDNA(letters.c_str()));
        SYSVector<SYSDNAEx> templateList;
        for (const std::string& letters : templates)
            templateList.push_back(SYSDNAEx(letters.c_str()));
        SYSUniqueDNAGen gen(&poolSequences, &templateList, seed);
        gen.setStrategy(strategy);
        gen.setMarkLayout(layout);
        std::mt19937 random(constraintsSeed);
        const auto coin = setRandomBans(random, gen);
        if (coin())
            gen.SetMaxHomology(0.8);
        if (coin()) {
            gen.SetGCMin(0.3);
            gen.SetGCMax(0.7);
        }
        Outcome outcome;
        try {
            outcome.added = generate(gen);
        } catch (const SYSException& e) {
            outcome.error = e.what();
        }
        outcome.pool = Texts(poolSequences);
        for (const SYSDNAEx& templ : templateList)
            outcome.templates.push_back(templ.text());
        outcome.counter = gen.GetRng().counter();
        outcome.attempts = gen.progress().attempts;
        outcome.steps = gen.progress().steps;
        return outcome;
    }

    unsigned generate(SYSUniqueDNAGen& gen) const
    {
        if (!templates.empty())
            return gen.FillTemplates(k);
        SYSVector<unsigned int> left, lengthList, kList;
        for (std::size_t g = 0; g < counts.size(); ++g) {
            left.push_back(counts[g]);
            lengthList.push_back(lengths[g]);
            kList.push_back(baseLengths[g]);
        }
        return gen.GenerateDNA(left, lengthList, kList);
    }
};

class MarkLayoutTest : public testing::TestWithParam<DesignStrategy> {};

// The dense marks are the oracle: the sparse ones must give every run the same draws, step for
// step, in de novo runs and in template fills.
TEST_P(MarkLayoutTest, SparseMarksDrawAsDenseOnes)
{
    std::mt19937 random(4242 + static_cast<unsigned>(GetParam()));
    int productive = 0;
    for (int round = 0; round < 120; ++round) {
        const Request r = Request::random(random, round % 3 == 2);
        const Outcome dense = r.run(GetParam(), MarkLayout::Dense);
        const Outcome sparse = r.run(GetParam(), MarkLayout::Sparse);
        ASSERT_EQ(sparse, dense) << "round " << round;
        productive += dense.added > 0 ? 1 : 0;
    }
    // Most requests add sequences, so that the comparison is not one of empty runs.
    EXPECT_GT(productive, 60);
}

INSTANTIATE_TEST_SUITE_P(Strategies, MarkLayoutTest,
                         testing::Values(DesignStrategy::Walk, DesignStrategy::Pruned, DesignStrategy::Max));

} // namespace
