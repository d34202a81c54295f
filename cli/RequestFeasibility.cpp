#include "cli/RequestFeasibility.h"

#include "cli/OptionText.h"
#include "generator/DeNovoRun.h"
#include "sequence/TmRange.h"

#include <cstdint>
#include <utility>

namespace {

std::string describe(const GenerationGroup& group)
{
    return "of " + std::to_string(group.length) + " bases at base length " + std::to_string(group.baseLength);
}

// The least and the most g and c that a sequence of the length may hold within the GC bounds;
// nothing when no count does.
std::optional<std::pair<unsigned int, unsigned int>> gcCounts(unsigned int length,
                                                              const GenerationConstraints& constraints)
{
    std::optional<std::pair<unsigned int, unsigned int>> counts;
    for (unsigned int gc = 0; gc <= length; ++gc) {
        const double content = static_cast<double>(gc) / length;
        if (content >= constraints.gcMin && content <= constraints.gcMax)
            counts = std::pair{counts ? counts->first : gc, gc};
    }
    return counts;
}

// Why no sequence of the group's length meets the Tm bounds, if none does. The range's ends are
// computed, the sequences' Tm summed in another order: a bound that an end meets to the last
// digits is not refused.
std::optional<std::string> tmProblem(const GenerationGroup& group, const GenerationConstraints& constraints,
                                     const TmConditions& conditions, std::pair<unsigned int, unsigned int> gc)
{
    constexpr double kTolerance = 1e-6;
    const TmRange range = TmRange::of(group.length, gc.first, gc.second, conditions);
    const std::string wanted = "no sequence " + describe(group) + " has a Tm from " + shortNumber(constraints.tmMin) +
                               " to " + shortNumber(constraints.tmMax) + " under the run's Tm method and conditions";
    if (range.highest + kTolerance < constraints.tmMin)
        return wanted + ": none is above " + shortNumber(range.highest);
    if (range.lowest - kTolerance > constraints.tmMax)
        return wanted + ": none is below " + shortNumber(range.lowest);
    return std::nullopt;
}

} // namespace

std::optional<std::string> RequestFeasibility::impossibility(const GenerationGroup& group,
                                                             const GenerationConstraints& constraints,
                                                             const TmConditions& conditions)
{
    if (group.count == 0 || group.length < group.baseLength)
        return std::nullopt;
    if (group.length == group.baseLength)
        return "no sequence " + describe(group) + " can be made: a sequence must be longer than its base strands";
    if (DeNovoRun::capacity(group.baseLength, group.length) < 1)
        return "no sequence " + describe(group) +
               " can be made: its windows and their reverse complements outnumber the base strands that exist";
    if (constraints.gcMin > constraints.gcMax)
        return std::nullopt;
    const std::optional<std::pair<unsigned int, unsigned int>> gc = gcCounts(group.length, constraints);
    if (!gc)
        return "no sequence " + describe(group) + " has a GC content from " + shortNumber(constraints.gcMin) + " to " +
               shortNumber(constraints.gcMax);
    if (constraints.tmMin > constraints.tmMax)
        return std::nullopt;
    return tmProblem(group, constraints, conditions, *gc);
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
