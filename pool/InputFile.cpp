#include "pool/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

constexpr std::size_t kChunk = 1 << 16;

// Reads straight into the string, with room for expected bytes (a regular file's size) and one
// more, so that a file of the size it was stated to have is read without growing the string or
// copying it, and one that grew is seen to have grown.
std::string readDescriptor(int fd, const std::string& path, std::size_t expected = 0)
{
    std::string bytes;
    std::size_t filled = 0;
    bytes.resize(expected + 1);
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(std::max(2 * bytes.size(), kChunk));
        const ssize_t count = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            InputFile::refuse(path, std::strerror(errno));
        if (count == 0) {
            bytes.resize(filled);
            return bytes;
        }
        filled += static_cast<std::size_t>(count);
    }
}

std::string rawBytes(const std::string& path)
{
    if (path == "-")
        return readDescriptor(STDIN_FILENO, "standard input");
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        InputFile::refuse(path, std::strerror(errno));
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        InputFile::refuse(path, std::strerror(EISDIR));
    }
    std::string bytes;
    try {
        bytes = readDescriptor(fd, path, S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) : 0);
    } catch (...) {
        ::close(fd);
        throw;
    }
    struct stat after {};
    const bool changed = S_ISREG(info.st_mode) && ::fstat(fd, &after) == 0 &&
                         (after.st_size != info.st_size || bytes.size() != static_cast<std::size_t>(info.st_size));
    ::close(fd);
    // A file cut short (or grown) while it was read would give a part of its last sequence.
    if (changed)
        InputFile::refuse(path, std::string(InputFile::kChanged));
    return bytes;
}

} // namespace

std::string InputFile::read(const std::string& path)
{
    std::string bytes = rawBytes(path);
    return isGzip(bytes) ? inflate(bytes, path) : bytes;
}

bool InputFile::isGzip(std::string_view bytes)
{
    // char may be signed, and 0x8b would then compare as a negative number.
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
           static_cast<unsigned char>(bytes[1]) == 0x8b;
}

std::string InputFile::inflate(std::string_view bytes, const std::string& path)
{
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        refuse(path, "out of memory");
    std::string text;
    char buffer[kChunk];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    int status = Z_OK;
    while (status != Z_STREAM_END || stream.avail_in > 0) {
        if (status == Z_STREAM_END && inflateReset(&stream) != Z_OK)
            break;
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = ::inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            const std::string reason = gzipReason(stream.msg);
            inflateEnd(&stream);
            refuse(path, reason);
        }
        text.append(buffer, sizeof buffer - stream.avail_out);
    }
    inflateEnd(&stream);
    return text;
}

void InputFile::refuse(const std::string& path, const std::string& reason)
{
    throw std::runtime_error("cannot read " + path + ": " + reason);
}

std::string InputFile::gzipReason(const char* message)
{
    return "not valid gzip (" + std::string(message ? message : "the compressed data ends early") + ")";
}
