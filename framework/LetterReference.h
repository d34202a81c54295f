#pragma once

#include "framework/LetterValue.h"

#include <utility>

// A writable position of a string of letter values. Reading gives a C made from the letter;
// writing goes through C's own assignment, so whatever C validates is validated.
template <LetterValue C>
class LetterReference {
public:
    explicit LetterReference(char* letter) : m_pLetter(letter) {}
    LetterReference(const LetterReference&) = default;

    operator C() const { return C(*m_pLetter); }
    char letter() const { return *m_pLetter; }

    LetterReference& operator=(const LetterReference& other)
    {
        *m_pLetter = *other.m_pLetter;
        return *this;
    }
    template <class V>
    requires requires(C target, const V& value) { target = value; }
    LetterReference& operator=(const V& value)
    {
        C target(*m_pLetter);
        target = value;
        *m_pLetter = target.letter();
        return *this;
    }

    friend bool operator==(const LetterReference& lhs, const C& rhs) { return C(*lhs.m_pLetter) == rhs; }
    friend bool operator==(const LetterReference& lhs, char rhs) { return C(*lhs.m_pLetter) == rhs; }
    friend void swap(LetterReference lhs, LetterReference rhs) { std::swap(*lhs.m_pLetter, *rhs.m_pLetter); }

private:
    char* m_pLetter;
};
