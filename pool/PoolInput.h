#pragma once

#include "framework/SYSVector.h"
#include "pool/SYSDNAGenParameters.h"
#include "sequence/SYSDNA.h"
#include "sequence/SequenceLetters.h"
#include "sequence/TmConditions.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The sequences of an input file, told apart by content (a byte-order mark and every line end
// are accepted, gzip is inflated): a pool file (its first line is a section line), a sequence
// list ("Number of sequences: n"), FASTA ('>' first), the analysis table that the tool writes
// (a header line of "No." or "Name" first and "Sequence" among its tab- or comma-separated
// columns, comma-separated ones quoted as CsvText reads them; the "Sequence" column is read) or
// plain text with one sequence per line (blank lines skipped).
// Sequences of any file but a pool file get the record of a sequence added by hand; their letters
// are checked under the rule. A file holding bytes that no text holds is refused.
struct PoolInput {
    enum class Kind { PoolFile, SequenceList, Fasta, Table, Lines };

    Kind kind = Kind::Lines;
    SYSVector<SYSDNA> pool;
    SYSVector<SYSDNAGenParameters> records;
    // The FASTA header of each sequence; empty for other kinds.
    std::vector<std::string> names;
    // The pool's Tm conditions, from a pool file only.
    std::optional<TmConditions> conditions;
    // What was read but looks wrong, each naming the file and the line.
    std::vector<std::string> warnings;

    // Throws std::runtime_error, with the reason, for a file that cannot be read or is refused.
    // The path "-" reads standard input.
    static PoolInput read(const std::string& path, const LetterRule& rule = {});
    static PoolInput parse(std::string_view bytes, const std::string& path, const LetterRule& rule = {});

    // The parts of reading that a reading in parts (SequenceStream) shares. The kind of a text
    // told by its first line that is not blank; the text without a leading byte-order mark;
    // whether its bytes are all such as text files hold, and the refusal of one that holds others;
    // and how a refusal names a sequence ("path: sequence No. index", and " (name)" for a FASTA
    // record, the first word of its header).
    static Kind kindOf(std::string_view text);
    static std::string_view withoutMark(std::string_view bytes);
    static bool isText(std::string_view bytes);
    [[noreturn]] static void refuseBinary(const std::string& path);
    static std::string where(const std::string& path, std::size_t index, std::optional<std::string_view> header);
    // A line without the blanks around it, as sequences one per line are read.
    static std::string_view trimmed(std::string_view line);
};

// The sequence texts of a file other than a pool file, one per sequence, with their names
// (FASTA) or empty names, as written: templates are read from them with their own letter rule.
struct SequenceTexts {
    PoolInput::Kind kind = PoolInput::Kind::Lines;
    std::vector<std::string> texts;
    std::vector<std::string> names;
    std::vector<std::string> warnings;

    // Throws std::runtime_error for a pool file and for the refusals of PoolInput.
    static SequenceTexts parse(std::string_view bytes, const std::string& path);

private:
    friend struct PoolInput;
    // Of text already inflated and accepted as text.
    static SequenceTexts textsOf(std::string_view text, const std::string& path);
};
