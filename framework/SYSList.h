#pragma once

#include "framework/SYSDefault.h"

#include <list>
#include <memory>
#include <ostream>

template <class T, class A = std::allocator<T>>
SYS_DECLARE_META(SYSListMeta, SYSDefaultMeta);

// A doubly linked list.
template <class T, class A = std::allocator<T>>
class SYSList : public SYSObjectImpl<SYSList<T, A>, SYSDefault, SYSListMeta<T, A>> {
public:
    using Content = std::list<T, A>;
    using value_type = T;
    using iterator = typename Content::iterator;
    using const_iterator = typename Content::const_iterator;

    std::size_t size() const { return m_content.size(); }
    bool empty() const { return m_content.empty(); }
    iterator begin() { return m_content.begin(); }
    iterator end() { return m_content.end(); }
    const_iterator begin() const { return m_content.begin(); }
    const_iterator end() const { return m_content.end(); }
    void push_back(const T& value) { m_content.push_back(value); }
    void push_front(const T& value) { m_content.push_front(value); }
    iterator insert(const_iterator pos, const T& value) { return m_content.insert(pos, value); }
    // Returns the position after the erased element, so a loop can erase and go on; iterators to
    // other elements stay valid.
    iterator erase(const_iterator pos) { return m_content.erase(pos); }
    void clear() { m_content.clear(); }

    const Content& content() const { return m_content; }
    Content& content() { return m_content; }

    bool operator==(const SYSList& rhs) const { return SYSDefault::operator==(rhs) && m_content == rhs.m_content; }

    void printFields(std::ostream& stream, SYS_INT) const
    {
        stream << '{';
        for (const T& element : m_content)
            stream << element << ", ";
        stream << "}\n";
    }

private:
    Content m_content;
};
