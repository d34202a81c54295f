/*
 * Splits reference text into named strands and adds them to the caller's ReferenceStrands. parse
 * decides once, from the first character that is not blank, whether the text is FASTA, then
 * gathers letters line by line until flush hands them over: at the next header and at the end for
 * FASTA, after each line otherwise.
 */
#include "pool/ReferenceFile.h"

#include "pool/InputFile.h"

namespace {

std::string withoutBlanks(std::string_view line)
{
    std::string letters;
    letters.reserve(line.size());
    for (const char letter : line)
        if (letter != ' ' && letter != '\t' && letter != '\r')
            letters += letter;
    return letters;
}

} // namespace

void ReferenceFile::read(const std::string& path, ReferenceStrands& references)
{
    parse(InputFile::read(path), path, references);
}

void ReferenceFile::parse(std::string_view text, const std::string& path, ReferenceStrands& references)
{
    const bool fasta =
        text.find_first_not_of(" \t\r\n") != std::string_view::npos && text[text.find_first_not_of(" \t\r\n")] == '>';
    std::string name, letters;
    // A record without letters adds nothing, so blank lines and bare headers leave no strand,
    // though they still count in the line numbers. clear() makes letters usable again after the
    // move.
    const auto flush = [&] {
        if (!letters.empty())
            references.add(name, std::move(letters));
        letters.clear();
    };
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (fasta && !line.empty() && line.front() == '>') {
            flush();
            // As the name starts at index 1, the index of the last character kept is also its
            // length: in ">chr1 " it is 4, which gives "chr1".
            name = withoutBlanks(line.substr(1)).empty() ? path + ":" + std::to_string(number)
                                                         : std::string(line.substr(1, line.find_last_not_of(" \t\r")));
        } else if (fasta) {
            letters += withoutBlanks(line);
        } else {
            name = path + ":" + std::to_string(number);
            letters = withoutBlanks(line);
            flush();
        }
    }
    flush();
}
