/*
 * Judges a finished candidate by the bounds at its index first, so one that fails them never costs
 * a homology comparison with the pool.
 */
#include "generator/CompletionTest.h"

#include "generator/PrefixBounds.h"
#include "sequence/SYSDNA.h"

CompletionTest::CompletionTest(const RunContext& context) : m_context(context)
{
    m_homology.reset(&context.pool, context.constraints.maxHomology);
}

bool CompletionTest::passes(const SYSDNA& seq, SizeType i)
{
    if (!PrefixBounds::Limits::of(m_context.bounds, i).admits(seq, m_context.conditions))
        return false;
    return m_context.constraints.maxHomology >= 1.0 || !m_homology.exceedsBound(seq);
}
