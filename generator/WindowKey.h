#pragma once

#include <cstdint>

// A window of k bases as the search for repeated strands sees it: a key that the window and its
// reverse complement share wherever they occur.
struct WindowKey {
    std::uint64_t key;
    bool selfComplementary;
    bool reverse; // the window is the reverse complement of its strand; known up to 32 bases
};
