#include "pool/CQuorvaneDoc.h"

#include "tests/StressRounds.h"
#include "tests/WaitUntil.h"
#include "tests/generator/UniquenessChecker.h"
#include "tests/pool/CoreApplication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr unsigned kBaseLength = 11;
constexpr SizeType kLength = 40;
// Every window of 11 holds open positions, so that the generator chooses every one of them.
const char* const kTemplate = "acnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnngt";

std::ptrdiff_t threadCount()
{
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator());
}

std::vector<std::string> textsOf(const SYSVector<SYSDNA>& pool, std::size_t from, std::size_t to)
{
    std::vector<std::string> texts;
    for (std::size_t i = from; i < to; ++i)
        texts.push_back(pool[i].text());
    return texts;
}

bool complete(const std::string& text, bool templateRun)
{
    if (text.size() != kLength || text.find_first_not_of("acgt") != std::string::npos)
        return false;
    return !templateRun || SYSDNAEx(kTemplate) == SYSDNAEx(text.c_str());
}

struct Tally {
    int rounds = 0, cancelled = 0, finished = 0, closing = 0, templateRuns = 0, problems = 0;
};

} // namespace

// Runs that are cancelled at random moments, before the graph is built, while sequences are
// being found and after the last one: de novo and template runs, with and without the closing
// flag. After each one the pool holds only complete sequences that are unique across the pool and
// its reverse complements, with one record per sequence, and the run's thread has ended.
TEST(CancelStressTest, RunsCancelledAtRandomMomentsLeaveACompleteUniquePool)
{
    ensureCoreApplication();
    // ThreadSanitizer starts a thread of its own along with the first thread of the program.
    std::thread([] {}).join();
    const std::ptrdiff_t threadsBefore = threadCount();
    // Once the pool is large, the homology test keeps helper threads for the generator's lifetime.
    const std::ptrdiff_t homologyHelpers = std::thread::hardware_concurrency() - 1;
    std::mt19937 random(20261222);
    std::uniform_int_distribution<unsigned> acceptedBeforeCancel(0, 3);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    std::bernoulli_distribution coin;
    std::bernoulli_distribution smallRun(0.2);
    Tally tally;
    {
        CQuorvaneDoc doc;
        doc.generator().SetMaxHomology(0.99);
        for (int round = 0; round < stressRounds(40); ++round) {
            const bool templateRun = coin(random);
            const bool closing = coin(random);
            // A small run mostly ends before the cancel comes.
            const unsigned count = smallRun(random) ? 3 : 1000000;
            const std::size_t before = doc.pool().size();
            const std::vector<std::string> existing = textsOf(doc.pool(), 0, before);
            doc.setRequest({{{count, kLength, kBaseLength}}, round});
            if (templateRun) {
                doc.templates() = SYSVector<SYSDNAEx>(std::min(count, 200u), SYSDNAEx(kTemplate));
                ASSERT_TRUE(doc.StartTemplateRun());
            } else {
                ASSERT_TRUE(doc.StartDeNovoRun());
            }
            const unsigned accepted = acceptedBeforeCancel(random);
            EXPECT_TRUE(waitUntil([&] { return !doc.isRunActive() || doc.runStatus().progress.accepted >= accepted; }))
                << "round " << round;
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
            doc.setClosing(closing);
            doc.CancelRun();
            doc.waitForRunEnd();

            const std::vector<std::string> added = textsOf(doc.pool(), before, doc.pool().size());
            std::string problem;
            if (doc.isRunActive())
                problem = "the run is still active";
            else if (doc.pool().size() != doc.parameters().size())
                problem = "pool and records differ in size";
            else if (const std::ptrdiff_t more = threadCount() - threadsBefore; more != 0 && more != homologyHelpers)
                problem = std::to_string(more) + " threads left";
            for (const std::string& text : added)
                if (problem.empty() && !complete(text, templateRun))
                    problem = "incomplete sequence " + text;
            const testing::AssertionResult unique = DeNovoAreUnique(existing, added, kBaseLength);
            EXPECT_EQ(problem, "") << "round " << round;
            EXPECT_TRUE(unique) << "round " << round;
            ++tally.rounds;
            tally.problems += !problem.empty() || !unique;
            tally.templateRuns += templateRun;
            tally.closing += closing;
            if (!closing)
                (doc.runStatus().status == "cancelled" ? tally.cancelled : tally.finished) += 1;
            doc.setClosing(false);
        }
    }
    EXPECT_EQ(threadCount(), threadsBefore);
    std::cout << "cancel stress: " << tally.rounds << " runs (" << tally.templateRuns << " template runs, "
              << tally.closing << " with the closing flag; of the others " << tally.cancelled << " cancelled, "
              << tally.finished << " finished first), " << tally.problems << " problems\n";
}
