#include "pool/ReferenceFile.h"

#include "pool/InputFile.h"
#include "sequence/TextLines.h"

namespace {

std::string withoutBlanks(std::string_view line)
{
    std::string letters;
    letters.reserve(line.size());
    for (const char letter : line)
        if (letter != ' ' && letter != '\t')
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
    const auto flush = [&] {
        if (!letters.empty())
            references.add(name, std::move(letters));
        letters.clear();
    };
    TextLines lines(text);
    std::string_view line;
    while (lines.next(line)) {
        const std::size_t number = lines.number();
        if (fasta && !line.empty() && line.front() == '>') {
            flush();
            name = withoutBlanks(line.substr(1)).empty() ? path + ":" + std::to_string(number)
                                                         : std::string(line.substr(1, line.find_last_not_of(" \t")));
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
