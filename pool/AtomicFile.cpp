#include "pool/AtomicFile.h"

#include "pool/SpoolFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>

namespace {

using Result = AtomicFile::Result;
using Status = Result::Status;

constexpr int kMaxLinks = 40; // as the kernel's own limit on nested links

Result failure(Status status)
{
    return {status, std::strerror(errno)};
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The descriptor that /dev/stdout, /dev/stderr, /dev/fd/N or /proc/self/fd/N stands for: reopening
// it would lose the mode (appending, say) that the descriptor was opened with.
std::optional<int> descriptorNamed(std::string_view path)
{
    if (path == "/dev/stdout")
        return STDOUT_FILENO;
    if (path == "/dev/stderr")
        return STDERR_FILENO;
    for (std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"})
        if (path.starts_with(prefix)) {
            int fd = -1;
            const std::string_view digits = path.substr(prefix.size());
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), fd);
            if (error == std::errc() && end == digits.data() + digits.size())
                return fd;
        }
    return std::nullopt;
}

std::string directoryOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a chain of symbolic links ends at, which need not exist.
std::optional<std::string> linkTarget(std::string path)
{
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::string target(static_cast<std::size_t>(info.st_size) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            return std::nullopt;
        target.resize(static_cast<std::size_t>(length));
        path = target.starts_with('/') ? target : directoryOf(path) + "/" + target;
    }
    errno = ELOOP;
    return std::nullopt;
}

std::string temporaryBeside(const std::string& target)
{
    static std::atomic<unsigned> counter{0};
    const auto slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    return directoryOf(target) + "/." + name + "." + std::to_string(::getpid()) + "." +
           std::to_string(counter.fetch_add(1)) + ".tmp";
}

// A file that its user may not write, or that nobody may (its write bits cleared to protect it,
// root's included), is refused as writing into it would be: the new file would replace it
// through the folder's permission.
bool protectedFile(const std::string& target)
{
    struct stat info {};
    if (::stat(target.c_str(), &info) != 0)
        return false;
    if (::access(target.c_str(), W_OK) != 0)
        return true;
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        errno = EACCES;
        return true;
    }
    return false;
}

// The new bytes go into an unnamed file of the target's folder where the file system has them
// (O_TMPFILE), so that a program killed while writing leaves no part of a file behind; the file
// is named only once complete, then renamed over the target.
bool nameUnnamed(int fd, const std::string& name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

} // namespace

Result AtomicFile::write(const std::string& path, std::string_view bytes)
{
    Staged staged;
    const Result result = stage(path, bytes, staged);
    return result.ok() ? commit(staged) : result;
}

Result AtomicFile::writeSet(const std::vector<File>& files, std::size_t& failed)
{
    std::vector<Staged> staged(files.size());
    for (failed = 0; failed < files.size(); ++failed) {
        const Result result = stage(files[failed].path, files[failed].bytes, staged[failed]);
        if (!result.ok()) {
            for (const Staged& file : staged)
                discard(file);
            return result;
        }
    }
    for (failed = 0; failed < files.size(); ++failed) {
        const Result result = commit(staged[failed]);
        if (!result.ok()) {
            for (std::size_t rest = failed + 1; rest < files.size(); ++rest)
                discard(staged[rest]);
            return result;
        }
    }
    return {};
}

Result AtomicFile::stage(const std::string& path, std::string_view bytes, Staged& staged)
{
    const auto give = [bytes](int fd) { return writeAll(fd, bytes); };
    if (descriptorNamed(path))
        return writeInPlace(path, give);
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return S_ISDIR(info.st_mode) ? Result{Status::CannotOpen, std::strerror(EISDIR)} : writeInPlace(path, give);
    const std::optional<std::string> target = linkTarget(path);
    if (!target)
        return failure(Status::CannotOpen);
    return writeBeside(*target, bytes, staged);
}

Result AtomicFile::writeInPlace(const std::string& path, const std::function<bool(int fd)>& give)
{
    if (const std::optional<int> named = descriptorNamed(path))
        return give(*named) ? Result{} : failure(Status::CannotWrite);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return failure(Status::CannotOpen);
    const bool written = give(fd);
    const int savedErrno = errno;
    ::close(fd);
    errno = savedErrno;
    return written ? Result{} : failure(Status::CannotWrite);
}

