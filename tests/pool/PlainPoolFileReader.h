#pragma once

#include "pool/PoolFileFormat.h"
#include "pool/PoolFileReader.h"
#include "tests/pool/PlainFormattedReader.h"

#include <QString>

#include <optional>
#include <string_view>

// The pool file reader as it was first written, word by word through formatted input with the C
// library's strtod: the oracle of the rows that PoolFileReader parses in place.
class PlainPoolFileReader {
public:
    static PoolFileContent parse(std::string_view bytes, const QString& path);

private:
    PlainPoolFileReader(std::string_view bytes, PoolFileFormat::Layout layout) : m_reader(bytes), m_layout(layout) {}

    bool skipToTable();
    bool readRow(SYSDNA& sequence, SYSDNAGenParameters& record);
    bool readRecordTail(SYSDNAGenParameters& record);
    bool skipIntegers(int count);
    bool skipReals(int count);

    PlainFormattedReader m_reader;
    PoolFileFormat::Layout m_layout;
};
