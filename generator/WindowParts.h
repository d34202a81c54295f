#pragma once

#include "framework/SYSTypes.h"
#include "generator/WindowKeys.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// The windows of the texts cut into parts of about the same number of letters for the threads, a
// window belonging to the part that holds its first letter: a long sequence is shared by several
// parts, and the parts in order give the windows in pool order. The texts and keys must outlive
// the parts.
class WindowParts {
public:
    WindowParts(const std::vector<std::string_view>& texts, const WindowKeys& keys);

    std::size_t count() const { return m_nParts; }
    // Windows of k letters, bases or not.
    std::uint64_t windows() const { return m_nWindows; }

    // visit(sequence, position, WindowKey) for each window of the part, in pool order.
    template <class Visit>
    void forEach(std::size_t part, Visit visit) const
    {
        const std::uint64_t first = firstLetter(part);
        const std::uint64_t last = firstLetter(part + 1);
        auto s = static_cast<std::size_t>(std::upper_bound(m_starts.begin(), m_starts.end(), first) - m_starts.begin());
        for (--s; s < m_texts.size() && m_starts[s] < last; ++s) {
            const std::uint64_t start = m_starts[s];
            m_keys.forEach(m_texts[s], std::max(first, start) - start, std::min(last, m_starts[s + 1]) - start,
                           [&](std::size_t position, const WindowKey& window) {
                               visit(static_cast<SizeType>(s), static_cast<SizeType>(position), window);
                           });
        }
    }

private:
    std::uint64_t firstLetter(std::size_t part) const { return m_starts.back() * part / m_nParts; }

    const std::vector<std::string_view>& m_texts;
    const WindowKeys& m_keys;
    std::vector<std::uint64_t> m_starts; // letters before each text, and all letters at the end
    std::uint64_t m_nParts;
    std::uint64_t m_nWindows = 0;
};
