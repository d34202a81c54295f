#pragma once

#include <pybind11/pybind11.h>

#include <string>

// The name of a value's type, for the messages of TypeError: "int", "NoneType".
inline std::string typeName(const pybind11::handle& value)
{
    return pybind11::str(value.get_type().attr("__name__"));
}
