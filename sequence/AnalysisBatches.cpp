#include "sequence/AnalysisBatches.h"

#include "framework/ThreadTeam.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

// A batch ends at whichever comes first; the bases bound the time a batch takes.
constexpr std::size_t kBatchSequences = 1 << 14;
constexpr std::uint64_t kBatchBases = 1 << 22;
constexpr std::size_t kClaim = 16;

std::size_t batchEnd(const SYSVector<SYSDNA>& pool, std::size_t start)
{
    std::uint64_t bases = 0;
    std::size_t end = start;
    while (end < pool.size() && end - start < kBatchSequences && bases < kBatchBases)
        bases += pool[end++].length() + 1;
    return end;
}

// For each batch start ... end: begin(start, end), then claim(start, from, to) on all cores for
// runs of kClaim sequences (from - start a multiple of kClaim), then done(start, end). The first
// exception of a claim ends the batch and is rethrown once its threads have stopped.
template <typename Begin, typename Claim, typename Done>
void inBatches(const SYSVector<SYSDNA>& pool, std::size_t first, Begin begin, Claim claim, Done done)
{
    for (std::size_t start = first; start < pool.size();) {
        const std::size_t end = batchEnd(pool, start);
        begin(start, end);
        std::atomic<std::size_t> next{start};
        ThreadTeam team(std::min(ThreadTeam::cores(), (end - start + kClaim - 1) / kClaim));
        team.run([&] {
            for (std::size_t from; !team.failed() && (from = next.fetch_add(kClaim)) < end;)
                claim(start, from, std::min(end, from + kClaim));
        });
        done(start, end);
        start = end;
    }
}

} // namespace

void AnalysisBatches::forEach(const SYSVector<SYSDNA>& pool, SizeType first, const TmConditions& conditions,
                              const Row& row)
{
    std::vector<SequenceAnalysis> analyses;
    inBatches(
        pool, first, [&](std::size_t start, std::size_t end) { analyses.assign(end - start, SequenceAnalysis{}); },
        [&](std::size_t start, std::size_t from, std::size_t to) {
            for (std::size_t i = from; i < to; ++i)
                analyses[i - start] = SequenceAnalysis::of(pool[i], conditions);
        },
        [&](std::size_t start, std::size_t end) {
            for (std::size_t i = start; i < end; ++i)
                row(static_cast<SizeType>(i), analyses[i - start]);
        });
}

void AnalysisBatches::forEachText(const SYSVector<SYSDNA>& pool, SizeType first, const TmConditions& conditions,
                                  const RowText& rowText, const Batch& batch)
{
    // One piece of text per claim, joined in order once the batch is done.
    std::vector<std::string> pieces;
    std::string text;
    inBatches(
        pool, first,
        [&](std::size_t start, std::size_t end) { pieces.assign((end - start + kClaim - 1) / kClaim, std::string()); },
        [&](std::size_t start, std::size_t from, std::size_t to) {
            // In a batch starting at 100, the claim from 132 fills piece (132 - 100) / 16 = 2. No
            // other claim touches that piece, so rowText can append to it without a lock.
            std::string& piece = pieces[(from - start) / kClaim];
            for (std::size_t i = from; i < to; ++i)
                rowText(piece, static_cast<SizeType>(i), SequenceAnalysis::of(pool[i], conditions));
        },
        [&](std::size_t start, std::size_t end) {
            std::size_t size = 0;
            for (const std::string& piece : pieces)
                size += piece.size();
            // The string is reused from batch to batch, so the reference passed to batch holds
            // this text only during the call.
            text.clear();
            text.reserve(size);
            for (const std::string& piece : pieces)
                text += piece;
            batch(static_cast<SizeType>(start), static_cast<SizeType>(end), text);
        });
}
