#pragma once

#include "generator/ShortNumber.h"

#include <CLI/CLI.hpp>

#include <string>

// The value of an option as the user wrote it (the last time, when given more than once), so that
// messages quote it in the user's words; fallback when the option was not given.
inline std::string writtenValue(const CLI::App& command, const char* option, const std::string& fallback)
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
