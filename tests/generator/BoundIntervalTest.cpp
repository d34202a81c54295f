#include "generator/BoundInterval.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Both ends belong to the interval; a value that compares with nothing passes the exact test of
// a sequence (no end refuses it) but lies within no interval.
TEST(BoundIntervalTest, EndsAreInclusiveAndNaNPassesOnlyAdmits)
{
    const BoundInterval interval{0.4, 0.6};
    struct Case {
        double value;
        bool contains;
        bool admits;
    };
    for (const Case& c : {Case{0.4, true, true}, Case{0.6, true, true}, Case{0.5, true, true}, Case{0.39, false, false},
                          Case{0.61, false, false}, Case{std::nan(""), false, true}}) {
        EXPECT_EQ(interval.contains(c.value), c.contains) << c.value;
        EXPECT_EQ(interval.admits(c.value), c.admits) << c.value;
    }
}

TEST(BoundIntervalTest, RangesMeetTheWidenedIntervalAndLieWithinTheInterval)
{
    const BoundInterval interval{50.0, 60.0};
    EXPECT_TRUE(interval.encloses(50.0, 60.0));
    EXPECT_FALSE(interval.encloses(49.0, 55.0));
    EXPECT_TRUE(interval.meets(40.0, 50.0, 0.0));
    EXPECT_FALSE(interval.meets(40.0, 49.5, 0.1));
    EXPECT_TRUE(interval.meets(40.0, 49.95, 0.1));
    EXPECT_TRUE(interval.meets(60.05, 70.0, 0.1));
    EXPECT_TRUE(interval.widened(0.5).contains(60.5));
    EXPECT_FALSE((BoundInterval{0.5, 0.5}).crossed());
    EXPECT_TRUE((BoundInterval{0.6, 0.5}).crossed());
}

} // namespace
