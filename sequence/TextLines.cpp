#include "sequence/TextLines.h"

#include <algorithm>
#include <cstring>

bool TextLines::next(std::string_view& line)
{
    if (m_nPos >= m_text.size())
        return false;
    if (m_nNextLf == std::string_view::npos || m_nNextLf < m_nPos) {
        m_nNextLf = m_text.find('\n', m_nPos);
        if (m_nNextLf == std::string_view::npos)
            m_nNextLf = m_text.size();
    }
    // LF and CR are searched with memchr, which looks at many bytes a step.
    const char* start = m_text.data() + m_nPos;
    const auto* cr = static_cast<const char*>(std::memchr(start, '\r', m_nNextLf - m_nPos));
    const std::size_t end = cr ? static_cast<std::size_t>(cr - m_text.data()) : m_nNextLf;
    line = m_text.substr(m_nPos, end - m_nPos);
    std::size_t after = end + 1;
    if (cr && after == m_nNextLf)
        ++after; // CR LF
    m_nPos = std::min(after, m_text.size());
    ++m_nNumber;
    return true;
}

std::size_t TextLines::lineAt(std::string_view text, std::size_t position)
{
    return 1 + lineEndsIn(text, 0, position);
}

std::size_t TextLines::lineEndsIn(std::string_view text, std::size_t from, std::size_t to)
{
    to = std::min(to, text.size());
    std::size_t ends = 0;
    for (std::size_t i = from; i < to; ++i)
        if (text[i] == '\r' || (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')))
            ++ends;
    return ends;
}
