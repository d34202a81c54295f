#include "pool/IniProfile.h"

#include "sequence/TextLines.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::size_t npos = std::string::npos;

std::string_view trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool equalNoCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view unquote(std::string_view value)
{
    // The size test keeps a lone quote from serving as both ends. Only one pair goes: ""a""
    // becomes "a".
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

IniProfile::IniProfile(std::string_view text)
{
    TextLines lines(text);
    std::string_view line;
    while (lines.next(line))
        if (trim(line).starts_with('[') || line.find('=') != npos)
            m_vecLines.push_back(parse(line));
}

IniProfile::Line IniProfile::parse(std::string_view text)
{
    Line line;
    line.text = std::string(trim(text));
    // A view into line.text, which therefore must not change until the name and value are copied
    // out.
    const std::string_view content = line.text;
    if (content.starts_with('[')) {
        const auto close = content.find(']');
        line.isSection = true;
        // For "[ Pool ]" the bracket is at 7, so 6 characters from index 1 are trimmed to "Pool".
        // Without a closing bracket the rest of the line is the name.
        line.name = std::string(trim(content.substr(1, close == npos ? npos : close - 1)));
        return line;
    }
    // The first '=' separates, so "a=b=c" has the key "a" and the value "b=c".
    const auto equals = content.find('=');
    if (equals != npos) {
        line.name = std::string(trim(content.substr(0, equals)));
        line.value = std::string(unquote(trim(content.substr(equals + 1))));
    }
    return line;
}

IniProfile::Line IniProfile::keyLine(std::string_view key, std::string_view value)
{
    std::string text(key);
    text += '=';
    text += value;
    return parse(text);
}

std::size_t IniProfile::findSection(std::string_view section) const
{
    for (std::size_t i = 0; i < m_vecLines.size(); ++i)
        if (m_vecLines[i].isSection && equalNoCase(m_vecLines[i].name, section))
            return i;
    return npos;
}

std::size_t IniProfile::endOfSection(std::size_t sectionLine) const
{
    // Nameless lines at the end do not count, so a new key lands above the empty line that sets
    // off the next section. With a header at 0, keys at 1 and 2 and an empty line at 3, the result
    // is 3.
    std::size_t end = sectionLine + 1;
    for (std::size_t i = sectionLine + 1; i < m_vecLines.size() && !m_vecLines[i].isSection; ++i)
        if (!m_vecLines[i].name.empty())
            end = i + 1;
    return end;
}

std::string IniProfile::getString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                  std::size_t bufferSize) const
{
    std::string_view value = defaultValue;
    const auto start = findSection(section);
    if (start != npos) {
        for (std::size_t i = start + 1; i < m_vecLines.size() && !m_vecLines[i].isSection; ++i) {
            // The test for an empty name keeps an empty key from matching a line that has none.
            if (!m_vecLines[i].name.empty() && equalNoCase(m_vecLines[i].name, key)) {
                value = m_vecLines[i].value;
                break;
            }
        }
    }
    // A size of 0 would wrap around in the subtraction. A size of 8 leaves at most 7 characters,
    // and the default value is cut in the same way.
    const std::size_t room = bufferSize == 0 ? 0 : bufferSize - 1;
    return std::string(value.substr(0, std::min(value.size(), room)));
}

void IniProfile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    auto start = findSection(section);
    if (start == npos) {
        if (!m_vecLines.empty())
            m_vecLines.push_back(Line{});
        std::string header("[");
        m_vecLines.push_back(parse(header.append(section).append("]")));
        m_vecLines.push_back(keyLine(key, value));
        return;
    }
    const auto end = endOfSection(start);
    for (std::size_t i = start + 1; i < end; ++i) {
        if (!m_vecLines[i].name.empty() && equalNoCase(m_vecLines[i].name, key)) {
            // Keeps the key as the file spells it, not as the caller does. keyLine builds a
            // complete new line before the assignment replaces the name it was given.
            m_vecLines[i] = keyLine(m_vecLines[i].name, value);
            return;
        }
    }
    m_vecLines.insert(m_vecLines.begin() + static_cast<std::ptrdiff_t>(end), keyLine(key, value));
}

std::string IniProfile::text() const
{
    std::string text;
    for (const Line& line : m_vecLines) {
        text += line.text;
        text += "\r\n";
    }
    return text;
}
