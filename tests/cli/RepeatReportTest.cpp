#include "cli/RepeatReport.h"
#include "sequence/FastaReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>

namespace {

// The report's lines as check wrote them one field at a time through the stream.
std::string plainLines(const std::vector<DuplicateStrand>& duplicates, const std::vector<std::string>* names)
{
    const auto name = [&](SizeType sequence) {
        return names && sequence < names->size() ? std::string(fastaName((*names)[sequence]))
                                                 : std::to_string(sequence);
    };
    std::ostringstream out;
    for (const DuplicateStrand& duplicate : duplicates)
        for (const StrandOccurrence& at : duplicate.occurrences)
            out << duplicate.strand << '\t' << name(at.sequence) << '\t' << at.position + 1 << '\t'
                << (at.reverse ? "reverse complement" : "strand") << '\n';
    return out.str();
}

// Random pools with many repeats (few letters, short strands, palindromes), numbered or named
// (headers with descriptions, fewer headers than sequences), in runs of one line up to the
// default, so that the runs are made in several rounds.
TEST(RepeatReportTest, LinesMatchThePlainReportOnRandomPools)
{
    std::mt19937 random(1222);
    for (int round = 0; round < 60; ++round) {
        SYSVector<SYSDNA> pool;
        std::vector<std::string> headers;
        const int sequences = static_cast<int>(random() % 300);
        for (int s = 0; s < sequences; ++s) {
            std::string text(random() % 40, 'a');
            for (char& letter : text)
                letter = "acgtACGT"[random() % (round % 3 == 0 ? 2 : 8)];
            if (random() % 5 == 0)
                text += "GAATTC";
            pool.push_back(SYSDNA(text.c_str()));
            if (random() % 10 != 0)
                headers.push_back("seq" + std::to_string(s) + (random() % 2 == 0 ? " some description" : "\tx"));
        }
        const auto k = static_cast<SizeType>(1 + random() % 12);
        const std::vector<std::string>* names = round % 2 == 0 ? &headers : nullptr;
        const std::size_t linesPerRun = round % 3 == 0 ? 1 : round % 3 == 1 ? 5 : RepeatReport::kLinesPerRun;
        std::ostringstream out;
        const SequenceNames named = SequenceNames::of(headers);
        RepeatReport::write(out, findRepeatedStrands(pool, k), names ? &named : nullptr, linesPerRun);
        ASSERT_EQ(out.str(), plainLines(findDuplicateStrands(pool, k), names)) << "round " << round << ", k " << k;
    }
}

// A stream that keeps what is written and the largest piece written at once.
class LargestWrite : public std::stringbuf {
public:
    std::streamsize largest = 0;

protected:
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        largest = std::max(largest, count);
        return std::stringbuf::xsputn(text, count);
    }
};

// One strand of 1000 bases that occurs 4002 times, 4 MB of lines: written in runs of text that
// stay within the bound, with the lines of the plain report.
TEST(RepeatReportTest, LinesOfAStrandThatOccursOftenAreWrittenInRunsOfBoundedText)
{
    const SYSVector<SYSDNA> pool{SYSDNA(std::string(3000, 'a').c_str()), SYSDNA(std::string(3000, 'T').c_str())};
    LargestWrite buffer;
    std::ostream out(&buffer);
    RepeatReport::write(out, findRepeatedStrands(pool, 1000), nullptr);
    EXPECT_LE(buffer.largest, static_cast<std::streamsize>(RepeatReport::kRunText));
    EXPECT_EQ(buffer.str(), plainLines(findDuplicateStrands(pool, 1000), nullptr));
}

} // namespace
