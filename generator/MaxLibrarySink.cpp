#include "generator/MaxLibrarySink.h"

#include "generator/BaseSets.h"

MaxLibrarySink::MaxLibrarySink(const RunContext& context, SizeType n, unsigned int count,
                               const unsigned int& addedInGroup, const unsigned int& addedInRun,
                               std::function<void(const SYSDNA&)> accept)
    : m_nLength(n),
      m_nCount(count),
      m_nAddedInGroup(addedInGroup),
      m_nAddedInRun(addedInRun),
      m_accept(std::move(accept)),
      m_test(context.rules, context.pool)
{
    for (SizeType i = 0; i < n; ++i)
        if (const unsigned int bases = context.rules.basesAt(i, n); bases != kAllBases)
            m_vecNarrowed.emplace_back(i, bases);
}

bool MaxLibrarySink::offer(const std::uint8_t* codes)
{
    for (const auto& [position, bases] : m_vecNarrowed)
        if (!(bases >> codes[position] & 1))
            return false;
    m_test.begin(m_nLength, m_nAddedInRun);
    if (!m_test.admits(codes))
        return false;
    m_accept(m_test.candidate());
    return true;
}
