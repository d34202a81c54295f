#pragma once

#include <cstddef>
#include <string_view>

// The lines of a text file, each without its line end. A line ends in LF, in CR LF or in CR
// alone, so that files of every platform (and of old Macintosh programs) read alike; CR CR LF is
// thus an empty line between two line ends. A text that ends in a line end has no empty line
// after it.
class TextLines {
public:
    // The text must outlive the lines.
    explicit TextLines(std::string_view text) : m_text(text) {}

    // The next line; false after the last one.
    bool next(std::string_view& line);
    // The number of the line that next gave last, from 1.
    std::size_t number() const { return m_nNumber; }
    // What is left after the lines given so far.
    std::string_view rest() const { return m_text.substr(m_nPos); }

    // The number of the line that holds the byte at position (the line after the text's last line
    // end for the text's end), from 1.
    static std::size_t lineAt(std::string_view text, std::size_t position);
    // The line ends that start in text[from] ... text[to - 1], a CR LF counted where its CR is.
    static std::size_t lineEndsIn(std::string_view text, std::size_t from, std::size_t to);
    static bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

private:
    std::string_view m_text;
    std::size_t m_nPos = 0;
    // Where the next LF is, found once for all the lines up to it: in a file of CR line ends a
    // search for it at every line would go to the end of the file each time.
    std::size_t m_nNextLf = std::string_view::npos;
    std::size_t m_nNumber = 0;
};
