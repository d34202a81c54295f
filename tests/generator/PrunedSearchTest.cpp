/*
 * Runs the pruned search on whole requests and recomputes every constraint from the letters it
 * returns. A request passes through design, which builds the graph, forbids the strands already
 * taken and then draws sequences one by one into a pool. Random requests check that the promises
 * hold, and two fixed ones check the effect of the seed and the yield under tight bounds.
 */
#include "generator/BaseStrandGraph.h"
#include "generator/PrunedSearch.h"
#include "generator/ReferenceStrands.h"
#include "tests/generator/GeneratorProbe.h"
#include "tests/generator/UniquenessChecker.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

std::string randomLetters(std::mt19937& random, std::size_t length)
{
    std::string letters;
    for (std::size_t i = 0; i < length; ++i)
        letters += "acgtACGTn"[std::uniform_int_distribution<int>(0, 8)(random)];
    return letters;
}

// Sequences in existing enter the pool and also forbid their strands, while those in reference
// only forbid strands. An empty gcAllowed in the rules means no limit on the GC of single strands.
struct Request {
    unsigned k = 6;
    SizeType n = 20;
    unsigned count = 50;
    BaseStrandGraph::Rules rules;
    PrunedSearch::Settings settings;
    PrefixBounds::Limits limits;
    std::vector<std::string> existing;
    std::vector<std::string> reference;
};

// The pool's strands and the reference's are taken before the search, as a run takes them.
std::vector<std::string> design(const Request& r)
{
    BaseStrandGraph graph;
    graph.build(r.k, r.rules);
    ReferenceStrands taken;
    SYSVector<SYSDNA> pool;
    for (const std::string& letters : r.existing) {
        pool.push_back(SYSDNA(letters.c_str()));
        taken.add("pool", letters);
    }
    for (const std::string& letters : r.reference)
        taken.add("reference", letters);
    // The graph must be built by now, because the strands gathered from pool and reference are
    // forbidden in it, and this has to happen before the first call of next.
    taken.forbidIn(graph);
    graph.resetMarks();
    PrunedSearch search(graph, pool, r.settings);
    // The flag stays 0, so no search here is cancelled. An empty result ends the loop below early,
    // and the caller then gets fewer than count sequences.
    const std::atomic<SYS_INT> cancel{0};
    for (unsigned i = 0; i < r.count; ++i) {
        const std::optional<SYSDNA> found = search.next(r.n, r.limits, cancel);
        if (!found)
            break;
        pool.push_back(*found);
    }
    // The existing sequences sit at the front of the pool, so reading starts behind them and
    // returns only what the search added.
    return Texts(pool, r.existing.size());
}

Request randomRequest(std::mt19937& random)
{
    Request r;
    r.k = std::uniform_int_distribution<unsigned>(2, 8)(random);
    // A length of at least k + 1 gives every sequence two or more overlapping strands.
    r.n = std::uniform_int_distribution<SizeType>(r.k + 1, r.k + 20)(random);
    r.count = std::uniform_int_distribution<unsigned>(1, 80)(random);
    // True for one draw in four, so most rules stay off in a given request and different
    // combinations turn up over the rounds.
    const auto coin = [&random] { return std::uniform_int_distribution<int>(0, 3)(random) == 0; };
    r.rules.noGGG = coin();
    r.rules.noAUG = coin();
    r.rules.noGUG = coin();
    r.rules.noUUG = coin();
    // One flag for each possible count of g and c in a strand, 0 to k, allowing a quarter to three
    // quarters. For k = 6 the integer tests allow 2, 3 and 4.
    if (coin())
        for (unsigned c = 0; c <= r.k; ++c)
            r.rules.gcAllowed.push_back(4 * c >= r.k && 4 * c <= 3 * r.k);
    r.settings.noFraying = coin();
    r.settings.seed = random();
    r.settings.conditions.method = static_cast<TmMethod>(std::uniform_int_distribution<int>(0, 5)(random));
    if (coin())
        r.settings.maxHomology = std::uniform_real_distribution<SYS_DOUBLE>(0.6, 0.95)(random);
    if (coin()) {
        r.limits.gcMin = 0.3;
        r.limits.gcMax = 0.7;
    }
    r.limits.tmMin = -1000.0;
    if (coin()) {
        const TmConditions& conditions = r.settings.conditions;
        // The window is the middle 30 percent of the span between all a and all g: 10 and 50 would
        // give 24 to 36.
        const SYS_DOUBLE low = SYSDNA(std::string(r.n, 'a').c_str()).Tm(conditions);
        const SYS_DOUBLE high = SYSDNA(std::string(r.n, 'g').c_str()).Tm(conditions);
        r.limits.tmMin = low + (high - low) * 0.35;
        r.limits.tmMax = low + (high - low) * 0.65;
    }
    // Lengths start at 1, so some existing sequences are shorter than k and hold no complete
    // strand.
    for (int i = std::uniform_int_distribution<int>(0, 3)(random); i > 0; --i)
        r.existing.push_back(randomLetters(random, std::uniform_int_distribution<std::size_t>(1, 40)(random)));
    for (int i = std::uniform_int_distribution<int>(0, 2)(random); i > 0; --i)
        r.reference.push_back(randomLetters(random, std::uniform_int_distribution<std::size_t>(1, 300)(random)));
    return r;
}

