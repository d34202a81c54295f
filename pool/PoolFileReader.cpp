#include "pool/PoolFileReader.h"

#include "pool/IniProfile.h"
#include "pool/Origin.h"
#include "sequence/AsciiCase.h"
#include "sequence/BaseLetters.h"
#include "sequence/TextLines.h"

#include <QFile>

#include <algorithm>
#include <string>
#include <type_traits>

namespace {

// Sizes of the value buffers of the format's readers: longer values are cut to one less.
constexpr std::size_t kShortValue = 10;
constexpr std::size_t kConcentrationValue = 20;
constexpr std::size_t kMethodValue = 50;
// A row holds a dozen fields at least, each with its separator.
constexpr std::size_t kShortestRow = 24;

PoolFileContent failure(PoolFileResult::Status status, const QString& message)
{
    PoolFileContent content;
    content.result = {status, message};
    return content;
}

PoolFileContent invalidValue(std::string_view key, const QString& path)
{
    const QString name = QString::fromUtf8(key.data(), key.size());
    PoolFileContent content =
        failure(PoolFileResult::Status::InvalidValue, QStringLiteral("Invalid value of %1!").arg(name));
    content.result.place = QStringLiteral("%1: the field %2 of [Pool] is not a number").arg(path, name);
    return content;
}

// A number at the start of the value, as formatted input takes one; the rest is ignored.
template <class T>
bool numberIn(const std::string& value, T& number)
{
    FormattedReader reader(value);
    if constexpr (std::is_same_v<T, SYS_INT>)
        return reader.readInteger(number);
    else
        return reader.readReal(number);
}

} // namespace

PoolFileContent PoolFileReader::read(const QString& path, const PoolFileReading& reading)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(PoolFileResult::Status::CannotOpen, QStringLiteral("Couldn't open file: %1").arg(path));
    const QByteArray bytes = file.readAll();
    return parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), path, reading);
}

PoolFileContent PoolFileReader::parse(std::string_view bytes, const QString& path, const PoolFileReading& reading)
{
    const IniProfile profile(bytes);
    const auto layout = PoolFileFormat::layoutOf(profile.getString("Header", "Version", "0.0", kShortValue));
    if (!layout) {
        PoolFileContent content = failure(PoolFileResult::Status::InvalidVersion, QStringLiteral("Invalid version!"));
        content.result.place =
            QStringLiteral("%1: the field Version of [Header] is none of 1.0, 1.01, 1.01a and 1.01b").arg(path);
        return content;
    }

    SYS_INT count = 0;
    if (!numberIn(profile.getString("Pool", "NumberOfSequences", "0", kShortValue), count) || count < 0)
        return invalidValue("NumberOfSequences", path);
    TmConditions conditions;
    const std::pair<std::string_view, SYS_DOUBLE*> concentrations[] = {
        {"SampleConcentration", &conditions.sampleConc},
        {"SaltConcentration", &conditions.saltConc},
        {"FormamideConcentration", &conditions.formamideConc},
    };
    const std::string_view defaults[] = {"2e-7", "1.0", "0.0"};
    for (std::size_t i = 0; i < std::size(concentrations); ++i) {
        const auto& [key, target] = concentrations[i];
        if (!numberIn(profile.getString("Pool", key, defaults[i], kConcentrationValue), *target))
            return invalidValue(key, path);
    }
    conditions.method = static_cast<TmMethod>(
        PoolFileFormat::tmMethodOf(profile.getString("Pool", "TmMethod", "Automatic", kMethodValue), *layout));

    PoolFileContent content;
    content.conditions = conditions;
    PoolFileReader reader(bytes, *layout, path, reading);
    SYSVector<SYSDNA> pool;
    SYSVector<SYSDNAGenParameters> records;
    // The count is the file's word: room for no more rows than the bytes can hold.
    const auto room = std::min<std::size_t>(static_cast<std::size_t>(count), bytes.size() / kShortestRow);
    pool.reserve(room);
    records.reserve(room);
    try {
        content.result = reader.readTable(count, pool, records, path);
    } catch (const std::runtime_error& flaw) {
        content.result = {PoolFileResult::Status::Malformed, QString::fromStdString(flaw.what())};
    }
    if (content.result.ok()) {
        content.pool = std::move(pool);
        content.records = std::move(records);
    }
    return content;
}

