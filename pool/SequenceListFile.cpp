#include "pool/SequenceListFile.h"

#include "pool/NumberText.h"

void SequenceListFormat::appendHeader(std::string& out, std::size_t count)
{
    out += "Number of sequences: ";
    NumberText::appendInteger(out, static_cast<SYS_INT>(count));
    out += "\r\n";
}

void SequenceListFormat::appendLine(std::string& out, std::string_view letters)
{
    out += letters.empty() ? kEmptySequence : letters;
    out += "\r\n";
}

bool SequenceListFormat::readHeader(FormattedReader& reader, SYS_INT& count)
{
    reader.skipSpace();
    return reader.match("Number of sequences: ") && reader.readInteger(count) && count >= 0;
}
