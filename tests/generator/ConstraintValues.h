#pragma once

#include "generator/ConstraintField.h"

#include <ostream>

// A value of the field other than a new generator's that every door takes while the other
// fields keep theirs: a quarter of the range in from the end that the default lies on, 10 degrees
// in from a temperature's default, on for a ban.
inline double otherValue(const ConstraintField& field)
{
    const double value = field.defaultValue();
    if (field.isFlag())
        return value == 0 ? 1 : 0;
    if (!field.range)
        return field.upper.empty() ? value - 10 : value + 10;
    const double step = (field.range->high - field.range->low) / 4;
    return value == field.range->low ? value + step : value - step;
}

// Test names and messages show a field by its name.
inline void PrintTo(const ConstraintField& field, std::ostream* os)
{
    *os << field.name;
}
