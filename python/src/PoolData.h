#pragma once

#include "framework/SYSVector.h"
#include "pool/OrderSheet.h"
#include "pool/SYSDNAGenParameters.h"
#include "python/src/PoolMutex.h"
#include "sequence/SYSDNA.h"
#include "sequence/TmConditions.h"

#include <filesystem>
#include <string>
#include <vector>

// The content of a quorvane.Pool: its sequences, the parameter record of each and its Tm
// conditions, and the lock that its bindings take around every use of them. Files are read and
// written as quorvane-cli convert reads and writes them; a file that cannot be opened raises
// OSError, one whose content is refused ValueError.
struct PoolData {
    SYSVector<SYSDNA> sequences;
    SYSVector<SYSDNAGenParameters> records;
    TmConditions conditions;
    mutable PoolMutex mutex;

    // Appends sequences with the record of a sequence added by hand.
    void add(const SYSVector<SYSDNA>& more);

    // A pool file, sequence list, FASTA or one sequence per line, told apart by content; the Tm
    // conditions are a new pool's unless a pool file gives them, and refused as the module's own
    // are when no estimate can use them.
    static PoolData read(const std::filesystem::path& path);
    // By the extension, as quorvane-cli -o; an order sheet with the default options.
    void write(const std::filesystem::path& path) const;
    // The paths written: more than one when the sequences need more than one plate.
    std::vector<std::string> writeOrder(const std::filesystem::path& path, OrderSheet::Layout layout,
                                        const OrderOptions& options) const;
};
