#pragma once

#include "framework/SYSVector.h"
#include "pool/FormattedReader.h"
#include "pool/PoolFileFlaws.h"
#include "pool/PoolFileFormat.h"
#include "pool/PoolFileResult.h"
#include "pool/SYSDNAGenParameters.h"
#include "sequence/SYSDNA.h"
#include "sequence/SequenceLetters.h"
#include "sequence/TmConditions.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// How a pool file is read. The format's own reading, the default and the desktop program's, reads
// the table field by field whatever its lines and drops letters that are not bases; a file
// without a table is an empty pool. What it read but the writer does not write, it names in the
// result's warning. Strict reading, the tool's, refuses such a file with the file, the line and
// the flaw, and takes the letters under its rule, as the tool reads every other format.
struct PoolFileReading {
    bool strict = false;
    LetterRule letters; // of strict reading
};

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
    static PoolFileContent read(const QString& path, const PoolFileReading& reading = {});
    // The file's bytes; path only names it in messages.
    static PoolFileContent parse(std::string_view bytes, const QString& path, const PoolFileReading& reading = {});

private:
    enum class Table { Found, Missing, NoHeaderLine };

    PoolFileReader(std::string_view bytes, PoolFileFormat::Layout layout, const QString& path,
                   const PoolFileReading& reading);

    // The rows into the lists; throws std::runtime_error for a flaw that strict reading refuses.
    PoolFileResult readTable(SYS_INT count, SYSVector<SYSDNA>& pool, SYSVector<SYSDNAGenParameters>& records,
                             const QString& path);
    PoolFileResult missingTable(Table table, const QString& path);
    // The format's own reading keeps its message and names the place in the result.
    PoolFileResult rowFailure(Table table, SYS_INT index, SYS_INT count, const QString& path);
    std::string tableTrouble(Table table);
    std::string fieldTrouble(std::size_t index);
    Table skipToTable();
    // Appends the row's sequence and record, or nothing when the row is not complete.
    bool readRow(SYSVector<SYSDNA>& pool, SYSVector<SYSDNAGenParameters>& records);
    bool readRecordTail(SYSDNAGenParameters& record);
    // Counts a field read.
    bool counted(bool read);
    bool skipIntegers(int count);
    bool skipReals(int count);
    // The row's letters into m_text.
    void takeLetters(std::string_view text, std::size_t index);
    // A row stands on a line of its own, as the writer writes it.
    void checkRowLine(std::size_t index);
    bool restOfLineBlank(std::size_t position) const;
    // The line of a position; asked in the order of the text.
    std::size_t lineOf(std::size_t position);

    std::string_view m_bytes;
    FormattedReader m_reader;
    PoolFileFormat::Layout m_layout;
    LetterRule m_letters;
    PoolFileFlaws m_flaws;
    std::string m_text;          // the row's sequence text, its room kept from row to row
    std::size_t m_nRowStart = 0; // where the row being read starts
    std::size_t m_nField = 0;    // the fields of the row read so far
    std::size_t m_nLinePos = 0;  // where the line count has got to
    std::size_t m_nLine = 1;     // the line at m_nLinePos
};
