#include "framework/SYSErrorLog.h"
#include "python/src/Bindings.h"
#include "python/src/FileBytes.h"

#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <filesystem>
#include <optional>
#include <string>

namespace py = pybind11;

namespace {

// What the file holds already; nothing when there is none or it is a symbolic link, which the log
// neither empties nor writes.
std::string earlierEntries(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error)) ? FileBytes::of(path)
                                                                                          : std::string();
}

// The program's log empties the file it is given; the caller's log keeps its earlier entries, so
// they are written back.
void appendTo(const std::optional<std::filesystem::path>& path)
{
    if (!path) {
        SYSErrorLog::Program().Restart("");
        return;
    }
    const std::string earlier = earlierEntries(*path);
    SYSErrorLog::Program().Restart(path->string());
    SYSErrorLog::Program().Append(earlier);
}

} // namespace

void bindErrorLog(py::module_& module)
{
    // The program's log, Batch.log in the working folder, is the desktop program's: errors reach
    // the caller as exceptions, and a log is kept only where the caller names one.
    SYSErrorLog::Program().Restart("");
    module.def("set_error_log", &appendTo, py::arg("path"),
               "Appends an entry for every error of the program's own code to the file at path from now on, "
               "after what it holds; None, as at import, keeps no log.");
}
