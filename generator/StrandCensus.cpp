#include "generator/StrandCensus.h"

#include "generator/BitCount.h"
#include "generator/Prefetched.h"
#include "sequence/BaseCode.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

// Zero pages are given lazily, in huge pages where the system has them, which spare the
// translation of random addresses.
std::uint64_t* zeroWords(std::size_t words)
{
    const std::size_t bytes = words * sizeof(std::uint64_t);
    void* bits = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (bits == MAP_FAILED)
        throw std::bad_alloc();
    ::madvise(bits, bytes, MADV_HUGEPAGE);
    return static_cast<std::uint64_t*>(bits);
}

template <class T>
void giveBack(std::vector<T>& vector)
{
    std::vector<T>().swap(vector);
}

} // namespace

std::uint64_t StrandCensus::bitmapBytes(unsigned k)
{
    return std::max<std::uint64_t>(1, (std::uint64_t{1} << (2 * k)) / 64) * sizeof(std::uint64_t);
}

StrandCensus::StrandCensus(unsigned k)
    : m_nK(k),
      m_nMask((std::uint64_t{1} << (2 * k)) - 1),
      m_nWords(static_cast<std::size_t>(bitmapBytes(k) / sizeof(std::uint64_t))),
      m_bits(zeroWords(m_nWords), FreeWords{m_nWords}),
      m_nTidyAt(static_cast<std::size_t>(std::clamp<std::uint64_t>(bitmapBytes(k) / 8, 16, 1 << 20)))
{
    if (k == 0 || k > kMaxLength)
        throw std::invalid_argument("StrandCensus: base strands of 1 to 16 bases");
}

// window(position, code, selfComplementary, reverse) for each window of bases, the code that of
// the smaller of its two spellings.
template <class Window>
void StrandCensus::forEachWindow(std::string_view letters, Window window) const
{
    std::uint64_t forward = 0, reverse = 0;
    unsigned run = 0;
    const unsigned top = 2 * (m_nK - 1);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::uint64_t base = baseCodeTable::kOfLetter[static_cast<unsigned char>(letters[i])];
        if (base == BaseCode::kNone) {
            run = 0;
            continue;
        }
        forward = ((forward << 2) | base) & m_nMask;
        reverse = (reverse >> 2) | ((3 - base) << top);
        if (++run >= m_nK)
            window(static_cast<SizeType>(i + 1 - m_nK), static_cast<std::uint32_t>(std::min(forward, reverse)),
                   forward == reverse, reverse < forward);
    }
}

void StrandCensus::mark(std::uint32_t code, bool selfComplementary)
{
    std::uint64_t& word = m_bits[code >> 6];
    const std::uint64_t bit = std::uint64_t{1} << (code & 63);
    if ((selfComplementary || (word & bit)) && m_metAgain)
        m_metAgain[code >> 6] |= bit;
    else if (selfComplementary || (word & bit))
        m_vecMetAgain.push_back(code);
    word |= bit;
    if (m_vecMetAgain.size() >= m_nTidyAt)
        tidyMetAgain();
}

// The codes met again sorted once they have grown, without those listed twice; where they would
// take more than half the bitmap's room, a second bitmap holds them instead.
void StrandCensus::tidyMetAgain()
{
    std::sort(m_vecMetAgain.begin(), m_vecMetAgain.end());
    m_vecMetAgain.erase(std::unique(m_vecMetAgain.begin(), m_vecMetAgain.end()), m_vecMetAgain.end());
    m_nTidyAt = std::max(m_nTidyAt, 2 * m_vecMetAgain.size());
    if (m_vecMetAgain.size() * sizeof(std::uint32_t) < bitmapBytes(m_nK) / 2)
        return;
    m_metAgain = std::unique_ptr<std::uint64_t[], FreeWords>(zeroWords(m_nWords), FreeWords{m_nWords});
    for (const std::uint32_t code : m_vecMetAgain)
        m_metAgain[code >> 6] |= std::uint64_t{1} << (code & 63);
    giveBack(m_vecMetAgain);
}

void StrandCensus::count(std::string_view letters)
{
    struct Window {
        std::uint32_t code;
        bool selfComplementary;
    };
    auto marked = prefetched<Window>([&](const Window& window) { mark(window.code, window.selfComplementary); });
    forEachWindow(letters, [&](SizeType, std::uint32_t code, bool selfComplementary, bool) {
        marked.push(&m_bits[code >> 6], {code, selfComplementary});
    });
    marked.drain();
}

std::size_t StrandCensus::closeCount()
{
    // A fresh bitmap of the repeated codes, so that pages that none falls into are never touched.
    m_bits.reset();
    m_vecBlockRanks.resize(m_nWords / 8 + 1);
    std::uint64_t before = 0;
    if (m_metAgain) {
        m_bits = std::move(m_metAgain);
        for (std::size_t word = 0; word < m_nWords; ++word) {
            if (word % 8 == 0)
                m_vecBlockRanks[word / 8] = static_cast<std::uint32_t>(before);
            before += bitCount(m_bits[word]);
        }
    } else {
        std::sort(m_vecMetAgain.begin(), m_vecMetAgain.end());
        m_vecMetAgain.erase(std::unique(m_vecMetAgain.begin(), m_vecMetAgain.end()), m_vecMetAgain.end());
        m_bits.reset(zeroWords(m_nWords));
        for (const std::uint32_t code : m_vecMetAgain)
            m_bits[code >> 6] |= std::uint64_t{1} << (code & 63);
        // The rank of a code is its place among the sorted codes.
        for (std::size_t block = 0; block < m_vecBlockRanks.size(); ++block) {
            while (before < m_vecMetAgain.size() && m_vecMetAgain[before] >> 9 < block)
                ++before;
            m_vecBlockRanks[block] = static_cast<std::uint32_t>(before);
        }
        before = m_vecMetAgain.size();
        giveBack(m_vecMetAgain);
    }
    if (before >= kReverse)
        throw std::length_error("StrandCensus: too many repeated strands");
    m_nStrands = static_cast<std::uint32_t>(before);
    return m_nStrands;
}

