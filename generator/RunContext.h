#pragma once

#include "framework/SYSTypes.h"
#include "framework/SYSVector.h"
#include "generator/DesignStrategy.h"
#include "generator/GenerationConstraints.h"
#include "generator/RunProgress.h"
#include "generator/SYSRngDes.h"
#include "generator/SequenceBounds.h"
#include "generator/SequenceRules.h"
#include "sequence/SYSDNA.h"
#include "sequence/TmConditions.h"

#include <atomic>

class ReferenceStrands;

// What one run works on and with, lent by the generator for as long as the run lasts: the pool
// it appends to, the random source of every choice, the rules that the settings give, the cancel
// flag that another thread may set, the progress figures that another thread may read, the
// strategy of a de novo run and the reference whose strands no new sequence may hold (none when
// null). The rules are built here, once per run; the bounds must outlive the run.
struct RunContext {
    RunContext(SYSVector<SYSDNA>& pool, SYSRngDes& rng, const GenerationConstraints& constraints,
               const TmConditions& conditions, const SequenceBounds& bounds, const std::atomic<SYS_INT>& cancel,
               RunProgress& progress, DesignStrategy strategy = DesignStrategy::Walk,
               const ReferenceStrands* avoid = nullptr)
        : pool(pool),
          rng(rng),
          rules(constraints, conditions, bounds),
          cancel(cancel),
          progress(progress),
          strategy(strategy),
          avoid(avoid)
    {
    }

    SYSVector<SYSDNA>& pool;
    SYSRngDes& rng;
    const SequenceRules rules;
    const std::atomic<SYS_INT>& cancel;
    RunProgress& progress;
    DesignStrategy strategy;
    const ReferenceStrands* avoid;

    bool cancelled() const { return cancel.load(std::memory_order_relaxed) != 0; }
};
