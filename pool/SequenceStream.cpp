#include "pool/SequenceStream.h"

#include "sequence/SequenceLetters.h"
#include "sequence/TextLines.h"

#include <stdexcept>

namespace {

// Batches of about this many bytes of letters, or of this many records, whichever comes first:
// big enough to share among all cores, small against the memory of the rest.
constexpr std::size_t kBatchBytes = 1 << 20;
constexpr std::size_t kBatchRecords = 1 << 14;

// Whether the first line that is not blank is complete in text.
bool firstLineComplete(std::string_view text)
{
    const auto start = text.find_first_not_of(" \t\r\n\f\v");
    return start != std::string_view::npos && text.find_first_of("\r\n", start) != std::string_view::npos;
}

} // namespace

void SequenceStream::Batch::clear()
{
    m_headers.clear();
    m_vecHeaderEnds.clear();
    m_letters.clear();
    m_vecEnds.clear();
}

SequenceStream::SequenceStream(const std::string& path, const LetterRule& rule, std::size_t part)
    : m_strShownPath(path == "-" ? "standard input" : path), m_rule(rule), m_input(path, part), m_reader(m_strShownPath)
{
    while (!firstLineComplete(m_buffer) && readMore()) {
    }
    const PoolInput::Kind kind = PoolInput::kindOf(PoolInput::withoutMark(m_buffer));
    m_bFasta = kind == PoolInput::Kind::Fasta;
    m_bStreams = m_bFasta || kind == PoolInput::Kind::Lines;
    m_batch.m_bNamed = m_bFasta;
}

bool SequenceStream::readMore()
{
    std::string_view bytes;
    if (m_bEnd || !m_input.next(bytes)) {
        m_bEnd = true;
        return false;
    }
    if (m_bStreams && !m_bBinary && !PoolInput::isText(bytes))
        m_bBinary = true;
    m_buffer.append(bytes);
    return true;
}

PoolInput SequenceStream::whole()
{
    // Room for all at once, as the whole reading makes it, instead of twice the size in the end.
    m_buffer.reserve(m_input.statedSize());
    while (readMore()) {
    }
    // The bytes go with this call, as they do when the input is read whole.
    const std::string bytes = std::move(m_buffer);
    return PoolInput::parse(bytes, m_strShownPath, m_rule);
}

void SequenceStream::forEach(const Visit& visit)
{
    m_buffer.erase(0, m_buffer.size() - PoolInput::withoutMark(m_buffer).size());
    m_bBinary = !PoolInput::isText(m_buffer);
    for (;;) {
        if (m_bBinary || m_layoutFault)
            m_buffer.clear();
        else
            takeLines(false);
        if (!m_letterFault && (m_batch.bases() >= kBatchBytes || m_batch.size() >= kBatchRecords))
            handOn(visit);
        if (!readMore())
            break;
    }
    if (!m_bBinary && !m_layoutFault)
        takeLines(true);
    if (m_bBinary)
        PoolInput::refuseBinary(m_strShownPath);
    if (m_layoutFault)
        throw std::runtime_error(*m_layoutFault);
    if (m_letterFault)
        throw std::runtime_error(*m_letterFault);
    if (m_batch.size() > 0)
        handOn(visit);
}

void SequenceStream::takeLines(bool atEnd)
{
    std::size_t end = m_buffer.size();
    if (!atEnd) {
        // A CR at the end may be the first half of a CR LF.
        const std::size_t limit = end - (end > 0 && m_buffer.back() == '\r' ? 1 : 0);
        const auto last = limit == 0 ? std::string::npos : m_buffer.find_last_of("\r\n", limit - 1);
        end = last == std::string::npos ? 0 : last + 1;
    }
    try {
        TextLines lines(std::string_view(m_buffer).substr(0, end));
        std::string_view line;
        while (lines.next(line))
            takeLine(line, m_nLines + lines.number());
        m_nLines += lines.number();
        if (m_bFasta && atEnd && m_reader.finish(m_record))
            takeRecord(true);
    } catch (const std::runtime_error& fault) {
        m_layoutFault = fault.what();
    }
    m_buffer.erase(0, end);
}

// A line of text with one sequence a line is the sequence, blanks around it not read.
void SequenceStream::takeLine(std::string_view line, std::size_t number)
{
    if (m_bFasta) {
        if (m_reader.add(line, number, m_record))
            takeRecord(true);
        return;
    }
    line = PoolInput::trimmed(line);
    if (line.empty())
        return;
    m_record.text.assign(line);
    takeRecord(false);
}

void SequenceStream::takeRecord(bool named)
{
    const SizeType index = m_nRecords++;
    if (m_letterFault)
        return;
    try {
        SequenceLetters::checkedInto(m_letters, m_record.text, m_rule, [&] {
            return PoolInput::where(m_strShownPath, index,
                                    named ? std::optional<std::string_view>(m_record.header) : std::nullopt);
        });
    } catch (const InvalidLetter& fault) {
        m_letterFault = fault.what();
        return;
    }
    if (m_batch.size() == 0)
        m_batch.m_nFirst = index;
    m_batch.m_letters.append(m_letters);
    m_batch.m_vecEnds.push_back(m_batch.m_letters.size());
    m_batch.m_headers.append(m_record.header);
    m_batch.m_vecHeaderEnds.push_back(m_batch.m_headers.size());
}

void SequenceStream::handOn(const Visit& visit)
{
    visit(m_batch);
    m_batch.clear();
}
