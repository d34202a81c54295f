#pragma once

// Case folding of sequence letters, independent of the C locale.
constexpr char toLowerAscii(char letter)
{
    return (letter >= 'A' && letter <= 'Z') ? static_cast<char>(letter - 'A' + 'a') : letter;
}

constexpr char toUpperAscii(char letter)
{
    return (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
}
