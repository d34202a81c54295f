#include "pool/PoolInput.h"

#include "pool/CsvText.h"
#include "pool/InputFile.h"
#include "pool/Origin.h"
#include "pool/PoolFileFormat.h"
#include "pool/PoolFileReader.h"
#include "pool/SequenceListFile.h"
#include "sequence/FastaReader.h"
#include "sequence/TextLines.h"

#include <algorithm>
#include <stdexcept>

namespace {

using Kind = PoolInput::Kind;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Control characters other than white space do not occur in text files; a program or an
// archive holds them within its first bytes.
bool isRefused(unsigned char byte)
{
    // Tab to carriage return (9 to 13) pass, and so do bytes from 0x80 on, which UTF-8 text may
    // hold.
    return (byte < 0x20 && (byte < '\t' || byte > '\r')) || byte == 0x7f;
}

} // namespace

// Blocks of a fixed size, tested without a branch per byte, which the compiler makes vector code.
bool PoolInput::isText(std::string_view bytes)
{
    constexpr std::size_t kBlock = 64;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t i = 0;
    for (; i + kBlock <= bytes.size(); i += kBlock) {
        unsigned char refused = 0;
        for (std::size_t j = 0; j < kBlock; ++j) {
            const unsigned char byte = data[i + j];
            const bool control = (byte < 0x20) & (static_cast<unsigned char>(byte - '\t') > '\r' - '\t');
            refused |= static_cast<unsigned char>(control | (byte == 0x7f));
        }
        if (refused)
            return false;
    }
    return std::none_of(data + i, data + bytes.size(), isRefused);
}

namespace {

std::string_view trimmedLine(std::string_view line)
{
    const auto start = line.find_first_not_of(" \t\r\f\v");
    if (start == std::string_view::npos)
        return {};
    return line.substr(start, line.find_last_not_of(" \t\r\f\v") - start + 1);
}

// Each line without its line end and the blanks around it, with its number from 1.
template <class Visit>
void forEachLine(std::string_view bytes, Visit visit)
{
    TextLines lines(bytes);
    std::string_view line;
    while (lines.next(line))
        visit(trimmedLine(line), lines.number());
}

std::string_view firstLine(std::string_view bytes)
{
    TextLines lines(bytes);
    std::string_view line;
    while (lines.next(line))
        if (!trimmedLine(line).empty())
            return trimmedLine(line);
    return {};
}

std::vector<std::string_view> fieldsOf(std::string_view line, char separator)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const auto end = line.find(separator);
        fields.push_back(trimmedLine(line.substr(0, end)));
        if (end == std::string_view::npos)
            return fields;
        line.remove_prefix(end + 1);
    }
}

// Field index of the line, trimmed as fieldsOf trims it, or nothing when the line has fewer.
std::optional<std::string_view> fieldAt(std::string_view line, char separator, std::size_t index)
{
    for (std::size_t i = 0; i < index; ++i) {
        const auto end = line.find(separator);
        if (end == std::string_view::npos)
            return std::nullopt;
        line.remove_prefix(end + 1);
    }
    return trimmedLine(line.substr(0, line.find(separator)));
}

// The header fields of a line of a table, comma-separated ones unquoted.
std::vector<std::string> headerFields(std::string_view line, char separator)
{
    std::vector<std::string> fields;
    if (separator == ',')
        CsvText(line).next(fields);
    else
        for (std::string_view field : fieldsOf(line, separator))
            fields.emplace_back(field);
    return fields;
}

// The separator and the index of the "Sequence" column of an analysis table's header line, whose
// first column is "No." or, in a table of named sequences, "Name".
std::optional<std::pair<char, std::size_t>> tableColumn(std::string_view line)
{
    for (char separator : {'\t', ','}) {
        const std::vector<std::string> fields = headerFields(line, separator);
        const auto column = std::find(fields.begin(), fields.end(), "Sequence");
        if (fields.size() > 1 && (fields.front() == "No." || fields.front() == "Name") && column != fields.end())
            return std::pair{separator, static_cast<std::size_t>(column - fields.begin())};
    }
    return std::nullopt;
}

