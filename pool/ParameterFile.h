#pragma once

#include "generator/GenerationConstraints.h"
#include "generator/GenerationRequest.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Parameter text files: sixteen lines "Key = value", each key padded with blanks to 20
// characters, in a fixed order. Integers are decimal, reals have six decimals, flags are 0 or 1.
// Lines end in CR LF. The file holds one group: the first of the request (a request without a
// group writes the defaults of one). After them come the structure and run bounds, one line each
// in the same form and only those that are set, so that a file without them reads as before.
void WriteParameters(std::ostream& out, const GenerationRequest& request, const GenerationConstraints& constraints);

// Reads the lines in order. Blanks and line ends may be of any amount and kind, keys must be
// spelt exactly; a line that does not match ends the reading, and it and all later fields keep
// their values. Values are stored as read; a flag is on for any number but 0. Returns the
// number of lines read. The request keeps only its first group, which the file's lines update.
// Lines of structure and run bounds, in any order, may follow the sixteen.
int ReadParameters(std::istream& in, GenerationRequest& request, GenerationConstraints& constraints);

// What ReadParameters passes over in silence, each message naming path and the line: a line that
// ends the reading early is a warning when the file simply stops there, a refusal when its key is
// right but its value is not a number of the field's kind; a negative count or length, which
// would wrap round to about four thousand million, is refused.
struct ParameterCheck {
    std::vector<std::string> warnings;
    std::optional<std::string> refusal;
};
ParameterCheck checkParameters(std::string_view text, const std::string& path);
