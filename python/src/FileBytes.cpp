#include "python/src/FileBytes.h"

#include <pybind11/pybind11.h>

#include <cstdio>
#include <memory>

namespace {

[[noreturn]] void raiseOSError(const std::filesystem::path& path)
{
    PyErr_SetFromErrnoWithFilename(PyExc_OSError, path.c_str());
    throw pybind11::error_already_set();
}

} // namespace

std::string FileBytes::of(const std::filesystem::path& path)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        raiseOSError(path);
    std::string bytes;
    char buffer[1 << 16];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;)
        bytes.append(buffer, n);
    if (std::ferror(file.get()))
        raiseOSError(path);
    return bytes;
}
