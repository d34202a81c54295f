#pragma once

#include "pool/ExportFormat.h"

#include <iosfwd>
#include <string>

// The tool's output in one of the export formats: the format that --format names or the
// output's extension gives, written to a file or, for the path "-", to standard output.
class PoolOutput : public ExportFormat {
public:
    // The format that --format names or, without it, the extension of path; nullptr and the
    // reason in problem for neither.
    static const Format* choose(const std::string& path, const std::string& formatWord, std::string& problem);
    // Whether output at path would replace the file input (both exist and are one file).
    static bool replaces(const std::string& path, const std::string& input);

    // Writes the file as ExportFormat::write does, or to out for the path "-" (an order sheet's
    // plates one after the other), whose failure the stream keeps for the caller. Throws
    // std::runtime_error, with the system's reason, when the file cannot be written or an order
    // sheet refuses a sequence; an old file is then left as it was.
    static void write(const std::string& path, const Format& format, const Content& content, std::ostream& out);
};
