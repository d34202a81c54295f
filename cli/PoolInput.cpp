/*
 * Reads a whole file into memory, tells its format from the first line that isn't blank and turns
 * it into a pool with one record per sequence. A pool file is left to PoolFileReader and brings
 * its own records and conditions; the other formats give bare sequences, to which parse adds
 * records marked AddedManually. Unreadable or incomplete input ends in a std::runtime_error.
 */
#include "cli/PoolInput.h"

#include "pool/Origin.h"
#include "pool/PoolFileReader.h"
#include "pool/SequenceListFile.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace {

// Leading blank lines and spaces are skipped, and either \r or \n ends the line. The result is a
// view into bytes, empty when there is nothing but white space.
std::string_view firstLine(std::string_view bytes)
{
    const auto start = bytes.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return {};
    const auto end = bytes.find_first_of("\r\n", start);
    return bytes.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// Whatever matches none of the markers counts as one sequence per line, so an empty file gives an
// empty pool, not an error.
PoolInput::Kind kindOf(std::string_view bytes)
{
    const std::string_view line = firstLine(bytes);
    if (line.starts_with('['))
        return PoolInput::Kind::PoolFile;
    if (line.starts_with('>'))
        return PoolInput::Kind::Fasta;
    FormattedReader reader(line);
    if (reader.match("Number of sequences:"))
        return PoolInput::Kind::SequenceList;
    return PoolInput::Kind::Lines;
}

std::string_view trimmed(std::string_view line)
{
    const auto start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos)
        return {};
    return line.substr(start, line.find_last_not_of(" \t\r") - start + 1);
}

// Each line, without its line end.
template <class Visit>
void forEachLine(std::string_view bytes, Visit visit)
{
    // A final line end adds no empty line: "a\nb\n" visits a and b, and so does "a\nb". Blank
    // lines in between are visited as empty views.
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        visit(trimmed(bytes.substr(0, end)));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
}

// Joins the lines of a record until the next header: ">x", "ac", "; note", "gt" gives acgt.
// Letters before the first header are dropped, and a header without letters still adds an entry.
SYSVector<SYSDNA> fastaSequences(std::string_view bytes)
{
    SYSVector<SYSDNA> pool;
    std::string letters;
    bool inRecord = false;
    const auto finish = [&] {
        if (inRecord)
            pool.push_back(SYSDNA(letters.c_str()));
        letters.clear();
    };
    forEachLine(bytes, [&](std::string_view line) {
        if (line.starts_with('>')) {
            finish();
            inRecord = true;
        } else if (!line.starts_with(';')) {
            letters += line;
        }
    });
    // The last record has no header after it to finish it.
    finish();
    return pool;
}

SYSVector<SYSDNA> lineSequences(std::string_view bytes)
{
    SYSVector<SYSDNA> pool;
    forEachLine(bytes, [&](std::string_view line) {
        // The copy into a std::string supplies the terminating zero that a view into the file's
        // bytes lacks.
        if (!line.empty())
            pool.push_back(SYSDNA(std::string(line).c_str()));
    });
    return pool;
}

SYSVector<SYSDNA> listSequences(std::string_view bytes, const std::string& path)
{
    std::istringstream in{std::string(bytes)};
    SYSVector<SYSDNA> pool;
    if (ReadSequenceList(in, pool) != SequenceListStatus::Complete)
        throw std::runtime_error("the sequence list " + path + " holds fewer sequences than its first line says");
    return pool;
}

} // namespace

PoolInput PoolInput::read(const std::string& path)
{
    // Binary mode keeps the bytes as they are in the file; the line functions deal with \r
    // themselves.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Couldn't open file: " + path);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return parse(bytes, path);
}

PoolInput PoolInput::parse(std::string_view bytes, const std::string& path)
{
    PoolInput input;
    input.kind = kindOf(bytes);
    if (input.kind == Kind::PoolFile) {
        PoolFileContent content = PoolFileReader::parse(bytes, QString::fromStdString(path));
        if (!content.result.ok())
            throw std::runtime_error(content.result.message.toStdString());
        input.pool = std::move(content.pool);
        input.records = std::move(content.records);
        input.conditions = content.conditions;
        return input;
    }
    input.pool = input.kind == Kind::Fasta          ? fastaSequences(bytes)
                 : input.kind == Kind::SequenceList ? listSequences(bytes, path)
                                                    : lineSequences(bytes);
    SYSDNAGenParameters record;
    record.m_nOrigin = AddedManually;
    // Records and pool run in parallel, the record at an index belonging to the sequence at the
    // same index.
    input.records = SYSVector<SYSDNAGenParameters>(input.pool.size(), record);
    return input;
}
