#pragma once

#include "framework/SYSVector.h"
#include "pool/SYSDNAGenParameters.h"
#include "sequence/SYSDNA.h"
#include "sequence/TmConditions.h"

#include <optional>
#include <string>
#include <string_view>

// The sequences of an input file, told apart by content: a pool file (its first line is a
// section line), a sequence list ("Number of sequences: n"), FASTA ('>' first) or plain text
// with one sequence per line (blank lines skipped). Sequences of any file but a pool file get the
// record of a sequence added by hand.
struct PoolInput {
    enum class Kind { PoolFile, SequenceList, Fasta, Lines };

    Kind kind = Kind::Lines;
    SYSVector<SYSDNA> pool;
    SYSVector<SYSDNAGenParameters> records;
    // The pool's Tm conditions, from a pool file only.
    std::optional<TmConditions> conditions;

    // Throws std::runtime_error, with the reason, for a file that cannot be read or is refused.
    static PoolInput read(const std::string& path);
    static PoolInput parse(std::string_view bytes, const std::string& path);
};
