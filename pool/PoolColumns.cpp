#include "pool/PoolColumns.h"

#include "sequence/AnalysisBatches.h"

#include <algorithm>

PoolColumns::PoolColumns(const SYSVector<SYSDNA>& pool, const TmConditions& conditions)
    : m_vecAnalyses(pool.size()), m_vecLetterStart(pool.size() + 1, 0)
{
    for (std::size_t i = 0; i < pool.size(); ++i)
        m_vecLetterStart[i + 1] = m_vecLetterStart[i] + pool[i].length();
    m_vecLetters.resize(m_vecLetterStart.back());
    AnalysisBatches::forEach(pool, 0, conditions, [&](SizeType i, const SequenceAnalysis& analysis) {
        m_vecAnalyses[i] = analysis;
        std::ranges::copy(pool[i].letters(), m_vecLetters.begin() + static_cast<std::ptrdiff_t>(m_vecLetterStart[i]));
    });
}

std::string_view PoolColumns::letters(std::size_t row) const
{
    const std::uint64_t start = m_vecLetterStart[row];
    return {m_vecLetters.data() + start, m_vecLetterStart[row + 1] - start};
}
