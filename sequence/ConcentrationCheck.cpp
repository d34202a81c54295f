#include "sequence/ConcentrationCheck.h"

#include <cmath>

std::optional<std::string> ConcentrationCheck::problem(Kind kind, SYS_DOUBLE value)
{
    const bool zeroAllowed = kind == Kind::Formamide;
    if (!std::isfinite(value))
        return "is not a finite concentration";
    if (value < 0 || (value == 0 && !zeroAllowed))
        return zeroAllowed ? "must be 0 or more mol/l" : "must be above 0 mol/l";
    if (value > kMaximum)
        return "must be at most " + std::to_string(static_cast<int>(kMaximum)) + " mol/l";
    return std::nullopt;
}
