#pragma once

#include "framework/SYSTypes.h"

#include <optional>
#include <string>

// Whether a concentration can serve a melting-temperature estimate. The estimates take the
// logarithm of the strand and salt concentrations, so both must be above 0; formamide enters
// linearly and may be 0. No solution holds more than its pure liquid: water is 55.5 mol/l and
// formamide 25.2 mol/l, so larger values are typing errors, and very large ones drive the Tm past
// any bound a search could meet.
class ConcentrationCheck {
public:
    enum class Kind { Sample, Salt, Formamide };

    static constexpr SYS_DOUBLE kMaximum = 25.0; // mol/l

    // The reason the value is refused, as a phrase after its name ("must be above 0 mol/l"), or
    // nothing for a usable value.
    static std::optional<std::string> problem(Kind kind, SYS_DOUBLE value);
};
