#include "cli/StreamedCheck.h"

#include "cli/RepeatReport.h"
#include "cli/RunReport.h"
#include "cli/SequenceNames.h"
#include "framework/AvailableMemory.h"
#include "generator/StrandCensus.h"

#include <malloc.h>

#include <algorithm>
#include <stdexcept>

namespace {

// The in-memory check's first pass takes at least 16 bytes a window or the same bitmap.
constexpr std::uint64_t kSortedBytesPerLetter = 16;
// Of the memory left, the part that one round's occurrences take.
constexpr std::uint64_t kShareOfRound = 8;

std::size_t roundCapacity()
{
    return static_cast<std::size_t>(
        std::max<std::uint64_t>(1 << 16, AvailableMemory::bytes() / kShareOfRound / StrandCensus::kBytesPerOccurrence));
}

// Each thread that makes the report's text takes a stack and its runs' text; under a limit on the
// address space, those that would not fit are not started.
std::size_t reportThreads()
{
    constexpr std::uint64_t kRoomOfThread = 16 << 20;
    return static_cast<std::size_t>(std::max<std::uint64_t>(1, AvailableMemory::bytes() / kRoomOfThread));
}

} // namespace

bool StreamedCheck::suits(const StreamedSequences& input, unsigned k)
{
    return input.streams() && k > 0 && k <= StrandCensus::kMaxLength &&
           StrandCensus::bitmapBytes(k) <= kSortedBytesPerLetter * input.bytes();
}

std::string StreamedCheck::tooLittleMemory(std::uint64_t needed, std::uint64_t available, unsigned baseLength)
{
    constexpr std::uint64_t kMB = 1000000;
    return "checking at base length " + std::to_string(baseLength) + " takes at least " +
           std::to_string((needed + kMB - 1) / kMB) + " MB of memory, more than the " +
           std::to_string(available / kMB) + " MB available";
}

int StreamedCheck::run(const StreamedSequences& input, unsigned k, bool names, std::ostream& out, std::ostream& err)
{
    if (const std::uint64_t available = AvailableMemory::bytes(); StrandCensus::bitmapBytes(k) > available)
        return RunReport::fail(err, "check", tooLittleMemory(StrandCensus::bitmapBytes(k), available, k));
    // The report's threads allocate little, but each would reserve an arena of its own, 64 MB of
    // address space, which a limit on that (ulimit -v) cannot spare for the rounds' occurrences.
    ::mallopt(M_ARENA_MAX, 1);
    StrandCensus census(k);
    SizeType sequences = 0;
    try {
        input.forEach([&](SizeType, std::string_view letters, const std::string*) {
            census.count(letters);
            ++sequences;
        });
        const std::size_t strands = census.closeCount();
        // What the rounds take beyond the bitmap: the repeated strands and a round of the least.
        const std::uint64_t rounds =
            StrandCensus::kBytesPerStrand * strands + (1 << 16) * StrandCensus::kBytesPerOccurrence;
        if (const std::uint64_t available = AvailableMemory::bytes(); rounds > available)
            return RunReport::fail(
                err, "check",
                tooLittleMemory(StrandCensus::bitmapBytes(k) + rounds, StrandCensus::bitmapBytes(k) + available, k));
        if (strands == 0) {
            err << "No base strand of length " << k << " occurs twice in " << sequences
                << " sequences and their reverse complements.\n";
            return ExitStatus::kSuccess;
        }
        out << "Strand\t" << (names ? "Name" : "No.") << "\tPosition\tAs\n";
        while (!census.finished()) {
            SequenceNames listed;
            census.beginRound(roundCapacity());
            input.forEach([&](SizeType sequence, std::string_view letters, const std::string* header) {
                if (census.collect(sequence, letters) && names && header)
                    listed.add(sequence, *header);
            });
            const RepeatedStrands round = census.endRound();
            RepeatReport::write(out, round, names ? &listed : nullptr, RepeatReport::kLinesPerRun, reportThreads());
        }
        err << strands << " base strands of length " << k << " occur more than once.\n";
        return ExitStatus::kFailure;
    } catch (const std::runtime_error& error) {
        return RunReport::fail(err, "check", error.what());
    }
}
