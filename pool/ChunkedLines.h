#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The lines of a text read from a file descriptor in pieces, or held whole, each without its line
// end, as TextLines gives them: a line ends in LF, CR LF or CR alone, and a text that ends in a
// line end has no empty line after it. A UTF-8 byte-order mark at the start is skipped. Every
// byte read is tested as PoolInput tests a text, so that a file that holds a byte no text holds
// is told apart once all of it has been read.
class ChunkedLines {
public:
    static constexpr std::size_t kChunk = 1 << 20;

    // Reads fd from where it stands; name is how a failed read names the file.
    ChunkedLines(int fd, std::string name);
    // The text must outlive the lines.
    explicit ChunkedLines(std::string_view text);
    // The view into the buffer goes with neither.
    ChunkedLines(const ChunkedLines&) = delete;
    ChunkedLines& operator=(const ChunkedLines&) = delete;

    bool next(std::string_view& line);
    std::size_t number() const { return m_nNumber; }
    // Reads what is left, testing its bytes.
    void drain();
    // Whether every byte read so far could be a text's.
    bool isText() const { return m_bText; }
    // Bytes read from the descriptor (or the text's size), the mark included.
    std::size_t bytesRead() const { return m_nRead; }
    bool readFailed() const { return m_bFailed; }

private:
    // Moves the unread rest to the front and appends what the descriptor gives; false at its end.
    bool refill();
    void skipMark();

    int m_nFd = -1;
    std::string m_strName;
    std::string m_buffer;
    std::string_view m_view;
    std::size_t m_nPos = 0;
    std::size_t m_nNextLf = std::string_view::npos;
    std::size_t m_nNumber = 0;
    std::size_t m_nRead = 0;
    bool m_bEnd = false;
    bool m_bText = true;
    bool m_bFailed = false;
};
