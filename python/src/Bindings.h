#pragma once

#include <pybind11/pybind11.h>

#include <string>

// The parts of the module, one per subsystem that it exposes.
void bindSequence(pybind11::module_& module);
void bindCheck(pybind11::module_& module);
void bindPool(pybind11::module_& module);
void bindGenerator(pybind11::module_& module);
// Also turns off the program's error log, which the module keeps only where its caller names one.
void bindErrorLog(pybind11::module_& module);

// Raises quorvane.QuorvaneError with a message of the program's, such as that of an aborted run.
[[noreturn]] void raiseQuorvaneError(const std::string& message);
