/*
 * Writes the occurrences of repeated strands as tab-separated lines, using several threads for the
 * text but only the calling one for the stream. write cuts the strands into runs of whole strands,
 * has a batch of runs turned into strings in parallel by lines, then writes the strings in run
 * order before it starts the next batch. The output is therefore the same however many threads
 * work.
 */
#include "cli/RepeatReport.h"

#include "generator/ParallelFor.h"
#include "sequence/FastaReader.h"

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

void RepeatReport::appendOccurrence(std::string& text, const StrandOccurrence& at,
                                    const std::vector<std::string>* names)
{
    text += '\t';
    // Null names, or a list too short to hold this sequence, both lead to the number.
    if (names && at.sequence < names->size())
        text += fastaName((*names)[at.sequence]);
    else
        appendNumber(text, at.sequence);
    text += '\t';
    appendNumber(text, static_cast<SizeType>(at.position + 1));
    text += at.reverse ? "\treverse complement" : "\tstrand";
}

std::string RepeatReport::lines(const RepeatedStrands& repeats, std::size_t first, std::size_t last,
                                const std::vector<std::string>* names)
{
    std::string text;
    // ends holds running totals of occurrences, so a difference of two entries counts lines. With
    // ends {2, 5, 9}, first 1 and last 3, it is 9 - 2 = 7. last is exclusive and must be at least
    // 1.
    const std::size_t firstLine = first == 0 ? 0 : repeats.ends[first - 1];
    text.reserve((repeats.ends[last - 1] - firstLine) * (repeats.k + 32));
    for (std::size_t strand = first; strand < last; ++strand)
        for (const StrandOccurrence& at : repeats.occurrencesOf(strand)) {
            text += repeats.strand(strand);
            appendOccurrence(text, at, names);
            text += '\n';
        }
    return text;
}

void RepeatReport::write(std::ostream& out, const RepeatedStrands& repeats, const std::vector<std::string>* names,
                         std::size_t linesPerRun)
{
    std::vector<std::size_t> runEnds; // a strand's lines are never split
    // A run closes at the first strand that brings it to linesPerRun, or at the last strand. With
    // ends {2, 5, 9} and linesPerRun 4, the runs are strands 0 to 1 (5 lines) and strand 2 (4
    // lines). No strands give no runs and no output.
    for (std::size_t strand = 0; strand < repeats.size(); ++strand) {
        const std::size_t runStart = runEnds.empty() ? 0 : repeats.ends[runEnds.back() - 1];
        if (repeats.ends[strand] - runStart >= linesPerRun || strand + 1 == repeats.size())
            runEnds.push_back(strand + 1);
    }
    // A few runs for each core at a time, so that the text waiting to be written stays small.
    const std::size_t runsAtOnce = 4 * std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::string> texts;
    for (std::size_t firstRun = 0; firstRun < runEnds.size(); firstRun += runsAtOnce) {
        texts.assign(std::min(runsAtOnce, runEnds.size() - firstRun), std::string());
        // Each part fills only its own string, so no lock is needed. The loop below relies on all
        // parts being done when this call returns.
        parallelParts(texts.size(), [&](std::size_t i) {
            const std::size_t run = firstRun + i;
            texts[i] = lines(repeats, run == 0 ? 0 : runEnds[run - 1], runEnds[run], names);
        });
        for (const std::string& text : texts)
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
}
