#pragma once

#include <pybind11/pybind11.h>

#include <utility>

// Instances of the package's NamedTuple classes (AnalysisRow, Repeat, Occurrence), made as
// tuple.__new__ makes them rather than by calling the class, whose __new__ runs in the
// interpreter.
class NamedRow {
public:
    // The class of that name in quorvane._rows.
    explicit NamedRow(const char* name);

    // A row of the fields, all of them, in the class's order.
    template <class... Fields>
    pybind11::object operator()(Fields&&... fields) const
    {
        return make(pybind11::make_tuple(std::forward<Fields>(fields)...));
    }

private:
    pybind11::object make(const pybind11::tuple& fields) const;

    pybind11::object m_type;
};
