#include "generator/HomologyIndex.h"

#include "generator/BitCount.h"
#include "sequence/BaseCode.h"

#include <algorithm>

namespace {

constexpr std::uint64_t kEvenBits = 0x5555555555555555;
constexpr SizeType kWordPositions = 32;

} // namespace

// The pool is held by pointer and must outlive the index. catchUp comes last because it needs the
// block length and the sized posting lists.
HomologyIndex::HomologyIndex(const SYSVector<SYSDNA>& pool, SYS_DOUBLE bound, SizeType n)
    : m_pPool(&pool), m_dBound(bound), m_nLength(n)
{
    m_filter.reset(&pool, bound);
    // The longest block that covers wins, as longer blocks give fewer chance hits. For n = 20 and
    // a least count of 17, b = 6 fails: an overlap of 19 allows 2 mismatches, yet from position 1
    // it holds only 2 whole blocks. b = 5 holds 3 there and is taken. For n below 4 no block is
    // tried.
    for (unsigned b = std::min<SizeType>(kMostBlock, n); b >= kLeastBlock && m_nBlock == 0; --b)
        if (blocksCover(b, n, false))
            m_nBlock = b;
    if (m_nBlock)
        m_vecPostings.resize((std::size_t{1} << (2 * m_nBlock)) * kPositions);
    catchUp();
}

bool HomologyIndex::blocksCover(unsigned b, SizeType shorter, bool anywhere)
{
    const SizeType least = m_filter.leastExceedingCount(shorter);
    // A count of 0 is reached without a single match, so no shared block would point to it.
    if (least == 0)
        return false;
    const SizeType n = m_nLength, blocks = n / b;
    // When no count exceeds the bound, least is shorter + 1, the loop is empty and every b covers.
    for (SizeType overlap = least; overlap <= shorter; ++overlap) {
        const SizeType mismatches = overlap - least;
        // Unless anywhere is set, an overlap is tried at the candidate's two ends only: start 0,
        // then n - overlap.
        for (SizeType start = 0; start + overlap <= n;
             start = anywhere || start + overlap == n ? start + 1 : n - overlap) {
            // Whole blocks inside the overlap: its end rounded down less its start rounded up, in
            // blocks. The cap leaves out the bases after the last whole block.
            const SizeType whole = std::min(blocks, (start + overlap) / b) - std::min(blocks, (start + b - 1) / b);
            if (whole <= mismatches)
                return false;
        }
    }
    return true;
}

void HomologyIndex::catchUp()
{
    if (m_nBlock == 0)
        return;
    const SYSVector<SYSDNA>& pool = *m_pPool;
    for (; m_nSeen < pool.size(); ++m_nSeen) {
        const SYSDNA& sequence = pool[m_nSeen];
        const SizeType shorter = std::min(sequence.length(), m_nLength);
        Indexed indexed;
        indexed.least = m_filter.leastExceedingCount(shorter);
        for (const SYSDNAChar& nucleotide : sequence)
            indexed.strands[0].push_back(static_cast<std::uint8_t>(BaseCode::of(nucleotide.letter())));
        indexed.strands[1].assign(indexed.strands[0].rbegin(), indexed.strands[0].rend());
        for (std::uint8_t& code : indexed.strands[1])
            code = code != BaseCode::kNone ? static_cast<std::uint8_t>(BaseCode::complement(code)) : code;
        for (unsigned strand = 0; strand < 2 && sequence.length() <= kWordPositions; ++strand)
            for (SizeType i = 0; i < sequence.length(); ++i) {
                const std::uint8_t code = indexed.strands[strand][i];
                indexed.packed[strand] |= std::uint64_t{code & 3u} << (2 * i);
                indexed.plain[strand] |= std::uint64_t{code != BaseCode::kNone ? 1u : 0u} << (2 * i);
            }
        if (shorter < m_nLength && !blocksCover(m_nBlock, shorter, true)) {
            m_vecCompared.push_back(std::move(indexed));
            continue;
        }
        const std::size_t id = m_vecIndexed.size();
        const bool word = sequence.length() > 0 && sequence.length() <= kWordPositions &&
                          indexed.plain[0] == (kEvenBits >> (64 - 2 * sequence.length()));
        m_nFewestLeast = std::min(m_nFewestLeast, indexed.least);
        m_nLongest = std::max(m_nLongest, sequence.length());
        m_nLowestShift = static_cast<std::ptrdiff_t>(m_nFewestLeast) - static_cast<std::ptrdiff_t>(m_nLength);
        m_nHighestShift = static_cast<std::ptrdiff_t>(m_nLongest) - static_cast<std::ptrdiff_t>(m_nFewestLeast);
        for (unsigned strand = 0; strand < 2; ++strand) {
            const std::vector<std::uint8_t>& codes = indexed.strands[strand];
            for (SizeType start = 0; start + m_nBlock <= codes.size(); ++start) {
                const auto window = codes.begin() + static_cast<std::ptrdiff_t>(start);
                if (std::find(window, window + m_nBlock, BaseCode::kNone) == window + m_nBlock)
                    m_vecPostings[gramAt(codes.data(), start) * kPositions + std::min(start, kPositions - 1)].push_back(
                        {indexed.packed[strand], static_cast<std::uint32_t>(id << 1 | strand),
                         static_cast<std::uint16_t>(start), static_cast<std::uint8_t>(word ? codes.size() : 0),
                         static_cast<std::uint8_t>(word ? indexed.least : 0)});
            }
        }
        m_vecIndexed.push_back(std::move(indexed));
    }
}

