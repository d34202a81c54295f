/*
 * Hands byte strings to readers that want a path by rewriting one file per process; a new call
 * replaces the bytes behind the path returned before.
 */
#include "fuzz/FuzzTempFile.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Removed when the process ends.
struct ProcessFile {
    // The process id keeps fuzz processes running side by side out of each other's file.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("quorvane-fuzz-" + std::to_string(::getpid()));
    ~ProcessFile()
    {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

} // namespace

std::string FuzzTempFile::holding(std::string_view bytes)
{
    static const ProcessFile file;
    std::ofstream out(file.path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a failed write shows in the stream before it is tested.
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", file.path.c_str());
        std::abort();
    }
    return file.path.string();
}
