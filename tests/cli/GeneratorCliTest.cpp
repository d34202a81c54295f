#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using GeneratorCliTest = CliFixture;

TEST_F(GeneratorCliTest, StdoutHoldsOnlyTheNewSequences)
{
    const CliOutput result = run("generate --count 7 --length 15 --base-length 5 --progress");
    EXPECT_EQ(result.status, 0) << result.err;
    ASSERT_EQ(result.out.size(), 7u);
    for (const std::string& line : result.out)
        EXPECT_TRUE(std::regex_match(line, std::regex("[acgt]{15}"))) << line;
    EXPECT_EQ(linesOf(result.err).size(), 1u) << result.err;
    EXPECT_EQ(result.err.rfind("added 7 of 7 sequences in ", 0), 0u) << result.err;
}

// Windows of ten bases that two pools share.
std::size_t sharedWindows(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    std::set<std::string> windows;
    for (const std::string& line : a)
        for (std::size_t i = 0; i + 10 <= line.size(); ++i)
            windows.insert(line.substr(i, 10));
    std::size_t shared = 0;
    for (const std::string& line : b)
        for (std::size_t i = 0; i + 10 <= line.size(); ++i)
            shared += windows.count(line.substr(i, 10));
    return shared;
}

// Equal seeds give equal pools; a seed far away gives an unrelated one. (Neighbouring seeds give
// nearly the same pool shifted by a base, which --help and the README tell users.)
TEST_F(GeneratorCliTest, SameSeedSameSequences)
{
    const CliOutput first = run("generate --count 5 --seed 99 --no-ggg --no-fraying");
    const CliOutput second = run("generate --count 5 --seed 99 --no-ggg --no-fraying");
    const CliOutput other = run("generate --count 5 --seed 987654 --no-ggg --no-fraying");
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out.size(), 5u);
    EXPECT_EQ(first.out, second.out);
    EXPECT_EQ(other.out.size(), 5u);
    EXPECT_EQ(sharedWindows(first.out, other.out), 0u);
}

TEST_F(GeneratorCliTest, HelpWarnsThatNeighbouringSeedsGiveSimilarPools)
{
    const CliOutput result = run("generate --help");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.text.find("use seeds far apart"), std::string::npos) << result.text;
}

TEST_F(GeneratorCliTest, PoolFileSequencesAreAvoided)
{
    const CliOutput pool = run("generate --count 4");
    std::ofstream(m_dir / "pool.txt") << pool.out[0] << "\n\n" << pool.out[1] << '\n' << pool.out[2] << '\n';
    const CliOutput result = run("generate --count 4 --pool pool.txt");
    EXPECT_EQ(result.status, 0) << result.err;
    ASSERT_EQ(result.out.size(), 4u);
    EXPECT_NE(result.out, pool.out);
    for (const std::string& line : result.out)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(line.find(pool.out[i].substr(0, 6)), std::string::npos) << line;
}

TEST_F(GeneratorCliTest, GroupsComeInOrder)
{
    const CliOutput result = run("generate --group 2,12,4 --group 3,20,6");
    EXPECT_EQ(result.status, 0) << result.err;
    ASSERT_EQ(result.out.size(), 5u);
    EXPECT_EQ(result.out[1].size(), 12u);
    EXPECT_EQ(result.out[2].size(), 20u);
}

TEST_F(GeneratorCliTest, FewerThanRequestedStillSucceeds)
{
    const CliOutput result = run("generate --count 100 --length 10 --base-length 3");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_LE(result.out.size(), 4u);
    EXPECT_NE(result.err.find("fewer than requested"), std::string::npos) << result.err;
}

