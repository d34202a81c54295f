#pragma once

#include "framework/SYSVector.h"
#include "sequence/SYSDNA.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Base strands (windows of k bases) that occur more than once across a pool's sequences and
// their reverse complements. Two windows at different places count as the same strand when
// their letters, case ignored, are equal or reverse complements of each other. A window that is
// its own reverse complement occurs twice at its place, read forward and as the reverse
// complement, so it is always reported: the generator never uses such a strand. A window that
// holds a letter other than a, c, g and t is no base strand.
struct StrandOccurrence {
    SizeType sequence = 0;
    SizeType position = 0; // start of the window in the sequence, from 0
    bool reverse = false;  // the window is the reverse complement of the strand

    bool operator==(const StrandOccurrence&) const = default;
};

struct DuplicateStrand {
    std::string strand; // the smaller of the two spellings, in lower case
    std::vector<StrandOccurrence> occurrences;

    bool operator==(const DuplicateStrand&) const = default;
};

// The same strands and occurrences packed for long reports: the occurrences of all strands in
// one list, strand by strand. A strand's letters are read from the pool's where it first occurs,
// so that the memory does not grow with k; the pool must outlive the strands.
struct RepeatedStrands {
    SizeType k = 0;
    std::vector<std::string_view> texts; // the letters of the pool's sequences
    // Where texts is empty, each strand's letters as its 2-bit code instead (up to 16 bases).
    std::vector<std::uint32_t> codes;
    std::vector<std::size_t> ends; // strand i's occurrences end at ends[i]
    std::vector<StrandOccurrence> occurrences;

    std::size_t size() const { return ends.size(); }
    bool empty() const { return ends.empty(); }
    std::string strand(std::size_t i) const;
    std::span<const StrandOccurrence> occurrencesOf(std::size_t i) const
    {
        const std::size_t first = i == 0 ? 0 : ends[i - 1];
        return std::span<const StrandOccurrence>(occurrences).subspan(first, ends[i] - first);
    }
};

// In the order in which the strands first occur, each strand's occurrences in pool order.
// A first pass finds the strands that repeat without keeping any window: up to k = 32 a strand is
// its 2-bit code, marked in a bitmap of 4^k bits where that is smaller than the list of all
// codes, which is sorted otherwise; above, a rolling hash of its letters stands for it, and the
// letters of the windows whose hashes repeat decide, compared 32 bases at a time in a copy of the
// pool's letters packed in 2 bits each. The first pass needs the smaller of 4^k/8 bytes and 16
// bytes a window; the second keeps only the occurrences that are reported. Both passes run on all
// cores, over parts of the pool's letters. No memory is taken for the k letters of a window.
RepeatedStrands findRepeatedStrands(const SYSVector<SYSDNA>& pool, SizeType k);
// The memory in bytes that findRepeatedStrands(pool, k) takes at the least, whatever the letters:
// its first pass. Repeats take more, for their occurrences.
std::uint64_t leastMemoryOfRepeatedStrands(const SYSVector<SYSDNA>& pool, SizeType k);
std::vector<DuplicateStrand> findDuplicateStrands(const SYSVector<SYSDNA>& pool, SizeType k);
// The same for sequence texts, which may hold other letters: the ambiguity codes of templates,
// whose windows are then no base strands.
RepeatedStrands findRepeatedStrands(const std::vector<std::string>& texts, SizeType k);
std::vector<DuplicateStrand> findDuplicateStrands(const std::vector<std::string>& texts, SizeType k);
