#pragma once

#include <cstdint>
#include <vector>

// The non-zero words of a large bit set, kept in a hash table by word index, for sets whose
// marks are few against their size. A word cleared to zero keeps its slot, so that a mark set
// and reset over and over (as a walk's backtracking does) costs no further room.
class SparseWords {
public:
    SparseWords();

    // Zero for a word never set. Out of line, so that the dense bit sets' reads which branch to
    // it stay small where they are inlined.
    std::uint64_t get(std::uint64_t w) const;
    // The word, made present as zero where it is not yet.
    std::uint64_t& at(std::uint64_t w);

    // Calls visit(w, bits) for every word present, in no particular order.
    template <class Visit>
    void forEach(Visit visit) const
    {
        for (const Entry& entry : m_vecEntries)
            if (entry.key != 0)
                visit(entry.key - 1, entry.bits);
    }

private:
    struct Entry {
        std::uint64_t key; // the word index plus one; 0 marks a free slot
        std::uint64_t bits;
    };

    std::uint64_t mask() const { return m_vecEntries.size() - 1; }
    std::uint64_t home(std::uint64_t w) const { return (w * 0x9E3779B97F4A7C15) >> m_nShift; }
    void grow();

    std::vector<Entry> m_vecEntries;
    std::uint64_t m_nCount = 0;
    unsigned m_nShift;
};
