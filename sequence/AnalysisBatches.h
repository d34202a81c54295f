#pragma once

#include "framework/SYSVector.h"
#include "sequence/SYSDNA.h"
#include "sequence/SequenceAnalysis.h"
#include "sequence/TmConditions.h"

#include <functional>

// The analyses of a run of sequences, computed on all cores a batch at a time and handed on in
// order on the calling thread, so that rows can be written (and progress shown) while the next
// batches are still to come. Workers take a few sequences at a time, so a batch of a few long
// sequences is shared as well as one of many short ones.
class AnalysisBatches {
public:
    using Row = std::function<void(SizeType index, const SequenceAnalysis& analysis)>;

    // row(i, analysis of pool[i]) for i = first ... pool.size() - 1, in that order.
    static void forEach(const SYSVector<SYSDNA>& pool, SizeType first, const TmConditions& conditions, const Row& row);
};
