#include "sequence/SuffixArray.h"

#include <algorithm>

namespace {

using Index = SuffixArray::Index;

// The scans over the order read the text and the types at places far apart, which they fetch
// this many steps ahead (a hint only: an entry ahead may still be empty or change).
constexpr Index kAhead = 32;

// One level of the induced sort, over symbols of type Symbol (bytes at the top, the names of
// the reduced problems below it). The text ends with its unique smallest symbol.
template <class Symbol>
class InducedSort {
public:
    InducedSort(const Symbol* text, Index length, Index alphabet, Index* order)
        : m_text(text),
          m_length(length),
          m_order(order),
          m_smaller(static_cast<std::size_t>(length) / 64 + 1),
          m_bucket(static_cast<std::size_t>(alphabet))
    {
        // A suffix is of type S when it is smaller than the one after it; the last is S.
        bool smaller = true;
        for (Index i = length - 1; i >= 0; --i) {
            if (i < length - 1)
                smaller = text[i] < text[i + 1] || (text[i] == text[i + 1] && smaller);
            m_smaller[at(i) / 64] |= std::uint64_t{smaller} << (at(i) % 64);
        }
    }

    void sort();

private:
    static std::size_t at(Index i) { return static_cast<std::size_t>(i); }
    bool isS(Index i) const { return (m_smaller[at(i) / 64] >> (at(i) % 64)) & 1U; }
    // The leftmost S positions: an S suffix right after an L one.
    bool isLms(Index i) const { return i > 0 && isS(i) && !isS(i - 1); }
    void bucketBounds(bool ends);
    void induce();
    // Fetches the symbols and types at position and before it.
    void fetch(Index position) const
    {
        if (position > 0) {
            __builtin_prefetch(m_text + position - 1);
            __builtin_prefetch(&m_smaller[at(position) / 64]);
        }
    }
    // Fetches the symbols at position and before it.
    void fetchBefore(Index position) const
    {
        if (position > 0)
            __builtin_prefetch(m_text + position - 1);
    }
    bool sameLmsSubstring(Index a, Index b) const;
    Index nameLmsSubstrings(Index lmsCount);
    void placeSortedLms(Index lmsCount);

