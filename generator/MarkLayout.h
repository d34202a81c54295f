#pragma once

#include <cstdint>

// How the base-strand graph keeps its marks: a bit per node (dense), or only the words that hold
// a mark (sparse, SparseWords). A dense map costs its full size whatever is marked; a sparse one
// costs about 32 bytes a mark and more time a test, and it is never written by several threads.
enum class MarkLayout { Dense, Sparse };

// Sparse where a request will mark fewer than one node in 1024, so that its hash tables stay
// well below the size of the bitmaps they stand for.
inline MarkLayout markLayoutFor(std::uint64_t nodes, std::uint64_t estimatedMarks)
{
    return estimatedMarks < nodes / 1024 ? MarkLayout::Sparse : MarkLayout::Dense;
}
