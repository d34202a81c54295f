#pragma once

#include "framework/SYSTypes.h"

#include <cstddef>
#include <string>
#include <string_view>

// Formatted input over text held in memory, matching as the C library's scanf family does:
// white space in a format matches any run of white space in the text, including none; every
// other character of a format must be present exactly; numbers and words skip the white space
// in front of them. A failed match or conversion consumes nothing but that white space, so the
// caller can stop there. Carriage returns count as white space, so either line end reads alike.
class FormattedReader {
public:
    // The text must outlive the reader.
    explicit FormattedReader(std::string_view text) : m_text(text) {}
    explicit FormattedReader(const char* text) : m_text(text) {}
    explicit FormattedReader(std::string&&) = delete;

    // The literal text of a format ("%%" stands for one '%').
    bool match(std::string_view format);
    // "%Ld" and "%d": a decimal 32-bit integer.
    bool readInteger(SYS_INT& value);
    // "%Lf" and "%Lg": a real in fixed or exponent notation, or inf or nan.
    bool readReal(SYS_DOUBLE& value);
    // Passes what readReal would read, without converting it.
    bool skipReal();
    // "%s": the next run of non-white characters, of any length.
    bool readWord(std::string& word);
    // The same word as a view of the text, without a copy.
    bool readWord(std::string_view& word);

    void skipSpace();
    bool atEnd() const { return m_nPos >= m_text.size(); }
    std::size_t position() const { return m_nPos; }

private:
    static SYS_DOUBLE realValue(std::string_view number);
    std::size_t realLength(std::size_t start) const;
    std::size_t digitsFrom(std::size_t start) const;

    std::string_view m_text;
    std::size_t m_nPos = 0;
};