TEST_F(GeneratorCliTest, FillsTemplatesFromArgumentsOrInput)
{
    const CliOutput arguments = run("fill --base-length 4 acgtnnnnnn aaccggtnnn nnnnnnnnnn");
    EXPECT_EQ(arguments.status, 0) << arguments.err;
    ASSERT_EQ(arguments.out.size(), 1u);
    EXPECT_EQ(arguments.out[0].substr(0, 4), "acgt");
    EXPECT_NE(arguments.err.find("completed 1 of 3 templates"), std::string::npos) << arguments.err;

    const CliOutput input = run("fill --base-length 4", "acgtnnnnnn\n\nrrrrnnnnyy\n");
    EXPECT_EQ(input.status, 0) << input.err;
    ASSERT_EQ(input.out.size(), 2u);
    EXPECT_TRUE(std::regex_match(input.out[1], std::regex("[ag]{4}[acgt]{4}[ct]{2}"))) << input.out[1];
}

// The pruned search under a new pool's bounds: the request filled, the summary naming it, the
// pool passing check.
TEST_F(GeneratorCliTest, PrunedStrategyFillsTightBoundsAndSaysSo)
{
    const CliOutput result = run("generate --count 300 --base-length 8 --gc-min 0.4 --gc-max 0.6 --tm-min 50 "
                                 "--tm-max 60 --max-homology 0.8 --strategy pruned -o pool.txt");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out.size(), 300u);
    EXPECT_EQ(result.err.rfind("added 300 of 300 sequences in ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(" by strategy pruned"), std::string::npos) << result.err;
    EXPECT_EQ(run("check pool.txt --base-length 8").status, 0);
}

// fill under the pruned and the max strategy completes templates by the pruned search, and says
// which strategy ran.
TEST_F(GeneratorCliTest, FillUnderASearchingStrategyCompletesTemplatesAndSaysWhich)
{
    const struct {
        const char* strategy;
        const char* templates;
        std::size_t completed;
        const char* summary;
    } cases[] = {
        {"pruned", "acgtnnnnnn aaccggtnnn nnnnnnnnnn", 1, "completed 1 of 3 templates in "},
        {"max", "acgtnnnnnn nnnnnnnnnn", 2, "completed 2 of 2 templates in "},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.strategy);
        const CliOutput filled =
            run(std::string("fill --base-length 4 --strategy ") + test.strategy + " " + test.templates);
        EXPECT_EQ(filled.status, 0) << filled.err;
        ASSERT_EQ(filled.out.size(), test.completed);
        EXPECT_EQ(filled.out[0].substr(0, 4), "acgt");
        EXPECT_NE(filled.err.find(test.summary), std::string::npos) << filled.err;
        EXPECT_NE(filled.err.find(std::string(" by strategy ") + test.strategy), std::string::npos) << filled.err;
    }
}

// --count max asks for as many as the strands hold: under the max strategy a full library at odd
// k (46 of the bound 46.5 at 15 bases, k = 5) that check passes; under the walk what it finds, with
// the same summary and no shortfall; as the count of a group too. A count that is neither a
// number nor max is refused before the run.
TEST_F(GeneratorCliTest, CountMaxAsksForAsManyAsTheStrandsHold)
{
    const std::regex summary("added (\\d+) of at most 46 sequences in \\d+\\.\\d\\d s( by strategy max)?\n");
    std::smatch match;
    const CliOutput library = run("generate --count max --length 15 --base-length 5 --strategy max -o max.txt");
    EXPECT_EQ(library.status, 0) << library.err;
    EXPECT_EQ(library.out.size(), 46u);
    ASSERT_TRUE(std::regex_match(library.err, match, summary)) << library.err;
    EXPECT_EQ(match[1], "46");
    EXPECT_EQ(match[2], " by strategy max");
    EXPECT_EQ(run("check max.txt --base-length 5").status, 0);

    const CliOutput walk = run("generate --count max --length 15 --base-length 5");
    EXPECT_EQ(walk.status, 0) << walk.err;
    ASSERT_TRUE(std::regex_match(walk.err, match, summary)) << walk.err;
    EXPECT_EQ(match[1], std::to_string(walk.out.size()));
    EXPECT_EQ(match[2], "");

    const CliOutput group = run("generate --group max,15,5 --strategy max");
    EXPECT_EQ(group.status, 0) << group.err;
    EXPECT_EQ(group.out.size(), 46u);

    const CliOutput wrong = run("generate --count most");
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.out.empty());
    EXPECT_NE(wrong.err.find("'most' is neither a number nor max"), std::string::npos) << wrong.err;
    EXPECT_EQ(run("generate --group max5,15,5").status, 2);
}

