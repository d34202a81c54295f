#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The initialisation-file part of a text file, with the semantics of the desktop platform's
// profile-string functions as far as the pool file uses them.
//
// Reading: lines end in LF, CR LF or CR. A section starts at a line "[name]"; a key line is
// "key=value". Section names and keys compare without regard to case, key and value are trimmed
// of blanks and tabs, and a value enclosed in a pair of single or double quotes loses them. The first section and the
// first key of a name win. Lines that are neither (the table of a pool file) are ignored and not kept.
//
// Writing: a new key goes at the end of its section, a new section at the end of the text,
// after an empty line when the text is not empty; an existing key gets the new value in place.
// Lines end with a carriage return and a line feed.
class IniProfile {
public:
    IniProfile() = default;
    explicit IniProfile(std::string_view text);

    // The value, or defaultValue when the section or the key is missing; cut to bufferSize - 1
    // characters as the platform's fixed-size value buffer cuts it.
    std::string getString(std::string_view section, std::string_view key, std::string_view defaultValue,
                          std::size_t bufferSize) const;
    void writeString(std::string_view section, std::string_view key, std::string_view value);

    std::string text() const;

private:
    struct Line {
        std::string text;
        bool isSection = false;
        std::string name; // of the section, or the key of a key line (empty for other lines)
        std::string value;
    };

    static Line parse(std::string_view text);
    static Line keyLine(std::string_view key, std::string_view value);
    // Index of the section's line, or npos.
    std::size_t findSection(std::string_view section) const;
    // One past the section's last key line, or the end of its lines.
    std::size_t endOfSection(std::size_t sectionLine) const;

    std::vector<Line> m_vecLines;
};