PoolFileReader::PoolFileReader(std::string_view bytes, PoolFileFormat::Layout layout, const QString& path,
                               const PoolFileReading& reading)
    : m_bytes(bytes), m_reader(bytes), m_layout(layout), m_letters(reading.letters), m_flaws(path, reading.strict)
{
}

// Each row is read into its place: a temporary sequence or record would be counted, moved and
// uncounted again for every row.
PoolFileResult PoolFileReader::readTable(SYS_INT count, SYSVector<SYSDNA>& pool,
                                         SYSVector<SYSDNAGenParameters>& records, const QString& path)
{
    const Table table = skipToTable();
    if (table != Table::Found && (m_flaws.strict() || count == 0))
        return missingTable(table, path);
    for (SYS_INT i = 0; i < count; ++i)
        if (table != Table::Found || !readRow(pool, records))
            return rowFailure(table, i, count, path);
    return {PoolFileResult::Status::Ok, {}, m_flaws.warning()};
}

// A file cut before its table, or within its header line. The format's own reading gets here only
// when it has no rows to read, and reads an empty pool.
PoolFileResult PoolFileReader::missingTable(Table table, const QString& path)
{
    const bool noTable = table == Table::Missing;
    if (m_flaws.strict())
        return {PoolFileResult::Status::Incomplete, QString::fromStdString(tableTrouble(table))};
    return {PoolFileResult::Status::Ok,
            {},
            noTable ? QStringLiteral("File %1 has no [Sequences] table; the pool is empty").arg(path)
                    : QStringLiteral("The line after [Sequences] in file %1 is not the table's header line; the "
                                     "pool is empty")
                          .arg(path)};
}

std::string PoolFileReader::tableTrouble(Table table)
{
    return table == Table::Missing ? m_flaws.path() + ": the file ends before its [Sequences] table"
                                   : m_flaws.at(lineOf(m_reader.position())) +
                                         ": the line after [Sequences] is not the table's header line";
}

PoolFileResult PoolFileReader::rowFailure(Table table, SYS_INT index, SYS_INT count, const QString& path)
{
    const std::string ending = ": the table ends after " + std::to_string(index) + " of the " + std::to_string(count) +
                               " rows that NumberOfSequences states";
    const bool ended = m_nRowStart >= m_bytes.size();
    if (m_flaws.strict())
        return {PoolFileResult::Status::Incomplete,
                QString::fromStdString(ended ? m_flaws.at(lineOf(m_bytes.size())) + ending
                                             : m_flaws.at(lineOf(m_nRowStart)) + ": the row of sequence No. " +
                                                   std::to_string(index) + " cannot be read")};
    PoolFileResult result{
        PoolFileResult::Status::Incomplete,
        QStringLiteral("Couldn't read sequence %1 of %2 from file: %3").arg(index + 1).arg(count).arg(path)};
    result.place = QString::fromStdString(table != Table::Found ? tableTrouble(table)
                                          : ended               ? m_flaws.at(lineOf(m_bytes.size())) + ending
                                                                : fieldTrouble(static_cast<std::size_t>(index)));
    return result;
}

// The field that the row failed at: one that is not a number or a word, or one that the file ends before.
std::string PoolFileReader::fieldTrouble(std::size_t index)
{
    m_reader.skipSpace();
    const std::string title = PoolFileFormat::columnTitle(m_layout, m_nField);
    const std::string row = m_flaws.rowAt(lineOf(std::max(m_nRowStart, m_reader.position())), index);
    return m_reader.atEnd() ? row + ": the file ends before the field " + title
                            : row + ": the field " + title + " cannot be read";
}

// Passes the words up to "[Sequences]" and the header line of the layout.
PoolFileReader::Table PoolFileReader::skipToTable()
{
    std::string_view word;
    while (m_reader.readWord(word))
        if (word == PoolFileFormat::kSequencesLine) {
            // The word ends at a line end: the header line starts after the white space.
            m_reader.skipSpace();
            // The header's line end is looked at on its own, so that text after it is seen.
            std::string_view header = PoolFileFormat::header(m_layout);
            header.remove_suffix(1);
            if (!m_reader.match(header))
                return Table::NoHeaderLine;
            if (!restOfLineBlank(m_reader.position()))
                m_flaws.textAfterHeader(lineOf(m_reader.position()));
            return Table::Found;
        }
    return Table::Missing;
}

bool PoolFileReader::counted(bool read)
{
    m_nField += read ? 1 : 0;
    return read;
}

