#include "pool/SequenceListFile.h"

#include "pool/NumberText.h"

void SequenceListFormat::writeHeader(std::ostream& out, std::size_t count)
{
    out << "Number of sequences: " << NumberText::integer(static_cast<SYS_INT>(count)) << "\r\n";
}

void SequenceListFormat::writeLine(std::ostream& out, const std::string& text)
{
    out << (text.empty() ? kEmptySequence : std::string_view(text)) << "\r\n";
}

bool SequenceListFormat::readHeader(FormattedReader& reader, SYS_INT& count)
{
    reader.skipSpace();
    return reader.match("Number of sequences: ") && reader.readInteger(count) && count >= 0;
}
