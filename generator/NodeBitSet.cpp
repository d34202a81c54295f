#include "generator/NodeBitSet.h"

#include <new>

NodeBitSet::NodeBitSet(std::uint64_t size, MarkLayout layout) : m_nSize(size)
{
    if (layout == MarkLayout::Sparse) {
        m_pSparse = std::make_unique<SparseWords>();
        return;
    }
    const std::uint64_t words = wordCount() + 1;
    m_pWords.reset(static_cast<std::uint64_t*>(std::calloc(words, sizeof(std::uint64_t))));
    if (!m_pWords)
        throw std::bad_alloc();
}

void NodeBitSet::setPadding()
{
    const unsigned used = m_nSize & 63;
    if (used)
        word(m_nSize >> 6) |= ~std::uint64_t{0} << used;
}
