#pragma once

#include "pool/AnalysisTable.h"
#include "pool/ExportFormat.h"
#include "pool/SequenceStream.h"

#include <iosfwd>
#include <string>

// FASTA and analysis tables written while their input is still read, a batch at a time, with the
// bytes, the refusals and the failures of reading the input whole and writing it with
// ExportFormat or AnalysisTable: the file at path is made whole beside its target and replaces
// it only once the input is read without a fault, and for the path "-" the bytes reach out only
// then.
class StreamedExport {
public:
    // Whether format is written so: FASTA, CSV and TSV.
    static bool streams(const ExportFormat::Format& format);

    // Throws what SequenceStream::forEach throws for a refused input, else what
    // ExportFormat::write throws for a file that cannot be written.
    static void write(SequenceStream& input, const std::string& path, const ExportFormat::Format& format,
                      std::ostream& out);
    // The analysis table of the input as AnalysisTable writes it (with names, named by the first
    // word of each FASTA header or by their numbers), to out once the input is read without a fault.
    static void analyze(SequenceStream& input, std::ostream& out, AnalysisTable::Format format,
                        const TmConditions& conditions, bool allMethods, bool names);
};