std::uint32_t StrandCensus::rankOf(std::uint32_t code) const
{
    const std::size_t word = code >> 6;
    std::uint32_t rank = m_vecBlockRanks[word / 8];
    for (std::size_t w = word & ~std::size_t{7}; w < word; ++w)
        rank += bitCount(m_bits[w]);
    return rank + bitCount(m_bits[word] & ((std::uint64_t{1} << (code & 63)) - 1));
}

void StrandCensus::beginRound(std::size_t capacity)
{
    if (m_vecNumbers.empty())
        m_vecNumbers.assign(m_nStrands, kUnnumbered);
    m_nCapacity = std::max<std::size_t>(capacity, 2);
    m_nCutoff = kUnnumbered;
    // Room for them all at once, whose pages are taken only as they fill: a list that grew by
    // doubling would hold its old and new copies at once.
    m_vecKept.clear();
    m_vecKept.reserve(m_nCapacity);
    m_vecRoundCodes.clear();
}

bool StrandCensus::collect(SizeType sequence, std::string_view letters)
{
    struct Window {
        std::uint32_t code;
        SizeType position;
        bool selfComplementary;
        bool reverse;
        std::uint32_t rank;
    };
    bool kept = false;
    auto numbered = prefetched<Window>([&](const Window& window) {
        std::uint32_t& number = m_vecNumbers[window.rank];
        if (number == kUnnumbered)
            number = m_nNumbered++;
        if (number < m_nFrom || number >= m_nCutoff)
            return;
        if (number - m_nFrom >= m_vecRoundCodes.size())
            m_vecRoundCodes.resize(number - m_nFrom + 1);
        m_vecRoundCodes[number - m_nFrom] = window.code;
        // A strand that is its own reverse complement occurs twice at its place, forward first.
        m_vecKept.push_back({window.reverse ? number | kReverse : number, sequence, window.position});
        if (window.selfComplementary)
            m_vecKept.push_back({number | kReverse, sequence, window.position});
        kept = true;
        if (m_vecKept.size() >= m_nCapacity)
            lowerCutoff();
    });
    auto tested = prefetched<Window>([&](Window window) {
        if (test(window.code)) {
            window.rank = rankOf(window.code);
            numbered.push(&m_vecNumbers[window.rank], window);
        }
    });
    forEachWindow(letters, [&](SizeType position, std::uint32_t code, bool selfComplementary, bool reverse) {
        tested.push(&m_bits[code >> 6], {code, position, selfComplementary, reverse, 0});
    });
    tested.drain();
    numbered.drain();
    return kept;
}

// Keeps the strands of the lower numbers that hold about half of the kept occurrences, found by
// a histogram of the numbers; where one strand holds more, it is kept whole and the room grows.
void StrandCensus::lowerCutoff()
{
    constexpr std::size_t kBuckets = 1024;
    const std::uint64_t range = std::min(m_nCutoff, m_nNumbered) - m_nFrom;
    const std::uint64_t width = (range + kBuckets - 1) / kBuckets;
    std::array<std::size_t, kBuckets> counts{};
    for (const Kept& at : m_vecKept)
        ++counts[((at.strand & ~kReverse) - m_nFrom) / width];
    std::size_t bucket = 0, kept = 0;
    while (bucket < kBuckets && kept + counts[bucket] <= m_vecKept.size() / 2)
        kept += counts[bucket++];
    const auto cutoff = static_cast<std::uint32_t>(m_nFrom + std::max<std::uint64_t>(bucket, 1) * width);
    if (cutoff >= std::min(m_nCutoff, m_nNumbered)) {
        m_nCapacity *= 2;
        return;
    }
    m_nCutoff = cutoff;
    m_vecRoundCodes.resize(std::min<std::size_t>(m_vecRoundCodes.size(), cutoff - m_nFrom));
    std::erase_if(m_vecKept, [&](const Kept& at) { return (at.strand & ~kReverse) >= cutoff; });
}

RepeatedStrands StrandCensus::endRound()
{
    RepeatedStrands round;
    round.k = m_nK;
    m_nCutoff = std::min(m_nCutoff, m_nStrands);
    round.codes = std::move(m_vecRoundCodes);
    m_vecRoundCodes.clear();
    if (m_nCutoff >= m_nStrands) {
        m_bits.reset();
        giveBack(m_vecBlockRanks);
        giveBack(m_vecNumbers);
    }
    // Counted by strand and placed in the order kept, which is pool order.
    round.ends.assign(round.codes.size(), 0);
    for (const Kept& at : m_vecKept)
        ++round.ends[(at.strand & ~kReverse) - m_nFrom];
    std::size_t place = 0;
    for (std::size_t& end : round.ends)
        place += std::exchange(end, place);
    round.occurrences.resize(m_vecKept.size());
    for (const Kept& at : m_vecKept)
        round.occurrences[round.ends[(at.strand & ~kReverse) - m_nFrom]++] = {at.sequence, at.position,
                                                                              (at.strand & kReverse) != 0};
    giveBack(m_vecKept);
    m_nFrom = m_nCutoff;
    return round;
}

void StrandCensus::FreeWords::operator()(std::uint64_t* bits) const
{
    ::munmap(bits, words * sizeof(std::uint64_t));
}
