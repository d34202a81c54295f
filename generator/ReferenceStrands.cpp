#include "generator/ReferenceStrands.h"

#include "generator/BaseStrandGraph.h"
#include "generator/BitCount.h"
#include "generator/NodeBitSet.h"
#include "generator/StrandCoding.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kLettersPerThread = 1 << 20;

} // namespace

void ReferenceStrands::add(std::string name, std::string letters)
{
    m_nBases += letters.size();
    m_vecRecords.push_back({std::move(name), std::move(letters)});
}

std::uint64_t ReferenceStrands::distinctStrands(unsigned k) const
{
    const StrandCoding coding(k);
    NodeBitSet strands(coding.nodeCount());
    for (const Record& record : m_vecRecords)
        forEachStrand(record.letters, k, 0, record.letters.size(), [&](std::size_t, std::uint64_t code) {
            strands.set(code);
            strands.set(coding.complement(code));
        });
    std::uint64_t count = 0;
    for (std::uint64_t w = 0; w < strands.wordCount(); ++w)
        count += bitCount(strands.word(w));
    // A strand that is its own reverse complement is its first half and that half's reverse
    // complement.
    for (std::uint64_t half = 0; k % 2 == 0 && half < (std::uint64_t{1} << k); ++half)
        count -= strands.test(half << k | StrandCoding::reverseComplement(half, k / 2)) ? 1 : 0;
    return count;
}

// A long record is cut into one range of window starts per thread; a range reads the k - 1
// letters after its last start as well, so every window is marked once.
std::uint64_t ReferenceStrands::forbidIn(BaseStrandGraph& graph) const
{
    const unsigned k = graph.baseLength();
    std::atomic<std::uint64_t> taken{0};
    const auto mark = [&](const std::string& letters, std::size_t first, std::size_t last) {
        std::uint64_t newly = 0;
        forEachStrand(letters, k, first, last, [&](std::size_t, std::uint64_t code) {
            newly += graph.forbidShared(code) ? 1 : 0;
            newly += graph.forbidShared(graph.complement(code)) ? 1 : 0;
        });
        taken.fetch_add(newly, std::memory_order_relaxed);
    };
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    for (const Record& record : m_vecRecords) {
        const std::size_t size = record.letters.size();
        const std::size_t parts = std::clamp<std::size_t>(size / kLettersPerThread, 1, cores);
        std::vector<std::jthread> workers;
        for (std::size_t part = 1; part < parts; ++part)
            workers.emplace_back(mark, std::cref(record.letters), size * part / parts, size * (part + 1) / parts);
        mark(record.letters, 0, size / parts);
    }
    return taken.load();
}
