#pragma once

#include <filesystem>
#include <string>

// Whole files read for Python: OSError with the system's reason and the path when one cannot be
// read.
class FileBytes {
public:
    static std::string of(const std::filesystem::path& path);
};
