#include "generator/CompletionTest.h"

#include "sequence/SYSDNA.h"

CompletionTest::CompletionTest(const RunContext& context) : m_context(context)
{
    m_homology.reset(&context.pool, context.constraints.maxHomology);
}

bool CompletionTest::passes(const SYSDNA& seq, SizeType i)
{
    const SequenceBounds& bounds = m_context.bounds;
    const SYS_DOUBLE gc = seq.GCContent();
    const SYS_DOUBLE tm = seq.Tm(m_context.conditions);
    if (gc < bounds.gcMin(i) || gc > bounds.gcMax(i) || tm < bounds.tmMin(i) || tm > bounds.tmMax(i))
        return false;
    return m_context.constraints.maxHomology >= 1.0 || !m_homology.exceedsBound(seq);
}
