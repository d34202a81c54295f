#include "sequence/AnalysisBatches.h"

#include <algorithm>
#include <atomic>
#include <thread>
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
        bases += pool[end++].Length() + 1;
    return end;
}

} // namespace

void AnalysisBatches::forEach(const SYSVector<SYSDNA>& pool, SizeType first, const TmConditions& conditions,
                              const Row& row)
{
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<SequenceAnalysis> analyses;
    for (std::size_t start = first; start < pool.size();) {
        const std::size_t end = batchEnd(pool, start);
        analyses.assign(end - start, SequenceAnalysis{});
        std::atomic<std::size_t> next{start};
        const auto work = [&] {
            for (std::size_t from; (from = next.fetch_add(kClaim)) < end;)
                for (std::size_t i = from; i < std::min(end, from + kClaim); ++i)
                    analyses[i - start] = SequenceAnalysis::of(pool[i], conditions);
        };
        {
            std::vector<std::jthread> workers;
            for (std::size_t w = 1; w < std::min(cores, (end - start + kClaim - 1) / kClaim); ++w)
                workers.emplace_back(work);
            work();
        }
        for (std::size_t i = start; i < end; ++i)
            row(static_cast<SizeType>(i), analyses[i - start]);
        start = end;
    }
}
