#pragma once

#include "framework/SYSTypes.h"

// A stretch found by comparing two sequences: its length and where it starts in each of them.
// A stretch of length 0 (nothing found) starts at 0 in both.
struct Stretch {
    SizeType length = 0;
    SizeType startThis = 0;
    SizeType startOther = 0;

    bool operator==(const Stretch&) const = default;
};
