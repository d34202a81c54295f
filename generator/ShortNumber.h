#pragma once

#include <locale>
#include <sstream>
#include <string>

// A number as short as it reads, for help texts and messages: 2e-07, 0.05, 150.
inline std::string shortNumber(double value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}
