#include "generator/BaseStrandGraph.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The graph as plain per-node tables, built node by node exactly as the rules read.
struct ReferenceGraph {
    std::uint64_t nodes;
    std::vector<std::uint64_t> complement;
    std::vector<bool> forbidden;

    ReferenceGraph(unsigned k, const BaseStrandGraph::Rules& rules)
        : nodes(std::uint64_t{1} << (2 * k)), complement(nodes), forbidden(nodes)
    {
        // Entries of forbidden are only ever set, not cleared, because a ban found at one node may
        // already have marked a complement that the loop reaches later.
        for (std::uint64_t v = 0; v < nodes; ++v) {
            std::uint64_t e = 0;
            // Digits leave v from the last base and enter e from the first, which reverses and
            // complements at once: for k = 3, v = 1 (aac) gives 2, 11, then 47 (gtt).
            for (std::uint64_t w = v, i = 0; i < k; ++i, w /= 4)
                e = 4 * e + (3 - w % 4);
            complement[v] = e;
            if (e == v)
                forbidden[v] = true;
            if (k > 2)
                applyBans(v, k, rules);
            // An empty gcAllowed means no bound; otherwise it is indexed by count and needs k + 1
            // entries. A strand and its complement have equal counts, so each node can be judged
            // alone.
            if (!rules.gcAllowed.empty() && !rules.gcAllowed[gcCount(v, k)])
                forbidden[v] = true;
        }
    }

    void applyBans(std::uint64_t v, unsigned k, const BaseStrandGraph::Rules& rules)
    {
        const auto window = [v](unsigned j) { return (v >> (2 * j)) % 64; };
        for (unsigned j = 0; rules.noGGG && j + 3 <= k; ++j)
            if (window(j) == 42) {
                forbidden[v] = forbidden[complement[v]] = true;
                break;
            }
        // 19, 17 and 16 are cat, cac and caa, the reverse complements of atg, gtg and ttg. Marking
        // the complement as well covers the strands that hold the banned triple itself.
        for (unsigned j = 0; j + 3 <= k; ++j)
            if ((rules.noAUG && window(j) == 19) || (rules.noGUG && window(j) == 17) ||
                (rules.noUUG && window(j) == 16)) {
                forbidden[v] = forbidden[complement[v]] = true;
                break;
            }
    }

    static unsigned gcCount(std::uint64_t v, unsigned k)
    {
        unsigned count = 0;
        for (unsigned i = 0; i < k; ++i, v /= 4)
            count += v % 4 == 1 || v % 4 == 2;
        return count;
    }
};

BaseStrandGraph::Rules randomRules(std::mt19937_64& random, unsigned k)
{
    BaseStrandGraph::Rules rules;
    rules.noGGG = random() % 2;
    rules.noAUG = random() % 2;
    rules.noGUG = random() % 2;
    rules.noUUG = random() % 2;
    if (random() % 2) {
        // high is drawn from low to k, so at least one count stays allowed: k = 4 and low = 3 give
        // 3 or 4.
        const unsigned low = random() % (k + 1), high = low + random() % (k + 1 - low);
        for (unsigned c = 0; c <= k; ++c)
            rules.gcAllowed.push_back(c >= low && c <= high);
    }
    return rules;
}

class BaseStrandGraphBuildTest : public testing::TestWithParam<unsigned> {};
class BaseStrandGraphMarksTest : public testing::TestWithParam<unsigned> {};

TEST_P(BaseStrandGraphBuildTest, ForbidsWhatThePlainTablesForbid)
{
    const unsigned k = GetParam();
    std::mt19937_64 random(k);
    for (int round = 0; round < (k <= 6 ? 24 : k <= 8 ? 4 : 1); ++round) {
        const BaseStrandGraph::Rules rules = randomRules(random, k);
        const ReferenceGraph expected(k, rules);
        BaseStrandGraph graph;
        graph.build(k, rules);
        ASSERT_EQ(graph.nodeCount(), expected.nodes);
        for (std::uint64_t v = 0; v < expected.nodes; ++v) {
            ASSERT_EQ(graph.isForbidden(v), expected.forbidden[v]) << "k " << k << " node " << v;
            ASSERT_EQ(graph.complement(v), expected.complement[v]);
        }
    }
}

TEST_P(BaseStrandGraphMarksTest, OpenSuccessorsSkipForbiddenAndUsedTargets)
{
    const unsigned k = GetParam();
    std::mt19937_64 random(100 + k);
    BaseStrandGraph graph;
    graph.build(k, randomRules(random, k));
    graph.resetMarks();
    const std::uint64_t nodes = graph.nodeCount();
    std::vector<bool> used(nodes);
    for (std::uint64_t i = 0; i < nodes / 3; ++i) {
        const std::uint64_t v = random() % nodes;
        // A node drawn again is unmarked, so both calls are exercised. Only v flips here, so a
        // mark must not spread to its complement.
        used[v] = !used[v];
        used[v] ? graph.markUsed(v) : graph.unmark(v);
    }
    for (std::uint64_t v = 0; v < nodes; ++v) {
        unsigned expected = 0;
        for (unsigned h = 0; h < 4; ++h) {
            const std::uint64_t u = ((4 * v) % nodes) + h;
            ASSERT_EQ(graph.successor(v, h), u);
            if (!used[u] && !graph.isForbidden(u))
                expected |= 1u << h;
        }
        ASSERT_EQ(graph.openSuccessors(v), expected) << "k " << k << " node " << v;
    }
}

