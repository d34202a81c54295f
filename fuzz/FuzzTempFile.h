#pragma once

#include <string>
#include <string_view>

// One file of the process in the temporary folder, for the readers that take a path.
namespace FuzzTempFile {
// Writes bytes into the file, replacing what it held, and returns its path.
std::string holding(std::string_view bytes);
} // namespace FuzzTempFile
