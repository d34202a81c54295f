#pragma once

#include "framework/SYSTypes.h"
#include "framework/SYSVector.h"
#include "generator/DistanceRule.h"
#include "generator/EndRule.h"
#include "generator/GCTmRule.h"
#include "generator/GenerationConstraints.h"
#include "generator/HomologyRule.h"
#include "generator/SequenceBounds.h"
#include "generator/StrandRules.h"
#include "generator/StructureRule.h"
#include "sequence/SYSDNA.h"
#include "sequence/TmConditions.h"

#include <optional>
#include <tuple>

// Every rule that a run's new sequences obey besides uniqueness, built once per run from its
// settings; the walk, the pruned search, the max library and template filling all ask it. Rules
// act at three moments:
//   strands     the graph forbids every base strand that breaks a strand rule (StrandRules);
//   positions   the end rule narrows the bases that the ends of a sequence may hold;
//   candidates  each candidate rule tests whole sequences, and may test prefixes too.
//
// A candidate rule R is one class, constructed like the others from the run's constraints, Tm
// conditions and sequence bounds, and listed in CandidateRules. It has two nested checks, each
// made from the rule and the pool that a run appends to:
//   R::Plain    admits(seq, i): whether the complete sequence may be accepted as the run's i-th;
//               the walk's completion test (CompletionTest), for sequences of any length.
//   R::Search   for a search that builds candidates as codes (SearchTest): begin(n, i) before
//               candidates of n bases for the i-th sequence, admits(candidate) for a complete
//               one, and optionally extend(codes, length), a cheap test of every prefix as it
//               grows by one base, and prunes(codes, length), a costlier lookup on a prefix that
//               has grown past its start strand and is not yet complete. A prefix is refused only
//               when no completion of it can pass.
class SequenceRules {
    template <class Table>
    struct ChecksOf;
    template <class... Rule>
    struct ChecksOf<std::tuple<Rule...>> {
        using Plain = std::tuple<typename Rule::Plain...>;
        using Search = std::tuple<typename Rule::Search...>;
    };

public:
    // In the order in which they test a candidate, the cheaper first; the first refusal decides.
    using CandidateRules = std::tuple<GCTmRule, StructureRule, HomologyRule, DistanceRule>;

    SequenceRules(const GenerationConstraints& constraints, const TmConditions& conditions,
                  const SequenceBounds& bounds);

    StrandRules strands(unsigned k) const { return StrandRules::of(m_constraints, k); }
    // The bases that position i of a sequence of n bases may hold, as bits (BaseSets.h).
    unsigned int basesAt(SizeType i, SizeType n) const { return m_ends.basesAt(i, n); }
    // The rule behind basesAt, for a loop that asks it at every step and keeps a copy of its own.
    const EndRule& ends() const { return m_ends; }
    std::optional<SYS_DOUBLE> gcTarget() const { return std::get<GCTmRule>(m_candidates).gcTarget(); }

    using PlainChecks = ChecksOf<CandidateRules>::Plain;
    using SearchChecks = ChecksOf<CandidateRules>::Search;
    // One check of each candidate rule, in their order, for sequences that join the given pool.
    PlainChecks plainChecks(const SYSVector<SYSDNA>& pool) const;
    SearchChecks searchChecks(const SYSVector<SYSDNA>& pool) const;

private:
    GenerationConstraints m_constraints; // for the strand rules of each k
    EndRule m_ends;
    CandidateRules m_candidates;
};
