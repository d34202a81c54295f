#pragma once

#include <pybind11/pybind11.h>

// The interpreter's cyclic garbage collector paused while a result of many rows is built, and on
// or off afterwards as it was before. The rows hold no cycles; a collection every few hundred new
// containers would walk all the rows built so far, which took more than half the time of a check
// that finds a million occurrences of repeats.
class CollectorPause {
public:
    CollectorPause();
    CollectorPause(const CollectorPause&) = delete;
    CollectorPause& operator=(const CollectorPause&) = delete;
    ~CollectorPause();

private:
    pybind11::module_ m_gc;
    bool m_wasEnabled;
};
