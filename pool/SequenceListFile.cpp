/*
 * Holds the parts of the sequence-list format that do not depend on the element type.
 */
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

// count may have changed even when this returns false, since a negative number is read before it
// is refused.
bool SequenceListFormat::readHeader(FormattedReader& reader, SYS_INT& count)
{
    reader.skipSpace();
    return reader.match("Number of sequences: ") && reader.readInteger(count) && count >= 0;
}

// From the stream's buffer, as a stream buffer iterator reads, whatever the stream's state.
std::string SequenceListFormat::readAll(std::istream& in)
{
    constexpr std::streamsize kBlock = 1 << 16;
    std::streambuf* const buffer = in.rdbuf();
    std::string text;
    std::size_t filled = 0;
    while (buffer) {
        text.resize(filled + kBlock);
        const auto count = static_cast<std::size_t>(buffer->sgetn(text.data() + filled, kBlock));
        filled += count;
        // A block that is not full ends the reading: 70000 bytes come as 65536 and 4464, and the
        // last resize cuts off the unused room.
        if (count < static_cast<std::size_t>(kBlock))
            break;
    }
    text.resize(filled);
    return text;
}
