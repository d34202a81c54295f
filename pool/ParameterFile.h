#pragma once

#include "generator/GenerationConstraints.h"
#include "generator/GenerationRequest.h"

#include <istream>
#include <ostream>

// Parameter text files: sixteen lines "Key = value", each key padded with blanks to 20
// characters, in a fixed order. Integers are decimal, reals have six decimals, flags are 0 or 1.
// Lines end in CR LF. The file holds one group: the first of the request (a request without a
// group writes the defaults of one).
void WriteParameters(std::ostream& out, const GenerationRequest& request, const GenerationConstraints& constraints);

// Reads the lines in order. Blanks and line ends may be of any amount and kind, keys must be
// spelt exactly; a line that does not match ends the reading, and it and all later fields keep
// their values. Values are stored as read; a flag is on for any number but 0. Returns the
// number of lines read. The request keeps only its first group, which the file's lines update.
int ReadParameters(std::istream& in, GenerationRequest& request, GenerationConstraints& constraints);
