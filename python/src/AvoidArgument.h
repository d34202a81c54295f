#pragma once

#include "generator/ReferenceStrands.h"

#include <pybind11/pybind11.h>

#include <memory>

// The references of avoid=, whose base strands no new sequence may hold in either orientation: a
// list whose entries are paths (a path object, or a str that names an existing file or is no
// sequence) read as quorvane-cli's --avoid reads its files, or sequences. Letters other than a,
// c, g, t split a sequence as they split a reference file. None for no references.
class AvoidArgument {
public:
    // TypeError for a str in place of the list or an entry of another type; OSError naming the
    // file that cannot be read.
    static std::shared_ptr<const ReferenceStrands> references(const pybind11::object& avoid);
};
