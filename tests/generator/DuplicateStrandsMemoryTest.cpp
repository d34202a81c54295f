#include "generator/DuplicateStrands.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <random>
#include <string>

// Every allocation through operator new is counted here, in a program of its own: the bytes in
// use and their peak.
namespace {

constexpr std::size_t kHeader = alignof(std::max_align_t); // keeps the block's alignment
std::atomic<std::size_t> bytesInUse{0};
std::atomic<std::size_t> peakBytes{0};

} // namespace

void* operator new(std::size_t size)
{
    void* block = std::malloc(size + kHeader);
    if (!block)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    const std::size_t now = bytesInUse += size;
    for (std::size_t peak = peakBytes; now > peak && !peakBytes.compare_exchange_weak(peak, now);) {
    }
    return static_cast<char*>(block) + kHeader;
}

void operator delete(void* address) noexcept
{
    if (!address)
        return;
    void* block = static_cast<char*>(address) - kHeader;
    bytesInUse -= *static_cast<std::size_t*>(block);
    std::free(block);
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void operator delete[](void* address) noexcept
{
    operator delete(address);
}

void operator delete(void* address, std::size_t) noexcept
{
    operator delete(address);
}

void operator delete[](void* address, std::size_t) noexcept
{
    operator delete(address);
}

namespace {

// Two copies of 20 kb, so that every window's strand repeats, at base lengths from beyond the
// 2-bit codes to most of a sequence: the memory that finding the strands takes, the result
// included, stays within a bound of the letters, the same for every k.
TEST(DuplicateStrandsMemoryTest, FindingTheStrandsTakesNoMemoryForTheLettersOfAWindow)
{
    constexpr std::size_t kLength = 20000;
    constexpr std::size_t kBytesPerLetter = 100;
    std::mt19937 random(40);
    std::string text(kLength, 'a');
    for (char& letter : text)
        letter = "acgt"[random() % 4];
    const SYSVector<SYSDNA> pool{SYSDNA(text.c_str()), SYSDNA(text.c_str())};
    for (const SizeType k : {40u, 1000u, 5000u, 15000u}) {
        const std::size_t before = bytesInUse;
        peakBytes = before;
        const std::size_t strands = findRepeatedStrands(pool, k).size();
        EXPECT_EQ(strands, kLength - k + 1);
        EXPECT_LT(peakBytes - before, kBytesPerLetter * 2 * kLength) << "k " << k;
    }
}

} // namespace
