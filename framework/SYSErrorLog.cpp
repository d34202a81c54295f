#include "framework/SYSErrorLog.h"

#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace {

int openLog(const std::string& path, int mode)
{
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | mode, 0666);
}

} // namespace

SYSErrorLog::SYSErrorLog(std::string path) : m_strPath(std::move(path))
{
}

void SYSErrorLog::clear()
{
    std::lock_guard lock(m_mutex);
    clearLocked();
}

void SYSErrorLog::clearLocked()
{
    if (m_strPath.empty())
        return;
    const int fd = openLog(m_strPath, O_TRUNC);
    if (fd >= 0)
        ::close(fd);
}

void SYSErrorLog::append(const std::string& text) noexcept
{
    std::lock_guard lock(m_mutex);
    if (m_strPath.empty())
        return;
    const int fd = openLog(m_strPath, O_APPEND);
    if (fd < 0)
        return;
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t written = ::write(fd, rest.data(), rest.size());
        if (written <= 0)
            break;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    ::close(fd);
}

void SYSErrorLog::setPath(std::string path)
{
    std::lock_guard lock(m_mutex);
    m_strPath = std::move(path);
}

void SYSErrorLog::restart(std::string path)
{
    std::lock_guard lock(m_mutex);
    m_strPath = std::move(path);
    clearLocked();
}

std::string SYSErrorLog::path() const
{
    std::lock_guard lock(m_mutex);
    return m_strPath;
}

SYSErrorLog& SYSErrorLog::program()
{
    // One file serves both the truncation at start and every report, so the name is spelt one way
    // only: on a case-sensitive file system "batch.log" would be another file.
    static SYSErrorLog log("Batch.log");
    return log;
}
