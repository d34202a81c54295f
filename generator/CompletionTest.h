#pragma once

#include "framework/SYSTypes.h"
#include "generator/RunContext.h"
#include "generator/SequenceRules.h"

class SYSDNA;

// The test of a complete candidate before it is accepted as the i-th sequence of a run: every
// candidate rule of the run in turn (SequenceRules), each on the sequence as a whole. Within a run
// the pool only grows, so the rules' checks keep what they have learnt of the pool sequences seen.
class CompletionTest {
public:
    explicit CompletionTest(const RunContext& context);

    bool passes(const SYSDNA& seq, SizeType i);

private:
    SequenceRules::PlainChecks m_checks;
};
