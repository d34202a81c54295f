#pragma once

#include "generator/ConstraintText.h"

#include <CLI/CLI.hpp>

#include <string>

// The value of an option as the user wrote it (the last time, when given more than once), so that
// messages quote it in the user's words; fallback when the option was not given.
inline std::string writtenValue(const CLI::App& command, const std::string& option, const std::string& fallback)
{
    const CLI::Option* given = command.get_option_no_throw(option);
    return given && !given->results().empty() ? given->results().back() : fallback;
}

// A constraint option's help: the field's help and, in brackets, its unit and range or, for a ban,
// whether it is on by default.
inline std::string constraintHelp(const ConstraintField& field)
{
    const bool on = field.defaultValue() != 0;
    return std::string(field.help) + " (" +
           (field.isFlag() ? on ? "on by default" : "off by default" : unitText(field)) + ")";
}
