#pragma once

#include <string>
#include <string_view>

// The bytes of an input file, or of standard input for the path "-"; gzip-compressed content
// (told by its magic bytes, whatever the name) is inflated, members one after the other as gzip
// itself reads them. Throws std::runtime_error naming the path with the system's reason when the
// file is a directory, cannot be read, changed size while it was read or is not valid gzip.
class InputFile {
public:
    static std::string read(const std::string& path);
    static bool isGzip(std::string_view bytes);
    static std::string inflate(std::string_view bytes, const std::string& path);
};
