#pragma once

#include "framework/LetterString.h"
#include "framework/SYSDefault.h"

#include <memory>
#include <ostream>
#include <string>
#include <type_traits>

template <class C, class T = std::char_traits<C>, class A = std::allocator<C>>
class SYSBasicStringMeta : public SYSDefaultMeta {
public:
    using SYSDefaultMeta::SYSDefaultMeta;
    SYS_INT numberBufferSize() const { return m_nNumberBufferSize; }

private:
    SYS_INT m_nNumberBufferSize = 256;
};

// Characters live in a std::basic_string; letter values (nucleotides, framework objects
// themselves) as their letters, one byte each, in a LetterString.
template <class C, class T, class A, bool = std::is_trivial_v<C>>
struct SYSBasicStringContent {
    using type = std::basic_string<C, T, A>;
};
// The defaulted fourth parameter makes the choice, so users name only C, T and A. The traits and
// the allocator play no part here, as LetterString takes neither.
template <class C, class T, class A>
struct SYSBasicStringContent<C, T, A, false> {
    using type = LetterString<C>;
};

// A string of C values.
template <class C, class T = std::char_traits<C>, class A = std::allocator<C>>
class SYSBasicString : public SYSObjectImpl<SYSBasicString<C, T, A>, SYSDefault, SYSBasicStringMeta<C, T, A>> {
public:
    using Content = typename SYSBasicStringContent<C, T, A>::type;
    using value_type = C;
    using size_type = typename Content::size_type;
    using reference = typename Content::reference;
    using const_reference = typename Content::const_reference;
    using iterator = typename Content::iterator;
    using const_iterator = typename Content::const_iterator;

    SYSBasicString() = default;
    // Taken by value and moved, so a content handed over as a temporary is not copied letter by
    // letter.
    explicit SYSBasicString(Content content) : m_content(std::move(content)) {}
    SYSBasicString(size_type count, const C& value) : m_content(count, value) {}
    template <class It>
    SYSBasicString(It first, It last) : m_content(first, last)
    {
    }

    size_type size() const { return m_content.size(); }
    size_type length() const { return m_content.size(); }
    bool empty() const { return m_content.empty(); }
    // For letter values this returns a LetterReference by value, not a C&: assigning to it goes
    // through C's own assignment before the byte is stored.
    reference operator[](size_type i) { return m_content[i]; }
    const_reference operator[](size_type i) const { return m_content[i]; }
    iterator begin() { return m_content.begin(); }
    iterator end() { return m_content.end(); }
    const_iterator begin() const { return m_content.begin(); }
    const_iterator end() const { return m_content.end(); }
    void push_back(const C& value) { m_content.push_back(value); }
    void reserve(size_type n) { m_content.reserve(n); }
    // New positions hold C(), which for char is the null character.
    void resize(size_type n) { m_content.resize(n); }
    void resize(size_type n, const C& value) { m_content.resize(n, value); }
    void clear() { m_content.clear(); }
    // Inserting may move the storage, so continue with the returned iterator and drop older ones.
    iterator insert(const_iterator pos, const C& value) { return m_content.insert(pos, value); }
    iterator erase(const_iterator first, const_iterator last) { return m_content.erase(first, last); }
    iterator erase(const_iterator pos) { return m_content.erase(pos); }

    const Content& content() const { return m_content; }
    // Gives callers what only the content offers, such as letterData() and resizeForOverwrite() of
    // a LetterString.
    Content& content() { return m_content; }

    bool operator==(const SYSBasicString& rhs) const
    {
        // The SYSDefault part has to be equal as well; letter values are compared with C's
        // EqualLetters.
        return SYSDefault::operator==(rhs) && m_content == rhs.m_content;
    }
    // Works for contents that have an ordering, as std::basic_string does. LetterString defines
    // none, which does no harm until a call is made, because members of a template are compiled
    // only when used.
    bool operator<(const SYSBasicString& rhs) const { return m_content < rhs.m_content; }

    void printFields(std::ostream& stream, SYS_INT) const
    {
        if constexpr (requires { m_content.letters(); })
            stream << m_content.letters();
        else
            for (const C& c : m_content)
                stream << c;
    }

private:
    Content m_content;
};
