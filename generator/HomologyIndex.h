#pragma once

#include "framework/SYSVector.h"
#include "generator/HomologyFilter.h"
#include "sequence/SYSDNA.h"

#include <cstdint>
#include <vector>

// The homology test of candidates of one length n against a pool that grows at its end, for a
// search that builds candidates base by base. A homology above h over a shorter length L needs a
// diagonal with at least c matches (c the least count above h), so at most ov - c mismatches on
// its overlap of ov positions. The candidate is cut into blocks of b bases at 0, b, 2b, ...; b is
// chosen so that every overlap a diagonal can have holds more whole blocks than mismatches, so one
// block matches exactly (the pigeonhole principle). Only diagonals on which a block meets the same
// b bases of a pool sequence (or of its reverse complement, which stands for the candidate's
// reverse complement against the sequence) are counted, and a block is looked up once, when the
// prefix completes it. Matches on a diagonal only grow with the candidate, so a prefix that already
// reaches c can never pass. A pool sequence too short for the blocks has all its diagonals counted;
// when no block of useful length exists, complete candidates go to HomologyFilter.
class HomologyIndex {
public:
    HomologyIndex(const SYSVector<SYSDNA>& pool, SYS_DOUBLE bound, SizeType n);

    // Whether the candidate prefix codes[0 ... length - 1] (0 a, 1 c, 2 g, 3 t) already has the
    // least count on a diagonal found so far.
    bool prefixExceeds(const std::uint8_t* codes, SizeType length) const;
    // Whether the complete candidate, with its codes, has a homology above the bound to a pool
    // sequence, or its reverse complement has.
    bool exceeds(const SYSDNA& candidate, const std::uint8_t* codes);

    // Takes in the sequences appended to the pool since the last call.
    void catchUp();

private:
    static constexpr unsigned kLeastBlock = 4;
    static constexpr unsigned kMostBlock = 6;
    // Postings are kept per b-gram and position; positions from kPositions - 1 on share a list.
    static constexpr SizeType kPositions = 32;

    struct Indexed {
        std::vector<std::uint8_t> strands[2]; // the sequence and its reverse complement, as codes
        SizeType least;                       // matches on a diagonal that exceed the bound
        // For sequences of at most 32 positions: the strands at 2 bits a position (position i at
        // bits 2i), and bit 2i set where position i holds a base.
        std::uint64_t packed[2] = {0, 0};
        std::uint64_t plain[2] = {0, 0};
    };

    // One occurrence of a b-gram in a strand of an indexed sequence. It carries the word of a
    // short strand of bases, so that scanning a list reads memory in order.
    struct Posting {
        std::uint64_t packed;
        std::uint32_t sequence; // (indexed sequence << 1) | strand
        std::uint16_t position;
        std::uint8_t length; // of a strand of bases that fits a word; 0 for any other
        std::uint8_t least;
    };

    // The first `length` codes (at most 32) at 2 bits a position.
    static std::uint64_t pack(const std::uint8_t* codes, SizeType length);

    // Whether blocks of b bases leave an exact one on every diagonal that reaches the least count
    // for a shorter length L: overlaps at the candidate's ends, or anywhere for a pool sequence
    // shorter than the candidate.
    bool blocksCover(unsigned b, SizeType shorter, bool anywhere);
    // packed: pack(codes, length) when length <= 32.
    bool diagonalReaches(const std::uint8_t* codes, std::uint64_t packed, SizeType length, const Indexed& indexed,
                         unsigned strand, std::ptrdiff_t shift) const;
    static bool wordReaches(std::uint64_t packed, std::uint64_t other, std::uint64_t plain, std::ptrdiff_t first,
                            std::ptrdiff_t shift, std::ptrdiff_t end, SizeType least);
    bool blockReaches(const std::uint8_t* codes, std::uint64_t packed, SizeType length, SizeType block) const;
    bool postingReaches(const std::uint8_t* codes, std::uint64_t packed, SizeType length, const Posting& posting,
                        std::ptrdiff_t start) const;
    bool comparedExceed(const std::uint8_t* codes, SizeType length) const;
    std::uint64_t gramAt(const std::uint8_t* codes, SizeType start) const;

    const SYSVector<SYSDNA>* m_pPool;
    SYS_DOUBLE m_dBound;
    SizeType m_nLength;
    unsigned m_nBlock = 0; // 0: complete candidates are compared in full
    HomologyFilter m_filter;
    std::vector<Indexed> m_vecIndexed;
    std::vector<std::vector<Posting>> m_vecPostings; // per b-gram and position
    // The shifts at which a diagonal can reach a least count: from the least count of all
    // sequences less n to the longest length less that count.
    std::ptrdiff_t m_nLowestShift = 0;
    std::ptrdiff_t m_nHighestShift = 0;
    SizeType m_nFewestLeast = ~SizeType{0};
    SizeType m_nLongest = 0;
    std::vector<Indexed> m_vecCompared; // pool sequences too short for the blocks
    std::size_t m_nSeen = 0;
};
