#pragma once

#include "framework/SYSTypes.h"
#include "generator/HomologyFilter.h"
#include "generator/RunContext.h"

class SYSDNA;

// The test of a complete candidate before it is accepted as the i-th sequence of a run: GC
// content and melting temperature (under the run's conditions) within the sequence's bounds,
// inclusive, then, while the homology limit lies below 1.0, a homology to no pool sequence, of the
// candidate or of its reverse complement, above the limit. Within a run the pool only grows, so
// the homology filter keeps the codes of the sequences it has seen.
class CompletionTest {
public:
    explicit CompletionTest(const RunContext& context);

    bool passes(const SYSDNA& seq, SizeType i);

private:
    const RunContext& m_context;
    HomologyFilter m_homology;
};
