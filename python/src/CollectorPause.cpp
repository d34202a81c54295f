/*
 * Remembers whether the gc module was enabled, disables it, and restores that on destruction.
 */
#include "python/src/CollectorPause.h"

namespace py = pybind11;

CollectorPause::CollectorPause() : m_gc(py::module_::import("gc")), m_wasEnabled(m_gc.attr("isenabled")().cast<bool>())
{
    m_gc.attr("disable")();
}

CollectorPause::~CollectorPause()
{
    if (m_wasEnabled)
        m_gc.attr("enable")();
}
