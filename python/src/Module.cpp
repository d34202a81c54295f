#include "framework/ProgramInfo.h"
#include "framework/SYSException.h"
#include "python/src/Bindings.h"

namespace py = pybind11;

namespace {

// Made once, when the module is imported; the interpreter holds it from then on.
PyObject* g_quorvaneError = nullptr;

} // namespace

void raiseQuorvaneError(const std::string& message)
{
    PyErr_SetString(g_quorvaneError, message.c_str());
    throw py::error_already_set();
}

PYBIND11_MODULE(_quorvane, module)
{
    module.doc() = "The compiled core of quorvane: sequence analysis, pools and the unique-sequence generator.";
    module.attr("__version__") = ProgramInfo::version;
    // The errors of the program's own code, with its messages: a generator run's request checks
    // and failures, and a refused file.
    static py::exception<SYSException> error(module, "QuorvaneError", PyExc_RuntimeError);
    error.doc() = "An error of the program's own, with its message: a refused request, a failed run or file.";
    g_quorvaneError = error.ptr();
    py::register_exception_translator([](std::exception_ptr thrown) {
        try {
            if (thrown)
                std::rethrow_exception(thrown);
        } catch (const SYSException& exception) {
            error(exception.what());
        }
    });
    bindSequence(module);
    bindPool(module);
    bindCheck(module);
    bindGenerator(module);
    bindErrorLog(module);
}
