#pragma once

#include "generator/GenerationConstraints.h"
#include "generator/GenerationRequest.h"
#include "sequence/SYSDNA.h"
#include "sequence/SYSDNAEx.h"
#include "sequence/TmConditions.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// What a de novo group asks that no search can meet, or beyond what the graph can hold, known
// before the run starts; the walk would otherwise search its whole graph in vain. A length below
// the base length and crossed GC bounds are the generator's own refusals and pass here, so that
// its messages stand.
class RequestFeasibility {
public:
    // Why the group cannot be met: a sequence one base strand long, more windows and reverse
    // complements than strands, GC bounds that no count of g and c in the length reaches, or Tm
    // bounds that no sequence of the length reaches under the conditions.
    static std::optional<std::string> impossibility(const GenerationGroup& group,
                                                    const GenerationConstraints& constraints,
                                                    const TmConditions& conditions);
    // Why no completion of the first template that cannot be completed meets the GC and Tm
    // bounds: its bases fixed as c or g and as a or t bound its count of c and g. Templates of one
    // length and counts share one Tm range, which is computed once.
    static std::optional<std::string> templatesImpossibility(const SYSVector<SYSDNAEx>& templates,
                                                             const GenerationConstraints& constraints,
                                                             const TmConditions& conditions);
    // Why the first template that cannot be completed at the base length cannot be: its windows
    // that hold an open position, with their reverse complements, outnumber the base strands that
    // the pool's windows and the templates' fixed ones leave. The search would never end.
    static std::optional<std::string> templatesOutnumberStrands(const SYSVector<SYSDNA>& pool,
                                                                const SYSVector<SYSDNAEx>& templates,
                                                                unsigned int baseLength);
    // The warning of a group that asks for more sequences than the base strands can hold.
    static std::optional<std::string> overCapacity(const GenerationGroup& group);
    // The warning of a group that asks for more sequences than the base strands hold once the
    // references have taken `taken` of them, when they take most.
    static std::optional<std::string> referencesTakeMost(const GenerationGroup& group, std::uint64_t taken);
    // The same warning for templates filled at the base length, whose windows and their reverse
    // complements need as many strands.
    static std::optional<std::string> referencesTakeMost(const SYSVector<SYSDNAEx>& templates, unsigned int baseLength,
                                                         std::uint64_t taken);
};