// The sparse layout, against the dense one as oracle: the same forbidden marks after strands are
// forbidden one by one, the same open successors under the same used marks, and the same start
// candidates, by rank and by pattern, as nodes are retired. Every other round has no rules, where
// the sparse candidates are counted without a scan.
TEST_P(BaseStrandGraphMarksTest, SparseMarksAnswerAsDenseOnes)
{
    const unsigned k = GetParam();
    std::mt19937_64 random(300 + k);
    for (int round = 0; round < 6; ++round) {
        const BaseStrandGraph::Rules rules = round % 2 ? randomRules(random, k) : BaseStrandGraph::Rules{};
        BaseStrandGraph dense, sparse;
        dense.build(k, rules, MarkLayout::Dense);
        sparse.build(k, rules, MarkLayout::Sparse);
        const std::uint64_t nodes = dense.nodeCount();
        for (std::uint64_t i = random() % (nodes / 8 + 2); i-- > 0;) {
            const std::uint64_t v = random() % nodes;
            dense.forbid(v);
            sparse.forbid(v);
        }
        dense.resetMarks();
        sparse.resetMarks();
        for (std::uint64_t i = 0; i < nodes / 4 + 1; ++i) {
            const std::uint64_t v = random() % nodes;
            if (random() % 2) {
                dense.markPairUsed(v);
                sparse.markPairUsed(v);
            } else {
                dense.unmark(v);
                sparse.unmark(v);
            }
        }
        for (std::uint64_t v = 0; v < nodes; ++v) {
            ASSERT_EQ(sparse.isForbidden(v), dense.isForbidden(v)) << "k " << k << " node " << v;
            ASSERT_EQ(sparse.isUsed(v), dense.isUsed(v));
            ASSERT_EQ(sparse.openSuccessors(v), dense.openSuccessors(v));
        }
        for (std::uint64_t w = 0; w < dense.wordCount(); ++w)
            ASSERT_EQ(sparse.openWord(w), dense.openWord(w));
        StartCandidates &a = dense.candidates(), &b = sparse.candidates();
        for (int step = 0; !a.empty(); ++step) {
            ASSERT_EQ(b.size(), a.size()) << "k " << k << " round " << round;
            const std::uint64_t i = random() % a.size(), v = a.select(i);
            ASSERT_EQ(b.select(i), v);
            const std::uint64_t retired = random() % 4 ? v : random() % nodes;
            a.retire(retired);
            b.retire(retired);
            ASSERT_TRUE(b.isRetired(retired));
            if (step >= 40)
                continue;
            std::vector<unsigned> allowed(k);
            for (unsigned& bases : allowed)
                bases = random() % 3 ? 15u : static_cast<unsigned>(random() % 16);
            const std::uint64_t count = a.countMatching(allowed);
            ASSERT_EQ(b.countMatching(allowed), count);
            if (count > 0) {
                const std::uint64_t j = random() % count;
                ASSERT_EQ(b.selectMatching(allowed, j), a.selectMatching(allowed, j));
            }
        }
        EXPECT_TRUE(b.empty());
    }
}

// From k = 12 on, a block of candidates splits the nodes of one first half, where the sparse
// count of self-complementary nodes must take the half's own node or leave it.
TEST(BaseStrandGraphSparseTest, LargeGraphsRankCandidatesAsDenseOnes)
{
    std::mt19937_64 random(77);
    for (unsigned k : {11u, 12u, 14u}) {
        BaseStrandGraph dense, sparse;
        dense.build(k, {}, MarkLayout::Dense);
        sparse.build(k, {}, MarkLayout::Sparse);
        for (int i = 0; i < 1000; ++i) {
            const std::uint64_t v = random() % dense.nodeCount();
            dense.forbid(v);
            sparse.forbid(v);
        }
        dense.resetMarks();
        sparse.resetMarks();
        StartCandidates &a = dense.candidates(), &b = sparse.candidates();
        for (int i = 0; i < 2000; ++i) {
            ASSERT_EQ(b.size(), a.size()) << "k " << k;
            const std::uint64_t rank = random() % a.size(), v = a.select(rank);
            ASSERT_EQ(b.select(rank), v) << "k " << k << " rank " << rank;
            a.retire(v);
            b.retire(v);
        }
    }
}

// 10 is the first length built on several threads.
INSTANTIATE_TEST_SUITE_P(BaseLengths, BaseStrandGraphBuildTest, testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 10u));
INSTANTIATE_TEST_SUITE_P(BaseLengths, BaseStrandGraphMarksTest, testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

TEST(BaseStrandGraphSmallTest, KnownComplementsAndSelfComplementaryNodes)
{
    BaseStrandGraph graph;
    graph.build(1, {});
    for (std::uint64_t v = 0; v < 4; ++v) {
        EXPECT_EQ(graph.complement(v), 3 - v);
        EXPECT_FALSE(graph.isForbidden(v));
    }
    graph.build(2, {});
    // These are at, ta, cg and gc, each its own reverse complement.
    for (std::uint64_t v = 0; v < 16; ++v)
        EXPECT_EQ(graph.isForbidden(v), v == 3 || v == 12 || v == 6 || v == 9) << v;
    graph.build(3, {});
    EXPECT_EQ(graph.complement(1), 47u);
    EXPECT_EQ(graph.successor(1, 3), 7u);
    graph.build(16, {});
    EXPECT_EQ(graph.nodeCount(), std::uint64_t{1} << 32);
    EXPECT_EQ(graph.complement(0), (std::uint64_t{1} << 32) - 1);
    EXPECT_TRUE(graph.isForbidden(0x1B1B1B1Bull)); // acgt repeated: self-complementary
}

} // namespace
