#include "pool/ChunkedLines.h"

#include "pool/PoolInput.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

ChunkedLines::ChunkedLines(int fd, std::string name) : m_nFd(fd), m_strName(std::move(name))
{
    while (m_view.size() < kByteOrderMark.size() && refill()) {
    }
    skipMark();
}

ChunkedLines::ChunkedLines(std::string_view text) : m_view(text), m_nRead(text.size()), m_bEnd(true)
{
    skipMark();
    m_bText = PoolInput::isText(m_view.substr(m_nPos));
}

void ChunkedLines::skipMark()
{
    if (m_view.starts_with(kByteOrderMark))
        m_nPos = kByteOrderMark.size();
}

bool ChunkedLines::refill()
{
    if (m_bEnd)
        return false;
    m_buffer.erase(0, m_nPos);
    m_nPos = 0;
    m_nNextLf = std::string_view::npos;
    const std::size_t filled = m_buffer.size();
    m_buffer.resize(std::max(filled + kChunk, 2 * filled));
    ssize_t count = 0;
    do
        count = ::read(m_nFd, m_buffer.data() + filled, m_buffer.size() - filled);
    while (count < 0 && errno == EINTR);
    if (count < 0) {
        m_bFailed = true;
        throw std::runtime_error("cannot read " + m_strName + ": " + std::strerror(errno));
    }
    m_buffer.resize(filled + static_cast<std::size_t>(count));
    m_view = m_buffer;
    m_nRead += static_cast<std::size_t>(count);
    const std::string_view fresh = m_view.substr(filled);
    // The mark is no part of the text; before it is skipped it sits at the buffer's front.
    m_bText = m_bText && PoolInput::isText(m_nRead == fresh.size() && fresh.starts_with(kByteOrderMark)
                                               ? fresh.substr(kByteOrderMark.size())
                                               : fresh);
    m_bEnd = count == 0;
    return count > 0;
}

bool ChunkedLines::next(std::string_view& line)
{
    for (;;) {
        if (m_nNextLf == std::string_view::npos || m_nNextLf < m_nPos) {
            const void* lf = std::memchr(m_view.data() + m_nPos, '\n', m_view.size() - m_nPos);
            m_nNextLf = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - m_view.data()) : m_view.size();
        }
        const void* cr = std::memchr(m_view.data() + m_nPos, '\r', m_nNextLf - m_nPos);
        const std::size_t end = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - m_view.data()) : m_nNextLf;
        // A line is whole once its end is read, and a CR's once the byte after it is.
        const bool whole = end < m_view.size() && (m_view[end] == '\n' || end + 1 < m_view.size());
        if (!whole && !m_bEnd) {
            refill();
            continue;
        }
        if (m_nPos == m_view.size())
            return false;
        line = m_view.substr(m_nPos, end - m_nPos);
        m_nPos = end;
        if (m_nPos < m_view.size())
            m_nPos += m_view[m_nPos] == '\r' && m_nPos + 1 < m_view.size() && m_view[m_nPos + 1] == '\n' ? 2 : 1;
        ++m_nNumber;
        return true;
    }
}

void ChunkedLines::drain()
{
    while (!m_bEnd) {
        m_nPos = m_view.size();
        refill();
    }
}
