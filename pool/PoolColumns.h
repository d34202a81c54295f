#pragma once

#include "framework/SYSVector.h"
#include "sequence/SYSDNA.h"
#include "sequence/SequenceAnalysis.h"
#include "sequence/TmConditions.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The derived columns of every sequence of a pool (length, GC, Tm under the given conditions and
// the four structure scans) together with the sequences' letters, computed on all cores into flat
// arrays. A table of the whole pool reads its rows from here; the letters are a copy, so the rows
// stay readable while a run appends to the pool.
class PoolColumns {
public:
    PoolColumns() = default;
    PoolColumns(const SYSVector<SYSDNA>& pool, const TmConditions& conditions);

    std::size_t size() const { return m_vecAnalyses.size(); }
    const SequenceAnalysis& analysis(std::size_t row) const { return m_vecAnalyses[row]; }
    std::string_view letters(std::size_t row) const;

private:
    std::vector<SequenceAnalysis> m_vecAnalyses;
    // Row i's letters are m_vecLetters[m_vecLetterStart[i] .. m_vecLetterStart[i + 1]).
    std::vector<std::uint64_t> m_vecLetterStart;
    std::vector<char> m_vecLetters;
};
