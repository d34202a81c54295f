#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated text as RFC 4180 has it. A field that holds a comma, a quote, a CR or a LF is
// written enclosed in quotes, each of its quotes doubled; any other field is written as it is, so
// that a table of numbers and letters is the same text as before fields were ever quoted.
//
// Reading takes the records one by one: a record ends at a line end (LF, CR LF or CR) outside
// quotes; a quoted field may hold commas, doubled quotes and line ends. Blanks around a field are
// not part of it; text after a field's closing quote is kept, as spreadsheets keep it.
class CsvText {
public:
    static void appendField(std::string& line, std::string_view field);

    // The text must outlive the reader.
    explicit CsvText(std::string_view text) : m_text(text) {}

    // The fields of the next record; false at the end of the text. A blank line is a record of
    // one empty field.
    bool next(std::vector<std::string>& fields);
    // The line that the record given last starts on, from 1.
    std::size_t line() const { return m_nLine; }

private:
    void readQuoted(std::string& field);
    void readPlain(std::string& field);
    // Passes the line end at the reader's position, counting it.
    void passLineEnd();
    bool atLineEnd() const;

    std::string_view m_text;
    std::size_t m_nPos = 0;
    std::size_t m_nLine = 0;     // of the record given last
    std::size_t m_nNextLine = 1; // of the reader's position
};