[[noreturn]] void refuseRow(const std::string& path, std::size_t line)
{
    throw std::runtime_error(path + ":" + std::to_string(line) + ": the row has no \"Sequence\" column");
}

} // namespace

Kind PoolInput::kindOf(std::string_view bytes)
{
    const std::string_view line = firstLine(bytes);
    if (line.starts_with('['))
        return Kind::PoolFile;
    if (line.starts_with('>'))
        return Kind::Fasta;
    if (line.starts_with("Number of sequences:"))
        return Kind::SequenceList;
    if (tableColumn(line))
        return Kind::Table;
    return Kind::Lines;
}

namespace {

void readList(std::string_view bytes, const std::string& path, SequenceTexts& out)
{
    FormattedReader reader(bytes);
    SYS_INT count = 0;
    if (!SequenceListFormat::readHeader(reader, count))
        throw std::runtime_error(path + ":" + std::to_string(TextLines::lineAt(bytes, reader.position())) +
                                 ": the count of the sequence list is not a number from 0 on");
    std::string_view word;
    for (SYS_INT i = 0; i < count; ++i) {
        if (!reader.readWord(word))
            throw std::runtime_error(path + ":" + std::to_string(TextLines::lineAt(bytes, reader.position())) +
                                     ": the sequence list ends after " + std::to_string(i) + " of the " +
                                     std::to_string(count) + " sequences that its first line states");
        out.texts.emplace_back(word == SequenceListFormat::kEmptySequence ? std::string_view() : word);
    }
    reader.skipSpace();
    if (!reader.atEnd())
        out.warnings.push_back(path + ":" + std::to_string(TextLines::lineAt(bytes, reader.position())) +
                               ": text after the " + std::to_string(count) +
                               " sequences that the first line states is not read");
}

// A quoted field may hold line ends, so the records are not the lines.
void readCsvTable(std::string_view bytes, const std::string& path, std::size_t column, SequenceTexts& out)
{
    CsvText records(bytes);
    std::vector<std::string> fields;
    bool header = true;
    while (records.next(fields)) {
        if (fields.size() == 1 && fields.front().empty())
            continue;
        if (header) {
            header = false;
            continue;
        }
        if (column >= fields.size())
            refuseRow(path, records.line());
        out.texts.push_back(fields[column]);
    }
}

void readTable(std::string_view bytes, const std::string& path, SequenceTexts& out)
{
    // Plain names, not a structured binding: clang before 16 refuses to capture one in a lambda.
    const auto table = *tableColumn(firstLine(bytes));
    const char separator = table.first;
    const std::size_t column = table.second;
    if (separator == ',') {
        readCsvTable(bytes, path, column, out);
        return;
    }
    bool header = true;
    forEachLine(bytes, [&](std::string_view line, std::size_t number) {
        if (line.empty())
            return;
        if (header) {
            header = false;
            return;
        }
        const std::optional<std::string_view> field = fieldAt(line, separator, column);
        if (!field)
            refuseRow(path, number);
        out.texts.emplace_back(*field);
    });
}

void readLines(std::string_view bytes, SequenceTexts& out)
{
    forEachLine(bytes, [&](std::string_view line, std::size_t) {
        if (!line.empty())
            out.texts.emplace_back(line);
    });
}

// Rows after the NumberOfSequences that the [Pool] section states are not read: say so.
std::optional<std::string> extraRows(std::string_view bytes, std::size_t count, const std::string& path)
{
    const auto table = bytes.find(PoolFileFormat::kSequencesLine);
    if (table == std::string_view::npos)
        return std::nullopt;
    std::size_t rows = 0;
    std::size_t firstExtra = 0;
    bool header = true;
    forEachLine(bytes.substr(table), [&](std::string_view line, std::size_t number) {
        if (number == 1 || line.empty())
            return;
        if (header) {
            header = false;
            return;
        }
        if (++rows == count + 1)
            firstExtra = number;
    });
    if (rows <= count)
        return std::nullopt;
    return path + ":" + std::to_string(TextLines::lineAt(bytes, table) + firstExtra - 1) + ": " +
           std::to_string(rows - count) + " rows after the " + std::to_string(count) +
           " that NumberOfSequences states are not read";
}

PoolInput poolFile(std::string_view bytes, const std::string& path, const LetterRule& rule)
{
    PoolFileContent content = PoolFileReader::parse(bytes, QString::fromStdString(path), {true, rule});
    if (!content.result.ok())
        throw std::runtime_error(content.result.message.toStdString());
    PoolInput input;
    input.kind = Kind::PoolFile;
    if (std::optional<std::string> warning = extraRows(bytes, content.pool.size(), path))
        input.warnings.push_back(std::move(*warning));
    input.pool = std::move(content.pool);
    input.records = std::move(content.records);
    input.conditions = content.conditions;
    return input;
}

// gzip content is inflated once, as gzip itself reads it; compressed data inside is then refused
// like any binary, so that a file that inflates to itself cannot make the reader recurse forever.
std::string_view inflatedOnce(std::string_view bytes, const std::string& path, std::string& inflated)
{
    if (!InputFile::isGzip(bytes))
        return bytes;
    inflated = InputFile::inflate(bytes, path);
    return inflated;
}

std::string_view textOf(std::string_view bytes, const std::string& path)
{
    bytes = PoolInput::withoutMark(bytes);
    if (!PoolInput::isText(bytes))
        PoolInput::refuseBinary(path);
    return bytes;
}

} // namespace

