/*
 * Builds rows with tuple's own tp_new, which takes one iterable; make() therefore wraps the fields
 * in a second tuple and owns the reference returned.
 */
#include "python/src/NamedRow.h"

namespace py = pybind11;

NamedRow::NamedRow(const char* name) : m_type(py::module_::import("quorvane._rows").attr(name))
{
}

py::object NamedRow::make(const py::tuple& fields) const
{
    const py::tuple arguments = py::make_tuple(fields);
    PyObject* row = PyTuple_Type.tp_new(reinterpret_cast<PyTypeObject*>(m_type.ptr()), arguments.ptr(), nullptr);
    if (row == nullptr)
        throw py::error_already_set();
    return py::reinterpret_steal<py::object>(row);
}
