#pragma once

#include "pool/ExportFormat.h"
#include "pool/SequenceStream.h"

#include <iosfwd>
#include <string>

// FASTA written while its input is still read, a batch at a time, with the bytes, the refusals and
// the failures of reading the input whole and writing it with ExportFormat: the file at path is
// made whole beside its target and replaces it only once the input is read without a fault, and
// for the path "-" the bytes reach out only then.
class StreamedExport {
public:
    // Whether format is written so.
    static bool streams(const ExportFormat::Format& format);

    // Throws what SequenceStream::forEach throws for a refused input, else what
    // ExportFormat::write throws for a file that cannot be written.
    static void write(SequenceStream& input, const std::string& path, std::ostream& out);
};
