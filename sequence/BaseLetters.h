#pragma once

#include "sequence/BaseCode.h"

#include <cctype>
#include <string>
#include <string_view>

// The letters of the four bases, a, c, g and t in either case: all that an order or a strict
// reader takes, where the sequence model itself drops what is not one of them.
namespace BaseLetters {

inline bool isBase(char c)
{
    return BaseCode::of(c) != BaseCode::kNone;
}

// The index of the first character that is not a base, or npos when there is none.
inline std::size_t firstNonBase(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!isBase(text[i]))
            return i;
    return std::string_view::npos;
}

// A character for a message: quoted when it can be shown, by its code when not.
inline std::string shown(char c)
{
    if (std::isprint(static_cast<unsigned char>(c)))
        return std::string("'") + c + "'";
    return "the code " + std::to_string(static_cast<unsigned char>(c));
}

} // namespace BaseLetters
