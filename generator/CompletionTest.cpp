#include "generator/CompletionTest.h"

#include "sequence/SYSDNA.h"

#include <tuple>

CompletionTest::CompletionTest(const RunContext& context) : m_checks(context.rules.plainChecks(context.pool))
{
}

bool CompletionTest::passes(const SYSDNA& seq, SizeType i)
{
    return std::apply([&](auto&... check) { return (check.admits(seq, i) && ...); }, m_checks);
}
