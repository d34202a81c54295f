#pragma once

#include <string>
#include <string_view>
#include <vector>

// One record of a FASTA file: the header line after '>', whose first word is the record's name
// and the rest its description, and the text of every later line up to the next header, joined,
// white space kept for the letter check to skip.
struct FastaRecord {
    std::string header;
    std::string text;
    std::size_t line = 0; // of the header, from 1
};

// The header's first word.
std::string_view fastaName(std::string_view header);

// The records of a FASTA text, read whole by parse or a line at a time by add and finish, with the
// same refusals either way.
class FastaReader {
public:
    explicit FastaReader(std::string path) : m_strPath(std::move(path)) {}

    // Takes the next line, without its line end, numbered from 1. A header line completes the
    // record before it, which is swapped into done (whose room the reader keeps): true then.
    bool add(std::string_view line, std::size_t number, FastaRecord& done);
    // After the last line: the last record swapped into done; false for a text without one.
    bool finish(FastaRecord& done);

    // Lines may end in LF, CR LF or CR; lines starting with ';' are comments. Throws
    // std::runtime_error naming path and the line for text before the first header and for a
    // record without a letter.
    static std::vector<FastaRecord> parse(std::string_view text, const std::string& path);

private:
    std::string m_strPath;
    FastaRecord m_current;
    bool m_bOpen = false;
};
