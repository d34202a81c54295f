#pragma once

#include <array>
#include <cstddef>

// Hands each item on a fixed number of items after the memory that it needs was asked for, so
// that the random reads of a large table overlap instead of waiting one after the other.
template <class Item, class Process>
class Prefetched {
public:
    explicit Prefetched(Process process) : m_process(process) {}

    void push(const void* address, const Item& item)
    {
        __builtin_prefetch(address);
        if (m_nCount >= kDistance)
            m_process(m_ring[m_nCount % kDistance]);
        m_ring[m_nCount++ % kDistance] = item;
    }
    void drain()
    {
        for (std::size_t i = m_nCount > kDistance ? m_nCount - kDistance : 0; i < m_nCount; ++i)
            m_process(m_ring[i % kDistance]);
        m_nCount = 0;
    }

private:
    static constexpr std::size_t kDistance = 16;
    Process m_process;
    std::array<Item, kDistance> m_ring{};
    std::size_t m_nCount = 0;
};

template <class Item, class Process>
Prefetched<Item, Process> prefetched(Process process)
{
    return Prefetched<Item, Process>(process);
}
