#include "sequence/SYSDNAEx.h"

#include <algorithm>
#include <string_view>

SYSDNAEx SYSDNAEx::SubSequence(SizeType nStart, SizeType nLength) const
{
    return SYSDNAEx(SYSXNA::SubSequence(nStart, nLength));
}

bool SYSDNAEx::IsConvertible() const
{
    const SYSDNACharExMeta& meta = SYSDNACharEx::classMeta();
    const std::string_view codes = letters();
    return std::all_of(codes.begin(), codes.end(), [&](char code) { return meta.isValidLetter(code); });
}
