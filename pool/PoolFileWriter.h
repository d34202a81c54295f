#pragma once

#include "framework/SYSVector.h"
#include "pool/PoolFileResult.h"
#include "pool/SYSDNAGenParameters.h"
#include "sequence/SYSDNA.h"
#include "sequence/TmConditions.h"

#include <QString>

#include <string>

// Writes pool files of version "1.01b": the [Header] and [Pool] sections, then the table of
// sequences with their computed properties (under the pool's Tm conditions) and parameter
// records. Record i belongs to sequence i; the two lists must have the same length.
class PoolFileWriter {
public:
    // The whole file, lines ending in CR LF.
    static std::string format(const SYSVector<SYSDNA>& pool, const SYSVector<SYSDNAGenParameters>& records,
                              const TmConditions& conditions);
    // Writes into a new file beside path and replaces path with it only once it is complete and
    // on disk, so that a failed save leaves the previous file as it was.
    static PoolFileResult write(const QString& path, const SYSVector<SYSDNA>& pool,
                                const SYSVector<SYSDNAGenParameters>& records, const TmConditions& conditions);

private:
    static std::string initialisationPart(SizeType count, const TmConditions& conditions);
    static void appendRow(std::string& out, SizeType index, const SYSDNA& sequence,
                          const SYSDNAGenParameters& record, const TmConditions& conditions);
};
