#include "framework/SYSErrorLog.h"
#include "python/src/Bindings.h"

#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <filesystem>
#include <optional>

namespace py = pybind11;

void bindErrorLog(py::module_& module)
{
    // The program's log, Batch.log in the working folder, is the desktop program's: errors reach
    // the caller as exceptions, and a log is kept only where the caller names one.
    SYSErrorLog::program().setPath("");
    module.def(
        "set_error_log",
        [](const std::optional<std::filesystem::path>& path) {
            SYSErrorLog::program().setPath(path ? path->string() : std::string());
        },
        py::arg("path"),
        "Appends an entry for every error of the program's own code to the file at path from now on, after what "
        "it holds; None, as at import, keeps no log.");
}
