/*
 * Makes a run of bytes look like a random-access sequence of C values. Moving changes only a char
 * pointer, and distances count letters of one byte each; the value or the writable reference is
 * made in at() at the moment of access. A mutable iterator converts to a const one, so it can be
 * passed where a const position is expected.
 */
#pragma once

#include "framework/LetterReference.h"

#include <cstddef>
#include <iterator>
#include <type_traits>

// Iterator over a string of letter values: a const one yields C values, a mutable one
// LetterReference<C> positions.
template <LetterValue C, bool Const>
class LetterIterator {
    using Pointer = std::conditional_t<Const, const char*, char*>;

public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = C;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, C, LetterReference<C>>;
    using pointer = void;

    LetterIterator() = default;
    explicit LetterIterator(Pointer letter) : m_pLetter(letter) {}
    operator LetterIterator<C, true>() const { return LetterIterator<C, true>(m_pLetter); }

    // The result is a temporary, as no C lies in memory to point at; hence pointer is void and
    // there is no operator->.
    reference operator*() const { return at(m_pLetter); }
    reference operator[](difference_type n) const { return at(m_pLetter + n); }
    Pointer letter() const { return m_pLetter; }

    LetterIterator& operator++() { return ++m_pLetter, *this; }
    LetterIterator operator++(int) { return LetterIterator(m_pLetter++); }
    LetterIterator& operator--() { return --m_pLetter, *this; }
    LetterIterator operator--(int) { return LetterIterator(m_pLetter--); }
    LetterIterator& operator+=(difference_type n) { return m_pLetter += n, *this; }
    LetterIterator& operator-=(difference_type n) { return m_pLetter -= n, *this; }
    // The iterator is taken by value, so += moves only the copy.
    friend LetterIterator operator+(LetterIterator it, difference_type n) { return it += n; }
    friend LetterIterator operator+(difference_type n, LetterIterator it) { return it += n; }
    friend LetterIterator operator-(LetterIterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(LetterIterator lhs, LetterIterator rhs) { return lhs.m_pLetter - rhs.m_pLetter; }
    // Defaulting this also provides ==; the order means something only between iterators of the
    // same string.
    friend auto operator<=>(LetterIterator lhs, LetterIterator rhs) = default;

private:
    static reference at(Pointer letter)
    {
        // The branch must be settled at compile time: LetterReference takes a char*, which a const
        // iterator does not have.
        if constexpr (Const)
            return C(*letter);
        else
            return LetterReference<C>(letter);
    }

    Pointer m_pLetter = nullptr;
};
