#include "generator/SequenceRules.h"

#include <type_traits>

namespace {

template <class... Rule>
std::tuple<Rule...> makeRules(std::type_identity<std::tuple<Rule...>>, const GenerationConstraints& constraints,
                              const TmConditions& conditions, const SequenceBounds& bounds)
{
    return std::tuple<Rule...>{Rule(constraints, conditions, bounds)...};
}

} // namespace

SequenceRules::SequenceRules(const GenerationConstraints& constraints, const TmConditions& conditions,
                             const SequenceBounds& bounds)
    : m_constraints(constraints),
      m_ends(constraints, conditions, bounds),
      m_candidates(makeRules(std::type_identity<CandidateRules>{}, constraints, conditions, bounds))
{
}

SequenceRules::PlainChecks SequenceRules::plainChecks(const SYSVector<SYSDNA>& pool) const
{
    return std::apply(
        [&pool](const auto&... rule) {
            return PlainChecks{typename std::remove_cvref_t<decltype(rule)>::Plain(rule, pool)...};
        },
        m_candidates);
}

SequenceRules::SearchChecks SequenceRules::searchChecks(const SYSVector<SYSDNA>& pool) const
{
    return std::apply(
        [&pool](const auto&... rule) {
            return SearchChecks{typename std::remove_cvref_t<decltype(rule)>::Search(rule, pool)...};
        },
        m_candidates);
}
