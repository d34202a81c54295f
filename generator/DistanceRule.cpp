#include "generator/DistanceRule.h"

#include <cmath>

namespace {

// A distance below D is below ceil(D): a bound that is no whole number means the next one up.
SizeType wholeDistance(SYS_DOUBLE bound)
{
    return bound > 0 ? static_cast<SizeType>(std::ceil(bound)) : 0;
}

} // namespace

DistanceRule::DistanceRule(const GenerationConstraints& constraints, const TmConditions&, const SequenceBounds&)
    : m_nMinHamming(wholeDistance(constraints.minHamming)), m_nMinEdit(wholeDistance(constraints.minEdit))
{
}

DistanceRule::Check::Check(const DistanceRule& rule, const SYSVector<SYSDNA>& pool) : m_pPool(&pool)
{
    if (rule.m_nMinHamming > 0)
        m_hamming.emplace(DistanceKind::Hamming, rule.m_nMinHamming);
    if (rule.m_nMinEdit > 0)
        m_edit.emplace(DistanceKind::Edit, rule.m_nMinEdit);
}

void DistanceRule::Check::catchUp()
{
    for (DistanceIndex* index : {m_hamming ? &*m_hamming : nullptr, m_edit ? &*m_edit : nullptr})
        if (index)
            while (index->size() < m_pPool->size())
                index->add(m_pPool->content()[index->size()].letters());
}

bool DistanceRule::Check::admits(std::string_view letters)
{
    if (!active())
        return true;
    catchUp();
    return !(m_hamming && m_hamming->hasCloser(letters)) && !(m_edit && m_edit->hasCloser(letters));
}
