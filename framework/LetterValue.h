#pragma once

#include <concepts>

// A value type wholly described by one character, its letter: C(letter) rebuilds a value from the
// letter it holds, and equalLetters is the type's equality on letters. Strings of such values
// keep only the letters.
template <class C>
concept LetterValue = requires(const C value, char letter)
{
    C(letter);
    {
        value.letter()
        } -> std::same_as<char>;
    {
        C::equalLetters(letter, letter)
        } -> std::same_as<bool>;
};
