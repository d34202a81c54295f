#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

namespace {

using DistanceCliTest = CliFixture;

// A barcode set made under both distances passes check at them; the pool given with --pool is
// kept at a distance too.
TEST_F(DistanceCliTest, GeneratedSetsKeepTheirDistancesAsCheckSeesThem)
{
    const CliOutput made =
        run("generate --count 40 --length 10 --base-length 6 --min-hamming 4 --min-edit 3 --strategy pruned -o set.fa");
    ASSERT_EQ(made.status, 0) << made.err;
    ASSERT_EQ(made.out.size(), 40u);
    EXPECT_EQ(run("check set.fa --min-hamming 4").status, 0);
    EXPECT_EQ(run("check set.fa --min-edit 3").status, 0);

    const CliOutput more = run("generate --pool set.fa --count 10 --length 10 --base-length 6 --min-edit 3 -o more.fa");
    ASSERT_EQ(more.status, 0) << more.err;
    EXPECT_EQ(run("check more.fa --min-edit 3").status, 0);
    EXPECT_EQ(run("generate --count 5 --min-edit -1").status, 2);
}

} // namespace
