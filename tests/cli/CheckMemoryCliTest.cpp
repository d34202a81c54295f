#include "tests/cli/CliFixture.h"

#include <fstream>
#include <random>
#include <string>
#include <utility>

namespace {

class CheckMemoryCliTest : public CliFixture {
protected:
    // 20 random sequences of 1 Mb, one per line, or as a sequence list, which is read whole.
    void writeTwentyMegabases(const std::string& name, bool list = false)
    {
        std::mt19937 random(20);
        std::string line(1000000, 'a');
        std::ofstream file(m_dir / name, std::ios::binary);
        if (list)
            file << "Number of sequences: 20\n";
        for (int s = 0; s < 20; ++s) {
            for (char& letter : line)
                letter = "acgt"[random() % 4];
            file << line << '\n';
        }
    }
};

// The limits here leave about 120 MB beyond the program and its input; the sanitizers reserve far
// more address space than that for themselves.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SKIP_UNDER_A_SANITIZER() GTEST_SKIP() << "a sanitizer needs more address space than the limit leaves"
#else
#define SKIP_UNDER_A_SANITIZER()
#endif

// At base length 8 the first pass needs a bitmap of 8 kB, and the check of the pool read whole
// starts; but nearly every window's strand has occurred before, and the threads that read the
// windows list them: 160 MB, which run out on one of them.
TEST_F(CheckMemoryCliTest, RunningOutOfMemoryOnAThreadSaysSo)
{
    SKIP_UNDER_A_SANITIZER();
    writeTwentyMegabases("pool.txt", true);
    const CliOutput result = run("check pool.txt -k 8", "", "prlimit --as=200000000");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "quorvane-cli: out of memory\n");
}

class CheckMemoryLimitTest : public CheckMemoryCliTest, public testing::WithParamInterface<const char*> {};

// Above base length 16 the first pass sorts the keys of all windows, 16 bytes each, whatever
// their letters: 320 MB for the 19,999,620 windows of 20 bases, 317 MB for the 19,800,020 of
// 10,000, whose letters take no memory of their own.
TEST_P(CheckMemoryLimitTest, CheckThatCannotFitIsRefusedWithItsEstimate)
{
    SKIP_UNDER_A_SANITIZER();
    writeTwentyMegabases("pool.txt");
    for (const auto& [k, megabytes] : {std::pair{"20", "320"}, std::pair{"10000", "317"}}) {
        const CliOutput result = run(std::string("check pool.txt -k ") + k, "", GetParam());
        EXPECT_EQ(result.status, 1);
        const std::string expected = std::string("quorvane-cli check: checking at base length ") + k +
                                     " takes at least " + megabytes + " MB of memory, more than the ";
        EXPECT_EQ(result.err.rfind(expected, 0), 0u) << result.err;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
        EXPECT_TRUE(result.out.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, CheckMemoryLimitTest,
                         testing::Values("prlimit --as=200000000", "prlimit --data=200000000"),
                         [](const auto& info) { return info.index == 0 ? "AddressSpace" : "Data"; });

} // namespace