// The first base lands in the highest bits, so acgt (0, 1, 2, 3) gives 27. The codes must be 0 to
// 3, as the result selects a posting list.
std::uint64_t HomologyIndex::gramAt(const std::uint8_t* codes, SizeType start) const
{
    std::uint64_t gram = 0;
    for (SizeType i = start; i < start + m_nBlock; ++i)
        gram = gram << 2 | codes[i];
    return gram;
}

// Here the first base lands in the lowest bits, unlike in gramAt: acgt gives 228. Shifting right
// by 2 therefore drops the first position.
std::uint64_t HomologyIndex::pack(const std::uint8_t* codes, SizeType length)
{
    std::uint64_t word = 0;
    for (SizeType i = 0; i < std::min(length, kWordPositions); ++i)
        word |= std::uint64_t{codes[i]} << (2 * i);
    return word;
}

// The matches of codes[0 ... length - 1] against one strand of a pool sequence, where codes[i]
// faces position i + shift, against the sequence's least count: a word at a time when both fit
// one, else position by position.
bool HomologyIndex::diagonalReaches(const std::uint8_t* codes, std::uint64_t packed, SizeType length,
                                    const Indexed& indexed, unsigned strand, std::ptrdiff_t shift) const
{
    const std::vector<std::uint8_t>& other = indexed.strands[strand];
    const std::ptrdiff_t first = std::max<std::ptrdiff_t>(0, -shift);
    const std::ptrdiff_t end = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(length),
                                                        static_cast<std::ptrdiff_t>(other.size()) - shift);
    // Too short an overlap cannot hold the least count, whatever its bases.
    if (end - first < static_cast<std::ptrdiff_t>(indexed.least))
        return false;
    if (length <= kWordPositions && other.size() <= kWordPositions)
        return wordReaches(packed, indexed.packed[strand], indexed.plain[strand], first, shift, end, indexed.least);
    SizeType count = 0;
    for (std::ptrdiff_t i = first; i < end; ++i)
        count += codes[i] == other[static_cast<std::size_t>(i + shift)] ? 1 : 0;
    return count >= indexed.least;
}

// Position i of the candidate against position i + shift of the other, for first <= i < end.
bool HomologyIndex::wordReaches(std::uint64_t packed, std::uint64_t other, std::uint64_t plain, std::ptrdiff_t first,
                                std::ptrdiff_t shift, std::ptrdiff_t end, SizeType least)
{
    // One of the two words is always shifted by 0: shift 2 drops two positions of the other
    // strand, shift -2 drops two of the candidate. The span mask needs an overlap of 1 to 32
    // positions.
    const auto theirs = static_cast<unsigned>(2 * (first + shift));
    const std::uint64_t differ = (packed >> (2 * first)) ^ (other >> theirs);
    const std::uint64_t span = kEvenBits >> (64 - 2 * static_cast<unsigned>(end - first));
    return bitCount(~(differ | (differ >> 1)) & (plain >> theirs) & span) >= least;
}

