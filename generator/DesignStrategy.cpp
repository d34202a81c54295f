/*
 * Maps strategies to their names and back through one table, which also supplies the list in the
 * refusal text, so a new entry reaches all three functions.
 */
#include "generator/DesignStrategy.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<DesignStrategy, const char*>, 3> kNames{
    {{DesignStrategy::Walk, "walk"}, {DesignStrategy::Pruned, "pruned"}, {DesignStrategy::Max, "max"}}};

} // namespace

const char* strategyName(DesignStrategy strategy)
{
    for (const auto& [value, name] : kNames)
        if (value == strategy)
            return name;
    return "walk";
}

// The match is exact, including case: "Walk" gives nothing.
std::optional<DesignStrategy> strategyNamed(std::string_view name)
{
    for (const auto& [value, text] : kNames)
        if (name == text)
            return value;
    return std::nullopt;
}

std::string strategyRefusal(std::string_view name)
{
    std::string names;
    // The last name is preceded by " or ", the first by nothing, others by a comma.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        names += std::string(i == 0 ? "" : i + 1 == kNames.size() ? " or " : ", ") + kNames[i].second;
    return "'" + std::string(name) + "' is not a strategy (" + names + ")";
}
