#include "generator/SYSUniqueDNAGen.h"
#include "tests/WaitUntil.h"
#include "tests/generator/PoolTexts.h"
#include "tests/generator/UniquenessChecker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace {

using Counts = SYSVector<unsigned int>;

class GenerateDNATest : public testing::Test {
protected:
    // Copies the request into m_counts and passes that by reference, so a test can read afterwards
    // how many sequences of each group are still missing.
    unsigned int run(Counts counts, const Counts& lengths, const Counts& ks)
    {
        m_counts = counts;
        return m_gen.GenerateDNA(m_counts, lengths, ks);
    }
    // New sequences are appended, so passing the old pool size as from leaves out what was there
    // before the run.
    std::vector<std::string> added(std::size_t from = 0) const { return Texts(m_pool, from); }

    SYSVector<SYSDNA> m_pool;
    // The template pointer is null, which GenerateDNA accepts; the pool is declared first so that
    // its address is valid here.
    SYSUniqueDNAGen m_gen{&m_pool, nullptr, 12345};
    Counts m_counts;
};

// Derived by hand from the draws of seed 12345 (0.0098, 0.3647, 0.5736): k = 1 has the nodes
// a c g t; the first draw picks a, the second c among the open successors c and g. (A 2-mer's
// Wallace Tm at 0.05 M salt is below zero, hence the lower Tm bound.)
TEST_F(GenerateDNATest, FollowsTheDrawsAtBaseLengthOne)
{
    // Taking a also closes t, its complement, and so c and g remain. The draw 0.0098 lies in the
    // first quarter of a c g t, and 0.3647 in the first half of c g, which gives ac. Two draws
    // move the counter from 12345 to 12347.
    m_gen.SetTmMin(-1000.0);
    EXPECT_EQ(run({1}, {2}, {1}), 1u);
    EXPECT_EQ(added(), (std::vector<std::string>{"ac"}));
    EXPECT_EQ(m_gen.GetRng().counter(), 12347);
}

// Length 3 at k = 1 cannot be unique: after a, c fails for want of a successor, then g, and the
// one attempt that a capacity of 4 / 6 allows ends with nothing added after three draws.
TEST_F(GenerateDNATest, BacktracksThroughEverySuccessorBeforeGivingUp)
{
    // Once a and c are taken, t and g are closed as their complements, so no third letter is left;
    // with g in place of c it is the same.
    EXPECT_EQ(run({1}, {3}, {1}), 0u);
    EXPECT_TRUE(m_pool.empty());
    EXPECT_EQ(m_counts[0], 1u);
    EXPECT_EQ(m_gen.GetRng().counter(), 12348);
    EXPECT_EQ(m_gen.progress().attempts, 1u);
}

TEST_F(GenerateDNATest, AddsTheRequestedUniqueSequences)
{
    EXPECT_EQ(run({5}, {10}, {4}), 5u);
    // The count is lowered for each accepted sequence and ends at 0 when the group is complete.
    EXPECT_EQ(m_counts[0], 0u);
    ASSERT_EQ(m_pool.size(), 5u);
    for (const std::string& letters : added())
        EXPECT_EQ(letters.size(), 10u);
    EXPECT_TRUE(DeNovoAreUnique({}, added(), 4));
    const GeneratorProgress progress = m_gen.progress();
    EXPECT_EQ(progress.accepted, 5u);
    EXPECT_EQ(progress.requested, 5u);
    EXPECT_LE(progress.attempts, progress.attemptsAllowed);
}

TEST_F(GenerateDNATest, CapacityBoundsTheAttempts)
{
    // There are 64 strands of length 3, and none is its own reverse complement because the length
    // is odd, so they form 32 pairs. A sequence of 10 letters uses 8 windows, and 32 / 8 allows 4
    // sequences at most, however many are requested.
    const unsigned int n = run({100}, {10}, {3});
    EXPECT_LE(n, 4u);
    EXPECT_EQ(m_counts[0], 100u - n);
    EXPECT_LE(m_gen.progress().attempts, 4u);
    EXPECT_EQ(m_gen.progress().attemptsAllowed, 4u);
    EXPECT_TRUE(DeNovoAreUnique({}, added(), 3));
}

