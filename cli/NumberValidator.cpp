#include "cli/NumberValidator.h"

#include "cli/OptionText.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace {

// The text without a + before its number, which from_chars does not take.
std::string_view withoutPlus(std::string_view text)
{
    return text.size() > 1 && text[0] == '+' && text[1] != '-' ? text.substr(1) : text;
}

} // namespace

CLI::Validator NumberValidator::whole(std::int64_t low, std::int64_t high)
{
    return wholeIn(low, high, true);
}

CLI::Validator NumberValidator::wholeIn(std::int64_t low, std::int64_t high, bool highNamed)
{
    const std::string what =
        "not a whole number" + (highNamed ? " " + rangeText(std::to_string(low), std::to_string(high))
                                          : ", " + rangeText(std::to_string(low)));
    return CLI::Validator(
        [=](const std::string& text) {
            const std::string_view number = withoutPlus(text);
            const char* const last = number.data() + number.size();
            std::int64_t value = 0;
            const auto [end, error] = std::from_chars(number.data(), last, value);
            if (error == std::errc::invalid_argument || end != last)
                return "'" + text + "' is " + what;
            // A number beyond 64 bits lies beyond the end that its sign points to.
            const bool beyond = error == std::errc::result_out_of_range;
            const bool negative = number.starts_with('-');
            const bool below = beyond ? negative : value < low;
            const bool above = beyond ? !negative : value > high;
            if (below || (above && highNamed))
                return "'" + text + "' is " + what;
            return above ? "'" + text + "' is more than " + std::to_string(high) : std::string();
        },
        "");
}

CLI::Validator NumberValidator::realFrom(const std::string& noun, double low)
{
    const std::string what = "not " + noun + ", " + rangeText(shortNumber(low));
    return CLI::Validator(
        [=](const std::string& text) {
            const std::string_view number = withoutPlus(text);
            const char* const last = number.data() + number.size();
            double value = 0;
            const auto [end, error] = std::from_chars(number.data(), last, value);
            const bool read = error == std::errc() && end == last;
            return read && std::isfinite(value) && value >= low ? std::string() : "'" + text + "' is " + what;
        },
        "");
}
