#include "generator/WorkerPool.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <new>
#include <system_error>
#include <utility>

namespace {

constexpr auto kSpinTime = std::chrono::microseconds(100);

} // namespace

WorkerPool::WorkerPool(unsigned helpers)
{
    try {
        m_vecThreads.reserve(helpers);
        for (unsigned i = 0; i < helpers; ++i)
            m_vecThreads.emplace_back([this] { serve(); });
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
}

WorkerPool::~WorkerPool()
{
    {
        std::lock_guard lock(m_mutex);
        m_bStop = true;
    }
    m_cvStart.notify_all();
    for (std::thread& thread : m_vecThreads)
        thread.join();
}

// Helpers that wake after the calling thread has finished the job do not join it, so a late
// thread never holds the caller up.
bool WorkerPool::anyOf(std::size_t count, std::size_t chunk, const std::function<bool(std::size_t)>& test)
{
    {
        std::lock_guard lock(m_mutex);
        m_pTest = &test;
        m_nCount = count;
        m_nChunk = chunk ? chunk : 1;
        m_nNext = 0;
        m_bFound = false;
        m_bOpen = true;
        ++m_nGeneration;
    }
    m_cvStart.notify_all();
    work();
    std::unique_lock lock(m_mutex);
    m_bOpen = false;
    m_cvDone.wait(lock, [this] { return m_nBusy == 0; });
    m_pTest = nullptr;
    if (m_pError)
        std::rethrow_exception(std::exchange(m_pError, nullptr));
    return m_bFound;
}

void WorkerPool::serve()
{
    unsigned seen = 0;
    std::unique_lock lock(m_mutex);
    for (;;) {
        lock.unlock();
        const auto until = std::chrono::steady_clock::now() + kSpinTime;
        while (m_nGeneration.load(std::memory_order_relaxed) == seen && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        lock.lock();
        m_cvStart.wait(lock, [&] { return m_bStop || m_nGeneration != seen; });
        if (m_bStop)
            return;
        seen = m_nGeneration;
        if (!m_bOpen)
            continue;
        ++m_nBusy;
        lock.unlock();
        work();
        lock.lock();
        if (--m_nBusy == 0)
            m_cvDone.notify_one();
    }
}

// A test that throws stops the job; anyOf rethrows the first exception once every thread has
// left the job, so no thread still calls a test that has gone out of scope.
void WorkerPool::work() noexcept
{
    try {
        while (!m_bFound.load(std::memory_order_relaxed)) {
            const std::size_t first = m_nNext.fetch_add(m_nChunk);
            if (first >= m_nCount)
                return;
            const std::size_t last = std::min(m_nCount, first + m_nChunk);
            for (std::size_t i = first; i < last; ++i)
                if ((*m_pTest)(i)) {
                    m_bFound = true;
                    return;
                }
        }
    } catch (...) {
        std::lock_guard lock(m_mutex);
        if (!m_pError)
            m_pError = std::current_exception();
        m_bFound = true;
    }
}