TEST_F(GenerateDNATest, GroupsWithTheSameBaseLengthAvoidEachOther)
{
    // Both groups are tested as one set, so a window of the second group may not repeat one of the
    // first, nor its reverse complement.
    EXPECT_EQ(run({3, 4}, {12, 9}, {5, 5}), 7u);
    EXPECT_EQ(m_counts.content(), (std::vector<unsigned int>{0, 0}));
    EXPECT_TRUE(DeNovoAreUnique({}, added(), 5));
}

TEST_F(GenerateDNATest, GroupWithANewBaseLengthAvoidsTheEarlierSequences)
{
    // The first group is unique only for windows of 6 and may repeat windows of 4 within itself.
    // It is therefore checked alone at 6, and then serves as the existing pool for the second
    // group at 4.
    EXPECT_EQ(run({3, 3}, {14, 12}, {6, 4}), 6u);
    const std::vector<std::string> all = added();
    const std::vector<std::string> first(all.begin(), all.begin() + 3);
    const std::vector<std::string> second(all.begin() + 3, all.end());
    EXPECT_TRUE(DeNovoAreUnique({}, first, 6));
    EXPECT_TRUE(DeNovoAreUnique(first, second, 4));
}

TEST_F(GenerateDNATest, AvoidsTheStrandsOfTheExistingPool)
{
    // The pool mixes upper and lower case, and tt is shorter than k = 5, so it has no window to
    // avoid and must not disturb the run.
    m_pool = {SYSDNA("acgttgcaagtcctgaAGTC"), SYSDNA("ggatccttaagc"), SYSDNA("tt")};
    const std::vector<std::string> existing = added();
    EXPECT_EQ(run({6}, {15}, {5}), 6u);
    EXPECT_TRUE(DeNovoAreUnique(existing, added(3), 5));
}

TEST_F(GenerateDNATest, SameSeedSameSequences)
{
    // Replaces the seed given in the constructor, so both generators start from 777.
    m_gen.SetRandomSeed(777);
    run({8}, {16}, {5});
    SYSVector<SYSDNA> otherPool;
    SYSUniqueDNAGen other(&otherPool, nullptr, 777);
    Counts counts{8};
    other.GenerateDNA(counts, {16}, {5});
    EXPECT_EQ(added(), Texts(otherPool));

    SYSVector<SYSDNA> thirdPool;
    SYSUniqueDNAGen third(&thirdPool, nullptr, 778);
    // The run before lowered the counts to what was left, so the request has to be set again.
    counts = {8};
    third.GenerateDNA(counts, {16}, {5});
    EXPECT_NE(added(), Texts(thirdPool));
}

TEST_F(GenerateDNATest, NoFrayingEndsEverySequenceWithCOrG)
{
    m_gen.SetNoFraying(1);
    EXPECT_EQ(run({10}, {12}, {5}), 10u);
    for (const std::string& letters : added()) {
        EXPECT_NE(std::string("cg").find(letters.front()), std::string::npos) << letters;
        EXPECT_NE(std::string("cg").find(letters.back()), std::string::npos) << letters;
    }
}

TEST_F(GenerateDNATest, BaseStrandGCBoundHoldsInEveryWindow)
{
    m_gen.SetBaseGCMin(0.5);
    EXPECT_EQ(run({5}, {12}, {4}), 5u);
    for (const std::string& letters : added()) {
        // With k = 4 a minimum of 0.5 asks for two letters c or g in each of the nine windows,
        // which is stricter than the same share over all twelve letters.
        for (std::size_t i = 0; i + 4 <= letters.size(); ++i)
            EXPECT_GE(SYSDNA(letters.substr(i, 4).c_str()).GCContent(), 0.5) << letters;
    }
}

TEST_F(GenerateDNATest, GroupAskingForNothingAddsNothing)
{
    EXPECT_EQ(run({0}, {10}, {4}), 0u);
    EXPECT_TRUE(m_pool.empty());
    // A count of 0 skips only its own group, and the second group is still served.
    EXPECT_EQ(run({0, 2}, {10, 10}, {4, 4}), 2u);
    EXPECT_EQ(m_counts.content(), (std::vector<unsigned int>{0, 0}));
}

TEST_F(GenerateDNATest, GroupAsLongAsItsBaseLengthAddsNothing)
{
    // Length 4 at k = 4 passes the length check, since only shorter sequences are refused, but no
    // sequence is completed and the count stays at 3.
    EXPECT_EQ(run({3}, {4}, {4}), 0u);
    EXPECT_EQ(m_counts[0], 3u);
    EXPECT_TRUE(m_pool.empty());
}

