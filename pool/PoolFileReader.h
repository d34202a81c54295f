#pragma once

#include "framework/SYSVector.h"
#include "pool/FormattedReader.h"
#include "pool/PoolFileFormat.h"
#include "pool/PoolFileResult.h"
#include "pool/SYSDNAGenParameters.h"
#include "sequence/SYSDNA.h"
#include "sequence/TmConditions.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// What a pool file yields. The Tm conditions are there once the version and the [Pool] numbers
// were accepted, even when the table then fails; the pool and the records only when all
// NumberOfSequences rows were read.
struct PoolFileContent {
    PoolFileResult result;
    std::optional<TmConditions> conditions;
    SYSVector<SYSDNA> pool;
    SYSVector<SYSDNAGenParameters> records;
};

// Reads pool files of the versions "1.0", "1.01", "1.01a" and "1.01b". Sequences may have any
// length; the computed columns are read only to be passed over.
class PoolFileReader {
public:
    static PoolFileContent read(const QString& path);
    // The file's bytes; path only names it in messages.
    static PoolFileContent parse(std::string_view bytes, const QString& path);

private:
    PoolFileReader(std::string_view bytes, PoolFileFormat::Layout layout) : m_reader(bytes), m_layout(layout) {}

    bool skipToTable();
    // Appends the row's sequence and record, or nothing when the row is not complete.
    bool readRow(SYSVector<SYSDNA>& pool, SYSVector<SYSDNAGenParameters>& records);
    bool readRecordTail(SYSDNAGenParameters& record);
    bool skipIntegers(int count);
    bool skipReals(int count);

    FormattedReader m_reader;
    PoolFileFormat::Layout m_layout;
    std::string m_text; // the row's sequence text, its room kept from row to row
};
