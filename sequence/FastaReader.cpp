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
    if (isBlank(record.text))
        throw std::runtime_error(path + ":" + std::to_string(record.line) + ": the FASTA record '" +
                                 std::string(fastaName(record.header)) + "' holds no sequence");
}

} // namespace

std::string_view fastaName(std::string_view header)
{
    return header.substr(0, header.find_first_of(" \t"));
}

std::vector<FastaRecord> FastaReader::parse(std::string_view text, const std::string& path)
{
    std::vector<FastaRecord> records;
    TextLines lines(text);
    std::string_view line;
    while (lines.next(line)) {
        const std::size_t number = lines.number();
        if (line.starts_with('>')) {
            if (!records.empty())
                refuseEmpty(records.back(), path);
            records.push_back({std::string(withoutTrailingBlanks(line.substr(1))), {}, number});
        } else if (!line.starts_with(';') && !isBlank(line)) {
            if (records.empty())
                throw std::runtime_error(path + ":" + std::to_string(number) +
                                         ": sequence text before the first FASTA header");
            std::string& sequence = records.back().text;
            if (sequence.empty())
                sequence.reserve(line.size() + 1);
            sequence.append(line).push_back('\n');
        }
    }
    if (!records.empty())
        refuseEmpty(records.back(), path);
    return records;
}