// Two references, FASTA with an N run, an IUPAC code and soft-masked letters, and one per line:
// no new sequence holds one of their plain 5-mers in either orientation, under either strategy,
// and the summary counts the strands they took (each 5-mer and its reverse complement; none is its
// own at odd k).
TEST_F(GeneratorCliTest, AvoidedReferencesShareNoStrandWithTheNewSequences)
{
    const std::vector<std::string> records{"ACGTACGTTTGACNNNNNacgtgcatgcaRYaaacccgggtttacgatcgatcga",
                                           "ttgacaagcttgcatgcctgcaggtcgactctagaggatcc", "gattacagattaca"};
    std::ofstream(m_dir / "host.fa") << ">chr1 a host\n"
                                     << records[0].substr(0, 20) << "\n"
                                     << records[0].substr(20) << "\n>plasmid\n"
                                     << records[1] << "\n";
    std::ofstream(m_dir / "order.txt") << records[2] << "\n";
    const auto complement = [](std::string letters) {
        std::string reverse(letters.rbegin(), letters.rend());
        for (char& letter : reverse)
            letter = "tgca"[std::string("acgt").find(letter)];
        return reverse;
    };
    std::set<std::string> taken;
    for (const std::string& record : records)
        for (std::size_t i = 0; i + 5 <= record.size(); ++i) {
            std::string window = record.substr(i, 5);
            for (char& letter : window)
                letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            if (window.find_first_not_of("acgt") == std::string::npos) {
                taken.insert(window);
                taken.insert(complement(window));
            }
        }
    for (const char* strategy : {"walk", "pruned"}) {
        const CliOutput result = run(std::string("generate --count 40 --length 15 --base-length 5 --avoid host.fa "
                                                 "--avoid order.txt --strategy ") +
                                     strategy);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_FALSE(result.out.empty());
        for (const std::string& line : result.out)
            for (std::size_t i = 0; i + 5 <= line.size(); ++i)
                EXPECT_EQ(taken.count(line.substr(i, 5)), 0u) << line << " holds " << line.substr(i, 5);
        EXPECT_NE(result.err.find(", " + std::to_string(taken.size()) + " base strands taken by the references"),
                  std::string::npos)
            << result.err;
    }
}

// A reference of all 64 strands of three bases, split by n: nothing is left; the summary agrees.
TEST_F(GeneratorCliTest, ReferencesThatTakeMostStrandsAreReportedBeforeTheRun)
{
    std::string all;
    for (int code = 0; code < 64; ++code)
        all += std::string{"acgt"[code >> 4], "acgt"[code >> 2 & 3], "acgt"[code & 3], 'n'};
    std::ofstream(m_dir / "all.txt") << all << "\n";
    const CliOutput result = run("generate --count 5 --length 8 --base-length 3 --avoid all.txt");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find("warning: the references take 64 of the 64 base strands of length 3: what is left "
                              "holds at most 0 sequences of 8 bases at base length 3, fewer than the 5 asked for"),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find(", 64 base strands taken by the references"), std::string::npos) << result.err;
    const CliOutput few = run("generate --count 5 --length 8 --base-length 6 --avoid all.txt");
    EXPECT_EQ(few.err.find("the references take"), std::string::npos) << few.err;
}

