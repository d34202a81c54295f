#pragma once

#include "framework/SYSVector.h"
#include "sequence/SYSDNA.h"
#include "sequence/SYSDNAEx.h"

#include <string>
#include <vector>

// The fixed windows of templates (k positions that hold plain bases) that the generator cannot
// keep unique, since the user fixed them: windows that occur in the pool, in another template or
// twice in one, and windows that are their own reverse complement. One message per template and
// window, naming both places; positions count from 1.
std::vector<std::string> fixedWindowWarnings(const SYSVector<SYSDNA>& pool, const SYSVector<SYSDNAEx>& templates,
                                             SizeType k);
