#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

namespace {

class RunOutputCliTest : public CliFixture {
protected:
    void write(const std::string& name, const std::string& text)
    {
        std::ofstream(m_dir / name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) const { return readFile(m_dir / name); }
};

class FailedRunTest : public RunOutputCliTest, public testing::WithParamInterface<const char*> {};

// The max strategy reads the marks of every node, so its graph of base length 16 takes 512 MB,
// beyond the 300 MB of address space allowed here, and the run fails before it finds a sequence.
// The sanitizers reserve far more address space than that.
TEST_P(FailedRunTest, LeavesTheOldOutputAsItWas)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer needs more address space than the limit leaves";
#endif
    const std::string name = GetParam();
    write(name, "old");
    const CliOutput result =
        run("generate --count 10 --length 30 --base-length 16 --strategy max -o " + name, "", "prlimit --as=300000000");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err.rfind("quorvane-cli generate: out of memory (added 0 of 10 sequences in ", 0), 0u)
        << result.err;
    EXPECT_EQ(read(name), "old");
}

INSTANTIATE_TEST_SUITE_P(Formats, FailedRunTest,
                         testing::Values("old.pool", "old.txt", "old.csv", "old.tubes.csv", "old.plate96.csv"));

// The search has ended once the new sequences are on standard output; -o is a FIFO that nobody
// reads yet, so the output is still to be written when SIGTERM comes. Then the FIFO is read.
TEST_F(RunOutputCliTest, ASignalAfterTheSearchStillWritesTheOutputAndEndsWithItsStatus)
{
    ASSERT_EQ(::mkfifo((m_dir / "new.fasta").c_str(), 0600), 0);
    const CliOutput result =
        run("generate --count 2 --seed 5 -o new.fasta", "",
            "timeout 120 sh -c '\"$0\" \"$@\" & pid=$!; n=0; "
            "while [ $(wc -l < out) -lt 2 ] && [ $n -lt 1200 ]; do sleep 0.05; n=$((n + 1)); done; "
            "kill -TERM $pid; timeout 30 cat new.fasta > got.fasta; wait $pid'");
    EXPECT_EQ(result.status, 143) << result.err;
    ASSERT_EQ(result.out.size(), 2u);
    EXPECT_EQ(result.err.rfind("added 2 of 2 sequences in ", 0), 0u) << result.err;
    EXPECT_EQ(read("got.fasta"), ">seq0\n" + result.out[0] + "\n>seq1\n" + result.out[1] + "\n");
}

} // namespace
