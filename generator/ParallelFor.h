#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

// Calls body(i) for every i in [0, count), split into one contiguous range per thread once there
// is enough work to share: for the passes over all nodes of a large graph.
template <class Body>
void parallelFor(std::uint64_t count, Body body)
{
    constexpr std::uint64_t kPerThread = 1 << 12;
    const std::uint64_t threads =
        std::clamp<std::uint64_t>(count / kPerThread, 1, std::max(1u, std::thread::hardware_concurrency()));
    const auto run = [&](std::uint64_t part) {
        for (std::uint64_t i = count * part / threads; i < count * (part + 1) / threads; ++i)
            body(i);
    };
    std::vector<std::jthread> workers;
    for (std::uint64_t part = 1; part < threads; ++part)
        workers.emplace_back(run, part);
    run(0);
}

// Calls body(part) for every part in [0, parts) on up to one thread per core, each thread taking
// the next part when it is done with one, so that a thread held up by other work on the machine
// leaves its share to the others.
template <class Body>
void parallelParts(std::size_t parts, Body body)
{
    const std::size_t threads = std::clamp<std::size_t>(parts, 1, std::max(1u, std::thread::hardware_concurrency()));
    std::atomic<std::size_t> next{0};
    const auto run = [&] {
        for (std::size_t part = next++; part < parts; part = next++)
            body(part);
    };
    std::vector<std::jthread> workers;
    for (std::size_t thread = 1; thread < threads; ++thread)
        workers.emplace_back(run);
    run();
}
