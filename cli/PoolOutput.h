#pragma once

#include "framework/SYSVector.h"
#include "pool/OrderSheet.h"
#include "pool/SYSDNAGenParameters.h"
#include "sequence/SYSDNA.h"
#include "sequence/TmConditions.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Writes sequences in one of the output formats, named by a file's extension or by --format:
// "pool" (.pool) the pool file of the whole pool with its records, "txt" (.txt) a sequence list,
// "fasta" (.fasta, .fa) FASTA, "csv" and "tsv" the analysis table, and the order sheets "tubes"
// (.tubes.csv, a tube list), "plate96" (.plate96.csv) and "plate384" (.plate384.csv), plate
// layouts of which a further plate goes to a file of its own, numbered as OrderSheet names it. All
// but the pool file hold the sequences from index first on. FASTA names a sequence by its name,
// or, when it has none, "seq" and its number in the pool (counted from 0, as the table's "No.").
class PoolOutput {
public:
    struct Content {
        const SYSVector<SYSDNA>& pool;
        const SYSVector<SYSDNAGenParameters>& records;
        const std::vector<std::string>& names; // one per sequence, empty for none; may be shorter
        TmConditions conditions;
        SizeType first = 0;
        std::function<void()> rowWritten = {}; // after each row that needs the structure scans
        OrderOptions order = {};
    };

    struct Format {
        std::string_view name;
        std::vector<std::string_view> extensions;
        bool wholePool;
        // The file's bytes; nullptr for an order sheet.
        std::string (*bytes)(const Content& content);
        std::optional<OrderSheet::Layout> orderLayout = std::nullopt;
    };

    // The format of a path's extension, the longest that matches (case ignored), or nullptr.
    static const Format* formatOf(const std::string& path);
    // The format of a --format word (case ignored), or nullptr.
    static const Format* formatNamed(const std::string& word);
    // "pool, txt, fasta, csv, tsv, ...", for messages and help.
    static std::string formatNames();
    // ".pool, .txt, .fasta, .fa, .csv, .tsv, ...".
    static std::string extensionNames();

    // The format that --format names or, without it, the extension of path; nullptr and the
    // reason in problem for neither.
    static const Format* choose(const std::string& path, const std::string& formatWord, std::string& problem);
    // Whether output at path would replace the file input (both exist and are one file).
    static bool replaces(const std::string& path, const std::string& input);

    // Writes the file atomically, or to out for the path "-" (an order sheet's plates one after the
    // other), whose failure the stream keeps for the caller. Throws std::runtime_error, with the
    // system's reason, when the file cannot be written or an order sheet refuses a sequence; an
    // old file is then left as it was.
    static void write(const std::string& path, const Format& format, const Content& content, std::ostream& out);
    // Writes the bytes to the file at path whole or not at all (see AtomicFile). Throws
    // std::runtime_error with the path and the system's reason when that fails.
    static void writeFile(const std::string& path, std::string_view bytes);
};
