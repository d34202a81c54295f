#include "generator/StartCandidates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <utility>
#include <vector>

namespace {

class StartCandidatesTest : public testing::TestWithParam<std::uint64_t> {};

// The ascending list of candidates, retired ones erased, as the plain generator keeps it.
TEST_P(StartCandidatesTest, SelectsAsTheAscendingListDoes)
{
    const std::uint64_t nodes = GetParam();
    std::mt19937_64 random(nodes);
    for (int round = 0; round < 4; ++round) {
        NodeBitSet forbidden(nodes);
        std::vector<std::uint64_t> list;
        const unsigned density = random() % 4;
        for (std::uint64_t v = 0; v < nodes; ++v) {
            if (random() % 4 < density)
                forbidden.set(v);
            else
                list.push_back(v);
        }
        const ForbiddenMarks marks(std::move(forbidden));
        StartCandidates candidates;
        candidates.reset(marks);
        std::vector<bool> retired(nodes);
        while (!list.empty()) {
            ASSERT_EQ(candidates.size(), list.size());
            const std::uint64_t i = random() % list.size();
            ASSERT_EQ(candidates.select(i), list[i]);
            const std::uint64_t v = random() % 3 ? list[i] : random() % nodes;
            candidates.retire(v);
            retired[v] = true;
            const auto at = std::find(list.begin(), list.end(), v);
            if (at != list.end())
                list.erase(at);
            ASSERT_TRUE(candidates.isRetired(v));
            ASSERT_FALSE(candidates.contains(v));
        }
        EXPECT_TRUE(candidates.empty());
        for (std::uint64_t v = 0; v < nodes; ++v)
            ASSERT_EQ(candidates.isRetired(v), retired[v]);
    }
}

// 1000 and 5000 are not powers of four, so the node count need not be that of a whole window
// length.
INSTANTIATE_TEST_SUITE_P(NodeCounts, StartCandidatesTest,
                         testing::Values(std::uint64_t{4}, std::uint64_t{16}, std::uint64_t{64}, std::uint64_t{1000},
                                         std::uint64_t{4096}, std::uint64_t{5000}));

} // namespace

namespace {

// Allowed bases per position, as a template prefix of fixed bases, n and other codes gives
// them, against a scan of all nodes.
TEST(StartCandidatesPatternTest, MatchingCandidatesAreThoseOfAScan)
{
    std::mt19937_64 random(7);
    for (unsigned k : {1u, 2u, 3u, 4u, 5u, 7u}) {
        const std::uint64_t nodes = std::uint64_t{1} << (2 * k);
        NodeBitSet forbidden(nodes);
        for (std::uint64_t v = 0; v < nodes; ++v)
            if (random() % 3 == 0)
                forbidden.set(v);
        const ForbiddenMarks marks(std::move(forbidden));
        StartCandidates candidates;
        candidates.reset(marks);
        for (std::uint64_t v = 0; v < nodes; ++v)
            if (random() % 5 == 0)
                candidates.retire(v);
        for (int round = 0; round < 40; ++round) {
            std::vector<unsigned> allowed(k);
            for (unsigned& bases : allowed)
                bases = std::array<unsigned, 3>{1u << (random() % 4), 15u,
                                                static_cast<unsigned>(random() % 16)}[random() % 3];
            const auto admitted = [&](std::uint64_t v) {
                for (unsigned p = 0; p < k; ++p)
                    if (!(allowed[p] >> ((v >> (2 * (k - 1 - p))) & 3) & 1))
                        return false;
                return true;
            };
            std::vector<std::uint64_t> expected;
            for (std::uint64_t v = 0; v < nodes; ++v)
                if (admitted(v) && candidates.contains(v))
                    expected.push_back(v);
            ASSERT_EQ(candidates.countMatching(allowed), expected.size());
            for (std::uint64_t i = 0; i < expected.size(); ++i)
                ASSERT_EQ(candidates.selectMatching(allowed, i), expected[i]);
        }
    }
}

} // namespace
