#pragma once

#include "framework/SYSTypes.h"
#include "framework/SYSVector.h"
#include "generator/DesignStrategy.h"
#include "generator/GenerationConstraints.h"
#include "generator/MarkLayout.h"
#include "generator/RunProgress.h"
#include "generator/SYSRngDes.h"
#include "generator/SequenceBounds.h"
#include "generator/SequenceRules.h"
#include "sequence/SYSDNA.h"
#include "sequence/TmConditions.h"

#include <atomic>
#include <cstdint>
#include <optional>

class ReferenceStrands;

// What one run works on and with, lent by the generator for as long as the run lasts: the pool
// it appends to, the random source of every choice, the rules that the settings give, the cancel
// flag that another thread may set, the progress figures that another thread may read, the
// strategy of a de novo run, the reference whose strands no new sequence may hold (none when
// null) and the layout of the graph's marks (by the request's size when empty). The rules are
// built here, once per run; the bounds must outlive the run.
struct RunContext {
    RunContext(SYSVector<SYSDNA>& pool, SYSRngDes& rng, const GenerationConstraints& constraints,
               const TmConditions& conditions, const SequenceBounds& bounds, const std::atomic<SYS_INT>& cancel,
               RunProgress& progress, DesignStrategy strategy = DesignStrategy::Walk,
               const ReferenceStrands* avoid = nullptr, std::optional<MarkLayout> layout = std::nullopt)
        : pool(pool),
          rng(rng),
          rules(constraints, conditions, bounds),
          cancel(cancel),
          progress(progress),
          strategy(strategy),
          avoid(avoid),
          layout(layout)
    {
    }

    SYSVector<SYSDNA>& pool;
    SYSRngDes& rng;
    const SequenceRules rules;
    const std::atomic<SYS_INT>& cancel;
    RunProgress& progress;
    DesignStrategy strategy;
    const ReferenceStrands* avoid;
    std::optional<MarkLayout> layout;

    // The layout for a graph of the given nodes that the run will mark about estimatedMarks
    // times. A reference is forbidden on many threads at once, which only a dense graph allows.
    MarkLayout markLayout(std::uint64_t nodes, std::uint64_t estimatedMarks) const
    {
        if (avoid)
            return MarkLayout::Dense;
        return layout ? *layout : markLayoutFor(nodes, estimatedMarks);
    }

    bool cancelled() const { return cancel.load(std::memory_order_relaxed) != 0; }
};
