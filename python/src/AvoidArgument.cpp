#include "python/src/AvoidArgument.h"

#include "pool/ReferenceFile.h"
#include "python/src/TypeName.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace py = pybind11;

namespace {

// A str is read as a sequence only when it could be one: letters and nothing else, and no file
// of that name. A misspelt path, with its dot or slash, is then refused rather than avoided as
// the few bases it happens to spell.
bool isSequence(const std::string& text)
{
    const auto letter = [](unsigned char c) { return std::isalpha(c) != 0; };
    return !text.empty() && std::all_of(text.begin(), text.end(), letter) && !std::filesystem::exists(text);
}

void readFile(const std::string& path, ReferenceStrands& references)
{
    try {
        ReferenceFile::read(path, references);
    } catch (const std::runtime_error& error) {
        PyErr_SetString(PyExc_OSError, error.what());
        throw py::error_already_set();
    }
}

} // namespace

std::shared_ptr<const ReferenceStrands> AvoidArgument::references(const py::object& avoid)
{
    if (avoid.is_none())
        return nullptr;
    if (py::isinstance<py::str>(avoid) || py::hasattr(avoid, "__fspath__"))
        throw py::type_error("avoid must be a list of paths or sequences");
    auto references = std::make_shared<ReferenceStrands>();
    std::size_t number = 0;
    for (const py::handle entry : avoid) {
        if (py::hasattr(entry, "__fspath__")) {
            readFile(py::str(py::module_::import("os").attr("fspath")(entry)), *references);
        } else if (py::isinstance<py::str>(entry)) {
            const std::string text = entry.cast<std::string>();
            if (isSequence(text))
                references->add("avoid " + std::to_string(number), text);
            else
                readFile(text, *references);
        } else {
            throw py::type_error("avoid entry " + std::to_string(number) + " must be a path or a sequence, not " +
                                 typeName(entry));
        }
        ++number;
    }
    return references;
}
