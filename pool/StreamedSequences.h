#pragma once

#include "framework/SYSTypes.h"
#include "pool/PoolInput.h"
#include "sequence/SequenceLetters.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The sequences of an input file read one at a time, as often as they are asked for, so that a
// file larger than memory can be gone through in passes. A regular file that is not compressed
// is read in pieces on each pass; standard input, a pipe and gzip content are read whole once
// and held as they came. Only FASTA and plain text with one sequence per line are given one at
// a time (streams()); the other kinds, whose reading needs the whole text, are read by whole().
// Each pass checks the letters and the FASTA records as PoolInput::read does and refuses a file
// with the same message, the one PoolInput would give first.
class StreamedSequences {
public:
    // visit(index, letters, header): the letters under the rule, white space removed; header is
    // the FASTA header, or null in plain text.
    using Visit = std::function<void(SizeType, std::string_view, const std::string*)>;

    // Throws std::runtime_error as PoolInput::read does for a file that cannot be read.
    StreamedSequences(const std::string& path, const LetterRule& rule);
    ~StreamedSequences();
    StreamedSequences(const StreamedSequences&) = delete;
    StreamedSequences& operator=(const StreamedSequences&) = delete;

    bool streams() const { return m_kind == PoolInput::Kind::Fasta || m_kind == PoolInput::Kind::Lines; }
    // Whether each pass reads the file again rather than bytes held in memory.
    bool readsFile() const { return m_nFd >= 0; }
    // The size of the text, in bytes.
    std::uint64_t bytes() const { return m_nBytes; }

    // One pass over the sequences; throws std::runtime_error with PoolInput's refusal.
    void forEach(const Visit& visit) const;
    // The whole input as PoolInput reads it, for the kinds that do not stream.
    PoolInput whole() const;

private:
    void visitLines(class ChunkedLines& lines, const Visit& visit, std::exception_ptr& refusal) const;

    std::string m_strPath;
    std::string m_strName; // the path, or "standard input"
    LetterRule m_rule;
    int m_nFd = -1;
    std::uint64_t m_nBytes = 0;
    std::string m_held;
    PoolInput::Kind m_kind = PoolInput::Kind::Lines;
};
