#include "cli/RequestFeasibility.h"

#include "cli/OptionText.h"
#include "generator/DeNovoRun.h"

#include <cstdint>

namespace {

std::string describe(const GenerationGroup& group)
{
    return "of " + std::to_string(group.length) + " bases at base length " + std::to_string(group.baseLength);
}

bool gcReachable(unsigned int length, const GenerationConstraints& constraints)
{
    for (unsigned int gc = 0; gc <= length; ++gc) {
        const double content = static_cast<double>(gc) / length;
        if (content >= constraints.gcMin && content <= constraints.gcMax)
            return true;
    }
    return false;
}

} // namespace

std::optional<std::string> RequestFeasibility::impossibility(const GenerationGroup& group,
                                                             const GenerationConstraints& constraints)
{
    if (group.count == 0 || group.length < group.baseLength)
        return std::nullopt;
    if (group.length == group.baseLength)
        return "no sequence " + describe(group) + " can be made: a sequence must be longer than its base strands";
    if (DeNovoRun::capacity(group.baseLength, group.length) < 1)
        return "no sequence " + describe(group) +
               " can be made: its windows and their reverse complements outnumber the base strands that exist";
    if (constraints.gcMin <= constraints.gcMax && !gcReachable(group.length, constraints))
        return "no sequence " + describe(group) + " has a GC content from " + shortNumber(constraints.gcMin) + " to " +
               shortNumber(constraints.gcMax);
    return std::nullopt;
}

std::optional<std::string> RequestFeasibility::overCapacity(const GenerationGroup& group)
{
    if (group.length < group.baseLength)
        return std::nullopt;
    const double capacity = DeNovoRun::capacity(group.baseLength, group.length);
    if (group.count <= capacity)
        return std::nullopt;
    return std::to_string(group.count) + " sequences " + describe(group) + " ask for more than the " +
           std::to_string(static_cast<std::uint64_t>(capacity)) +
           " that the base strands can hold; the run finds what it can";
}
