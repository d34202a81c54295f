#pragma once

#include <optional>
#include <string>
#include <string_view>

// A count of sequences as a request gives it in words: an unsigned decimal number, or max for as
// many as the base strands can hold. quorvane-cli's --count and --group and the Python module
// read counts alike.
class SequenceCount {
public:
    // The count that stands for as many sequences as possible.
    static constexpr std::string_view kAsManyAsPossible = "max";

    // The count at position as a number into value, or as kAsManyAsPossible when asMany is given
    // (then set, value left as it is); the end of the count, or nothing.
    static std::optional<const char*> parse(const char* position, const char* end, unsigned int& value, bool* asMany);
    // The count that the whole text gives for sequences of the length at the base length, or
    // nothing when it is neither a number nor max.
    static std::optional<unsigned int> of(std::string_view text, unsigned int length, unsigned int baseLength);
    // Why the text is no count.
    static std::string refusal(std::string_view text);
    // The most sequences of the length that the base strands can hold, at least 1 so that a
    // request that holds none is reported as impossible. A base length that no run takes is left
    // to the run's own message.
    static unsigned int asManyAsPossible(unsigned int length, unsigned int baseLength);
};
