#include "generator/RequestFeasibility.h"

#include "generator/DeNovoRun.h"
#include "generator/GCTmRule.h"
#include "generator/ReferenceStrands.h"
#include "generator/ShortNumber.h"
#include "sequence/AsciiCase.h"
#include "sequence/TmRange.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

// The Tm range of the sequences of n bases with gcLeast to gcMost of them c or g.
using TmRangeOf = std::function<TmRange(SizeType n, SizeType gcLeast, SizeType gcMost)>;

// Whether `count` windows of one new sequence can all be strands of their own: with their reverse
// complements they must fit in the base strands of length k less the `taken` ones. A strand that
// is its own reverse complement lies in no new window, so it is not counted.
bool windowsFit(unsigned int k, std::uint64_t count, std::uint64_t taken)
{
    return 2.0 * static_cast<double>(count) <= DeNovoRun::capacity(k, k) * 2.0 - static_cast<double>(taken);
}

// Why the windows cannot fit, naming them; nothing when they do.
std::optional<std::string> windowsOutnumberStrands(const std::string& windows, unsigned int k, std::uint64_t count,
                                                   std::uint64_t taken)
{
    if (windowsFit(k, count, taken))
        return std::nullopt;
    const auto left = static_cast<std::uint64_t>(DeNovoRun::capacity(k, k) * 2.0) - taken;
    return windows + " and their reverse complements outnumber the " +
           (taken == 0 ? std::string("base strands that exist")
                       : std::to_string(left) + " base strands that the pool and the templates' fixed windows leave");
}

std::uint64_t windowCount(std::size_t length, unsigned int k)
{
    return length >= k ? length - k + 1 : 0;
}

// The base strands of length k that the pool's windows and the templates' fixed ones take, with
// their reverse complements: those that no open window may take.
std::uint64_t strandsTaken(const SYSVector<SYSDNA>& pool, const SYSVector<SYSDNAEx>& templates, unsigned int k)
{
    ReferenceStrands strands;
    for (const SYSDNA& sequence : pool)
        strands.add({}, sequence.text());
    for (const SYSDNAEx& templ : templates)
        strands.add({}, templ.text());
    return strands.distinctStrands(k);
}

// Why the windows of the template that hold an open position cannot all be new strands. Counting
// the strands taken marks a bit for each of the 4^k strands, so taken() is called only when the
// most that the pool and the templates could take, mostTaken, might leave too few.
std::optional<std::string> openWindowsProblem(std::string_view templ, unsigned int k, std::uint64_t mostTaken,
                                              const std::function<std::uint64_t()>& taken)
{
    std::uint64_t fixed = 0;
    ReferenceStrands::forEachStrand(std::string(templ), k, 0, templ.size(),
                                    [&](std::size_t, std::uint64_t) { ++fixed; });
    const std::uint64_t open = windowCount(templ.size(), k) - fixed;
    if (windowsFit(k, open, mostTaken))
        return std::nullopt;
    return windowsOutnumberStrands(fixed == 0 ? "its windows" : "its windows with an open position", k, open, taken());
}

std::string describe(const GenerationGroup& group)
{
    return "of " + std::to_string(group.length) + " bases at base length " + std::to_string(group.baseLength);
}

// The least and the most g and c, from least to most, that a sequence of the length may hold
// within the GC bounds; nothing when no count does.
std::optional<std::pair<std::size_t, std::size_t>> gcCounts(std::size_t length, std::size_t least, std::size_t most,
                                                            const BoundInterval& gcBounds)
{
    std::optional<std::pair<std::size_t, std::size_t>> counts;
    for (std::size_t gc = least; gc <= most; ++gc)
        if (gcBounds.contains(static_cast<double>(gc) / static_cast<double>(length)))
            counts = std::pair{counts ? counts->first : gc, gc};
    return counts;
}

// Why no sequence of the length with least to most g and c meets the GC and Tm bounds, if none
// does; subject names those sequences. Crossed bounds are the generator's own refusals. The
// range's ends are computed, the sequences' Tm summed in another order: a bound that an end meets
// to the last digits is not refused.
std::optional<std::string> boundsProblem(const std::string& subject, std::size_t length, std::size_t least,
                                         std::size_t most, const GenerationConstraints& constraints,
                                         const TmRangeOf& rangeOf)
{
    constexpr double kTolerance = 1e-6;
    const GCTmLimits limits = GCTmRule::limitsOf(constraints);
    if (limits.gc.crossed())
        return std::nullopt;
    const std::optional<std::pair<std::size_t, std::size_t>> gc = gcCounts(length, least, most, limits.gc);
    if (!gc)
        return subject + " has a GC content from " + shortNumber(limits.gc.low) + " to " + shortNumber(limits.gc.high);
    if (limits.tm.crossed())
        return std::nullopt;
    const TmRange range =
        rangeOf(static_cast<SizeType>(length), static_cast<SizeType>(gc->first), static_cast<SizeType>(gc->second));
    const std::string wanted = subject + " has a Tm from " + shortNumber(limits.tm.low) + " to " +
                               shortNumber(limits.tm.high) + " under the run's Tm method and conditions";
    if (range.highest + kTolerance < limits.tm.low)
        return wanted + ": none is above " + shortNumber(range.highest);
    if (range.lowest - kTolerance > limits.tm.high)
        return wanted + ": none is below " + shortNumber(range.lowest);
    return std::nullopt;
}

