#pragma once

#include <cstdint>

// The memory that the process can still take, in bytes: the least of what its address-space and
// data limits (RLIMIT_AS, RLIMIT_DATA) leave beyond what it holds already, and of the machine's
// physical memory.
class AvailableMemory {
public:
    static std::uint64_t bytes();
};
