#include "cli/RepeatReport.h"

#include "generator/ParallelFor.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <thread>

namespace {

void appendNumber(std::string& text, SizeType number)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    text.append(digits, end);
}

} // namespace

void RepeatReport::appendOccurrence(std::string& text, const StrandOccurrence& at, const SequenceNames* names)
{
    text += '\t';
    if (const std::optional<std::string_view> name = names ? names->find(at.sequence) : std::nullopt)
        text += *name;
    else
        appendNumber(text, at.sequence);
    text += '\t';
    appendNumber(text, static_cast<SizeType>(at.position + 1));
    text += at.reverse ? "\treverse complement" : "\tstrand";
}

std::string RepeatReport::lines(const RepeatedStrands& repeats, std::size_t first, std::size_t last,
                                const SequenceNames* names)
{
    std::string text;
    text.reserve((last - first) * (repeats.k + 32));
    auto strand = static_cast<std::size_t>(std::upper_bound(repeats.ends.begin(), repeats.ends.end(), first) -
                                           repeats.ends.begin());
    for (std::size_t line = first; line < last; ++strand) {
        const std::string letters = repeats.strand(strand);
        for (; line < std::min(last, repeats.ends[strand]); ++line) {
            text += letters;
            appendOccurrence(text, repeats.occurrences[line], names);
            text += '\n';
        }
    }
    return text;
}

void RepeatReport::write(std::ostream& out, const RepeatedStrands& repeats, const SequenceNames* names,
                         std::size_t linesPerRun, std::size_t threads)
{
    // A run's text stays within about kRunText bytes for any k, the lines of a strand that occurs
    // often shared by several runs.
    const std::size_t perRun = std::clamp<std::size_t>(kRunText / (repeats.k + 32), 1, linesPerRun);
    const std::size_t lineCount = repeats.occurrences.size();
    const std::size_t runs = (lineCount + perRun - 1) / perRun;
    // A few runs for each core at a time, so that the text waiting to be written stays small.
    const std::size_t runsAtOnce = 4 * std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::string> texts;
    for (std::size_t firstRun = 0; firstRun < runs; firstRun += runsAtOnce) {
        texts.assign(std::min(runsAtOnce, runs - firstRun), std::string());
        parallelParts(
            texts.size(),
            [&](std::size_t i) {
                const std::size_t run = firstRun + i;
                texts[i] = lines(repeats, run * perRun, std::min(lineCount, (run + 1) * perRun), names);
            },
            threads);
        for (const std::string& text : texts)
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
}
