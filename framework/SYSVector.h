#pragma once

#include "framework/SYSDefault.h"
#include "framework/SYSExceptionRange.h"

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

template <class T, class A = std::allocator<T>>
SYS_DECLARE_META(SYSVectorMeta, SYSDefaultMeta);

// A vector whose indexing is range-checked.
template <class T, class A = std::allocator<T>>
class SYSVector : public SYSObjectImpl<SYSVector<T, A>, SYSDefault, SYSVectorMeta<T, A>> {
public:
    using Content = std::vector<T, A>;
    using value_type = T;
    using size_type = typename Content::size_type;
    using iterator = typename Content::iterator;
    using const_iterator = typename Content::const_iterator;
    using reference = typename Content::reference;
    using const_reference = typename Content::const_reference;

    SYSVector() = default;
    // Brackets matter here: on a vector of int, (3, 7) gives three elements of 7, while {3, 7}
    // picks the list constructor and gives the elements 3 and 7.
    SYSVector(size_type count, const T& value) : m_content(count, value) {}
    SYSVector(std::initializer_list<T> values) : m_content(values) {}

    reference operator[](size_type i)
    {
        // size_type is unsigned, so an index of -1 arrives as the largest value and is refused
        // too. In an empty vector even index 0 throws.
        if (i >= m_content.size())
            throw SYSExceptionRange("Reference SYSVector<T, A>::operator[]");
        return m_content[i];
    }
    const_reference operator[](size_type i) const
    {
        if (i >= m_content.size())
            throw SYSExceptionRange("ConstReference SYSVector<T, A>::operator[]");
        return m_content[i];
    }

    size_type size() const { return m_content.size(); }
    bool empty() const { return m_content.empty(); }
    iterator begin() { return m_content.begin(); }
    iterator end() { return m_content.end(); }
    const_iterator begin() const { return m_content.begin(); }
    const_iterator end() const { return m_content.end(); }
    reference front() { return m_content.front(); }
    reference back() { return m_content.back(); }
    const_reference front() const { return m_content.front(); }
    const_reference back() const { return m_content.back(); }
    // Growth beyond the capacity moves the elements and invalidates iterators and references into
    // the vector; an earlier reserve(n) avoids this up to n elements.
    void push_back(const T& value) { m_content.push_back(value); }
    void push_back(T&& value) { m_content.push_back(std::move(value)); }
    template <class... Args>
    reference emplace_back(Args&&... arguments)
    {
        return m_content.emplace_back(std::forward<Args>(arguments)...);
    }
    void pop_back() { m_content.pop_back(); }
    // Changes the capacity only: after reserve(10) on an empty vector, index 0 still throws.
    void reserve(size_type n) { m_content.reserve(n); }
    void resize(size_type n) { m_content.resize(n); }
    void resize(size_type n, const T& value) { m_content.resize(n, value); }
    void clear() { m_content.clear(); }
    iterator insert(const_iterator pos, const T& value) { return m_content.insert(pos, value); }
    iterator erase(const_iterator pos) { return m_content.erase(pos); }
    iterator erase(const_iterator first, const_iterator last) { return m_content.erase(first, last); }

    const Content& content() const { return m_content; }
    Content& content() { return m_content; }

    bool operator==(const SYSVector& rhs) const { return SYSDefault::operator==(rhs) && m_content == rhs.m_content; }

    void printFields(std::ostream& stream, SYS_INT) const
    {
        stream << '[';
        for (const T& element : m_content)
            stream << element << ", ";
        stream << "]\n";
    }

private:
    Content m_content;
};
