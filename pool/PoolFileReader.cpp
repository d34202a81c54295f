/*
 * Reads a pool file in two passes over the same bytes: IniProfile supplies version, row count and
 * Tm conditions, then a FormattedReader walks the table row by row. The version picks the layout,
 * and the layout decides the header to match, the columns to skip and the method words.
 * skipToTable has to run once before the first readRow, which expects the reader to stand at a
 * row. Sequences and records grow in step and reach the result only when the last row is in.
 */
#include "pool/PoolFileReader.h"

#include "pool/IniProfile.h"
#include "pool/Origin.h"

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

PoolFileContent invalidValue(std::string_view key)
{
    return failure(PoolFileResult::Status::InvalidValue,
                   QStringLiteral("Invalid value of %1!").arg(QString::fromUtf8(key.data(), key.size())));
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

PoolFileContent PoolFileReader::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(PoolFileResult::Status::CannotOpen, QStringLiteral("Couldn't open file: %1").arg(path));
    const QByteArray bytes = file.readAll();
    return parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), path);
}

PoolFileContent PoolFileReader::parse(std::string_view bytes, const QString& path)
{
    const IniProfile profile(bytes);
    const auto layout = PoolFileFormat::layoutOf(profile.getString("Header", "Version", "0.0", kShortValue));
    if (!layout)
        return failure(PoolFileResult::Status::InvalidVersion, QStringLiteral("Invalid version!"));

    SYS_INT count = 0;
    // A missing key reads as 0 and gives an empty pool; a negative count is refused here because
    // the cast to std::size_t below would make it huge.
    if (!numberIn(profile.getString("Pool", "NumberOfSequences", "0", kShortValue), count) || count < 0)
        return invalidValue("NumberOfSequences");
    TmConditions conditions;
    const std::pair<std::string_view, SYS_DOUBLE*> concentrations[] = {
        {"SampleConcentration", &conditions.sampleConc},
        {"SaltConcentration", &conditions.saltConc},
        {"FormamideConcentration", &conditions.formamideConc},
    };
    // Matched to the keys above by position, so both lists must keep the same order. A missing key
    // takes its default; only a value that does not begin with a number is refused.
    const std::string_view defaults[] = {"2e-7", "1.0", "0.0"};
    for (std::size_t i = 0; i < std::size(concentrations); ++i) {
        const auto& [key, target] = concentrations[i];
        if (!numberIn(profile.getString("Pool", key, defaults[i], kConcentrationValue), *target))
            return invalidValue(key);
    }
    conditions.method = static_cast<TmMethod>(
        PoolFileFormat::tmMethodOf(profile.getString("Pool", "TmMethod", "Automatic", kMethodValue), *layout));

    PoolFileContent content;
    content.conditions = conditions;
    PoolFileReader reader(bytes, *layout);
    // The outcome is looked at only inside the row loop, so with a count of 0 a missing table is
    // no error.
    const bool tableFound = reader.skipToTable();
    SYSVector<SYSDNA> pool;
    SYSVector<SYSDNAGenParameters> records;
    // The count is the file's word: room for no more rows than the bytes can hold.
    const auto room = std::min<std::size_t>(static_cast<std::size_t>(count), bytes.size() / kShortestRow);
    // A count of 1000000 in a file of 2400 bytes reserves 2400 / 24 = 100 rows.
    pool.reserve(room);
    records.reserve(room);
    // Each row is read into its place: a temporary sequence or record would be counted, moved and
    // uncounted again for every row.
    for (SYS_INT i = 0; i < count; ++i) {
        if (!tableFound || !reader.readRow(pool, records)) {
            content.result = {
                PoolFileResult::Status::Incomplete,
                QStringLiteral("Couldn't read sequence %1 of %2 from file: %3").arg(i + 1).arg(count).arg(path)};
            return content;
        }
    }
    content.pool = std::move(pool);
    content.records = std::move(records);
    return content;
}

