#pragma once

#include <cstdio>
#include <functional>
#include <string_view>

// Bytes kept on disk, in a file of the temporary folder that has no name, until they are handed on
// whole: output that must not appear in part where a failure can come late.
class SpoolFile {
public:
    SpoolFile();
    SpoolFile(const SpoolFile&) = delete;
    SpoolFile& operator=(const SpoolFile&) = delete;
    ~SpoolFile();

    // False, with errno set, when the bytes cannot be kept.
    bool append(std::string_view bytes);
    // The bytes kept, in parts, to give; false, with errno set, when they cannot be read back or
    // give refuses a part.
    bool handOn(const std::function<bool(std::string_view part)>& give);

private:
    std::FILE* m_pFile;
};