bool PoolFileReader::skipIntegers(int count)
{
    SYS_INT ignored = 0;
    for (int i = 0; i < count; ++i)
        if (!counted(m_reader.readInteger(ignored)))
            return false;
    return true;
}

bool PoolFileReader::skipReals(int count)
{
    for (int i = 0; i < count; ++i)
        if (!counted(m_reader.skipReal()))
            return false;
    return true;
}

bool PoolFileReader::readRow(SYSVector<SYSDNA>& pool, SYSVector<SYSDNAGenParameters>& records)
{
    m_reader.skipSpace();
    m_nRowStart = m_reader.position();
    m_nField = 0;
    std::string_view text;
    std::string_view origin;
    SYS_INT sequenceLength = 0;
    SYS_INT baseLength = 0;
    if (!skipIntegers(1) || !counted(m_reader.readWord(text)) || !counted(m_reader.readInteger(sequenceLength)) ||
        !counted(m_reader.readInteger(baseLength)) || !skipReals(2))
        return false;
    if (m_layout == PoolFileFormat::Layout::Current && !skipIntegers(4))
        return false;
    if (!counted(m_reader.readWord(origin)))
        return false;
    SYSDNAGenParameters& record = records.emplace_back();
    record.m_nSequenceLength = sequenceLength;
    record.m_nBaseLength = baseLength;
    record.m_nOrigin = PoolFileFormat::originOf(origin);
    record.m_eStrategy = PoolFileFormat::strategyOf(origin);
    if (record.m_nOrigin != AddedManually && !readRecordTail(record)) {
        records.pop_back();
        return false;
    }
    checkRowLine(pool.size());
    takeLetters(text, pool.size());
    pool.emplace_back(m_text.c_str());
    return true;
}

void PoolFileReader::takeLetters(std::string_view text, std::size_t index)
{
    if (!m_flaws.strict()) {
        if (text != PoolFileFormat::kEmptySequence && BaseLetters::firstNonBase(text) != std::string_view::npos)
            m_flaws.lettersDropped(lineOf(m_nRowStart));
        m_text.assign(text);
    } else if (text == PoolFileFormat::kEmptySequence) {
        m_text.clear();
    } else {
        SequenceLetters::checkedInto(m_text, text, m_letters,
                                     [&] { return m_flaws.rowAt(lineOf(m_nRowStart), index); });
    }
}

void PoolFileReader::checkRowLine(std::size_t index)
{
    const std::size_t end = m_reader.position();
    if (m_bytes.substr(m_nRowStart, end - m_nRowStart).find_first_of("\r\n") != std::string_view::npos)
        m_flaws.rowAcrossLines(lineOf(m_nRowStart), index);
    if (!restOfLineBlank(end))
        m_flaws.textAfterRow(lineOf(m_nRowStart), index);
}

bool PoolFileReader::restOfLineBlank(std::size_t position) const
{
    for (; position < m_bytes.size() && !TextLines::isLineEnd(m_bytes[position]); ++position)
        if (!isSpaceAscii(m_bytes[position]))
            return false;
    return true;
}

std::size_t PoolFileReader::lineOf(std::size_t position)
{
    m_nLine += TextLines::lineEndsIn(m_bytes, m_nLinePos, position);
    m_nLinePos = std::max(m_nLinePos, position);
    return m_nLine;
}

bool PoolFileReader::readRecordTail(SYSDNAGenParameters& record)
{
    FormattedReader& in = m_reader;
    if (!counted(in.readInteger(record.m_nNumberOfSequences)) || !counted(in.readInteger(record.m_nRandomSeed)))
        return false;
    GenerationConstraints c;
    for (const ConstraintField* column : PoolFileFormat::kConstraintColumns) {
        if (SYS_INT* ban = column->flag(c)) {
            if (!counted(in.readInteger(*ban)))
                return false;
            *ban = *ban != 0 ? 1 : 0;
        } else if (!counted(in.readReal(*column->real(c)))) {
            return false;
        }
    }
    TmConditions conditions;
    for (SYS_DOUBLE* value : {&conditions.sampleConc, &conditions.saltConc, &conditions.formamideConc})
        if (!counted(in.readReal(*value)))
            return false;
    std::string_view method;
    if (!counted(in.readWord(method)))
        return false;
    conditions.method = static_cast<TmMethod>(PoolFileFormat::tmMethodOf(method, m_layout));
    record.setConstraints(c);
    record.setTmConditions(conditions);
    return true;
}