// Passes the words up to "[Sequences]" and the header line of the layout.
bool PoolFileReader::skipToTable()
{
    std::string_view word;
    while (m_reader.readWord(word))
        if (word == PoolFileFormat::kSequencesLine) {
            // The word ends at a line end: the header line starts after the white space.
            m_reader.skipSpace();
            // Matching the whole header both checks the layout and leaves the reader at the first
            // row.
            return m_reader.match(PoolFileFormat::header(m_layout));
        }
    return false;
}

bool PoolFileReader::skipIntegers(int count)
{
    SYS_INT ignored = 0;
    for (int i = 0; i < count; ++i)
        if (!m_reader.readInteger(ignored))
            return false;
    return true;
}

bool PoolFileReader::skipReals(int count)
{
    for (int i = 0; i < count; ++i)
        if (!m_reader.skipReal())
            return false;
    return true;
}

bool PoolFileReader::readRow(SYSVector<SYSDNA>& pool, SYSVector<SYSDNAGenParameters>& records)
{
    std::string_view text;
    std::string_view origin;
    SYS_INT sequenceLength = 0;
    SYS_INT baseLength = 0;
    // Column order: row number, sequence, its length, the base length, then GC and Tm, which are
    // passed over.
    if (!skipIntegers(1) || !m_reader.readWord(text) || !m_reader.readInteger(sequenceLength) ||
        !m_reader.readInteger(baseLength) || !skipReals(2))
        return false;
    if (m_layout == PoolFileFormat::Layout::Current && !skipIntegers(4))
        return false;
    if (!m_reader.readWord(origin))
        return false;
    SYSDNAGenParameters& record = records.emplace_back();
    record.m_nSequenceLength = sequenceLength;
    record.m_nBaseLength = baseLength;
    record.m_nOrigin = PoolFileFormat::originOf(origin);
    record.m_eStrategy = PoolFileFormat::strategyOf(origin);
    // A row added by hand ends with its origin word; reading a tail there would take the next
    // row's fields for it.
    if (record.m_nOrigin != AddedManually && !readRecordTail(record)) {
        // The record was made in place before its tail was read, so a broken tail has to take it
        // off again; otherwise records would be one longer than pool.
        records.pop_back();
        return false;
    }
    // The view of the word has no terminating null, which the constructor taking c_str needs,
    // hence the copy.
    m_text.assign(text);
    pool.emplace_back(m_text.c_str());
    return true;
}

bool PoolFileReader::readRecordTail(SYSDNAGenParameters& record)
{
    FormattedReader& in = m_reader;
    if (!in.readInteger(record.m_nNumberOfSequences) || !in.readInteger(record.m_nRandomSeed))
        return false;
    // Gathered in locals and copied into the record only after the last field, so a broken tail
    // does not leave half of the constraints set.
    GenerationConstraints c;
    // The addresses stand in the order of the table's columns; a swap here would exchange bounds
    // silently.
    for (SYS_DOUBLE* bound : {&c.gcMin, &c.gcMax, &c.tmMin, &c.tmMax, &c.baseGCMin, &c.baseGCMax})
        if (!in.readReal(*bound))
            return false;
    for (SYS_INT* ban : {&c.noGGG, &c.noFraying, &c.noAUG, &c.noGUG, &c.noUUG}) {
        if (!in.readInteger(*ban))
            return false;
        *ban = *ban != 0 ? 1 : 0;
    }
    TmConditions conditions;
    for (SYS_DOUBLE* value : {&c.maxHomology, &conditions.sampleConc, &conditions.saltConc, &conditions.formamideConc})
        if (!in.readReal(*value))
            return false;
    std::string_view method;
    if (!in.readWord(method))
        return false;
    conditions.method = static_cast<TmMethod>(PoolFileFormat::tmMethodOf(method, m_layout));
    record.setConstraints(c);
    record.setTmConditions(conditions);
    return true;
}
