/*
 * Builds random test strings; a letter repeated in the alphabet comes up more often, and the
 * alphabet must hold at least one letter.
 */
#pragma once

#include <cstddef>
#include <random>
#include <string>

// length letters drawn evenly from alphabet.
inline std::string randomLetters(std::mt19937& random, std::size_t length, const char* alphabet)
{
    const std::size_t size = std::char_traits<char>::length(alphabet);
    std::string letters;
    for (std::size_t i = 0; i < length; ++i)
        letters += alphabet[std::uniform_int_distribution<std::size_t>(0, size - 1)(random)];
    return letters;
}
