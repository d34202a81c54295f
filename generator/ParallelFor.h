#pragma once

#include "framework/ThreadTeam.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>

// Calls body(part) for every part in [0, parts) on up to one thread per core, each thread taking
// the next part when it is done with one, so that a thread held up by other work on the machine
// leaves its share to the others. The first exception of a body is rethrown here once every
// thread has stopped; after it, no thread starts another part. threads caps the threads where
// their stacks would not fit in the memory left.
template <class Body>
void parallelParts(std::size_t parts, Body body, std::size_t threads = ThreadTeam::cores())
{
    std::atomic<std::size_t> next{0};
    ThreadTeam team(std::min({parts, threads, ThreadTeam::cores()}));
    team.run([&] {
        for (std::size_t part = next++; part < parts && !team.failed(); part = next++)
            body(part);
    });
}

// Calls body(i) for every i in [0, count), in runs of consecutive i shared out as by
// parallelParts once there is enough work to share: for the passes over all nodes of a large
// graph.
template <class Body>
void parallelFor(std::uint64_t count, Body body)
{
    constexpr std::uint64_t kPerPart = 1 << 12;
    parallelParts((count + kPerPart - 1) / kPerPart, [&](std::size_t part) {
        for (std::uint64_t i = part * kPerPart; i < std::min(count, (part + 1) * kPerPart); ++i)
            body(i);
    });
}