// The same reference against templates: two of eight bases need six windows and their reverse
// complements each at base length 3; none is left, and the first template is not completed.
TEST_F(GeneratorCliTest, ReferencesThatTakeMostStrandsAreReportedBeforeAFill)
{
    std::string all;
    for (int code = 0; code < 64; ++code)
        all += std::string{"acgt"[code >> 4], "acgt"[code >> 2 & 3], "acgt"[code & 3], 'n'};
    std::ofstream(m_dir / "all.txt") << all << "\n";
    const CliOutput result = run("fill --base-length 3 acnnnnnn nnnnnnnn --avoid all.txt");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find("quorvane-cli fill: warning: the references take 64 of the 64 base strands of length 3: "
                              "what is left holds at most 0 windows and their reverse complements, fewer than the "
                              "12 windows of the templates; the run completes what it can\n"),
              std::string::npos)
        << result.err;
    const CliOutput few = run("fill --base-length 6 acnnnnnn nnnnnnnn --avoid all.txt");
    EXPECT_EQ(few.status, 0) << few.err;
    EXPECT_EQ(few.err.find("the references take"), std::string::npos) << few.err;
}

// The second template holds accg and its reverse complement cggt after thirty open positions, so
// its search runs until the interrupt.
TEST_F(GeneratorCliTest, InterruptCancelsAndKeepsWhatWasFound)
{
    const CliOutput result = run("fill --base-length 4 nnnnnnnnnn " + std::string(30, 'n') + "aaccggt", "",
                                 "timeout --preserve-status -s INT 1");
    EXPECT_EQ(result.status, 130) << result.err;
    EXPECT_EQ(result.out.size(), 1u);
    EXPECT_EQ(linesOf(result.err).back().rfind("cancelled: completed 1 of 2 templates", 0), 0u) << result.err;
}