std::string_view PoolInput::trimmed(std::string_view line)
{
    return trimmedLine(line);
}

std::string_view PoolInput::withoutMark(std::string_view bytes)
{
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    return bytes;
}

void PoolInput::refuseBinary(const std::string& path)
{
    throw std::runtime_error(path + " is not a sequence file (it holds bytes that no text holds)");
}

std::string PoolInput::where(const std::string& path, std::size_t index, std::optional<std::string_view> header)
{
    std::string text = path + ": sequence No. " + std::to_string(index);
    if (header)
        text += " (" + std::string(fastaName(*header)) + ")";
    return text;
}

PoolInput PoolInput::read(const std::string& path, const LetterRule& rule)
{
    return parse(InputFile::read(path), path == "-" ? "standard input" : path, rule);
}

PoolInput PoolInput::parse(std::string_view bytes, const std::string& path, const LetterRule& rule)
{
    std::string inflated;
    const std::string_view text = textOf(inflatedOnce(bytes, path, inflated), path);
    if (kindOf(text) == Kind::PoolFile)
        return poolFile(text, path, rule);
    SequenceTexts texts = SequenceTexts::textsOf(text, path);
    PoolInput input;
    input.kind = texts.kind;
    input.pool.reserve(texts.texts.size());
    std::string letters;
    for (std::size_t i = 0; i < texts.texts.size(); ++i) {
        SequenceLetters::checkedInto(letters, texts.texts[i], rule, [&] {
            return where(path, i,
                         i < texts.names.size() ? std::optional<std::string_view>(texts.names[i]) : std::nullopt);
        });
        input.pool.emplace_back(letters.c_str());
    }
    input.names = std::move(texts.names);
    input.warnings = std::move(texts.warnings);
    SYSDNAGenParameters record;
    record.m_nOrigin = AddedManually;
    input.records = SYSVector<SYSDNAGenParameters>(input.pool.size(), record);
    return input;
}

SequenceTexts SequenceTexts::parse(std::string_view bytes, const std::string& path)
{
    std::string inflated;
    return textsOf(textOf(inflatedOnce(bytes, path, inflated), path), path);
}

SequenceTexts SequenceTexts::textsOf(std::string_view text, const std::string& path)
{
    SequenceTexts out;
    out.kind = PoolInput::kindOf(text);
    switch (out.kind) {
    case Kind::PoolFile:
        throw std::runtime_error(path + " is a pool file, which holds no templates");
    case Kind::Fasta: {
        std::vector<FastaRecord> records = FastaReader::parse(text, path);
        out.texts.reserve(records.size());
        out.names.reserve(records.size());
        for (FastaRecord& record : records) {
            out.texts.push_back(std::move(record.text));
            out.names.push_back(std::move(record.header));
        }
        break;
    }
    case Kind::SequenceList:
        readList(text, path, out);
        break;
    case Kind::Table:
        readTable(text, path, out);
        break;
    case Kind::Lines:
        readLines(text, out);
        break;
    }
    return out;
}
