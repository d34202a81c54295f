#pragma once

#include <sys/types.h>

#include <zlib.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// The bytes of an input file read a part at a time, as InputFile reads them whole: standard
// input for the path "-", gzip-compressed content (told by its magic bytes) inflated, members one
// after the other. Memory stays that of one part whatever the file's size. Throws
// std::runtime_error with InputFile's words: at construction for a file that cannot be opened or
// is a directory, from next for one that cannot be read, is not valid gzip or changed size while
// it was read (told once its end is reached).
class InputStream {
public:
    static constexpr std::size_t kPart = 1 << 20;

    // Parts of at most part bytes.
    explicit InputStream(const std::string& path, std::size_t part = kPart);
    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;
    ~InputStream();

    // The next bytes, valid until the next call; false at the end.
    bool next(std::string_view& bytes);
    // The size of a regular file that is not compressed, as it was when it was opened; 0 for others.
    std::size_t statedSize() const { return m_bRegular && !m_bGzip ? static_cast<std::size_t>(m_nStatedSize) : 0; }

private:
    // Raw bytes into m_raw; false at the end of the file.
    bool fill();
    bool nextInflated(std::string_view& bytes);
    void checkUnchanged();

    std::string m_strPath;
    std::size_t m_nPart;
    int m_fd = -1;
    bool m_bOwnsFd = false;
    bool m_bRegular = false;
    off_t m_nStatedSize = 0;
    std::size_t m_nRead = 0;
    std::string m_raw; // room for a part, of which the first m_nRaw bytes are read
    std::size_t m_nRaw = 0;
    std::string m_inflated;
    bool m_bStarted = false;
    bool m_bGzip = false;
    bool m_bRawEnd = false;
    int m_nStatus = Z_OK;
    std::unique_ptr<z_stream> m_pZ;
};
