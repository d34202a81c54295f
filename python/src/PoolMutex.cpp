#include "python/src/PoolMutex.h"

#include <pybind11/pybind11.h>

#include <stdexcept>

void PoolMutex::lock()
{
    // Only this thread can have set its own id, so the test needs no lock of its own.
    if (m_owner.load() == std::this_thread::get_id())
        throw std::runtime_error("the pool is in use by a run of this thread; its progress callback cannot use it");
    if (!m_mutex.try_lock()) {
        const pybind11::gil_scoped_release release;
        m_mutex.lock();
    }
    m_owner.store(std::this_thread::get_id());
}

void PoolMutex::unlock()
{
    m_owner.store(std::thread::id());
    m_mutex.unlock();
}