    const Symbol* m_text;
    Index m_length;
    Index* m_order;
    std::vector<std::uint64_t> m_smaller;
    std::vector<Index> m_bucket;
};

template <class Symbol>
void InducedSort<Symbol>::bucketBounds(bool ends)
{
    std::fill(m_bucket.begin(), m_bucket.end(), 0);
    for (Index i = 0; i < m_length; ++i)
        ++m_bucket[static_cast<std::size_t>(m_text[i])];
    Index sum = 0;
    for (Index& bound : m_bucket) {
        sum += bound;
        bound = ends ? sum : sum - bound;
    }
}

// From the LMS suffixes in place at their buckets' ends: the L suffixes left to right from
// their successors, then the S suffixes right to left. An entry is written as ~j when the suffix
// before it is not to be induced by the scan at hand (its type is read from the symbol before
// it, next to its own), and each scan turns the marks it passes, so that after the first only
// the entries whose predecessor is S stand unmarked, and after the second none. The scans read
// the text far from where they are, so the symbols a few steps ahead are fetched early.
template <class Symbol>
void InducedSort<Symbol>::induce()
{
    bucketBounds(false);
    for (Index i = 0; i < m_length; ++i) {
        if (i + kAhead < m_length)
            fetchBefore(m_order[i + kAhead] - 1);
        const Index next = m_order[i];
        m_order[i] = ~next;
        if (next > 0) {
            const Index j = next - 1;
            const Symbol symbol = m_text[j];
            m_order[m_bucket[static_cast<std::size_t>(symbol)]++] = (j > 0 && m_text[j - 1] < symbol) ? ~j : j;
        }
    }
    bucketBounds(true);
    for (Index i = m_length - 1; i >= 0; --i) {
        if (i >= kAhead)
            fetchBefore(m_order[i - kAhead] - 1);
        const Index next = m_order[i];
        if (next > 0) {
            const Index j = next - 1;
            const Symbol symbol = m_text[j];
            m_order[--m_bucket[static_cast<std::size_t>(symbol)]] = (j == 0 || m_text[j - 1] > symbol) ? ~j : j;
        } else {
            m_order[i] = ~next;
        }
    }
}

// Two LMS substrings (from an LMS position to the next, both included) are equal in symbols and
// types. The unique last symbol ends every comparison within the text.
template <class Symbol>
bool InducedSort<Symbol>::sameLmsSubstring(Index a, Index b) const
{
    for (Index d = 0;; ++d) {
        if (m_text[a + d] != m_text[b + d] || isS(a + d) != isS(b + d))
            return false;
        if (d > 0 && (isLms(a + d) || isLms(b + d)))
            return isLms(a + d) && isLms(b + d);
    }
}

// With the sorted LMS positions first in the array, writes the name of each LMS substring at
// lmsCount + position / 2 (LMS positions are at least two apart) and gathers the names in text
// order at the array's end: the reduced text. Returns the number of names.
template <class Symbol>
Index InducedSort<Symbol>::nameLmsSubstrings(Index lmsCount)
{
    std::fill(m_order + lmsCount, m_order + m_length, -1);
    Index names = 0;
    Index previous = -1;
    for (Index i = 0; i < lmsCount; ++i) {
        if (i + kAhead < lmsCount) {
            fetch(m_order[i + kAhead]);
            __builtin_prefetch(m_order + lmsCount + m_order[i + kAhead] / 2, 1);
        }
        const Index position = m_order[i];
        if (previous < 0 || !sameLmsSubstring(position, previous)) {
            ++names;
            previous = position;
        }
        m_order[lmsCount + position / 2] = names - 1;
    }
    for (Index i = m_length - 1, j = m_length - 1; i >= lmsCount; --i)
        if (m_order[i] >= 0)
            m_order[j--] = m_order[i];
    return names;
}

// The reduced problem's order at the array's start becomes the LMS positions in order, which go
// to their buckets' ends from the right so that each bucket keeps them in order.
template <class Symbol>
void InducedSort<Symbol>::placeSortedLms(Index lmsCount)
{
    Index* positions = m_order + m_length - lmsCount;
    for (Index i = 1, j = 0; i < m_length; ++i)
        if (isLms(i))
            positions[j++] = i;
    for (Index i = 0; i < lmsCount; ++i) {
        if (i + kAhead < lmsCount)
            __builtin_prefetch(positions + m_order[i + kAhead]);
        m_order[i] = positions[m_order[i]];
    }
    std::fill(m_order + lmsCount, m_order + m_length, -1);
    bucketBounds(true);
    for (Index i = lmsCount - 1; i >= 0; --i) {
        if (i >= kAhead)
            fetch(m_order[i - kAhead]);
        const Index position = m_order[i];
        m_order[i] = -1;
        m_order[--m_bucket[static_cast<std::size_t>(m_text[position])]] = position;
    }
}

template <class Symbol>
void InducedSort<Symbol>::sort()
{
    if (m_length == 1) {
        m_order[0] = 0;
        return;
    }
    // Sorting the LMS suffixes by their first LMS substrings only, induced as for the full order.
    std::fill(m_order, m_order + m_length, -1);
    bucketBounds(true);
    for (Index i = 1; i < m_length; ++i)
        if (isLms(i))
            m_order[--m_bucket[static_cast<std::size_t>(m_text[i])]] = i;
    induce();
    Index lmsCount = 0;
    for (Index i = 0; i < m_length; ++i) {
        if (i + kAhead < m_length)
            fetch(m_order[i + kAhead]);
        if (isLms(m_order[i]))
            m_order[lmsCount++] = m_order[i];
    }
    const Index names = nameLmsSubstrings(lmsCount);
    const Index* reduced = m_order + m_length - lmsCount;
    if (names < lmsCount) {
        InducedSort<Index>(reduced, lmsCount, names, m_order).sort();
    } else {
        for (Index i = 0; i < lmsCount; ++i)
            m_order[reduced[i]] = i;
    }
    placeSortedLms(lmsCount);
    induce();
}

} // namespace

std::vector<Index> SuffixArray::of(const std::vector<std::uint8_t>& text, Index alphabet)
{
    std::vector<Index> order(text.size());
    if (!text.empty())
        InducedSort<std::uint8_t>(text.data(), static_cast<Index>(text.size()), alphabet, order.data()).sort();
    return order;
}
