#include "generator/SequenceCount.h"

#include "generator/DeNovoRun.h"
#include "generator/RequestChecks.h"

#include <algorithm>
#include <charconv>
#include <cmath>

std::optional<const char*> SequenceCount::parse(const char* position, const char* end, unsigned int& value,
                                                bool* asMany)
{
    if (asMany && std::string_view(position, static_cast<std::size_t>(end - position)).starts_with(kAsManyAsPossible)) {
        *asMany = true;
        return position + kAsManyAsPossible.size();
    }
    const auto [next, error] = std::from_chars(position, end, value);
    if (error != std::errc() || next == position)
        return std::nullopt;
    return next;
}

std::optional<unsigned int> SequenceCount::of(std::string_view text, unsigned int length, unsigned int baseLength)
{
    unsigned int count = 0;
    bool asMany = false;
    const char* const end = text.data() + text.size();
    if (parse(text.data(), end, count, &asMany) != end)
        return std::nullopt;
    return asMany ? asManyAsPossible(length, baseLength) : count;
}

std::string SequenceCount::refusal(std::string_view text)
{
    std::string refusal(1, '\'');
    refusal.append(text).append("' is neither a number nor ").append(kAsManyAsPossible);
    return refusal;
}

unsigned int SequenceCount::asManyAsPossible(unsigned int length, unsigned int baseLength)
{
    if (length <= baseLength || baseLength > kMaxBaseLength)
        return 1;
    return std::max(1u, static_cast<unsigned int>(std::floor(DeNovoRun::capacity(baseLength, length))));
}