// The diagonals on which the block at codes[start] meets the same bases of a pool sequence.
bool HomologyIndex::blockReaches(const std::uint8_t* codes, std::uint64_t packed, SizeType length, SizeType start) const
{
    const std::uint64_t gram = gramAt(codes, start) * kPositions;
    const auto at = static_cast<std::ptrdiff_t>(start);
    // Continuing the example of shifts -3 to 3, a block at 5 looks only at pool positions 2 to 8.
    const auto first = static_cast<SizeType>(std::max<std::ptrdiff_t>(0, at + m_nLowestShift));
    const auto last = static_cast<SizeType>(std::max<std::ptrdiff_t>(0, at + m_nHighestShift));
    for (SizeType position = first; position <= std::min(last, kPositions - 1); ++position)
        for (const Posting& posting : m_vecPostings[gram + position])
            if (postingReaches(codes, packed, length, posting, at))
                return true;
    return false;
}

bool HomologyIndex::postingReaches(const std::uint8_t* codes, std::uint64_t packed, SizeType length,
                                   const Posting& posting, std::ptrdiff_t start) const
{
    // The shared last list mixes positions, so the shift comes from the posting itself.
    const std::ptrdiff_t shift = static_cast<std::ptrdiff_t>(posting.position) - start;
    // Without a usable word on both sides the full record is fetched. Otherwise the posting alone
    // suffices, and as its strand holds bases only, the plain mask can be all ones.
    if (length > kWordPositions || posting.length == 0)
        return diagonalReaches(codes, packed, length, m_vecIndexed[posting.sequence >> 1], posting.sequence & 1, shift);
    const std::ptrdiff_t first = std::max<std::ptrdiff_t>(0, -shift);
    const std::ptrdiff_t end = std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(length), posting.length - shift);
    return end - first >= posting.least &&
           wordReaches(packed, posting.packed, ~std::uint64_t{0}, first, shift, end, posting.least);
}

bool HomologyIndex::comparedExceed(const std::uint8_t* codes, SizeType length) const
{
    const std::uint64_t packed = pack(codes, length);
    return std::any_of(m_vecCompared.begin(), m_vecCompared.end(), [&](const Indexed& indexed) {
        const auto size = static_cast<std::ptrdiff_t>(indexed.strands[0].size());
        for (unsigned strand = 0; strand < 2; ++strand)
            for (std::ptrdiff_t shift = 1 - static_cast<std::ptrdiff_t>(length); shift < size; ++shift)
                if (diagonalReaches(codes, packed, length, indexed, strand, shift))
                    return true;
        return false;
    });
}

// True is final, as further bases cannot remove matches. False is not: a diagonal found by an
// earlier block may still collect matches, and this const method sees only sequences already taken
// in by catchUp. The length must be at least 1.
bool HomologyIndex::prefixExceeds(const std::uint8_t* codes, SizeType length) const
{
    if (m_nBlock == 0)
        return false;
    if (comparedExceed(codes, length))
        return true;
    return length % m_nBlock == 0 && length / m_nBlock <= m_nLength / m_nBlock &&
           blockReaches(codes, pack(codes, length), length, length - m_nBlock);
}

bool HomologyIndex::exceeds(const SYSDNA& candidate, const std::uint8_t* codes)
{
    if (m_nBlock == 0)
        return m_filter.exceedsBound(candidate);
    catchUp();
    const SizeType n = candidate.length();
    const std::uint64_t packed = pack(codes, n);
    for (SizeType start = 0; start + m_nBlock <= n; start += m_nBlock)
        if (blockReaches(codes, packed, n, start))
            return true;
    return comparedExceed(codes, n);
}
