#pragma once

#include "framework/SYSTypes.h"

// The values from low to high, both ends included, that a pair of bounds lets pass.
struct BoundInterval {
    SYS_DOUBLE low = 0.0;
    SYS_DOUBLE high = 0.0;

    // Whether the value lies between the ends.
    constexpr bool contains(SYS_DOUBLE value) const { return low <= value && value <= high; }
    // Whether no end refuses the value: a value beyond neither end passes, also one that compares
    // with nothing (NaN), which contains() refuses.
    constexpr bool admits(SYS_DOUBLE value) const { return !(value < low || value > high); }
    // Whether values from lowest to highest all lie within.
    constexpr bool encloses(SYS_DOUBLE lowest, SYS_DOUBLE highest) const { return low <= lowest && highest <= high; }
    // Whether values from lowest to highest can meet the interval widened by margin at both ends.
    constexpr bool meets(SYS_DOUBLE lowest, SYS_DOUBLE highest, SYS_DOUBLE margin) const
    {
        return !(highest < low - margin || lowest > high + margin);
    }
    constexpr BoundInterval widened(SYS_DOUBLE margin) const { return {low - margin, high + margin}; }
    constexpr bool crossed() const { return low > high; }

    bool operator==(const BoundInterval&) const = default;
};