class ImpossibleRequestTest : public GeneratorCliTest,
                              public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(ImpossibleRequestTest, IsRefusedBeforeTheSearch)
{
    const CliOutput result = run(GetParam().first, "", "timeout 20");
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find(GetParam().second), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ImpossibleRequestTest,
    testing::Values(
        std::pair{"generate --count 1 --length 40 --base-length 3",
                  "no sequence of 40 bases at base length 3 can be made: its windows"},
        std::pair{"generate --count 3 --length 6 --base-length 6",
                  "no sequence of 6 bases at base length 6 can be made"},
        std::pair{"generate --count 3 --length 5 --base-length 4 --gc-min 0.5 --gc-max 0.5",
                  "no sequence of 5 bases at base length 4 has a GC content from 0.5 to 0.5"},
        std::pair{"generate --count 1 --tm-min 140",
                  "no sequence of 20 bases at base length 6 has a Tm from 140 to 150 under the run's Tm "
                  "method and conditions: none is above 94."},
        std::pair{"generate --count 1 --tm-max 5 --tm-method NNSantaLucia --salt-conc 1",
                  "no sequence of 20 bases at base length 6 has a Tm from 0 to 5"},
        std::pair{"generate --count 1 --length 8 --tm-method wallace --tm-min 5 --gc-max 0.5",
                  "no sequence of 8 bases at base length 6 has a Tm from 5 to 150 under the run's Tm method "
                  "and conditions: none is above 2.4"},
        std::pair{"fill --tm-min 140 acgtnnnnnnnnnnnnnnnn", "no completion of template No. 0 has a Tm from 140 to 150"},
        std::pair{"fill --base-length 4 --gc-max 0.2 nnnnnnnnnnnn ggscgnnnnwnnnnnn",
                  "no completion of template No. 1 has a GC content from 0 to 0.2"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// No second sequence can share no base with the first at any shift, which only the search finds
// out; the limits end it with the summary.
TEST_F(GeneratorCliTest, StepAndTimeLimitsEndASearchWithTheSummary)
{
    const CliOutput steps = run("generate --count 2 --max-homology 0 --max-steps 100000", "", "timeout 60");
    EXPECT_EQ(steps.status, 0) << steps.err;
    EXPECT_EQ(steps.out.size(), 1u);
    EXPECT_NE(steps.err.find("(1 fewer than requested; stopped at the step limit)"), std::string::npos) << steps.err;
    const CliOutput time = run("generate --count 2 --max-homology 0 --time-limit 0.5", "", "timeout 60");
    EXPECT_EQ(time.status, 0) << time.err;
    EXPECT_EQ(time.out.size(), 1u);
    EXPECT_NE(time.err.find("(1 fewer than requested; stopped at the time limit)"), std::string::npos) << time.err;
}

TEST_F(GeneratorCliTest, ARequestBeyondTheGraphsCapacityIsNamedAndRunToCapacity)
{
    const CliOutput result = run("generate --count 1000000000 --length 20 --base-length 4", "", "timeout 60");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("warning: 1000000000 sequences of 20 bases at base length 4 ask for more than the 7 "
                              "that the base strands can hold"),
              std::string::npos)
        << result.err;
    EXPECT_LE(result.out.size(), 7u);
}

// The graph of k = 16 takes the longest to set up; Ctrl+C is honoured there too, within the five
// seconds that the kill after it allows (a sanitizer build on a loaded machine needs more than one).
TEST_F(GeneratorCliTest, InterruptIsHonouredPromptlyAtTheLargestBaseLength)
{
    const CliOutput result =
        run("generate --count 1000000 --length 30 --base-length 16", "", "timeout --preserve-status -k 5 -s INT 0.5");
    EXPECT_EQ(result.status, 130) << result.err;
    EXPECT_NE(result.err.find("cancelled: added "), std::string::npos) << result.err;
}

// script gives the tool a terminal of 40 columns, whose output lands in out. The request cannot be
// met, so the run lasts until its time limit and redraws the bar a few times.
TEST_F(GeneratorCliTest, ProgressFitsTheTerminalAndStartsWithTheRequest)
{
    const CliOutput result = run("generate --count 2 --max-homology 0 --time-limit 0.5 --progress", "",
                                 "timeout 60 sh -c 'exec script -qec \"stty cols 40; $*\" /dev/null' sh");
    EXPECT_EQ(result.status, 0) << result.text;
    std::vector<std::string> bars;
    std::string piece;
    for (const char c : result.text + '\r') {
        if (c != '\r' && c != '\n') {
            piece += c;
            continue;
        }
        if (piece.find("attempts") != std::string::npos)
            bars.push_back(std::regex_replace(piece, std::regex("\033\\[K"), ""));
        piece.clear();
    }
    ASSERT_FALSE(bars.empty()) << result.text;
    EXPECT_TRUE(std::regex_search(bars.front(), std::regex("^[01]/2 sequences, attempts "))) << bars.front();
    for (const std::string& bar : bars)
        EXPECT_LE(bar.size(), 39u) << bar;
}

class GeneratorCliBadInputTest : public GeneratorCliTest, public testing::WithParamInterface<const char*> {};

TEST_P(GeneratorCliBadInputTest, FailsBeforeAnyWorkWithTheUsageStatus)
{
    const CliOutput result = run(GetParam(), "nnnnnnnnnn\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_FALSE(result.err.empty());
    EXPECT_TRUE(result.out.empty());
}

INSTANTIATE_TEST_SUITE_P(Arguments, GeneratorCliBadInputTest,
                         testing::Values("generate --count abc", "generate --count -5", "generate --seed 1.5",
                                         "generate --base-length 0", "generate --base-length 17", "generate --length 4",
                                         "generate --gc-min 0.6 --gc-max 0.4", "generate --tm-min 90 --tm-max 80",
                                         "generate --base-gc-min 0.8 --base-gc-max 0.2", "generate --group 1,20",
                                         "generate --group 1,x,6", "generate --group 1,3,6", "generate --group 1,20,17",
                                         "generate --group 1,20,6 --count 3", "fill --base-length 6 nnnnn",
                                         "fill --base-length 4 --gc-min 2", "fill --max-homology none"));

} // namespace
