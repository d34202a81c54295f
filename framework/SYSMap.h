/*
 * Wraps std::map in the SYSObject interface, keeping the entries sorted by P. Cloning and
 * comparing work on the whole content, so K and V need ==, but no << because there is no
 * PrintFields.
 */
#pragma once

#include "framework/SYSObjectImpl.h"

#include <functional>
#include <map>
#include <memory>

template <class K, class V, class P = std::less<K>, class A = std::allocator<std::pair<const K, V>>>
SYS_DECLARE_META(SYSMapMeta, SYSObjectMeta);

// An ordered map. It prints nothing.
template <class K, class V, class P = std::less<K>, class A = std::allocator<std::pair<const K, V>>>
class SYSMap : public SYSObjectImpl<SYSMap<K, V, P, A>, SYSObject, SYSMapMeta<K, V, P, A>> {
public:
    using Content = std::map<K, V, P, A>;
    using iterator = typename Content::iterator;
    using const_iterator = typename Content::const_iterator;

    std::size_t size() const { return m_content.size(); }
    bool empty() const { return m_content.empty(); }
    // A missing key is inserted with a value-initialized V, so even reading through this can grow
    // the map; find leaves it alone and returns end() instead.
    V& operator[](const K& key) { return m_content[key]; }
    iterator find(const K& key) { return m_content.find(key); }
    const_iterator find(const K& key) const { return m_content.find(key); }
    iterator begin() { return m_content.begin(); }
    iterator end() { return m_content.end(); }
    const_iterator begin() const { return m_content.begin(); }
    const_iterator end() const { return m_content.end(); }
    iterator erase(const_iterator pos) { return m_content.erase(pos); }
    void clear() { m_content.clear(); }

    const Content& content() const { return m_content; }
    Content& content() { return m_content; }

    // No base comparison is needed, since SYSObject's operator== is true for any pair. Keys are
    // compared with ==, not with P.
    bool operator==(const SYSMap& rhs) const { return m_content == rhs.m_content; }

private:
    Content m_content;
};
