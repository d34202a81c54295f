/*
 * Pins the random number stream to known values: the hash itself, the first draws of given seeds,
 * the counter behind them, and the scaling of a draw to an index. A draw hashes the state and
 * moves the counter on by one, so equal counters are expected to give equal draws from then on.
 */
#include "generator/SYSRngDes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Multiples of this step below 1 fit a float exactly, so draws can be compared for equality
// without a tolerance.
constexpr double kStep = 1.0 / 8388608.0; // 2^-23

struct HashCase {
    SYS_ULONG lword, irword, hashedL, hashedR;
};

class PseudoDESTest : public testing::TestWithParam<HashCase> {};

TEST_P(PseudoDESTest, HashesThePublishedVectors)
{
    const HashCase& c = GetParam();
    SYS_ULONG lword = c.lword;
    SYS_ULONG irword = c.irword;
    // Both words are hashed in place, so the inputs are overwritten.
    SYSRngDes::PseudoDES(lword, irword);
    EXPECT_EQ(lword, c.hashedL);
    EXPECT_EQ(irword, c.hashedR);
}

INSTANTIATE_TEST_SUITE_P(Vectors, PseudoDESTest,
                         testing::Values(HashCase{1, 1, 0x604D1DCE, 0x509C0C23},
                                         HashCase{1, 99, 0xD97F8571, 0xA66CB41A},
                                         HashCase{99, 1, 0x7822309D, 0x64300984},
                                         HashCase{99, 99, 0xD7F376F0, 0x59BA89EB}));

TEST(RngDesTest, Seed12345GivesTheKnownDraws)
{
    SYSRngDes rng(12345);
    EXPECT_EQ(rng.Uniform(), static_cast<SYS_FLOAT>(82222 * kStep));
    EXPECT_EQ(rng.Uniform(), static_cast<SYS_FLOAT>(3059309 * kStep));
    EXPECT_EQ(rng.Uniform(), static_cast<SYS_FLOAT>(4811377 * kStep));
    // Three draws move the counter from 12345 to 12348.
    EXPECT_EQ(rng.counter(), 12348);
}

TEST(RngDesTest, NegativeSeedHashesItsMagnitudeOnceThenCountsFromTwo)
{
    SYSRngDes rng(-1);
    EXPECT_EQ(rng.Uniform(), static_cast<SYS_FLOAT>(1838115 * kStep));
    EXPECT_EQ(rng.counter(), 2);
    const SYS_FLOAT second = rng.Uniform();
    EXPECT_EQ(second, static_cast<SYS_FLOAT>(4717647 * kStep));
    EXPECT_EQ(rng.counter(), 3);

    // Seed 1 also stands at 2 after one draw, so both streams agree from the second draw on.
    SYSRngDes one(1);
    one.Uniform();
    EXPECT_EQ(one.Uniform(), second);
}

TEST(RngDesTest, SeedZeroHashesZeroZero)
{
    SYSRngDes rng(0);
    EXPECT_EQ(rng.Uniform(), static_cast<SYS_FLOAT>(7539584 * kStep));
}

TEST(RngDesTest, ExtremeSeedsStayInRange)
{
    // The lowest seed has no positive counterpart in 32 bits and the highest leaves no room to
    // count up; the draws must still lie in [0, 1).
    for (SYS_INT seed : {SYS_INT{-2147483647 - 1}, SYS_INT{2147483647}}) {
        SYSRngDes rng(seed);
        for (int i = 0; i < 3; ++i) {
            const SYS_FLOAT u = rng.Uniform();
            EXPECT_GE(u, 0.0f);
            EXPECT_LT(u, 1.0f);
        }
    }
}

TEST(RngDesTest, ReseedingRepeatsTheDraws)
{
    SYSRngDes rng(7);
    const SYS_FLOAT first = rng.Uniform();
    const SYS_FLOAT second = rng.Uniform();
    rng.Uniform();
    rng.SetSeed(7);
    EXPECT_EQ(rng.Uniform(), first);
    EXPECT_EQ(rng.Uniform(), second);
}

TEST(RngDesTest, PickIndexTruncatesTheScaledDraw)
{
    SYSRngDes rng(12345);
    SYSRngDes reference(12345);
    // Both generators step together, so PickIndex must use up exactly one draw. The third draw is
    // about 0.5736, which with n = 3 gives 1.72 and so index 1.
    for (std::uint64_t n : {1u, 2u, 3u, 7u, 64u, 4096u, 1000003u}) {
        const double u = reference.Uniform();
        EXPECT_EQ(rng.PickIndex(n), static_cast<std::uint64_t>(std::floor(static_cast<double>(n) * u))) << n;
    }
}

TEST(RngDesTest, ScaleToIndexStaysBelowN)
{
    const SYS_FLOAT largest = static_cast<SYS_FLOAT>(1.0 - kStep);
    EXPECT_EQ(SYSRngDes::scaleToIndex(1, largest), 0u);
    EXPECT_EQ(SYSRngDes::scaleToIndex(1, 0.0f), 0u);
    // The largest draw is 1 - 2^-23, so the product is n - n / 2^23, rounded down. For n = 2^32
    // the expected index is 2^32 - 1 - 511, that is 2^32 - 512.
    for (std::uint64_t n :
         {std::uint64_t{2}, std::uint64_t{1} << 23, std::uint64_t{1} << 32, (std::uint64_t{1} << 32) + 3})
        EXPECT_EQ(SYSRngDes::scaleToIndex(n, largest), n - 1 - (n - 1) / 8388608) << n;
}

TEST(RngDesTest, CopiesCarryTheCounter)
{
    SYSRngDes rng(5);
    rng.Uniform();
    std::unique_ptr<SYSObject> clone(rng.Clone());
    EXPECT_TRUE(clone->IsEqual(&rng));
    SYSRngDes other(9);
    EXPECT_FALSE(other.IsEqual(&rng));
    other.Assign(&rng);
    EXPECT_EQ(other.Uniform(), rng.Uniform());
}

} // namespace
