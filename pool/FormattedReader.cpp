/*
 * Input moves through one cursor, m_nPos, over a view of text owned elsewhere. The read methods
 * first skip white space, then find the extent of the token at the cursor, and step past it only
 * once it has proved valid. Reals take two steps: realLength decides by grammar alone how many
 * characters belong to the number, and realValue converts exactly that slice. skipReal uses the
 * first step only, so it moves the cursor just as readReal does.
 */
#include "pool/FormattedReader.h"

#include "sequence/AsciiCase.h"

#include <cctype>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace {

bool isSpace(char c)
{
    return isSpaceAscii(c);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    // Only the text is folded to lower case, so the prefix must be given in lower case.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

} // namespace

void FormattedReader::skipSpace()
{
    while (!atEnd() && isSpace(m_text[m_nPos]))
        ++m_nPos;
}

bool FormattedReader::match(std::string_view format)
{
    // Works on a copy of the cursor, so that a mismatch halfway through the format leaves m_nPos
    // where it was.
    std::size_t pos = m_nPos;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (isSpace(format[i])) {
            // One white character of the format takes the whole run, or nothing: " = " matches "="
            // as well as "   =  ".
            while (pos < m_text.size() && isSpace(m_text[pos]))
                ++pos;
            continue;
        }
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%')
            ++i;
        if (pos >= m_text.size() || m_text[pos] != format[i])
            return false;
        ++pos;
    }
    m_nPos = pos;
    return true;
}

std::size_t FormattedReader::digitsFrom(std::size_t start) const
{
    std::size_t end = start;
    while (end < m_text.size() && isDigit(m_text[end]))
        ++end;
    return end - start;
}

bool FormattedReader::readInteger(SYS_INT& value)
{
    skipSpace();
    std::size_t start = m_nPos;
    // from_chars takes a '-' but no '+', so a plus is stepped over by hand.
    if (start < m_text.size() && m_text[start] == '+')
        ++start;
    const char* first = m_text.data() + start;
    const char* last = m_text.data() + m_text.size();
    SYS_INT parsed = 0;
    const auto result = std::from_chars(first, last, parsed);
    // start differs from m_nPos only after a plus, so this turns down "+-5", which from_chars
    // alone would read as -5. *first is looked at only after a successful conversion, hence never
    // at the end of the text. An out-of-range number fails here too and leaves value untouched.
    if (result.ec != std::errc() || (start != m_nPos && *first == '-'))
        return false;
    value = parsed;
    m_nPos = static_cast<std::size_t>(result.ptr - m_text.data());
    return true;
}

// The length of the longest real at start: [sign] digits [. digits] [e [sign] digits], with at
// least one digit in the mantissa, or [sign] inf, infinity or nan.
std::size_t FormattedReader::realLength(std::size_t start) const
{
    std::size_t pos = start;
    if (pos < m_text.size() && (m_text[pos] == '+' || m_text[pos] == '-'))
        ++pos;
    const std::string_view rest = m_text.substr(pos);
    if (!rest.empty() && !isDigit(rest.front()) && rest.front() != '.') {
        // The longer word goes first; after "inf" the cursor would stop in the middle of
        // "infinity".
        if (startsWithNoCase(rest, "infinity"))
            return pos + 8 - start;
        if (startsWithNoCase(rest, "inf") || startsWithNoCase(rest, "nan"))
            return pos + 3 - start;
    }
    std::size_t digits = digitsFrom(pos);
    pos += digits;
    // Digits on both sides of the point are added up, so "5." and ".5" are numbers while "." or
    // "-." has none and gives length 0.
    if (pos < m_text.size() && m_text[pos] == '.') {
        const std::size_t decimals = digitsFrom(pos + 1);
        digits += decimals;
        pos += 1 + decimals;
    }
    if (digits == 0)
        return 0;
    // The exponent counts only when digits follow it: "2e-7" has length 4, but "2e+" has length 1
    // and leaves "e+" in the text.
    if (pos < m_text.size() && (m_text[pos] == 'e' || m_text[pos] == 'E')) {
        std::size_t exponent = pos + 1;
        if (exponent < m_text.size() && (m_text[exponent] == '+' || m_text[exponent] == '-'))
            ++exponent;
        const std::size_t exponentDigits = digitsFrom(exponent);
        if (exponentDigits > 0)
            pos = exponent + exponentDigits;
    }
    return pos - start;
}

bool FormattedReader::readReal(SYS_DOUBLE& value)
{
    skipSpace();
    const std::size_t length = realLength(m_nPos);
    if (length == 0)
        return false;
    value = realValue(m_text.substr(m_nPos, length));
    m_nPos += length;
    return true;
}

bool FormattedReader::skipReal()
{
    skipSpace();
    const std::size_t length = realLength(m_nPos);
    m_nPos += length;
    return length > 0;
}

// from_chars rounds correctly, as the C library's strtod does, and reads a decimal point whatever
// the locale; it takes no '+', and out of range it leaves the value unset where formatted input
// saturates (to infinity, or to zero and the subnormals). Those, and inf and nan, go to strtod_l
// under the C locale.
SYS_DOUBLE FormattedReader::realValue(std::string_view number)
{
    const std::string_view digits = number.front() == '+' ? number.substr(1) : number;
    // A number from realLength ends in a digit or a point, whereas inf and nan end in a letter, so
    // the last character tells them apart.
    if (isDigit(number.back()) || number.back() == '.') {
        SYS_DOUBLE value = 0.0;
        const char* last = digits.data() + digits.size();
        const auto result = std::from_chars(digits.data(), last, value);
        if (result.ec == std::errc() && result.ptr == last)
            return value;
    }
    // Made once, at the first number that needs it, and kept for the rest of the process.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    // strtod_l needs a terminating null, which a slice of a larger text lacks.
    const std::string text(number);
    return strtod_l(text.c_str(), nullptr, cLocale);
}

bool FormattedReader::readWord(std::string& word)
{
    std::string_view view;
    if (!readWord(view))
        return false;
    word.assign(view);
    return true;
}

bool FormattedReader::readWord(std::string_view& word)
{
    skipSpace();
    const std::size_t start = m_nPos;
    std::size_t end = start;
    while (end < m_text.size() && !isSpace(m_text[end]))
        ++end;
    // Happens only at the end of the text, since the white space is already skipped; word then
    // keeps its old value.
    if (end == start)
        return false;
    word = m_text.substr(start, end - start);
    m_nPos = end;
    return true;
}
