#pragma once

// Case folding of sequence letters and the white space of text files, independent of the C locale.
constexpr char toLowerAscii(char letter)
{
    return (letter >= 'A' && letter <= 'Z') ? static_cast<char>(letter - 'A' + 'a') : letter;
}

constexpr char toUpperAscii(char letter)
{
    return (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
}

// What std::isspace takes for white space in the C locale.
constexpr bool isSpaceAscii(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
