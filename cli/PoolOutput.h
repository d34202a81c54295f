#pragma once

#include "framework/SYSVector.h"
#include "pool/OrderSheet.h"
#include "pool/SYSDNAGenParameters.h"
#include "sequence/SYSDNA.h"
#include "sequence/TmConditions.h"

#include <optional>
#include <string>
#include <string_view>

// Writes sequences to a file in the format its extension names: ".pool" the pool file of the
// whole pool with its records, ".txt" a sequence list, ".fasta" or ".fa" FASTA (one line per
// sequence, named seq and its number in the pool), ".csv" or ".tsv" the analysis table, and the
// order sheets ".tubes.csv" (a tube list), ".plate96.csv" and ".plate384.csv" (plate layouts; a
// further plate goes to a file of its own, numbered as OrderSheet names it).
class PoolOutput {
public:
    enum class Format { Pool, SequenceList, Fasta, Csv, Tsv, Tubes, Plate96, Plate384 };

    // The extensions of every format, for messages and help texts.
    static constexpr std::string_view kExtensions =
        ".pool, .txt, .fasta, .fa, .csv, .tsv, .tubes.csv, .plate96.csv or .plate384.csv";

    // The format of a path, or nothing for an extension of none of them (case ignored).
    static std::optional<Format> formatOf(const std::string& path);
    // The layout of an order sheet format; nothing for the other formats.
    static std::optional<OrderSheet::Layout> orderLayoutOf(Format format);

    // All formats but the pool file take the sequences from index first on. Throws
    // std::runtime_error when the format is unknown, an order sheet refuses a sequence or the
    // file cannot be written.
    static void write(const std::string& path, const SYSVector<SYSDNA>& pool,
                      const SYSVector<SYSDNAGenParameters>& records, const TmConditions& conditions,
                      SizeType first, const OrderOptions& order = {});
};
