#pragma once

#include "framework/SYSVector.h"
#include "generator/CompletionTest.h"
#include "generator/PrunedSearch.h"
#include "generator/RunContext.h"
#include "generator/StrandWalk.h"
#include "sequence/SYSDNAEx.h"

#include <cstdint>
#include <optional>

// One template run over a checked request: completes the templates in list order by the walk of a
// de novo run in which a fixed position appends the template's base and an ambiguity code draws
// among the bases it stands for. The windows that a template fixes entirely are reserved before
// the run, so that no window holding a free position reuses them; a forbidden strand may stand
// only where a template fixes that window itself. The run stops at the first template for which
// no start node remains, or when cancelled. Under the pruned strategy each template is searched
// for instead of walked, on the same graph and with the same rules.
class TemplateFill {
public:
    TemplateFill(const RunContext& context, SYSVector<SYSDNAEx>& templates)
        : m_context(context), m_templates(templates), m_walk(context), m_test(context)
    {
    }

    // Appends the completed templates to the pool and removes them from the template list.
    // Returns the number completed.
    unsigned int fill(unsigned int k);

private:
    // The template walks in list order; the positions of the completed templates go to done.
    unsigned int completeInOrder(SYSVector<std::size_t>& done);
    unsigned int searchInOrder(SYSVector<std::size_t>& done);
    PrunedSearch::Pattern patternOf(const SYSDNAEx& templ) const;
    void accept(const SYSDNA& seq, unsigned int completed, std::size_t current, SYSVector<std::size_t>& done);
    void reserveTemplateStrands();
    std::optional<std::uint64_t> pickStart(const SYSDNAEx& templ);
    std::optional<std::uint64_t> chooseSuccessor(const SYSDNAEx& templ, SizeType pos, StrandWalk::Step& step,
                                                 unsigned int bases);
    bool fixesWindow(const SYSDNAEx& templ, SizeType first, std::uint64_t v) const;

    const RunContext& m_context;
    SYSVector<SYSDNAEx>& m_templates;
    StrandWalk m_walk;
    CompletionTest m_test;
};
