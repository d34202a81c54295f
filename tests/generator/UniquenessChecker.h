#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// An independent check of the uniqueness that the generator promises, written from the definition
// alone: plain strings, no node codes, no generator tables.
struct AddedSequence {
    std::string letters;
    // Window starts that the generator chose freely; empty means every window.
    std::vector<bool> freeWindows;
};

// Collects every window of k bases of every added sequence and of its reverse complement; no window
// may occur twice, except that a self-complementary window occurring once in a sequence shows up
// twice (once in the sequence, once in its reverse complement). Windows the generator chose freely
// must not be self-complementary and must not occur in the existing pool or its reverse complements.
testing::AssertionResult AddedAreUnique(const std::vector<std::string>& existing,
                                        const std::vector<AddedSequence>& added, unsigned k);

// Every window of a de novo sequence is chosen freely.
testing::AssertionResult DeNovoAreUnique(const std::vector<std::string>& existing,
                                         const std::vector<std::string>& added, unsigned k);

std::string ReverseComplementOf(const std::string& letters);
