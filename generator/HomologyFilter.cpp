#include "generator/HomologyFilter.h"

#include "sequence/SYSDNA.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::uint64_t kEvenBits = 0x5555555555555555;

// Below this many positions of pool sequence to compare against, one thread is quicker.
constexpr std::size_t kParallelPositions = 1 << 15;
constexpr std::size_t kChunk = 64;

constexpr SizeType kUnknown = ~SizeType{0};

// Bit 2j set where position j of a and b hold the same base.
std::uint64_t matches(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t differ = a ^ b;
    return ~(differ | (differ >> 1)) & kEvenBits;
}

// Set bits of a word whose odd bits are clear: its 2-bit fields already hold their counts.
unsigned evenBitCount(std::uint64_t x)
{
    x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<unsigned>((x * 0x0101010101010101) >> 56);
}

// The even bits of the first `positions` 2-bit fields (1 ... 32).
std::uint64_t firstPositions(SizeType positions)
{
    return kEvenBits >> (64 - 2 * positions);
}

struct PortableCount {
    unsigned operator()(std::uint64_t x) const { return evenBitCount(x); }
};

// reaches() for two sequences of at most 32 positions, each one word.
template <class Count>
bool reachInOneWord(std::uint64_t a, SizeType n, std::uint64_t b, SizeType m, SizeType least, Count count)
{
    for (SizeType shift = 0; shift + least <= m; ++shift)
        if (count(matches(a, b >> (2 * shift)) & firstPositions(std::min(n, m - shift))) >= least)
            return true;
    for (SizeType shift = 1; shift + least <= n; ++shift)
        if (count(matches(a >> (2 * shift), b) & firstPositions(std::min(n - shift, m))) >= least)
            return true;
    return false;
}

#if defined(__x86_64__) || defined(__i386__)
struct HardwareCount {
    unsigned operator()(std::uint64_t x) const { return static_cast<unsigned>(__builtin_popcountll(x)); }
};

// The same compiled for processors with a popcount instruction, which the baseline target lacks
// but nearly every processor has; it halves the time of the test.
__attribute__((target("popcnt"))) bool reachInOneWordByInstruction(std::uint64_t a, SizeType n, std::uint64_t b,
                                                                   SizeType m, SizeType least)
{
    return reachInOneWord(a, n, b, m, least, HardwareCount{});
}

bool hasPopcountInstruction()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("popcnt") != 0;
    }();
    return has;
}

bool reachInOneWordFastest(std::uint64_t a, SizeType n, std::uint64_t b, SizeType m, SizeType least)
{
    return hasPopcountInstruction() ? reachInOneWordByInstruction(a, n, b, m, least)
                                    : reachInOneWord(a, n, b, m, least, PortableCount{});
}
#else
// Other processor families take the portable count.
bool reachInOneWordFastest(std::uint64_t a, SizeType n, std::uint64_t b, SizeType m, SizeType least)
{
    return reachInOneWord(a, n, b, m, least, PortableCount{});
}
#endif

unsigned cores()
{
    static const unsigned count = std::thread::hardware_concurrency();
    return count;
}

} // namespace

HomologyFilter::HomologyFilter() = default;
HomologyFilter::HomologyFilter(HomologyFilter&&) noexcept = default;
HomologyFilter& HomologyFilter::operator=(HomologyFilter&&) noexcept = default;
HomologyFilter::~HomologyFilter() = default;

void HomologyFilter::reset(const SYSVector<SYSDNA>* pool, SYS_DOUBLE bound)
{
    m_pPool = pool;
    m_dBound = bound;
    m_vecPacked.clear();
    m_setLengths.clear();
    m_nPositions = 0;
    m_vecLeastCount.clear();
}

