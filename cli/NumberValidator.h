#pragma once

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

// Validators of the number options that refuse, in a few words, a value that is not a number of
// the option's kind and range: "'-1' is not a whole number, 0 or more". Only decimal numbers
// written in full pass, a leading + allowed: on its own CLI11 reads an empty value as 0, takes
// hexadecimal and wraps a negative whole number round an unsigned one, and its ranges print the
// largest double to the last of its 309 digits.
class NumberValidator {
public:
    // A whole number from low to high.
    static CLI::Validator whole(std::int64_t low, std::int64_t high);
    // A whole number of low or more that T holds.
    template <class T>
    static CLI::Validator wholeFrom(std::int64_t low)
    {
        constexpr auto largest =
            std::min<std::uint64_t>(std::numeric_limits<T>::max(), std::numeric_limits<std::int64_t>::max());
        return wholeIn(low, static_cast<std::int64_t>(largest), false);
    }
    // A finite number of low or more; noun says what it counts ("a number of seconds").
    static CLI::Validator realFrom(const std::string& noun, double low);

private:
    // A whole number from low to high, the high end named in the refusal or only when passed.
    static CLI::Validator wholeIn(std::int64_t low, std::int64_t high, bool highNamed);
};
