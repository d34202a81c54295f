#include "sequence/FastaReader.h"

#include "sequence/AsciiCase.h"
#include "sequence/TextLines.h"

#include <algorithm>
#include <stdexcept>

namespace {

bool isBlank(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), isSpaceAscii);
}

// White space at the end of a header is no part of its description, and would not survive the
// header being written and read again.
std::string_view withoutTrailingBlanks(std::string_view header)
{
    const auto last = header.find_last_not_of(" \t\r\f\v");
    return last == std::string_view::npos ? std::string_view() : header.substr(0, last + 1);
}

void refuseEmpty(const FastaRecord& record, const std::string& path)
{
    // all_of is true of an empty range, so a header with no lines after it is refused too.
    if (isBlank(record.text))
        throw std::runtime_error(path + ":" + std::to_string(record.line) + ": the FASTA record '" +
                                 std::string(fastaName(record.header)) + "' holds no sequence");
}

// The members one by one: a string's own swap is far cheaper than the moves of std::swap.
void swapRecords(FastaRecord& a, FastaRecord& b)
{
    a.header.swap(b.header);
    a.text.swap(b.text);
    std::swap(a.line, b.line);
}

} // namespace

std::string_view fastaName(std::string_view header)
{
    return header.substr(0, header.find_first_of(" \t"));
}

bool FastaReader::add(std::string_view line, std::size_t number, FastaRecord& done)
{
    if (line.starts_with('>')) {
        const bool completed = m_bOpen;
        if (completed) {
            refuseEmpty(m_current, m_strPath);
            swapRecords(done, m_current);
        }
        m_bOpen = true;
        m_current.header.assign(withoutTrailingBlanks(line.substr(1)));
        m_current.text.clear();
        m_current.line = number;
        return completed;
    }
    if (!line.starts_with(';') && !isBlank(line)) {
        if (!m_bOpen)
            throw std::runtime_error(m_strPath + ":" + std::to_string(number) +
                                     ": sequence text before the first FASTA header");
        std::string& sequence = m_current.text;
        if (sequence.empty())
            sequence.reserve(line.size() + 1);
        sequence.append(line).push_back('\n');
    }
    return false;
}

bool FastaReader::finish(FastaRecord& done)
{
    if (!m_bOpen)
        return false;
    refuseEmpty(m_current, m_strPath);
    swapRecords(done, m_current);
    m_bOpen = false;
    return true;
}

std::vector<FastaRecord> FastaReader::parse(std::string_view text, const std::string& path)
{
    std::vector<FastaRecord> records;
    FastaReader reader(path);
    FastaRecord record;
    TextLines lines(text);
    std::string_view line;
    while (lines.next(line))
        if (reader.add(line, lines.number(), record))
            records.push_back(std::move(record));
    if (reader.finish(record))
        records.push_back(std::move(record));
    return records;
}