SizeType HomologyFilter::leastExceedingCount(SizeType shorter)
{
    if (shorter >= m_vecLeastCount.size())
        m_vecLeastCount.resize(shorter + 1, kUnknown);
    SizeType& least = m_vecLeastCount[shorter];
    if (least != kUnknown)
        return least;
    // a^c followed by c^(L-c) against a^L has exactly c as its best match count, so probing
    // Homology itself gives the bound's meaning without restating its arithmetic. The homology
    // grows with the count, so the least count is found by bisection.
    const SYSDNA reference(std::string(shorter, 'a').c_str());
    const auto exceeds = [&](SizeType count) {
        const std::string probe = std::string(count, 'a') + std::string(shorter - count, 'c');
        return SYSDNA(probe.c_str()).Homology(reference) > m_dBound;
    };
    SizeType low = 0, high = shorter + 1;
    while (low < high) {
        const SizeType middle = low + (high - low) / 2;
        if (exceeds(middle))
            high = middle;
        else
            low = middle + 1;
    }
    least = low;
    return least;
}

bool HomologyFilter::exceedsBound(const SYSDNA& candidate)
{
    catchUpWithPool();
    const Candidate packed{&candidate, PackedSequence(candidate), PackedSequence(candidate).reverseComplement()};
    for (SizeType length : m_setLengths)
        leastExceedingCount(std::min(candidate.length(), length));
    const auto test = [&](std::size_t i) { return exceedsWith(packed, i); };
    if (m_nPositions < kParallelPositions || cores() < 2) {
        for (std::size_t i = 0; i < m_vecPacked.size(); ++i)
            if (test(i))
                return true;
        return false;
    }
    return workers().anyOf(m_vecPacked.size(), kChunk, test);
}

void HomologyFilter::catchUpWithPool()
{
    for (std::size_t i = m_vecPacked.size(); i < m_pPool->size(); ++i) {
        m_vecPacked.emplace_back((*m_pPool)[i]);
        m_setLengths.insert(m_vecPacked.back().length());
        m_nPositions += m_vecPacked.back().length();
    }
}

bool HomologyFilter::exceedsWith(const Candidate& candidate, std::size_t i)
{
    const PackedSequence& other = m_vecPacked[i];
    if (!candidate.forward.isPlain() || !other.isPlain() || other.length() == 0 || candidate.forward.length() == 0) {
        const SYSDNA& sequence = (*m_pPool)[i];
        return candidate.sequence->Homology(sequence) > m_dBound ||
               candidate.sequence->GetReverseComplement().Homology(sequence) > m_dBound;
    }
    const SizeType least = m_vecLeastCount[std::min(candidate.forward.length(), other.length())];
    return reaches(candidate.forward, other, least) || reaches(candidate.reverse, other, least);
}

// Whether some diagonal of a against b has at least `least` matching positions. Only diagonals
// whose overlap can hold that many are counted.
bool HomologyFilter::reaches(const PackedSequence& a, const PackedSequence& b, SizeType least) const
{
    if (least == 0)
        return true;
    const SizeType n = a.length(), m = b.length();
    if (least > std::min(n, m))
        return false;
    if (n <= 32 && m <= 32)
        return reachInOneWordFastest(a.bases(0), n, b.bases(0), m, least);
    const auto diagonal = [&](SizeType startA, SizeType startB) {
        const SizeType overlap = std::min(n - startA, m - startB);
        SizeType count = 0;
        for (SizeType done = 0; done < overlap; done += 32) {
            std::uint64_t same = matches(a.bases(startA + done), b.bases(startB + done));
            if (overlap - done < 32)
                same &= kEvenBits >> (64 - 2 * (overlap - done));
            count += evenBitCount(same);
            if (count >= least)
                return true;
        }
        return false;
    };
    for (SizeType shiftOther = 0; shiftOther + least <= m; ++shiftOther)
        if (diagonal(0, shiftOther))
            return true;
    for (SizeType shiftThis = 1; shiftThis + least <= n; ++shiftThis)
        if (diagonal(shiftThis, 0))
            return true;
    return false;
}

WorkerPool& HomologyFilter::workers()
{
    if (!m_pWorkers)
        m_pWorkers = std::make_unique<WorkerPool>(cores() - 1);
    return *m_pWorkers;
}
