#pragma once

#include "framework/SYSVector.h"
#include "pool/PoolFileResult.h"
#include "pool/SYSDNAGenParameters.h"
#include "sequence/SYSDNA.h"
#include "sequence/SequenceAnalysis.h"
#include "sequence/TmConditions.h"

#include <QString>

#include <functional>
#include <string>

// Writes pool files of version "1.01b": the [Header] and [Pool] sections, then the table of
// sequences with their computed properties (under the pool's Tm conditions) and parameter
// records. Record i belongs to sequence i; the two lists must have the same length.
class PoolFileWriter {
public:
    // The whole file, lines ending in CR LF; rowWritten, when given, once for each row as the
    // rows of a batch are added, for a progress display: the rows' structure scans are slow for
    // long sequences.
    static std::string format(const SYSVector<SYSDNA>& pool, const SYSVector<SYSDNAGenParameters>& records,
                              const TmConditions& conditions, const std::function<void()>& rowWritten = {});
    // Written as AtomicFile writes, so that a failed save leaves the previous file as it was.
    static PoolFileResult write(const QString& path, const SYSVector<SYSDNA>& pool,
                                const SYSVector<SYSDNAGenParameters>& records, const TmConditions& conditions);

private:
    static std::string initialisationPart(SizeType count, const TmConditions& conditions);
    static void appendRow(std::string& out, SizeType index, const SYSDNA& sequence, const SYSDNAGenParameters& record,
                          const SequenceAnalysis& analysis);
};
