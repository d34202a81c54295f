#pragma once

#include "sequence/SYSDNACharEx.h"
#include "sequence/SYSXNA.h"

SYS_DECLARE_META(SYSDNAExMeta, SYSXNAMeta<SYSDNACharEx>);

// A template sequence of IUPAC codes. Two templates are equal when they have the same length and
// their codes match position by position, so equality is not transitive.
class SYSDNAEx : public SYSObjectImpl<SYSDNAEx, SYSXNA<SYSDNACharEx>, SYSDNAExMeta> {
public:
    using SYSObjectImpl::SYSObjectImpl;
    SYSDNAEx() = default;

    // Hides the base version to give a SYSDNAEx.
    SYSDNAEx SubSequence(SizeType nStart, SizeType nLength) const;
    // Every position holds a valid code, so that the template converts to a SYSDNA.
    bool IsConvertible() const;

    bool operator==(const SYSDNAEx& rhs) const { return SYSXNA::operator==(rhs); }
};
