#include "pool/CsvText.h"

#include "sequence/TextLines.h"

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

} // namespace

void CsvText::appendField(std::string& line, std::string_view field)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        line += field;
        return;
    }
    line += '"';
    for (char c : field) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

bool CsvText::atLineEnd() const
{
    return m_nPos < m_text.size() && TextLines::isLineEnd(m_text[m_nPos]);
}

void CsvText::passLineEnd()
{
    if (m_text[m_nPos] == '\r' && m_nPos + 1 < m_text.size() && m_text[m_nPos + 1] == '\n')
        ++m_nPos;
    ++m_nPos;
    ++m_nNextLine;
}

bool CsvText::next(std::vector<std::string>& fields)
{
    if (m_nPos >= m_text.size())
        return false;
    m_nLine = m_nNextLine;
    std::size_t count = 0;
    for (;;) {
        while (m_nPos < m_text.size() && isBlank(m_text[m_nPos]))
            ++m_nPos;
        // The strings are kept from record to record, with their room.
        if (count == fields.size())
            fields.emplace_back();
        std::string& field = fields[count++];
        field.clear();
        if (m_nPos < m_text.size() && m_text[m_nPos] == '"')
            readQuoted(field);
        readPlain(field);
        if (m_nPos < m_text.size() && m_text[m_nPos] == ',') {
            ++m_nPos;
            continue;
        }
        if (atLineEnd())
            passLineEnd();
        fields.resize(count);
        return true;
    }
}

void CsvText::readQuoted(std::string& field)
{
    ++m_nPos;
    while (m_nPos < m_text.size()) {
        const char c = m_text[m_nPos];
        if (c == '"') {
            ++m_nPos;
            if (m_nPos >= m_text.size() || m_text[m_nPos] != '"')
                return;
            field += '"';
            ++m_nPos;
        } else if (TextLines::isLineEnd(c)) {
            const std::size_t start = m_nPos;
            passLineEnd();
            field += m_text.substr(start, m_nPos - start);
        } else {
            field += c;
            ++m_nPos;
        }
    }
}

// Up to the next comma or line end, without the blanks at its end.
void CsvText::readPlain(std::string& field)
{
    const std::size_t start = m_nPos;
    while (m_nPos < m_text.size() && m_text[m_nPos] != ',' && !TextLines::isLineEnd(m_text[m_nPos]))
        ++m_nPos;
    std::size_t end = m_nPos;
    while (end > start && isBlank(m_text[end - 1]))
        --end;
    field += m_text.substr(start, end - start);
}
