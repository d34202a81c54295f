#pragma once

#include "framework/SYSVector.h"
#include "sequence/SYSDNA.h"
#include "sequence/SequenceAnalysis.h"
#include "sequence/TmConditions.h"

#include <functional>
#include <string>

// The analyses of a run of sequences, computed on all cores a batch at a time and handed on in
// order on the calling thread, so that rows can be written (and progress shown) while the next
// batches are still to come. Workers take a few sequences at a time, so a batch of a few long
// sequences is shared as well as one of many short ones.
class AnalysisBatches {
public:
    using Row = std::function<void(SizeType index, const SequenceAnalysis& analysis)>;
    // Appends the text of pool[index]'s row to text; called on the workers, several at once.
    using RowText = std::function<void(std::string& text, SizeType index, const SequenceAnalysis& analysis)>;
    // The rows of pool[begin] ... pool[end - 1], one after the other.
    using Batch = std::function<void(SizeType begin, SizeType end, const std::string& text)>;

    // row(i, analysis of pool[i]) for i = first ... pool.size() - 1, in that order.
    static void forEach(const SYSVector<SYSDNA>& pool, SizeType first, const TmConditions& conditions, const Row& row);
    // As forEach, but the rows are made into text on the workers too, and each batch's text is
    // handed on whole: only the writing is left to the calling thread.
    static void forEachText(const SYSVector<SYSDNA>& pool, SizeType first, const TmConditions& conditions,
                            const RowText& rowText, const Batch& batch);
};
