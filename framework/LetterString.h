#pragma once

#include "framework/LetterBuffer.h"
#include "framework/LetterIterator.h"

#include <string_view>

// A string of letter values that stores one byte, the letter, per position: a C object exists
// only while code holds one. Reading a position gives a C; writing one goes through
// LetterReference. letters() and letterData() give the bytes to code that works on them directly.
template <LetterValue C>
class LetterString {
public:
    using value_type = C;
    using size_type = std::size_t;
    using reference = LetterReference<C>;
    using const_reference = C;
    using iterator = LetterIterator<C, false>;
    using const_iterator = LetterIterator<C, true>;

    LetterString() = default;
    // The letters must be ones that C holds, as letters() gives them.
    explicit LetterString(std::string_view letters) : m_letters(letters) {}
    LetterString(size_type count, const C& value) : m_letters(count, value.letter()) {}
    template <class It>
    LetterString(It first, It last)
    {
        for (; first != last; ++first)
            push_back(*first);
    }

    size_type size() const { return m_letters.size(); }
    bool empty() const { return m_letters.empty(); }
    std::string_view letters() const { return m_letters.view(); }
    char* letterData() { return m_letters.data(); }

    C operator[](size_type i) const { return C(m_letters.data()[i]); }
    reference operator[](size_type i) { return reference(m_letters.data() + i); }
    iterator begin() { return iterator(m_letters.data()); }
    iterator end() { return iterator(m_letters.data() + size()); }
    const_iterator begin() const { return const_iterator(m_letters.data()); }
    const_iterator end() const { return const_iterator(m_letters.data() + size()); }

    void push_back(const C& value) { m_letters.push_back(value.letter()); }
    void reserve(size_type count) { m_letters.reserve(count); }
    void resize(size_type count) { resize(count, C()); }
    void resize(size_type count, const C& value) { m_letters.resize(count, value.letter()); }
    // The new positions must be written through letterData() before they are read.
    void resizeForOverwrite(size_type count) { m_letters.resizeForOverwrite(count); }
    void clear() { m_letters.clear(); }
    iterator insert(const_iterator position, const C& value)
    {
        const size_type offset = offsetOf(position);
        m_letters.insert(offset, value.letter());
        return begin() + static_cast<std::ptrdiff_t>(offset);
    }
    iterator erase(const_iterator first, const_iterator last)
    {
        const size_type offset = offsetOf(first);
        m_letters.erase(offset, offsetOf(last) - offset);
        return begin() + static_cast<std::ptrdiff_t>(offset);
    }
    iterator erase(const_iterator position) { return erase(position, position + 1); }

    // Position by position, with C's equality.
    bool operator==(const LetterString& rhs) const
    {
        const std::string_view lhsLetters = letters();
        const std::string_view rhsLetters = rhs.letters();
        if (lhsLetters.size() != rhsLetters.size())
            return false;
        for (size_type i = 0; i < lhsLetters.size(); ++i)
            if (!C::equalLetters(lhsLetters[i], rhsLetters[i]))
                return false;
        return true;
    }

private:
    size_type offsetOf(const_iterator position) const
    {
        return static_cast<size_type>(position.letter() - m_letters.data());
    }

    LetterBuffer m_letters;
};
