#pragma once

#include "pool/StreamedSequences.h"

#include <cstdint>
#include <ostream>
#include <string>

// check of base strands of up to 16 bases over sequences given one at a time: a first pass over
// the input finds the strands that repeat, in a bitmap of 4^k bits, and rounds of further passes
// list their occurrences, as many at a time as the memory left holds. The letters are never held,
// only the bitmap, the repeats and, with names, the names of the sequences that the report
// lists; a file larger than memory is checked in as little. The report is the in-memory check's,
// byte for byte.
class StreamedCheck {
public:
    // Whether input is checked so at base length k: FASTA or one sequence per line, with a bitmap
    // no larger than the in-memory check's first pass at its least.
    static bool suits(const StreamedSequences& input, unsigned k);
    // Writes the report and returns check's exit status.
    static int run(const StreamedSequences& input, unsigned k, bool names, std::ostream& out, std::ostream& err);

    static std::string tooLittleMemory(std::uint64_t needed, std::uint64_t available, unsigned baseLength);
};