// A group of base length 0 ends the run early: what earlier groups added stays, and the run
// answers 0.
TEST_F(GenerateDNATest, GroupOfBaseLengthZeroEndsTheRun)
{
    EXPECT_EQ(run({1}, {10}, {0}), 0u);
    EXPECT_TRUE(m_pool.empty());
    // The result is 0 although two sequences were added, so after such a run only the pool and the
    // counts tell what was done.
    EXPECT_EQ(run({2, 1}, {10, 10}, {4, 0}), 0u);
    EXPECT_EQ(m_pool.size(), 2u);
    EXPECT_EQ(m_counts.content(), (std::vector<unsigned int>{0, 1}));
}

TEST_F(GenerateDNATest, CancelBeforeTheRunAddsNothing)
{
    // A run does not clear the flag when it starts: a cancel given beforehand still holds and is
    // still set afterwards.
    m_gen.Cancel();
    EXPECT_EQ(run({5}, {10}, {4}), 0u);
    EXPECT_TRUE(m_pool.empty());
    EXPECT_TRUE(m_gen.IsCancelled());
}

// The third sequence must be all c and g, which 35 unique windows of 6 cannot be: the walk
// searches on until it is cancelled.
TEST_F(GenerateDNATest, CancelDuringAWalkKeepsWhatWasAccepted)
{
    m_gen.setGCMinList({0.0, 0.0, 1.0});
    m_counts = {3};
    unsigned int result = 99;
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        result = m_gen.GenerateDNA(m_counts, {40}, {6});
        finished = true;
    });
    const bool searching =
        waitUntil([&] { return finished || (m_gen.progress().accepted >= 2 && m_gen.progress().steps >= 5000); });
    m_gen.Cancel();
    worker.join();
    ASSERT_TRUE(searching);
    EXPECT_EQ(result, 0u);
    EXPECT_EQ(m_pool.size(), 2u);
    EXPECT_EQ(m_gen.gcMinList().size(), 3u);
    EXPECT_TRUE(m_gen.gcMaxList().empty());

    m_gen.ResetCancel();
    m_gen.setGCMinList({});
    EXPECT_EQ(run({2}, {12}, {6}), 2u);
}

TEST_F(GenerateDNATest, ListsThatTheRunFilledAreEmptiedAfterIt)
{
    m_gen.setTmMaxList({150.0, 150.0});
    run({2}, {10}, {4});
    EXPECT_TRUE(m_gen.gcMinList().empty());
    EXPECT_TRUE(m_gen.gcMaxList().empty());
    EXPECT_TRUE(m_gen.tmMinList().empty());
    EXPECT_EQ(m_gen.tmMaxList().size(), 2u);
}

TEST_F(GenerateDNATest, PerSequenceBoundsApplyInOrder)
{
    m_gen.setGCMinList({0.0, 0.7});
    m_gen.setGCMaxList({0.3, 1.0});
    EXPECT_EQ(run({2}, {10}, {4}), 2u);
    EXPECT_LE(m_pool[0].GCContent(), 0.3);
    EXPECT_GE(m_pool[1].GCContent(), 0.7);
}

// Plain vectors: framework objects must not outlive their metas in static test tables.
struct RejectCase {
    const char* name;
    std::vector<unsigned int> counts, lengths, ks;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*configure)(SYSUniqueDNAGen&);
    const char* message;
};

class GenerateDNARejectTest : public testing::TestWithParam<RejectCase> {};

