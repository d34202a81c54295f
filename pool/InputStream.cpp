#include "pool/InputStream.h"

#include "pool/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

InputStream::InputStream(const std::string& path, std::size_t part) : m_strPath(path), m_nPart(part)
{
    if (path == "-") {
        m_fd = STDIN_FILENO;
        return;
    }
    m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        InputFile::refuse(path, std::strerror(errno));
    m_bOwnsFd = true;
    struct stat info {};
    if (::fstat(m_fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(m_fd);
        InputFile::refuse(path, std::strerror(EISDIR));
    }
    m_bRegular = S_ISREG(info.st_mode);
    m_nStatedSize = info.st_size;
}

InputStream::~InputStream()
{
    if (m_pZ)
        inflateEnd(m_pZ.get());
    if (m_bOwnsFd)
        ::close(m_fd);
}

bool InputStream::fill()
{
    m_raw.resize(m_nPart);
    for (;;) {
        const ssize_t count = ::read(m_fd, m_raw.data(), m_raw.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            InputFile::refuse(m_strPath == "-" ? "standard input" : m_strPath, std::strerror(errno));
        m_nRaw = static_cast<std::size_t>(count);
        m_nRead += m_nRaw;
        if (count == 0) {
            m_bRawEnd = true;
            checkUnchanged();
        }
        return count > 0;
    }
}

// A file cut short (or grown) while it was read would give a part of its last sequence.
void InputStream::checkUnchanged()
{
    struct stat after {};
    if (m_bRegular && ::fstat(m_fd, &after) == 0 &&
        (after.st_size != m_nStatedSize || m_nRead != static_cast<std::size_t>(m_nStatedSize)))
        InputFile::refuse(m_strPath, std::string(InputFile::kChanged));
}

bool InputStream::next(std::string_view& bytes)
{
    if (!m_bStarted) {
        m_bStarted = true;
        // The magic bytes may come in reads of one byte each from a pipe.
        std::string first;
        while (first.size() < 2 && fill())
            first.append(m_raw, 0, m_nRaw);
        m_raw = std::move(first);
        m_nRaw = m_raw.size();
        m_bGzip = InputFile::isGzip(m_raw);
        if (m_bGzip) {
            m_pZ = std::make_unique<z_stream>();
            if (inflateInit2(m_pZ.get(), 16 + MAX_WBITS) != Z_OK) {
                m_pZ.reset();
                InputFile::refuse(m_strPath, "out of memory");
            }
            m_pZ->next_in = reinterpret_cast<Bytef*>(m_raw.data());
            m_pZ->avail_in = static_cast<uInt>(m_raw.size());
            return nextInflated(bytes);
        }
        bytes = m_raw;
        return !m_raw.empty();
    }
    if (m_bGzip)
        return nextInflated(bytes);
    if (m_bRawEnd || !fill())
        return false;
    bytes = std::string_view(m_raw.data(), m_nRaw);
    return true;
}

// As InputFile::inflate: a member's end is followed by the next member while input is left, and
// input that ends within a member is refused.
bool InputStream::nextInflated(std::string_view& bytes)
{
    z_stream& z = *m_pZ;
    m_inflated.resize(m_nPart);
    for (;;) {
        if (z.avail_in == 0 && !m_bRawEnd && fill()) {
            z.next_in = reinterpret_cast<Bytef*>(m_raw.data());
            z.avail_in = static_cast<uInt>(m_nRaw);
        }
        if (m_nStatus == Z_STREAM_END && (z.avail_in == 0 || inflateReset(&z) != Z_OK))
            return false;
        z.next_out = reinterpret_cast<Bytef*>(m_inflated.data());
        z.avail_out = static_cast<uInt>(m_inflated.size());
        m_nStatus = ::inflate(&z, Z_NO_FLUSH);
        if (m_nStatus != Z_OK && m_nStatus != Z_STREAM_END)
            InputFile::refuse(m_strPath, InputFile::gzipReason(z.msg));
        const std::size_t produced = m_inflated.size() - z.avail_out;
        if (produced > 0) {
            bytes = std::string_view(m_inflated.data(), produced);
            return true;
        }
    }
}