Result AtomicFile::writeBeside(const std::string& target, std::string_view bytes, Staged& staged)
{
    int fd = -1;
    bool unnamed = false;
    std::string temporary;
    Result result = openBeside(target, fd, unnamed, temporary);
    if (!result.ok())
        return result;
    result = closeBeside(fd, unnamed, temporary, writeAll(fd, bytes));
    if (result.ok())
        staged = {target, temporary};
    return result;
}

Result AtomicFile::openBeside(const std::string& target, int& fd, bool& unnamed, std::string& temporary)
{
    if (protectedFile(target))
        return failure(Status::CannotOpen);
    temporary = temporaryBeside(target);
    fd = ::open(directoryOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    unnamed = fd >= 0;
    if (!unnamed)
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return failure(Status::CannotOpen);
    struct stat previous {};
    if (::stat(target.c_str(), &previous) == 0 && ::fchmod(fd, previous.st_mode & 07777) != 0)
        return closeBeside(fd, unnamed, temporary, false);
    return {};
}

Result AtomicFile::closeBeside(int fd, bool unnamed, const std::string& temporary, bool written)
{
    bool done = written && ::fsync(fd) == 0 && (!unnamed || nameUnnamed(fd, temporary));
    int savedErrno = errno;
    if (::close(fd) != 0 && done) {
        done = false;
        savedErrno = errno;
    }
    if (!done) {
        ::unlink(temporary.c_str());
        errno = savedErrno;
        return failure(Status::CannotWrite);
    }
    return {};
}

Result AtomicFile::commit(const Staged& staged)
{
    if (staged.temporary.empty() || ::rename(staged.temporary.c_str(), staged.target.c_str()) == 0)
        return {};
    const Result result = failure(Status::CannotWrite);
    discard(staged);
    return result;
}

void AtomicFile::discard(const Staged& staged)
{
    if (!staged.temporary.empty())
        ::unlink(staged.temporary.c_str());
}

PoolFileResult AtomicFile::write(const QString& path, std::string_view bytes)
{
    const Result result = write(path.toStdString(), bytes);
    switch (result.status) {
    case Status::Ok:
        return {};
    case Status::CannotOpen:
        return {PoolFileResult::Status::CannotOpen, QStringLiteral("Couldn't open file: %1").arg(path)};
    case Status::CannotWrite:
        break;
    }
    return {PoolFileResult::Status::CannotWrite,
            QStringLiteral("Couldn't write file: %1\n%2").arg(path, QString::fromStdString(result.reason))};
}

AtomicFile::Writer::Writer(const std::string& path) : m_strPath(path)
{
    struct stat info {};
    if (descriptorNamed(path) || (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))) {
        if (!descriptorNamed(path) && S_ISDIR(info.st_mode))
            m_result = {Status::CannotOpen, std::strerror(EISDIR)};
        else
            m_pSpool = std::make_unique<SpoolFile>();
        return;
    }
    const std::optional<std::string> target = linkTarget(path);
    if (!target) {
        m_result = failure(Status::CannotOpen);
        return;
    }
    m_staged.target = *target;
    m_result = openBeside(*target, m_fd, m_bUnnamed, m_staged.temporary);
    if (!m_result.ok())
        m_fd = -1;
}

AtomicFile::Writer::~Writer()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        ::unlink(m_staged.temporary.c_str());
    }
}

void AtomicFile::Writer::append(std::string_view bytes)
{
    if (!m_result.ok())
        return;
    if (m_pSpool) {
        if (!m_pSpool->append(bytes))
            m_result = failure(Status::CannotWrite);
    } else if (!writeAll(m_fd, bytes)) {
        m_result = closeBeside(m_fd, m_bUnnamed, m_staged.temporary, false);
        m_fd = -1;
    } else {
        // Writing back each part as it comes, without waiting for it, leaves the closing fsync
        // little to wait for; where the file system cannot, fsync does it all as before.
        ::sync_file_range(m_fd, m_nWritten, static_cast<long long>(bytes.size()), SYNC_FILE_RANGE_WRITE);
        m_nWritten += static_cast<long long>(bytes.size());
    }
}

Result AtomicFile::Writer::commit()
{
    if (!m_result.ok())
        return m_result;
    if (m_pSpool)
        return writeInPlace(m_strPath, [this](int fd) {
            return m_pSpool->handOn([fd](std::string_view part) { return writeAll(fd, part); });
        });
    const int fd = m_fd;
    m_fd = -1;
    const Result closed = closeBeside(fd, m_bUnnamed, m_staged.temporary, true);
    return closed.ok() ? AtomicFile::commit(m_staged) : closed;
}
