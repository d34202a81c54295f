#pragma once

#include "cli/SequenceNames.h"
#include "framework/ThreadTeam.h"
#include "generator/DuplicateStrands.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

// The lines of check's report that list the repeated strands, one per occurrence: the strand, the
// sequence's No. or, where names holds a header for it, its FASTA name, the window's position from
// 1, and whether the window reads as the strand or as its reverse complement. Runs of up to
// linesPerRun lines, fewer where the strands are long, are made into text on all cores and
// written in order.
class RepeatReport {
public:
    static constexpr std::size_t kLinesPerRun = 1 << 12;
    static constexpr std::size_t kRunText = 1 << 20; // bytes

    // names: the FASTA names, or null for numbers; threads: at most so many make the text.
    static void write(std::ostream& out, const RepeatedStrands& repeats, const SequenceNames* names,
                      std::size_t linesPerRun = kLinesPerRun, std::size_t threads = ThreadTeam::cores());

    // The columns of an occurrence that follow its strand, without the line's end: a tab, the
    // sequence's FASTA name where names holds a header for it or its No. otherwise, a tab, the
    // window's position from 1, a tab and the window's reading.
    static void appendOccurrence(std::string& text, const StrandOccurrence& at, const SequenceNames* names);

private:
    // Lines first to last - 1, counted over all occurrences.
    static std::string lines(const RepeatedStrands& repeats, std::size_t first, std::size_t last,
                             const SequenceNames* names);
};
