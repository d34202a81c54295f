#include "generator/ParallelFor.h"
#include "generator/WorkerPool.h"
#include "sequence/AnalysisBatches.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <new>
#include <ostream>
#include <thread>

namespace {

using Item = std::function<void(std::size_t)>;

// Calls item(i) for i in [0, count) on several threads through one of the helpers.
struct Helper {
    const char* name;
    void (*run)(std::size_t count, const Item& item);
};

void PrintTo(const Helper& helper, std::ostream* out)
{
    *out << helper.name;
}

const Helper kHelpers[] = {
    {"parallelFor", [](std::size_t count, const Item& item) { parallelFor(count, item); }},
    {"parallelParts", [](std::size_t count, const Item& item) { parallelParts(count, item); }},
    {"WorkerPool",
     [](std::size_t count, const Item& item) {
         WorkerPool pool(63);
         pool.anyOf(count, 16, [&](std::size_t i) {
             item(i);
             return false;
         });
     }},
    {"AnalysisBatches",
     [](std::size_t count, const Item& item) {
         SYSVector<SYSDNA> pool(count, SYSDNA("acgt"));
         AnalysisBatches::forEachText(
             pool, 0, TmConditions{}, [&](std::string&, SizeType i, const SequenceAnalysis&) { item(i); },
             [](SizeType, SizeType, const std::string&) {});
     }},
};

class ParallelHelpersTest : public testing::TestWithParam<Helper> {};

// The first thread other than the caller to reach an item runs out of memory, while the caller
// waits in its first item until that has happened; the exception would end the program if it
// stayed on its thread.
TEST_P(ParallelHelpersTest, OutOfMemoryOnAWorkerReachesTheCallerOnceAllHaveStopped)
{
    if (ThreadTeam::cores() < 2)
        GTEST_SKIP() << "one core: the caller works alone";
    constexpr std::size_t kItems = 1 << 20;
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> thrown{false};
    std::atomic<int> running{0};
    std::atomic<std::size_t> calls{0};
    const auto item = [&](std::size_t) {
        ++calls;
        ++running;
        struct Leave {
            std::atomic<int>& running;
            ~Leave() { --running; }
        } leave{running};
        if (std::this_thread::get_id() != caller) {
            if (!thrown.exchange(true))
                throw std::bad_alloc();
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!thrown && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
    };
    EXPECT_THROW(GetParam().run(kItems, item), std::bad_alloc);
    EXPECT_TRUE(thrown);
    EXPECT_EQ(running.load(), 0);
    EXPECT_LT(calls.load(), kItems) << "the other threads go on to the end";
}

std::uint64_t addressSpaceInUse()
{
    std::uint64_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
}

// An address space that leaves room for the stacks of a few threads only: the threads that start
// do every item.
TEST_P(ParallelHelpersTest, ThreadsThatCannotStartLeaveTheirShareToTheOthers)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer needs more address space than the limit leaves";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr std::size_t kItems = 100000;
    const auto underTheLimit = [&] {
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = addressSpaceInUse() + (40 << 20);
        setrlimit(RLIMIT_AS, &limit);
        std::atomic<std::size_t> calls{0};
        GetParam().run(kItems, [&](std::size_t) { ++calls; });
        std::exit(calls == kItems ? 0 : 1);
    };
    EXPECT_EXIT(underTheLimit(), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Helpers, ParallelHelpersTest, testing::ValuesIn(kHelpers),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