bool holdsTriple(const std::string& letters, const BaseStrandGraph::Rules& rules)
{
    // A triple counts on either strand, so atg is also found where the letters hold cat. The bar
    // keeps a match from spanning the joint between the two.
    const std::string both = letters + "|" + ReverseComplementOf(letters);
    const auto has = [&both](const char* triple) { return both.find(triple) != std::string::npos; };
    return (rules.noGGG && (has("ggg") || has("ccc"))) || (rules.noAUG && has("atg")) ||
           (rules.noGUG && has("gtg")) || (rules.noUUG && has("ttg"));
}

// Every pool passes the independent uniqueness check (the reference counting as pool) and every
// constraint of its request.
TEST(PrunedSearchTest, RandomRequestsKeepThePromise)
{
    std::mt19937 random(909);
    for (int round = 0; round < 300; ++round) {
        const Request r = randomRequest(random);
        const std::vector<std::string> added = design(r);
        std::vector<std::string> taken = r.existing;
        taken.insert(taken.end(), r.reference.begin(), r.reference.end());
        ASSERT_TRUE(DeNovoAreUnique(taken, added, r.k)) << "round " << round;
        std::vector<SYSDNA> earlier;
        for (const std::string& letters : r.existing)
            earlier.emplace_back(letters.c_str());
        for (const std::string& letters : added) {
            const SYSDNA sequence(letters.c_str());
            ASSERT_EQ(letters.size(), r.n);
            EXPECT_FALSE(holdsTriple(letters, r.rules)) << letters;
            EXPECT_GE(sequence.GCContent(), r.limits.gcMin);
            EXPECT_LE(sequence.GCContent(), r.limits.gcMax);
            EXPECT_GE(sequence.Tm(r.settings.conditions), r.limits.tmMin);
            EXPECT_LE(sequence.Tm(r.settings.conditions), r.limits.tmMax);
            if (r.settings.noFraying) {
                EXPECT_NE(std::string("cg").find(letters.front()), std::string::npos) << letters;
                EXPECT_NE(std::string("cg").find(letters.back()), std::string::npos) << letters;
            }
            // GCContent is a fraction, so times k plus 0.5, cut to an integer, it gives back the
            // count that indexes the flags: 4 of 6 gives 4.5 and then 4.
            for (std::size_t i = 0; !r.rules.gcAllowed.empty() && i + r.k <= letters.size(); ++i)
                EXPECT_TRUE(r.rules.gcAllowed[SYSDNA(letters.substr(i, r.k).c_str()).GCContent() * r.k + 0.5]);
            // Each sequence is compared, in both orientations, with the existing ones and those
            // added before it. It joins earlier only after this loop, as it would otherwise be
            // compared with itself. A limit of 1.0 or more skips the comparison.
            for (const SYSDNA& other : earlier) {
                if (r.settings.maxHomology >= 1.0)
                    break;
                EXPECT_LE(sequence.Homology(other), r.settings.maxHomology) << letters << " " << other.text();
                EXPECT_LE(sequence.GetReverseComplement().Homology(other), r.settings.maxHomology);
            }
            earlier.push_back(sequence);
        }
    }
}

TEST(PrunedSearchTest, SameSeedSameSequencesNeighbouringSeedsOthers)
{
    Request r;
    r.count = 20;
    r.settings.seed = 5;
    // Every call of design builds its own graph, pool and search, so equal results cannot come
    // from state left by an earlier call.
    const std::vector<std::string> first = design(r);
    EXPECT_EQ(design(r), first);
    r.settings.seed = 6;
    EXPECT_NE(design(r), first);
}

// Tight bounds that make the walk search long subtrees: the search still fills its request.
TEST(PrunedSearchTest, FindsSequencesUnderTightBounds)
{
    Request r;
    r.k = 8;
    r.n = 20;
    r.count = 300;
    r.settings.conditions.method = Automatic;
    // At 20 bases the GC limits leave room for only about 9 to 11 g and c, and Tm may vary by just
    // 2 degrees. The 300 sequences hold 13 strands each, 3900 of the 4^8 = 65536 there are.
    r.limits = {0.45, 0.55, 55.0, 57.0};
    r.settings.maxHomology = 0.75;
    EXPECT_EQ(design(r).size(), r.count);
}

} // namespace
