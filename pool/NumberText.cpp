/*
 * Converts with std::to_chars, which ignores the locale, into a buffer on the stack and appends
 * the result to the caller's string. The append methods do the work; those that return a string
 * call them on an empty one.
 */
#include "pool/NumberText.h"

#include <array>
#include <charconv>

namespace {

// Room for any double in fixed notation with six decimals (1.8e308 has 309 digits).
constexpr std::size_t kRoom = 400;

} // namespace

std::string NumberText::integer(SYS_INT value)
{
    std::string text;
    appendInteger(text, value);
    return text;
}

std::string NumberText::fixed(SYS_DOUBLE value)
{
    return fixed(value, 6);
}

std::string NumberText::fixed(SYS_DOUBLE value, int decimals)
{
    std::string text;
    appendFixed(text, value, decimals);
    return text;
}

std::string NumberText::general(SYS_DOUBLE value)
{
    std::string text;
    appendGeneral(text, value);
    return text;
}

void NumberText::appendInteger(std::string& out, SYS_INT value)
{
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

void NumberText::appendFixed(std::string& out, SYS_DOUBLE value, int decimals)
{
    std::array<char, kRoom> buffer{};
    // The buffer must hold the sign, the digits, the point and the decimals. The largest double
    // takes 311 characters before its decimals, which leaves room for 89 of them.
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    out.append(buffer.data(), result.ptr);
}

// "2e-07" is written "2e-007"; "1e+100" stays.
void NumberText::appendGeneral(std::string& out, SYS_DOUBLE value)
{
    std::array<char, kRoom> buffer{};
    const char* const last =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 6).ptr;
    const std::string_view text(buffer.data(), static_cast<std::size_t>(last - buffer.data()));
    // inf and nan contain no 'e', so they leave here unchanged, like numbers in fixed notation.
    const auto e = text.find('e');
    if (e == std::string_view::npos) {
        out += text;
        return;
    }
    // Skips the 'e' and the sign that to_chars puts after it. In "2e-07" the digits start at 3 and
    // there are two, so one zero goes in front of them.
    const auto digits = e + 2;
    out += text.substr(0, digits);
    if (text.size() - digits < 3)
        out.append(3 - (text.size() - digits), '0');
    out += text.substr(digits);
}
