#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using TemplateCapacityCliTest = CliFixture;

// At base length 3 there are 64 strands: 40 open positions make 38 windows, which with their
// reverse complements need 76. The search would never end; the refusal names the template and
// uses generate's words. The short template before it fits and changes nothing.
TEST_F(TemplateCapacityCliTest, TemplateWhoseWindowsOutnumberTheStrandsIsRefusedBeforeTheRun)
{
    const CliOutput result = run("fill --base-length 3 nnnnnnnn " + std::string(40, 'n'), "", "timeout 20");
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.out.empty());
    EXPECT_EQ(result.err, "quorvane-cli fill: no completion of template No. 1 can be made: its windows and their "
                          "reverse complements outnumber the base strands that exist\n");
}

// Thirty open positions need 56 of the 64 strands of length 3; the pool's ten windows take 16 of
// them with their reverse complements, which leaves 48. Without the pool the same template is run.
TEST_F(TemplateCapacityCliTest, ThePoolsOwnStrandsCount)
{
    std::ofstream(m_dir / "pool.txt") << "aaaccctttggg\n";
    const std::string templ(30, 'n');
    const CliOutput crowded = run("fill --base-length 3 --pool pool.txt " + templ, "", "timeout 20");
    EXPECT_EQ(crowded.status, 2);
    EXPECT_TRUE(crowded.out.empty());
    EXPECT_EQ(crowded.err, "quorvane-cli fill: no completion of template No. 0 can be made: its windows and their "
                           "reverse complements outnumber the 48 base strands that the pool and the templates' fixed "
                           "windows leave\n");

    const CliOutput alone = run("fill --base-length 3 --max-steps 100000 " + templ, "", "timeout 20");
    EXPECT_EQ(alone.status, 0) << alone.err;
}

// At base length 2, gcgatnnn has seven windows, but gc, cg and at are their own reverse
// complements and fixed by the template: only ga and its reverse complement and the three open
// windows need strands of the twelve, and the template is completed.
TEST_F(TemplateCapacityCliTest, FixedWindowsNeedOnlyTheStrandsTheyTake)
{
    const CliOutput result = run("fill --base-length 2 gcgatnnn", "", "timeout 20");
    EXPECT_EQ(result.status, 0) << result.err;
    ASSERT_EQ(result.out.size(), 1u);
    EXPECT_EQ(result.out[0].substr(0, 5), "gcgat");
}

} // namespace
