#pragma once

#include "generator/ConstraintField.h"
#include "generator/ShortNumber.h"

#include <CLI/CLI.hpp>

#include <string>

// The value of an option as the user wrote it (the last time, when given more than once), so that
// messages quote it in the user's words; fallback when the option was not given.
inline std::string writtenValue(const CLI::App& command, const std::string& option, const std::string& fallback)
{
    const CLI::Option* given = command.get_option_no_throw(option);
    return given && !given->results().empty() ? given->results().back() : fallback;
}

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

// A constraint option's help: the field's help and, in brackets, its unit and range or, for a ban,
// whether it is on by default.
inline std::string constraintHelp(const ConstraintField& field)
{
    const bool on = field.defaultValue() != 0;
    return std::string(field.help) + " (" +
           (field.isFlag() ? on ? "on by default" : "off by default" : unitText(field)) + ")";
}

// A minimum above its maximum, each with its name and value as the user gave them: "LOW 0.6 is
// above HIGH 0.40".
inline std::string crossedText(const std::string& low, const std::string& lowValue, const std::string& high,
                               const std::string& highValue)
{
    return low + " " + lowValue + " is above " + high + " " + highValue;
}
