#pragma once

#include "framework/SYSTypes.h"
#include "generator/DuplicateStrands.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// The strands of up to 16 bases that repeat across a pool's sequences and their reverse
// complements, found in passes over the sequences, which are given one at a time in pool order
// and need not be held: the same strands, occurrences and order as findRepeatedStrands.
// A first pass marks the code of each window's strand in a bitmap of 4^k bits and notes the
// codes met again (and those of strands that are their own reverse complement, which always
// repeat), in a list or, once that would take half the bitmap's room, in a second bitmap. The
// bitmap then holds the repeated codes alone, and its set bits before a code give that strand's
// rank. Then rounds of passes: each numbers the strands in the order of their
// first windows and keeps the occurrences of a range of strand numbers, as many as fit in the
// room it was given (one strand's are kept whole), so that a pool whose repeats outgrow memory
// is reported in several rounds, strand after strand.
class StrandCensus {
public:
    static constexpr unsigned kMaxLength = 16;

    // The bitmap's bytes, which the census holds throughout.
    static std::uint64_t bitmapBytes(unsigned k);
    // Bytes of each repeated strand (its number, its code and where its occurrences end) and of
    // each kept occurrence while it is placed, beyond the bitmap and its ranks (a sixteenth).
    static constexpr std::uint64_t kBytesPerStrand = 16;
    static constexpr std::uint64_t kBytesPerOccurrence = 24;

    // k from 1 to kMaxLength.
    explicit StrandCensus(unsigned k);

    // The first pass: letters a, c, g and t in either case; a window that holds another letter is
    // no base strand.
    void count(std::string_view letters);
    // Ends the first pass; the number of strands that repeat.
    std::size_t closeCount();

    // A round's pass, which keeps at most about capacity occurrences. True where an occurrence
    // in the sequence is kept.
    void beginRound(std::size_t capacity);
    bool collect(SizeType sequence, std::string_view letters);
    // The strands of the round, numbered on from the last round's; once the last round is over
    // the census's tables are given back.
    RepeatedStrands endRound();
    bool finished() const { return m_nFrom >= m_nStrands; }

private:
    struct Kept {
        std::uint32_t strand; // the reading's bit at the top: the window reads as the reverse complement
        SizeType sequence;
        SizeType position;
    };
    struct FreeWords {
        std::size_t words;
        void operator()(std::uint64_t* bits) const;
    };
    static constexpr std::uint32_t kReverse = std::uint32_t{1} << 31;
    static constexpr std::uint32_t kUnnumbered = ~std::uint32_t{0};

    template <class Window>
    void forEachWindow(std::string_view letters, Window window) const;
    void mark(std::uint32_t code, bool selfComplementary);
    void tidyMetAgain();
    bool test(std::uint32_t code) const { return (m_bits[code >> 6] >> (code & 63)) & 1; }
    std::uint32_t rankOf(std::uint32_t code) const;
    void keep(std::uint32_t strand, SizeType sequence, SizeType position);
    void lowerCutoff();

    unsigned m_nK;
    std::uint64_t m_nMask;
    std::size_t m_nWords;
    std::unique_ptr<std::uint64_t[], FreeWords> m_bits;
    std::vector<std::uint32_t> m_vecMetAgain;               // codes met again in the first pass, or
    std::unique_ptr<std::uint64_t[], FreeWords> m_metAgain; // their bitmap once they are many
    std::size_t m_nTidyAt;
    std::vector<std::uint32_t> m_vecBlockRanks; // set bits before each block of 512
    std::vector<std::uint32_t> m_vecNumbers;    // of each rank, the strand's number
    std::uint32_t m_nStrands = 0;               // repeated strands
    std::uint32_t m_nNumbered = 0;
    std::uint32_t m_nFrom = 0; // the round's strands are m_nFrom to m_nCutoff - 1
    std::uint32_t m_nCutoff = kUnnumbered;
    std::size_t m_nCapacity = 0;
    std::vector<Kept> m_vecKept;
    std::vector<std::uint32_t> m_vecRoundCodes; // of each strand of the round, its code
};
