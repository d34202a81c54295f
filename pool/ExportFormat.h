#pragma once

#include "framework/SYSVector.h"
#include "pool/OrderSheet.h"
#include "pool/SYSDNAGenParameters.h"
#include "sequence/SYSDNA.h"
#include "sequence/TmConditions.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The formats that sequences are written in, whichever program writes them, named by a file's
// extension or by a word: "pool" (.pool) the pool file of the whole pool with its records, "txt"
// (.txt) a sequence list, "fasta" (.fasta, .fa) FASTA, "csv" and "tsv" the analysis table
// (AnalysisTable), and the order sheets "tubes" (.tubes.csv, a tube list), "plate96"
// (.plate96.csv) and "plate384" (.plate384.csv), plate layouts of which a further plate goes to a
// file of its own, numbered as OrderSheet names it. All but the pool file hold the sequences from
// index first on. FASTA names a sequence by its name, or, when it has none, "seq" and its number
// in the pool (counted from 0, as the table's "No.").
class ExportFormat {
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
        std::vector<std::string_view> extensions; // the first is the one a name is given
        bool wholePool;
        // The file's bytes; nullptr for an order sheet.
        std::string (*bytes)(const Content& content);
        std::optional<OrderSheet::Layout> orderLayout = std::nullopt;
    };

    // The format of a path's extension, the longest that matches (case ignored), or nullptr.
    static const Format* formatOf(const std::string& path);
    // The format of a word (case ignored), or nullptr.
    static const Format* formatNamed(const std::string& word);
    // "pool, txt, fasta, csv, tsv, ...", for messages and help.
    static std::string formatNames();
    // ".pool, .txt, .fasta, .fa, .csv, .tsv, ...".
    static std::string extensionNames();

    // The texts of the format's files: one, or one per plate of an order sheet. Throws
    // std::runtime_error with the sheet's reason when an order sheet refuses a sequence.
    static std::vector<std::string> files(const Format& format, const Content& content);
    // Writes the files at path (an order sheet's further plates beside it), the set whole or not
    // at all. Throws std::runtime_error, with the system's reason, when a file cannot be written
    // or an order sheet refuses a sequence; an old file is then left as it was.
    static void write(const std::string& path, const Format& format, const Content& content);
    // Writes the bytes to the file at path whole or not at all (see AtomicFile). Throws
    // std::runtime_error with the path and the system's reason when that fails.
    static void writeFile(const std::string& path, std::string_view bytes);
    // Throws what writeFile throws when path cannot be opened (opening) or written, for the
    // system's reason.
    [[noreturn]] static void refuseWrite(const std::string& path, bool opening, const std::string& reason);

    // Appends the FASTA record of the sequence of letters at index, named by header or, for an
    // empty header, by its number.
    static void appendFasta(std::string& out, std::string_view header, std::string_view letters, SizeType index);
};
