#include "sequence/SYSDNAEx.h"

#include <algorithm>

SYSDNAEx SYSDNAEx::SubSequence(SizeType nStart, SizeType nLength) const
{
    return SYSDNAEx(SYSXNA::SubSequence(nStart, nLength));
}

bool SYSDNAEx::IsConvertible() const
{
    return std::all_of(begin(), end(), [](const SYSDNACharEx& code) { return code.IsValid(); });
}
