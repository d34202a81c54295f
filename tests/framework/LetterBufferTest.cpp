/*
 * Compares LetterBuffer with std::string under random edits and checks its size limits. The buffer
 * keeps up to 31 letters inside the object and longer text elsewhere, so the sizes are chosen to
 * cross that limit in both directions. The generator has a fixed seed, so a failing run and step
 * can be repeated.
 */
#include "framework/LetterBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>

namespace {

// Random edits applied to a LetterBuffer and to a std::string side by side, sizes wandering across
// the 31 bytes kept in place so that every edit is seen in both layouts and while moving between
// them; after each, the buffer and its copies must hold what the string holds.
TEST(LetterBufferTest, EditsMatchAStringAcrossTheInPlaceLimit)
{
    std::mt19937 rng(31);
    for (int run = 0; run < 200; ++run) {
        LetterBuffer buffer;
        std::string oracle;
        for (int step = 0; step < 120; ++step) {
            const char letter = "acgtACGTx"[rng() % 9];
            switch (rng() % 8) {
            case 0:
            case 1:
                buffer.push_back(letter);
                oracle.push_back(letter);
                break;
            case 2: {
                // The remainder by size + 1 allows inserting at the end and keeps the divisor
                // above zero for an empty string.
                const std::size_t at = rng() % (oracle.size() + 1);
                buffer.insert(at, letter);
                oracle.insert(oracle.begin() + static_cast<std::ptrdiff_t>(at), letter);
                break;
            }
            case 3: {
                const std::size_t at = rng() % (oracle.size() + 1);
                // The count stays within the rest: with 10 letters and at = 4 it is 0 to 6.
                const std::size_t count = rng() % (oracle.size() - at + 1);
                buffer.erase(at, count);
                oracle.erase(at, count);
                break;
            }
            case 4: {
                const std::size_t size = rng() % 70;
                buffer.resize(size, letter);
                oracle.resize(size, letter);
                break;
            }
            case 5:
                // Reserving must not change the contents, so the string is left alone.
                buffer.reserve(rng() % 80);
                break;
            case 6: {
                // This round trip goes through move construction, copy construction and move
                // assignment into the moved-from buffer.
                LetterBuffer moved(std::move(buffer));
                buffer = LetterBuffer(moved);
                break;
            }
            case 7: {
                const std::size_t size = rng() % 70;
                const std::size_t kept = std::min(size, oracle.size());
                buffer.resizeForOverwrite(size);
                // resizeForOverwrite keeps the common front but leaves new letters to the caller.
                // Growing from 5 to 9 fills indexes 5 to 8; shrinking fills nothing, as kept
                // equals size.
                std::fill(buffer.data() + kept, buffer.data() + size, letter);
                oracle.resize(size, letter);
                break;
            }
            }
            ASSERT_EQ(buffer.view(), oracle) << "run " << run << ", step " << step;
            ASSERT_GE(buffer.capacity(), buffer.size());
        }
        LetterBuffer copy;
        copy = buffer;
        EXPECT_EQ(copy.view(), oracle);
        LetterBuffer moved;
        moved = std::move(copy);
        EXPECT_EQ(moved.view(), oracle);
        // Being empty after a move is a promise of LetterBuffer; the standard leaves a moved-from
        // std::string unspecified.
        EXPECT_TRUE(copy.empty());
        moved = moved;
        EXPECT_EQ(moved.view(), oracle);
    }
}

TEST(LetterBufferTest, KeepsUpToThirtyOneLettersInPlaceAndNulsAsLetters)
{
    static_assert(sizeof(LetterBuffer) == 32);
    // Nul letters count like others, so the length cannot come from a terminator.
    const LetterBuffer full(std::string(31, '\0'));
    EXPECT_EQ(full.capacity(), LetterBuffer::kInPlace);
    EXPECT_EQ(full.size(), 31U);
    const LetterBuffer longer(32, 'g');
    EXPECT_GT(longer.capacity(), LetterBuffer::kInPlace);
    EXPECT_EQ(longer.view(), std::string(32, 'g'));
}

} // namespace
