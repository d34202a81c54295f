#pragma once

#include "pool/GenerationOptions.h"

#include <istream>
#include <ostream>

// Parameter text files: sixteen lines "Key = value", each key padded with blanks to 20
// characters, in a fixed order. Integers are decimal, reals have six decimals, flags are 0 or 1.
// Lines end in CR LF.
void WriteParameters(std::ostream& out, const GenerationOptions& options);

// Reads the lines in order. Blanks and line ends may be of any amount and kind, keys must be
// spelt exactly; a line that does not match ends the reading, and it and all later fields keep
// their values. Values are stored as read; a flag is on for any number but 0. Returns the
// number of lines read.
int ReadParameters(std::istream& in, GenerationOptions& options);
