#include "generator/BaseStrandGraph.h"
#include "generator/ReferenceStrands.h"
#include "generator/SYSUniqueDNAGen.h"
#include "tests/generator/PoolTexts.h"
#include "tests/generator/RandomBans.h"
#include "tests/generator/RandomLetters.h"
#include "tests/generator/StructureBounds.h"
#include "tests/generator/UniquenessChecker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>

namespace {

struct Request {
    unsigned k = 6;
    unsigned n = 20;
    unsigned count = 50;
    SYSVector<SYSDNA> pool;
    std::vector<std::string> reference;
};

// Bounds, bans, conditions and homology drawn at random; a quarter of the requests each ask
// for one constraint. The walk tests the Tm band and homology on complete sequences only and
// can search for minutes under them, so requests for it (narrow = false) leave them out.
Request randomRequest(std::mt19937& random, SYSUniqueDNAGen& gen, unsigned maxK, bool narrow)
{
    Request r;
    r.k = std::uniform_int_distribution<unsigned>(1, maxK)(random);
    r.n = std::uniform_int_distribution<unsigned>(r.k + 1, r.k + 20)(random);
    r.count = std::uniform_int_distribution<unsigned>(1, 80)(random);
    const auto coin = setRandomBans(random, gen);
    gen.SetTmConditions(2e-7, 0.05, 0.0, std::uniform_int_distribution<int>(0, 5)(random));
    if (narrow && coin())
        gen.SetMaxHomology(std::uniform_real_distribution<SYS_DOUBLE>(0.6, 0.95)(random));
    if (coin()) {
        gen.SetGCMin(0.3);
        gen.SetGCMax(0.7);
    }
    gen.SetTmMin(-1000.0);
    if (narrow && coin()) {
        const SYSDNA low(std::string(r.n, 'a').c_str()), high(std::string(r.n, 'g').c_str());
        const auto tm = [&gen](const SYSDNA& s) {
            return s.Tm(gen.GetSampleConc(), gen.GetSaltConc(), gen.GetFormConc(),
                        static_cast<TmMethod>(gen.GetTmMethod()));
        };
        gen.SetTmMin(tm(low) + (tm(high) - tm(low)) * 0.35);
        gen.SetTmMax(tm(low) + (tm(high) - tm(low)) * 0.65);
    }
    for (int i = std::uniform_int_distribution<int>(0, 3)(random); i > 0; --i)
        r.pool.push_back(SYSDNA(
            randomLetters(random, std::uniform_int_distribution<std::size_t>(1, 40)(random), "acgtACGT").c_str()));
    gen.SetRandomSeed(static_cast<SYS_INT>(random() >> 1));
    return r;
}

// Structure and run bounds at random, loose enough that a search seldom exhausts its budget on a
// request they make impossible. The walk, which tests them on complete sequences alone, meets them
// under the templates' requests, whose sequences are shorter.
void setStructureBounds(std::mt19937& random, SYSUniqueDNAGen& gen)
{
    GenerationConstraints constraints = gen.constraints();
    setRandomStructureBounds(random, constraints, 6.0);
    gen.setConstraints(constraints);
}

std::vector<std::string> randomReference(std::mt19937& random)
{
    std::vector<std::string> reference;
    for (int i = std::uniform_int_distribution<int>(1, 3)(random); i > 0; --i)
        reference.push_back(
            randomLetters(random, std::uniform_int_distribution<std::size_t>(1, 400)(random), "acgtACGTnNrY"));
    return reference;
}

// A random reference, which the generator is set to avoid.
std::vector<std::string> avoidRandomReference(std::mt19937& random, SYSUniqueDNAGen& gen)
{
    std::vector<std::string> reference = randomReference(random);
    auto strands = std::make_shared<ReferenceStrands>();
    for (const std::string& record : reference)
        strands->add("record", record);
    gen.setAvoid(strands);
    return reference;
}

// Every window of a new sequence and of its reverse complement, against every plain window of
// the reference, as strings.
testing::AssertionResult ShareNoStrand(const std::vector<std::string>& added, const std::vector<std::string>& reference,
                                       unsigned k)
{
    std::set<std::string> windows;
    for (const std::string& record : reference)
        for (std::size_t i = 0; i + k <= record.size(); ++i) {
            std::string window = record.substr(i, k);
            for (char& letter : window)
                letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            if (window.find_first_not_of("acgt") == std::string::npos)
                windows.insert(window);
        }
    for (const std::string& letters : added)
        for (const std::string& strand : {letters, ReverseComplementOf(letters)})
            for (std::size_t i = 0; i + k <= strand.size(); ++i)
                if (windows.count(strand.substr(i, k)))
                    return testing::AssertionFailure()
                           << strand.substr(i, k) << " of " << letters << " is in the reference";
    return testing::AssertionSuccess();
}

void expectConstraints(const SYSUniqueDNAGen& gen, const std::vector<std::string>& existing,
                       const std::vector<std::string>& added, unsigned k, unsigned n)
{
    std::vector<SYSDNA> earlier;
    for (const std::string& letters : existing)
        earlier.emplace_back(letters.c_str());
    for (const std::string& letters : added) {
        const SYSDNA sequence(letters.c_str());
        ASSERT_EQ(letters.size(), n);
        const std::string both = letters + "|" + ReverseComplementOf(letters);
        const auto has = [&both](const char* triple) { return both.find(triple) != std::string::npos; };
        EXPECT_FALSE(gen.GetNoGGG() && (has("ggg") || has("ccc"))) << letters;
        EXPECT_FALSE(gen.GetNoAUG() && has("atg")) << letters;
        EXPECT_FALSE(gen.GetNoGUG() && has("gtg")) << letters;
        EXPECT_FALSE(gen.GetNoUUG() && has("ttg")) << letters;
        const auto strong = [](char letter) { return letter == 'c' || letter == 'g'; };
        EXPECT_TRUE(!gen.GetNoFraying() || (strong(letters.front()) && strong(letters.back()))) << letters;
        EXPECT_GE(sequence.GCContent(), gen.GetGCMin());
        EXPECT_LE(sequence.GCContent(), gen.GetGCMax());
        EXPECT_TRUE(withinStructureBounds(letters, gen.constraints())) << letters;
        const SYS_DOUBLE tm = sequence.Tm(gen.GetSampleConc(), gen.GetSaltConc(), gen.GetFormConc(),
                                          static_cast<TmMethod>(gen.GetTmMethod()));
        EXPECT_GE(tm, gen.GetTmMin());
        EXPECT_LE(tm, gen.GetTmMax());
        for (std::size_t i = 0; i + k <= letters.size(); ++i) {
            const SYS_DOUBLE gc = SYSDNA(letters.substr(i, k).c_str()).GCContent();
            EXPECT_TRUE(gen.GetBaseGCMin() <= gc && gc <= gen.GetBaseGCMax()) << letters;
        }
        for (const SYSDNA& other : earlier) {
            if (gen.GetMaxHomology() >= 1.0)
                break;
            EXPECT_LE(sequence.Homology(other), gen.GetMaxHomology()) << letters << " " << other.text();
            EXPECT_LE(sequence.GetReverseComplement().Homology(other), gen.GetMaxHomology());
        }
        earlier.push_back(sequence);
    }
}

// The same promise for every strategy: an independent check of uniqueness, the reference's
// strands absent in both orientations, and every constraint of the request.
class DesignStrategyTest : public testing::TestWithParam<DesignStrategy> {};

TEST_P(DesignStrategyTest, RandomRequestsKeepThePromise)
{
    std::mt19937 random(909 + static_cast<unsigned>(GetParam()));
    // Bounds of their own source, so that the requests are those drawn without them.
    std::mt19937 structureRandom(919 + static_cast<unsigned>(GetParam()));
    for (int round = 0; round < 200; ++round) {
        SYSUniqueDNAGen gen(nullptr, nullptr, 1);
        gen.setStrategy(GetParam());
        Request r = randomRequest(random, gen, 9, GetParam() != DesignStrategy::Walk);
        if (round % 4 == 0 && GetParam() != DesignStrategy::Walk)
            setStructureBounds(structureRandom, gen);
        const std::vector<std::string> existing = Texts(r.pool);
        std::vector<std::string> reference;
        if (round % 2)
            reference = avoidRandomReference(random, gen);
        gen.SetPool(&r.pool);
        SYSVector<unsigned int> counts{r.count};
        const unsigned added = gen.GenerateDNA(counts, {r.n}, {r.k});
        const std::vector<std::string> texts = Texts(r.pool, existing.size());
        ASSERT_EQ(texts.size(), added);
        EXPECT_EQ(counts[0], r.count - added);
        ASSERT_TRUE(DeNovoAreUnique(existing, texts, r.k)) << "round " << round;
        ASSERT_TRUE(ShareNoStrand(texts, reference, r.k)) << "round " << round;
        expectConstraints(gen, existing, texts, r.k, r.n);
    }
}

// Twenty sequences of 20 bases over strands of 6, designed from seed by the strategy under test.
std::vector<std::string> designTwenty(SYS_INT seed)
{
    SYSVector<SYSDNA> pool;
    SYSUniqueDNAGen gen(&pool, nullptr, seed);
    gen.setStrategy(DesignStrategyTest::GetParam());
    SYSVector<unsigned int> counts{20};
    gen.GenerateDNA(counts, {20}, {6});
    return Texts(pool);
}

TEST_P(DesignStrategyTest, SameSeedSameSequences)
{
    EXPECT_EQ(designTwenty(5), designTwenty(5));
}

// The modes beside the walk draw from a source whose neighbouring seeds give unrelated pools.
TEST_P(DesignStrategyTest, NeighbouringSeedsShareNoSequence)
{
    if (GetParam() == DesignStrategy::Walk)
        GTEST_SKIP() << "the walk's seeds count on from each other";
    const auto design = [](SYS_INT seed) {
        const std::vector<std::string> texts = designTwenty(seed);
        return std::set<std::string>(texts.begin(), texts.end());
    };
    const std::set<std::string> first = design(5), second = design(6);
    for (const std::string& letters : second)
        EXPECT_EQ(first.count(letters), 0u) << letters;
}

// Templates of fixed bases, ambiguity codes and open positions: each result follows its template,
// is unique where it was free (the independent check) and lies within the bounds.
TEST_P(DesignStrategyTest, RandomTemplatesKeepThePromise)
{
    std::mt19937 random(77 + static_cast<unsigned>(GetParam()));
    std::mt19937 structureRandom(87 + static_cast<unsigned>(GetParam()));
    for (int round = 0; round < 60; ++round) {
        SYSUniqueDNAGen gen(nullptr, nullptr, 1);
        gen.setStrategy(GetParam());
        Request r = randomRequest(random, gen, 7, GetParam() != DesignStrategy::Walk);
        if (round % 4 == 0)
            setStructureBounds(structureRandom, gen);
        const std::vector<std::string> existing = Texts(r.pool);
        SYSVector<SYSDNAEx> templates;
        std::vector<std::string> texts;
        for (int i = std::uniform_int_distribution<int>(1, 5)(random); i > 0; --i) {
            texts.push_back(randomLetters(random, r.n, "nnnnnnnnnnnnacgtrykmswbdhvN"));
            templates.push_back(SYSDNAEx(texts.back().c_str()));
        }
        gen.SetPool(&r.pool);
        gen.SetTemplatePool(&templates);
        const unsigned completed = gen.FillTemplates(r.k);
        ASSERT_EQ(templates.size(), texts.size() - completed);
        std::vector<AddedSequence> added;
        for (unsigned i = 0; i < completed; ++i) {
            const SYSDNAEx templ(texts[i].c_str());
            AddedSequence sequence{r.pool[existing.size() + i].text(), {}};
            for (std::size_t w = 0; w + r.k <= texts[i].size(); ++w)
                sequence.freeWindows.push_back(texts[i].substr(w, r.k).find_first_not_of("acgt") != std::string::npos);
            for (SizeType p = 0; p < templ.length(); ++p)
                EXPECT_TRUE(templ[p].Matches(SYSDNACharEx(sequence.letters[p]))) << texts[i] << " " << sequence.letters;
            const SYSDNA result(sequence.letters.c_str());
            const SYS_DOUBLE tm = result.Tm(gen.GetSampleConc(), gen.GetSaltConc(), gen.GetFormConc(),
                                            static_cast<TmMethod>(gen.GetTmMethod()));
            EXPECT_TRUE(gen.GetGCMin() <= result.GCContent() && result.GCContent() <= gen.GetGCMax())
                << sequence.letters;
            EXPECT_TRUE(gen.GetTmMin() <= tm && tm <= gen.GetTmMax()) << sequence.letters;
            EXPECT_TRUE(withinStructureBounds(sequence.letters, gen.constraints())) << sequence.letters;
            for (std::size_t j = 0; j < existing.size() + i && gen.GetMaxHomology() < 1.0; ++j)
                EXPECT_LE(result.Homology(r.pool[j]), gen.GetMaxHomology()) << sequence.letters;
            added.push_back(sequence);
        }
        ASSERT_TRUE(AddedAreUnique(existing, added, r.k)) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Strategies, DesignStrategyTest,
                         testing::Values(DesignStrategy::Walk, DesignStrategy::Pruned, DesignStrategy::Max),
                         [](const auto& info) { return std::string(strategyName(info.param)); });

// The pruned search fills every request that the walk fills. At capacity either may fit one
// sequence more on a given request (both choose at random), so there the totals are compared.
TEST(PrunedStrategyTest, FindsAtLeastAsManyAsTheWalk)
{
    std::mt19937 random(31337);
    unsigned walkTotal = 0, prunedTotal = 0;
    for (int round = 0; round < 400; ++round) {
        SYSUniqueDNAGen walk(nullptr, nullptr, 1);
        Request r = randomRequest(random, walk, 8, false);
        SYSUniqueDNAGen pruned(walk);
        pruned.setStrategy(DesignStrategy::Pruned);
        SYSVector<SYSDNA> walkPool = r.pool, prunedPool = r.pool;
        walk.SetPool(&walkPool);
        pruned.SetPool(&prunedPool);
        SYSVector<unsigned int> walkCounts{r.count}, prunedCounts{r.count};
        const unsigned walked = walk.GenerateDNA(walkCounts, {r.n}, {r.k});
        const unsigned found = pruned.GenerateDNA(prunedCounts, {r.n}, {r.k});
        if (walked == r.count) {
            EXPECT_EQ(found, r.count) << "round " << round;
        }
        walkTotal += walked;
        prunedTotal += found;
    }
    EXPECT_GE(prunedTotal, walkTotal);
}

// Base lengths whose node codes need 64 bits, under a new pool's bounds and a homology bound.
class LargeBaseLengthTest : public testing::TestWithParam<std::tuple<DesignStrategy, unsigned int>> {};

TEST_P(LargeBaseLengthTest, SequencesAreUniqueWithinTheBounds)
{
    const auto [strategy, k] = GetParam();
    SYSVector<SYSDNA> pool{SYSDNA("ACGTTGCAAGTCCTGAAGTCGGATCCTTAAGCATGCATTG")};
    const std::vector<std::string> existing = Texts(pool);
    SYSUniqueDNAGen gen(&pool, nullptr, 99);
    gen.setStrategy(strategy);
    gen.SetNoFraying(1);
    gen.SetGCMin(0.4);
    gen.SetGCMax(0.6);
    gen.SetTmMin(50.0);
    gen.SetTmMax(60.0);
    gen.SetMaxHomology(0.8);
    SYSVector<unsigned int> counts{20};
    EXPECT_EQ(gen.GenerateDNA(counts, {k + 8}, {k}), 20u);
    const std::vector<std::string> added = Texts(pool, 1);
    EXPECT_TRUE(DeNovoAreUnique(existing, added, k));
    expectConstraints(gen, existing, added, k, k + 8);
}

INSTANTIATE_TEST_SUITE_P(BaseLengths, LargeBaseLengthTest,
                         testing::Combine(testing::Values(DesignStrategy::Pruned, DesignStrategy::Max),
                                          testing::Values(12u, 14u, 16u)),
                         [](const testing::TestParamInfo<LargeBaseLengthTest::ParamType>& info) {
                             return std::string(strategyName(std::get<0>(info.param))) + "_k" +
                                    std::to_string(std::get<1>(info.param));
                         });

// What a reference takes from a graph without bans, counted without one.
TEST(ReferenceStrandsTest, DistinctStrandsAreWhatMarkingTakes)
{
    std::mt19937 random(404);
    for (unsigned k = 1; k <= 9; ++k) {
        ReferenceStrands references;
        for (const std::string& record : randomReference(random))
            references.add("record", record);
        BaseStrandGraph graph;
        graph.build(k, {});
        EXPECT_EQ(references.distinctStrands(k), references.forbidIn(graph)) << "k " << k;
    }
}

// A request that the walk answers slowly: tight GC and Tm bounds with homology.
TEST(PrunedStrategyTest, FillsATightRequest)
{
    SYSVector<SYSDNA> pool;
    SYSUniqueDNAGen gen(&pool, nullptr, 12345);
    gen.setStrategy(DesignStrategy::Pruned);
    gen.SetTmConditions(2e-7, 0.05, 0.0, Automatic);
    gen.SetGCMin(0.45);
    gen.SetGCMax(0.55);
    gen.SetTmMin(55.0);
    gen.SetTmMax(57.0);
    gen.SetMaxHomology(0.75);
    SYSVector<unsigned int> counts{300};
    EXPECT_EQ(gen.GenerateDNA(counts, {20}, {8}), 300u);
    EXPECT_TRUE(DeNovoAreUnique({}, Texts(pool), 8));
}

// The bound on a library free of reverse-complement repeats: (4^k - [k even] 4^(k/2)) / (2 (n - k + 1)).
double libraryBound(unsigned k, unsigned n)
{
    const double nodes = std::ldexp(1.0, static_cast<int>(2 * k));
    const double usable = k % 2 ? nodes : nodes - std::ldexp(1.0, static_cast<int>(k));
    return usable / (2.0 * (n - k + 1));
}

// Random requests asking for as many sequences as the strands can hold, so that the trails are
// cut to their ends, under bounds and bans, and the pruned search refills what they left.
TEST(MaxStrategyTest, LibrariesAtCapacityKeepThePromise)
{
    std::mt19937 random(2718);
    for (int round = 0; round < 80; ++round) {
        SYSUniqueDNAGen gen(nullptr, nullptr, 1);
        gen.setStrategy(DesignStrategy::Max);
        Request r = randomRequest(random, gen, 7, true);
        r.n = std::uniform_int_distribution<unsigned>(r.k, 30)(random);
        r.count = static_cast<unsigned>(std::ceil(libraryBound(r.k, r.n)));
        // The checker compares every two sequences for homology.
        if (r.count > 300)
            gen.SetMaxHomology(1.0);
        const std::vector<std::string> existing = Texts(r.pool);
        std::vector<std::string> reference;
        if (round % 3 == 0)
            reference = avoidRandomReference(random, gen);
        gen.SetPool(&r.pool);
        SYSVector<unsigned int> counts{r.count};
        const unsigned added = gen.GenerateDNA(counts, {r.n}, {r.k});
        const std::vector<std::string> texts = Texts(r.pool, existing.size());
        ASSERT_EQ(texts.size(), added);
        ASSERT_TRUE(DeNovoAreUnique(existing, texts, r.k)) << "round " << round;
        ASSERT_TRUE(ShareNoStrand(texts, reference, r.k)) << "round " << round;
        expectConstraints(gen, existing, texts, r.k, r.n);
    }
}

// Without bounds and bans the trails of odd k use every pair: 99 % of the bound at least. Even k
// loses a part of a trail at each self-complementary strand, less as k grows (floors measured
// over seeds, a little below the lowest). The same seed makes the same library.
TEST(MaxStrategyTest, LibrarySizeAtCapacity)
{
    struct Case {
        unsigned k, n;
        double floor; // of the bound
    };
    const Case cases[] = {{3, 8, 0.99}, {5, 15, 0.99}, {7, 15, 0.99}, {7, 30, 0.99}, {9, 25, 0.99},
                          {4, 12, 0.6}, {6, 20, 0.85}, {8, 25, 0.9},  {10, 25, 0.96}};
    for (const Case& c : cases)
        for (const SYS_INT seed : {1, 77, 4242}) {
            if (c.k > 9 && seed != 1)
                continue;
            const auto design = [&] {
                SYSVector<SYSDNA> pool;
                SYSUniqueDNAGen gen(&pool, nullptr, seed);
                gen.setStrategy(DesignStrategy::Max);
                gen.SetTmMin(-1000.0);
                SYSVector<unsigned int> counts{static_cast<unsigned>(std::ceil(libraryBound(c.k, c.n)))};
                gen.GenerateDNA(counts, {c.n}, {c.k});
                return Texts(pool);
            };
            const std::vector<std::string> library = design();
            EXPECT_GE(library.size(), std::floor(c.floor * libraryBound(c.k, c.n)))
                << "k " << c.k << " n " << c.n << " seed " << seed;
            EXPECT_TRUE(DeNovoAreUnique({}, library, c.k));
            if (seed == 1) {
                EXPECT_EQ(library, design()) << "k " << c.k << " n " << c.n;
            }
        }
}

// A base length of 12 under a new pool's bounds, the bans and a homology bound, with a pool.
TEST(MaxStrategyTest, LargeBaseLengthKeepsThePromise)
{
    SYSVector<SYSDNA> pool{SYSDNA("ACGTTGCAAGTCCTGAAGTCGGATCCTTAAGCATGCATTG")};
    const std::vector<std::string> existing = Texts(pool);
    SYSUniqueDNAGen gen(&pool, nullptr, 99);
    gen.setStrategy(DesignStrategy::Max);
    gen.SetNoFraying(1);
    gen.SetNoGGG(1);
    gen.SetGCMin(0.4);
    gen.SetGCMax(0.6);
    gen.SetTmMin(50.0);
    gen.SetTmMax(60.0);
    gen.SetMaxHomology(0.8);
    SYSVector<unsigned int> counts{2000};
    EXPECT_EQ(gen.GenerateDNA(counts, {22}, {12}), 2000u);
    const std::vector<std::string> added = Texts(pool, 1);
    EXPECT_TRUE(DeNovoAreUnique(existing, added, 12));
    expectConstraints(gen, existing, added, 12, 22);
}

// Groups of one base length, the first to capacity under GC bounds, so that its refill takes
// strands: the second is cut from a graph built afresh from the pool, which holds the first
// group's library, so the strands the first group's refill took stay taken.
TEST(MaxStrategyTest, GroupsOfOneBaseLengthShareNoStrand)
{
    SYSVector<SYSDNA> pool;
    SYSUniqueDNAGen gen(&pool, nullptr, 8);
    gen.setStrategy(DesignStrategy::Max);
    gen.SetTmMin(-1000.0);
    gen.SetGCMin(0.4);
    gen.SetGCMax(0.6);
    SYSVector<unsigned int> counts{288, 500};
    const unsigned added = gen.GenerateDNA(counts, {12, 8}, {6, 6});
    EXPECT_GT(gen.addedPerGroup()[1], 0u);
    EXPECT_EQ(added, pool.size());
    EXPECT_TRUE(DeNovoAreUnique({}, Texts(pool), 6));
}

} // namespace
