#pragma once

#include "generator/DuplicateStrands.h"

// findDuplicateStrands as its definition reads: every window as a string in a hash map.
std::vector<DuplicateStrand> literalDuplicateStrands(const SYSVector<SYSDNA>& pool, SizeType k);
