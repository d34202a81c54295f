#include "generator/SequenceRules.h"

#include "generator/BaseStrandGraph.h"
#include "generator/CompletionTest.h"
#include "generator/SearchTest.h"
#include "tests/generator/RandomLetters.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// A run's context over settings that a test changes between runs.
struct RunSettings {
    SYSVector<SYSDNA> pool;
    GenerationConstraints constraints;
    TmConditions conditions{2e-7, 0.05, 0.0, NNBreslauer};
    SYSVector<SYS_DOUBLE> gcMinList;
    const SYSVector<SYS_DOUBLE> empty;
    SYSRngDes rng{1};
    std::atomic<SYS_INT> cancel{0};
    RunProgress progress;

    SequenceBounds bounds() const { return SequenceBounds({gcMinList, empty, empty, empty}, constraints); }
};

std::vector<std::uint8_t> codesOf(const std::string& letters)
{
    std::vector<std::uint8_t> codes;
    for (char letter : letters)
        codes.push_back(static_cast<std::uint8_t>(BaseCode::of(letter)));
    return codes;
}

// The strands of three bases that the graph forbids under one ban, as letters.
std::set<std::string> forbiddenTriples(const std::function<void(GenerationConstraints&)>& ban)
{
    RunSettings run;
    ban(run.constraints);
    const SequenceBounds bounds = run.bounds();
    const SequenceRules rules(run.constraints, run.conditions, bounds);
    BaseStrandGraph graph;
    graph.build(3, rules.strands(3));
    std::set<std::string> forbidden;
    for (std::uint64_t v = 0; v < graph.nodeCount(); ++v)
        if (graph.isForbidden(v))
            forbidden.insert({BaseCode::letter(v >> 4 & 3), BaseCode::letter(v >> 2 & 3), BaseCode::letter(v & 3)});
    return forbidden;
}

TEST(SequenceRulesTest, EachBanForbidsItsTripleAndTheTriplesReverseComplement)
{
    EXPECT_EQ(forbiddenTriples([](GenerationConstraints&) {}), std::set<std::string>{});
    EXPECT_EQ(forbiddenTriples([](GenerationConstraints& c) { c.noGGG = 1; }), (std::set<std::string>{"ccc", "ggg"}));
    EXPECT_EQ(forbiddenTriples([](GenerationConstraints& c) { c.noAUG = 1; }), (std::set<std::string>{"atg", "cat"}));
    EXPECT_EQ(forbiddenTriples([](GenerationConstraints& c) { c.noGUG = 1; }), (std::set<std::string>{"cac", "gtg"}));
    EXPECT_EQ(forbiddenTriples([](GenerationConstraints& c) { c.noUUG = 1; }), (std::set<std::string>{"caa", "ttg"}));
    // Strands of three bases hold 0 to 3 c or g: 1/3 and 2/3 lie within [0.3, 0.7].
    EXPECT_EQ(forbiddenTriples([](GenerationConstraints& c) { c.baseGCMin = 0.3, c.baseGCMax = 0.7; }).size(), 16u);
}

TEST(SequenceRulesTest, EndRuleNarrowsTheEndsAlone)
{
    RunSettings run;
    const SequenceBounds bounds = run.bounds();
    const SequenceRules free(run.constraints, run.conditions, bounds);
    run.constraints.noFraying = 1;
    const SequenceRules ends(run.constraints, run.conditions, bounds);
    struct Case {
        SizeType i, n;
        unsigned int withRule;
    };
    for (const Case& c : {Case{0, 1, kStrongBases}, Case{0, 6, kStrongBases}, Case{1, 6, kAllBases},
                          Case{4, 6, kAllBases}, Case{5, 6, kStrongBases}}) {
        EXPECT_EQ(ends.basesAt(c.i, c.n), c.withRule) << c.i << " of " << c.n;
        EXPECT_EQ(free.basesAt(c.i, c.n), kAllBases) << c.i << " of " << c.n;
    }
}

// A search's test of complete candidates gives the walk's verdicts, for the sequence index it is
// told, and never refuses a prefix of a candidate that passes, by extension or by lookup.
TEST(SequenceRulesTest, SearchTestAgreesWithTheCompletionTest)
{
    std::mt19937 random(606);
    int passed = 0, refused = 0;
    for (int round = 0; round < 40; ++round) {
        RunSettings run;
        const SizeType n = std::uniform_int_distribution<SizeType>(8, 24)(random);
        run.constraints.gcMin = 0.3;
        run.constraints.gcMax = 0.6;
        run.constraints.tmMin = std::uniform_real_distribution<SYS_DOUBLE>(0.0, 40.0)(random);
        run.constraints.tmMax = run.constraints.tmMin + 30.0;
        run.constraints.maxHomology = round % 2 ? 0.7 : 1.0;
        run.conditions.method = static_cast<TmMethod>(round % 6);
        if (round % 3 == 0)
            for (int i = 0; i < 60; ++i)
                run.gcMinList.push_back(i % 2 ? 0.5 : 0.2);
        for (int i = 0; i < 4; ++i)
            run.pool.push_back(SYSDNA(randomLetters(random, n + i, "acgt").c_str()));
        const SequenceBounds bounds = run.bounds();
        const RunContext context{run.pool, run.rng, run.constraints, run.conditions, bounds, run.cancel, run.progress};
        CompletionTest completion(context);
        SearchTest search(context.rules, run.pool);
        for (SizeType i = 0; i < 60; ++i) {
            // Every third candidate shares most of a pool sequence.
            std::string letters = randomLetters(random, n, "acgt");
            if (i % 3 == 0)
                letters = run.pool[i % run.pool.size()].text().substr(0, n - 2) + letters.substr(0, 2);
            const std::vector<std::uint8_t> codes = codesOf(letters);
            const bool passes = completion.passes(SYSDNA(letters.c_str()), i);
            search.begin(n, i);
            for (SizeType length = 1; passes && length < n; ++length) {
                ASSERT_TRUE(search.extend(codes.data(), length)) << letters << " at " << length;
                ASSERT_FALSE(search.prunes(codes.data(), length)) << letters << " at " << length;
            }
            ASSERT_EQ(search.admits(codes.data()), passes) << letters << " as sequence " << i;
            if (passes) {
                EXPECT_EQ(search.candidate().text(), letters);
                run.pool.push_back(SYSDNA(letters.c_str()));
            }
            (passes ? passed : refused)++;
        }
    }
    EXPECT_GT(passed, 100);
    EXPECT_GT(refused, 100);
}

} // namespace
