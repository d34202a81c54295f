#pragma once

#include <cstdio>
#include <cstdlib>

// A property of a fuzz target that failed is a finding like a crash: abort, so that libFuzzer
// keeps the input and the replay of the corpus fails.
inline void requireProperty(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "property failed: %s\n", property);
        std::abort();
    }
}
