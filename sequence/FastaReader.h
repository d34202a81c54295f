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

class FastaReader {
public:
    // Lines may end in LF, CR LF or CR; lines starting with ';' are comments. Throws
    // std::runtime_error naming path and the line for text before the first header and for a
    // record without a letter.
    static std::vector<FastaRecord> parse(std::string_view text, const std::string& path);
};
