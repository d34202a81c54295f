#include "pool/PoolFileReader.h"
#include "tests/StressRounds.h"
#include "tests/cli/CliFixture.h"
#include "tests/generator/UniquenessChecker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr unsigned kBaseLength = 11;
constexpr std::size_t kLength = 40;
const std::string kTemplate = "acnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnngt";
// Ctrl+C, taken for a cancel; the exit status of a run so cancelled, as of one killed by it.
constexpr int kInterrupted = 130;

bool complete(const std::string& text)
{
    return text.size() == kLength && text.find_first_not_of("acgt") == std::string::npos;
}

class CliCancelStressTest : public CliFixture {};

} // namespace

// generate and fill runs interrupted by SIGINT at random moments, each reading the pool file and
// writing it anew. A run ends within its deadline with status 0 or 130; what it printed are
// complete sequences, unique across the pool and its reverse complements; the pool file is then
// either the old one (the signal came before the run began or while the file was written) or the
// old pool with the printed sequences and a record for each, never anything else.
TEST_F(CliCancelStressTest, RunsInterruptedAtRandomMomentsLeaveTheOldPoolFileOrTheNewOne)
{
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> delayMilliseconds(0, 400);
    std::bernoulli_distribution coin;
    std::string templates;
    for (int i = 0; i < 200; ++i)
        templates += kTemplate + "\n";
    const std::filesystem::path file = m_dir / "pool.pool";
    std::vector<std::string> existing;
    int written = 0, kept = 0, printedOnly = 0, problems = 0;
    for (int round = 0; round < stressRounds(10); ++round) {
        const bool fill = coin(random);
        const std::string request = fill ? "fill" : "generate --count 1000000 --length 40";
        const std::string deadline =
            "timeout -k 60 --preserve-status -s INT " + std::to_string(delayMilliseconds(random) / 1000.0);
        const CliOutput result = run(request + " --base-length 11 --max-homology 0.99 --seed " + std::to_string(round) +
                                         (std::filesystem::exists(file) ? " --pool pool.pool" : "") + " -o pool.pool",
                                     fill ? templates : "", deadline);

        std::string problem;
        if (result.status != 0 && result.status != kInterrupted)
            problem = "exit status " + std::to_string(result.status) + ": " + result.err;
        for (const std::string& line : result.out)
            if (problem.empty() && !complete(line))
                problem = "incomplete sequence " + line;
        const testing::AssertionResult unique = DeNovoAreUnique(existing, result.out, kBaseLength);
        std::vector<std::string> added = existing;
        added.insert(added.end(), result.out.begin(), result.out.end());
        std::vector<std::string> read;
        if (std::filesystem::exists(file)) {
            const PoolFileContent content = PoolFileReader::read(QString::fromStdString(file.string()));
            if (!content.result.ok() || content.pool.size() != content.records.size())
                problem = "the pool file cannot be read back whole";
            for (const SYSDNA& sequence : content.pool)
                read.push_back(sequence.text());
        }
        if (problem.empty() && read == added && !result.out.empty()) {
            existing = added;
            ++written;
        } else if (problem.empty() && read == existing) {
            ++kept;
            printedOnly += !result.out.empty();
        } else if (problem.empty()) {
            problem = "the pool file is neither the old one nor the new one";
        }
        EXPECT_EQ(problem, "") << "round " << round;
        EXPECT_TRUE(unique) << "round " << round;
        problems += !problem.empty() || !unique;
    }
    EXPECT_GT(written, 0);
    std::cout << "interrupt stress: " << written + kept << " runs interrupted, " << written
              << " wrote the new pool file, " << kept << " left the old one (" << printedOnly
              << " of them after printing the new sequences), " << problems << " problems\n";
}
