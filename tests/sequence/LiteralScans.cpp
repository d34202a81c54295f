#include "tests/sequence/LiteralScans.h"

#include <algorithm>
#include <functional>

namespace {

// Calls visit(shiftOther, shiftThis) for every diagonal in order.
void forEachDiagonal(const SYSDNA& self, const SYSDNA& other, const std::function<void(SizeType, SizeType)>& visit)
{
    for (SizeType shiftOther = other.length() > 0 ? other.length() - 1 : 0; shiftOther >= 1; --shiftOther)
        visit(shiftOther, 0);
    for (SizeType shiftThis = 0; shiftThis < self.length(); ++shiftThis)
        visit(0, shiftThis);
}

SizeType overlap(const SYSDNA& self, const SYSDNA& other, SizeType shiftOther, SizeType shiftThis)
{
    return std::min(other.length() - shiftOther, self.length() - shiftThis);
}

} // namespace

Stretch LiteralScans::longestCommonStretch(const SYSDNA& self, const SYSDNA& other)
{
    Stretch result;
    forEachDiagonal(self, other, [&](SizeType shiftOther, SizeType shiftThis) {
        SizeType run = 0;
        SizeType best = 0;
        SizeType endThis = 0;
        SizeType endOther = 0;
        for (SizeType j = 0; j < overlap(self, other, shiftOther, shiftThis); ++j) {
            if (self[shiftThis + j] == other[shiftOther + j]) {
                ++run;
                if (run > best) {
                    best = run;
                    endThis = shiftThis + j;
                    endOther = shiftOther + j;
                }
            } else {
                run = 0;
            }
        }
        // The strict comparison keeps the earliest diagonal on a tie. A run of 3 ending at index 5
        // starts at 5 + 1 - 3 = 3.
        if (best > result.length)
            result = {best, endThis + 1 - best, endOther + 1 - best};
    });
    return result;
}

Stretch LiteralScans::longestComplementaryStretch(const SYSDNA& self, const SYSDNA& other)
{
    Stretch result = longestCommonStretch(self, other.GetReverseComplement());
    if (result.length > 0)
        result.startOther = other.length() - result.startOther - result.length;
    return result;
}

SizeType LiteralScans::matchCount(const SYSDNA& self, const SYSDNA& other, SizeType shiftOther, SizeType shiftThis)
{
    SizeType count = 0;
    for (SizeType j = 0; shiftOther + j < other.length() && shiftThis + j < self.length(); ++j)
        if (self[shiftThis + j] == other[shiftOther + j])
            ++count;
    return count;
}

SizeType LiteralScans::maxMatchCount(const SYSDNA& self, const SYSDNA& other)
{
    SizeType best = 0;
    forEachDiagonal(self, other, [&](SizeType shiftOther, SizeType shiftThis) {
        best = std::max(best, matchCount(self, other, shiftOther, shiftThis));
    });
    return best;
}

bool LiteralScans::isPalindrome(const SYSDNA& self, SizeType start, SizeType length)
{
    // The middle letter of an odd stretch would have to be its own complement.
    if (length % 2 != 0)
        return false;
    for (SizeType i = 0; i < length / 2; ++i)
        if (!(self[start + i] == self[start + length - 1 - i].Complement()))
            return false;
    return true;
}

SYSDNA LiteralScans::longestHairpin(const SYSDNA& self)
{
    SizeType best = 0;
    SizeType start = 0;
    for (SizeType split = 1; split < self.length(); ++split) {
        const SYSDNA prefix = self.SubSequence(0, split);
        const SYSDNA suffix = self.SubSequence(split, self.length() - split);
        const Stretch stem = longestComplementaryStretch(prefix, suffix);
        if (stem.length > best) {
            best = stem.length;
            start = stem.startThis;
        }
    }
    return self.SubSequence(start, best);
}

SYSDNA LiteralScans::longestPalindrome(const SYSDNA& self)
{
    for (SizeType length = self.length() - self.length() % 2; length >= 2; length -= 2)
        for (SizeType start = 0; start + length <= self.length(); ++start)
            if (isPalindrome(self, start, length))
                return self.SubSequence(start, length);
    return SYSDNA();
}

SYSDNA LiteralScans::mostStableDimer(const SYSDNA& self)
{
    const Stretch dimer = longestComplementaryStretch(self, self);
    return self.SubSequence(dimer.startThis, dimer.length);
}

SYSDNA LiteralScans::longestRCRepeat(const SYSDNA& self)
{
    // Reversing first cancels the reversal inside the callee, which leaves self compared with its
    // plain complement.
    const Stretch repeat = longestComplementaryStretch(self, self.GetReverse());
    return self.SubSequence(repeat.startThis, repeat.length);
}
