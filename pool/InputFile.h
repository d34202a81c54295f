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

    // The refusal of the file at path for the reason, as every reading of an input words it.
    [[noreturn]] static void refuse(const std::string& path, const std::string& reason);
    static constexpr std::string_view kChanged = "the file changed while it was read";
    // The reason for gzip data that zlib refuses with message (null when the data ends early).
    static std::string gzipReason(const char* message);
};
