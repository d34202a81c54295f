#include "cli/DescriptorBuffer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

} // namespace

DescriptorBuffer::DescriptorBuffer(int fd) : m_nFd(fd), m_vecBuffer(kBufferSize)
{
    setp(m_vecBuffer.data(), m_vecBuffer.data() + m_vecBuffer.size());
}

DescriptorBuffer::~DescriptorBuffer()
{
    flushBuffer();
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c)
{
    if (!flushBuffer())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

// What does not fit goes out directly, after what was buffered.
std::streamsize DescriptorBuffer::xsputn(const char* data, std::streamsize count)
{
    if (count <= epptr() - pptr()) {
        std::memcpy(pptr(), data, static_cast<std::size_t>(count));
        pbump(static_cast<int>(count));
        return count;
    }
    return flushBuffer() && writeAll(data, static_cast<std::size_t>(count)) ? count : 0;
}

int DescriptorBuffer::sync()
{
    return flushBuffer() ? 0 : -1;
}

bool DescriptorBuffer::flushBuffer()
{
    const bool written = writeAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(m_vecBuffer.data(), m_vecBuffer.data() + m_vecBuffer.size());
    return written;
}

bool DescriptorBuffer::writeAll(const char* data, std::size_t size)
{
    if (!m_strFailure.empty())
        return false;
    while (size > 0) {
        const ssize_t written = ::write(m_nFd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            m_strFailure = std::strerror(written == 0 ? EIO : errno);
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}