// The warning that the references take `taken` of the usable strands of length k, when that is
// more than half and leaves fewer than `needed`; leftover tells what the strands left hold.
std::optional<std::string> referencesLeaveTooFew(unsigned int k, std::uint64_t taken, double needed,
                                                 const std::function<std::string(double left)>& leftover)
{
    const double usable = DeNovoRun::capacity(k, k) * 2.0;
    const double left = usable - static_cast<double>(taken);
    if (2.0 * static_cast<double>(taken) <= usable || needed <= left)
        return std::nullopt;
    return "the references take " + std::to_string(taken) + " of the " +
           std::to_string(static_cast<std::uint64_t>(usable)) + " base strands of length " + std::to_string(k) +
           ": what is left holds at most " + leftover(std::max(0.0, left));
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
    if (const std::optional<std::string> reason =
            windowsOutnumberStrands("its windows", group.baseLength, group.length - group.baseLength + 1, 0))
        return "no sequence " + describe(group) + " can be made: " + *reason;
    return boundsProblem(
        "no sequence " + describe(group), group.length, 0, group.length, constraints,
        [&](SizeType n, SizeType gcLeast, SizeType gcMost) { return TmRange::of(n, gcLeast, gcMost, conditions); });
}

std::optional<std::string> RequestFeasibility::templatesImpossibility(const SYSVector<SYSDNAEx>& templates,
                                                                      const GenerationConstraints& constraints,
                                                                      const TmConditions& conditions)
{
    std::map<std::tuple<SizeType, SizeType, SizeType>, TmRange> ranges;
    const TmRangeOf rangeOf = [&](SizeType n, SizeType gcLeast, SizeType gcMost) {
        const auto key = std::tuple{n, gcLeast, gcMost};
        const auto found = ranges.find(key);
        return found != ranges.end() ? found->second
                                     : ranges.emplace(key, TmRange::of(n, gcLeast, gcMost, conditions)).first->second;
    };
    for (SizeType number = 0; number < templates.size(); ++number) {
        const std::string_view templ = templates[number].letters();
        if (templ.empty())
            continue;
        // c, g and s (strong) stand for c or g only; a, t and w (weak) for a or t only.
        std::size_t strong = 0;
        std::size_t weak = 0;
        for (const char letter : templ) {
            const char code = toLowerAscii(letter);
            strong += code == 'c' || code == 'g' || code == 's';
            weak += code == 'a' || code == 't' || code == 'w';
        }
        if (std::optional<std::string> problem =
                boundsProblem("no completion of template No. " + std::to_string(number), templ.size(), strong,
                              templ.size() - weak, constraints, rangeOf))
            return problem;
    }
    return std::nullopt;
}

std::optional<std::string> RequestFeasibility::templatesOutnumberStrands(const SYSVector<SYSDNA>& pool,
                                                                         const SYSVector<SYSDNAEx>& templates,
                                                                         unsigned int baseLength)
{
    std::uint64_t mostTaken = 0;
    for (const SYSDNA& sequence : pool)
        mostTaken += 2 * windowCount(sequence.length(), baseLength);
    for (const SYSDNAEx& templ : templates)
        mostTaken += 2 * windowCount(templ.length(), baseLength);
    std::optional<std::uint64_t> taken;
    const auto strandsTakenOnce = [&] {
        if (!taken)
            taken = strandsTaken(pool, templates, baseLength);
        return *taken;
    };
    for (SizeType number = 0; number < templates.size(); ++number)
        if (std::optional<std::string> reason =
                openWindowsProblem(templates[number].letters(), baseLength, mostTaken, strandsTakenOnce))
            return "no completion of template No. " + std::to_string(number) + " can be made: " + *reason;
    return std::nullopt;
}

std::optional<std::string> RequestFeasibility::referencesTakeMost(const GenerationGroup& group, std::uint64_t taken)
{
    if (group.length < group.baseLength)
        return std::nullopt;
    const double perSequence = 2.0 * (group.length - group.baseLength) + 2.0;
    return referencesLeaveTooFew(group.baseLength, taken, group.count * perSequence, [&](double left) {
        return std::to_string(static_cast<std::uint64_t>(left / perSequence)) + " sequences " + describe(group) +
               ", fewer than the " + std::to_string(group.count) + " asked for; the run finds what it can";
    });
}

std::optional<std::string> RequestFeasibility::referencesTakeMost(const SYSVector<SYSDNAEx>& templates,
                                                                  unsigned int baseLength, std::uint64_t taken)
{
    std::uint64_t windows = 0;
    for (const SYSDNAEx& templ : templates)
        windows += templ.length() >= baseLength ? templ.length() - baseLength + 1 : 0;
    return referencesLeaveTooFew(baseLength, taken, 2.0 * static_cast<double>(windows), [&](double left) {
        return std::to_string(static_cast<std::uint64_t>(left / 2.0)) +
               " windows and their reverse complements, fewer than the " + std::to_string(windows) +
               " windows of the templates; the run completes what it can";
    });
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
