#pragma once

#include "generator/ReferenceStrands.h"

#include <string>
#include <string_view>

// A reference whose base strands new sequences must avoid: FASTA (each record named by its
// header) or one sequence per line (named by the file and the line number), gzip-compressed or
// not. Letters are kept as they are, so that an N run, an IUPAC code or any other letter splits the
// record where it stands; spaces and tabs are dropped. Lines end in LF, CR LF or CR.
class ReferenceFile {
public:
    // Adds the file's records to references. Throws std::runtime_error naming the path when the
    // file cannot be read.
    static void read(const std::string& path, ReferenceStrands& references);
    static void parse(std::string_view text, const std::string& path, ReferenceStrands& references);
};