TEST_P(GenerateDNARejectTest, RejectsBeforeAnythingChanges)
{
    const RejectCase& c = GetParam();
    SYSVector<SYSDNA> pool{SYSDNA("acgtacgtac")};
    SYSUniqueDNAGen gen(&pool, nullptr, 1);
    c.configure(gen);
    Counts counts;
    // The framework vectors are made here, inside the test body, from the plain ones of the table.
    counts.content() = c.counts;
    Counts lengths;
    lengths.content() = c.lengths;
    Counts ks;
    ks.content() = c.ks;
    try {
        gen.GenerateDNA(counts, lengths, ks);
        FAIL() << "no exception";
    } catch (const SYSException& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_EQ(pool.size(), 1u);
    EXPECT_EQ(counts.content(), c.counts);
    // The counter still equals the seed, so the request was refused before the first draw.
    EXPECT_EQ(gen.GetRng().counter(), 1);
}

// For the cases whose fault lies in the vectors alone and which need no setting changed.
void keep(SYSUniqueDNAGen&)
{
}

INSTANTIATE_TEST_SUITE_P(
    Requests, GenerateDNARejectTest,
    testing::Values(
        RejectCase{"NoPool",
                   {1},
                   {10},
                   {4},
                   [](SYSUniqueDNAGen& g) { g.SetPool(nullptr); },
                   "SYSUniqueDNAGen::GenerateDNA(): Invalid pool pointer!"},
        RejectCase{"CountsAndLengths",
                   {1, 1},
                   {10},
                   {4},
                   keep,
                   "SYSUniqueDNAGen::GenerateDNA(): Vectors have different sizes!"},
        RejectCase{
            "BaseLengths", {1}, {10}, {4, 4}, keep, "SYSUniqueDNAGen::GenerateDNA(): Vectors have different sizes!"},
        RejectCase{
            "BaseLengthSeventeen", {1}, {20}, {17}, keep, "SYSUniqueDNAGen::GenerateDNA(): Invalid base length!"},
        RejectCase{"LengthBelowBaseLength",
                   {1, 1},
                   {10, 3},
                   {4, 4},
                   keep,
                   "SYSUniqueDNAGen::GenerateDNA(): Sequence length below base length!"},
        RejectCase{"BaseGCBounds",
                   {1},
                   {10},
                   {4},
                   [](SYSUniqueDNAGen& g) {
                       g.SetBaseGCMin(0.6);
                       g.SetBaseGCMax(0.4);
                   },
                   "SYSUniqueDNAGen::GenerateDNA(): Base strand GC minimum above maximum!"},
        RejectCase{"GCBounds",
                   {1},
                   {10},
                   {4},
                   [](SYSUniqueDNAGen& g) {
                       g.SetGCMin(0.7);
                       g.SetGCMax(0.6);
                   },
                   "SYSUniqueDNAGen::GenerateDNA(): GC minimum above maximum!"},
        RejectCase{"TmBoundsInAList",
                   {2},
                   {10},
                   {4},
                   [](SYSUniqueDNAGen& g) {
                       g.setTmMinList({0.0, 200.0});
                   },
                   "SYSUniqueDNAGen::GenerateDNA(): Tm minimum above maximum!"},
        RejectCase{"GCMinList",
                   {2},
                   {10},
                   {4},
                   [](SYSUniqueDNAGen& g) { g.setGCMinList({0.1}); },
                   "SYSUniqueDNAGen::GenerateDNA(): Invalid length of m_vecGCMin!"},
        RejectCase{"GCMaxList",
                   {1, 1},
                   {10, 10},
                   {4, 4},
                   [](SYSUniqueDNAGen& g) { g.setGCMaxList({0.1}); },
                   "SYSUniqueDNAGen::GenerateDNA(): Invalid length of m_vecGCMax!"},
        RejectCase{"TmMinList",
                   {1},
                   {10},
                   {4},
                   [](SYSUniqueDNAGen& g) {
                       g.setTmMinList({1.0, 2.0});
                   },
                   "SYSUniqueDNAGen::GenerateDNA(): Invalid length of m_vecTmMin!"},
        RejectCase{"TmMaxList",
                   {1},
                   {10},
                   {4},
                   [](SYSUniqueDNAGen& g) {
                       g.setTmMaxList({1.0, 2.0});
                   },
                   "SYSUniqueDNAGen::GenerateDNA(): Invalid length of m_vecTmMax!"}),
    [](const testing::TestParamInfo<RejectCase>& info) { return info.param.name; });

TEST(GenerateDNAListsTest, ListsAreTestedBeforeAnyIsFilled)
{
    SYSVector<SYSDNA> pool;
    SYSUniqueDNAGen gen(&pool, nullptr, 1);
    gen.setTmMaxList({1.0});
    Counts counts{2};
    EXPECT_THROW(gen.GenerateDNA(counts, {10}, {4}), SYSException);
    EXPECT_TRUE(gen.gcMinList().empty());
    EXPECT_EQ(gen.tmMaxList().size(), 1u);
}

} // namespace
