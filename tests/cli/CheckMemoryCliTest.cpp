#include "tests/cli/CliFixture.h"

#include <fstream>
#include <random>
#include <string>

namespace {

class CheckMemoryCliTest : public CliFixture {
protected:
    // 20 random sequences of 1 Mb, one per line.
    void writeTwentyMegabases(const std::string& name)
    {
        std::mt19937 random(20);
        std::string line(1000000, 'a');
        std::ofstream file(m_dir / name, std::ios::binary);
        for (int s = 0; s < 20; ++s) {
            for (char& letter : line)
                letter = "acgt"[random() % 4];
            file << line << '\n';
        }
    }
};

// The limit here leaves about 120 MB beyond the program and its input; the sanitizers reserve far
// more address space than that for themselves.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SKIP_UNDER_A_SANITIZER() GTEST_SKIP() << "a sanitizer needs more address space than the limit leaves"
#else
#define SKIP_UNDER_A_SANITIZER()
#endif

// At base length 8 the first pass needs a bitmap of 8 kB, and the check starts; but nearly every
// window's strand has occurred before, and the threads that read the windows list them: 160 MB,
// which run out on one of them.
TEST_F(CheckMemoryCliTest, RunningOutOfMemoryOnAThreadSaysSo)
{
    SKIP_UNDER_A_SANITIZER();
    writeTwentyMegabases("pool.txt");
    const CliOutput result = run("check pool.txt -k 8", "", "prlimit --as=200000000");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "quorvane-cli: out of memory\n");
}

} // namespace
