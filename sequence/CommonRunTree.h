#pragma once

#include "framework/SYSTypes.h"
#include "sequence/NucleotideCodes.h"
#include "sequence/SuffixArray.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

// The runs of equal codes that two code strings x and y have in common, arranged by where they
// end: the suffix array of reverse(x), a separator and reverse(y), whose suffixes are the
// prefixes of x and y read backwards from their last position. Suffixes that share a prefix of
// length d lie together; each maximal such block is a node of depth d, the nodes nest as a tree,
// and two ends i in x and k in y lie in a node of depth d exactly when the runs ending at x[i] and
// y[k] agree in their last d codes. Built in time linear in |x| + |y|, in 5 bytes per position
// and a sampled table of common prefix lengths (Kaerkkaeinen, Manzini and Puglisi's permuted
// LCP array, every kSampling-th entry).
class CommonRunTree {
public:
    static constexpr SizeType kNone = std::numeric_limits<SizeType>::max();

    // A node with the smallest end in x and the smallest and largest end in y that it holds
    // (kNone where it holds none of that string).
    struct Node {
        SizeType depth = 0;
        SizeType firstEndX = kNone;
        SizeType firstEndY = kNone;
        SizeType lastEndY = kNone;
    };

    CommonRunTree(const NucleotideCodes::Codes& x, const NucleotideCodes::Codes& y);

    // Calls visit(node) for every node of depth 1 or more, children before their parents.
    template <class Visit>
    void forEachNode(Visit&& visit) const;

private:
    static constexpr SizeType kSampling = 8;
    // How many suffixes ahead the traversal fetches what their comparisons will read.
    static constexpr std::size_t kAhead = 16;

    Node leaf(SuffixArray::Index position) const;
    SizeType commonPrefixBefore(std::size_t rank) const;
    void fetchEarly(std::size_t rank) const;
    void samplePrefixLengths();
    static void merge(Node& into, const Node& from);

    SizeType m_lengthX;
    SizeType m_lengthY;
    std::vector<std::uint8_t> m_text;
    std::vector<SuffixArray::Index> m_order;
    std::vector<SuffixArray::Index> m_sampledPrefix;
};

// The nodes are closed with a stack of the open ones, deepest on top (Abouelhoda, Kurtz and
// Ohlebusch's bottom-up traversal): a suffix joins the top, and a drop in the common prefix
// length closes every open node deeper than it, each passing what it holds to its parent.
template <class Visit>
void CommonRunTree::forEachNode(Visit&& visit) const
{
    std::vector<Node> open(1);
    for (std::size_t rank = 0; rank <= m_order.size(); ++rank) {
        if (rank + kAhead < m_order.size())
            fetchEarly(rank + kAhead);
        const SizeType depth = rank == m_order.size() ? 0 : commonPrefixBefore(rank);
        const Node last = rank > 0 ? leaf(m_order[rank - 1]) : Node{};
        merge(open.back(), last);
        while (depth < open.back().depth) {
            const Node closed = open.back();
            open.pop_back();
            visit(closed);
            if (depth <= open.back().depth) {
                merge(open.back(), closed);
            } else {
                open.push_back(closed);
                open.back().depth = depth;
            }
        }
        if (depth > open.back().depth) {
            // A node opens with the suffix before this one.
            open.push_back(last);
            open.back().depth = depth;
        }
    }
}

inline void CommonRunTree::merge(Node& into, const Node& from)
{
    into.firstEndX = std::min(into.firstEndX, from.firstEndX);
    into.firstEndY = std::min(into.firstEndY, from.firstEndY);
    if (into.lastEndY == kNone || (from.lastEndY != kNone && from.lastEndY > into.lastEndY))
        into.lastEndY = from.lastEndY;
}
