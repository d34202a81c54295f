#include "pool/NumberText.h"

#include <array>
#include <charconv>

namespace {

std::string toChars(SYS_DOUBLE value, std::chars_format format, int precision)
{
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    return std::string(buffer.data(), result.ptr);
}

// "2e-07" becomes "2e-007"; "1e+100" stays.
std::string widenExponent(std::string text)
{
    const auto e = text.find('e');
    if (e == std::string::npos)
        return text;
    const auto digits = e + 2;
    const auto width = text.size() - digits;
    if (width < 3)
        text.insert(digits, 3 - width, '0');
    return text;
}

} // namespace

std::string NumberText::integer(SYS_INT value)
{
    return std::to_string(value);
}

std::string NumberText::fixed(SYS_DOUBLE value)
{
    return fixed(value, 6);
}

std::string NumberText::fixed(SYS_DOUBLE value, int decimals)
{
    return toChars(value, std::chars_format::fixed, decimals);
}

std::string NumberText::general(SYS_DOUBLE value)
{
    return widenExponent(toChars(value, std::chars_format::general, 6));
}
