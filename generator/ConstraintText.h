#pragma once

#include "generator/ConstraintField.h"
#include "generator/ShortNumber.h"

#include <optional>
#include <string>

// The words in which the tool's help and messages and the Python module's docstrings and errors
// speak of the numbers that a bound takes.

// The numbers from low to high as help texts and messages say them: "from 1 to 16", or "0 or
// more" when there is no high end.
inline std::string rangeText(const std::string& low, const std::string& high = {})
{
    return high.empty() ? low + " or more" : "from " + low + " to " + high;
}

// The numbers a bound takes, "from 0 to 1"; empty for one that takes any finite number.
inline std::string boundRange(const ConstraintField& field)
{
    return field.range ? rangeText(shortNumber(field.range->low), shortNumber(field.range->high)) : std::string();
}

// What a bound's number is, as help texts say it: "fraction from 0 to 1", "degrees Celsius".
inline std::string unitText(const ConstraintField& field)
{
    return field.range ? std::string(field.unit) + " " + boundRange(field) : std::string(field.unit);
}

// A minimum above its maximum, each with its name and value as the user gave them: "LOW 0.6 is
// above HIGH 0.40".
inline std::string crossedText(const std::string& low, const std::string& lowValue, const std::string& high,
                               const std::string& highValue)
{
    return low + " " + lowValue + " is above " + high + " " + highValue;
}

// Why a bound does not take value: "NAME is not a number", "NAME inf must be finite", "NAME -1
// must be from 0 to 1". name is the bound's option or keyword, written the value as the user
// wrote it. Nothing when the value is taken.
inline std::optional<std::string> constraintRefusal(const ConstraintField& field, const std::string& name, double value,
                                                    const std::string& written)
{
    switch (field.fault(value)) {
    case ConstraintField::Fault::NotANumber:
        return name + " is not a number";
    case ConstraintField::Fault::NotFinite:
        return name + " " + written + " must be finite";
    case ConstraintField::Fault::OutOfRange:
        return name + " " + written + " must be " + boundRange(field);
    case ConstraintField::Fault::None:
        break;
    }
    return std::nullopt;
}
