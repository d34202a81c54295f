#include "framework/ThreadTeam.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

ThreadTeam::ThreadTeam(std::size_t threads) : m_nThreads(std::max<std::size_t>(threads, 1))
{
}

std::size_t ThreadTeam::cores()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

void ThreadTeam::run(const std::function<void()>& work)
{
    m_bFailed = false;
    std::mutex mutex;
    std::exception_ptr first;
    const auto guarded = [&] {
        try {
            work();
        } catch (...) {
            const std::lock_guard lock(mutex);
            if (!first)
                first = std::current_exception();
            m_bFailed = true;
        }
    };
    {
        std::vector<std::jthread> helpers;
        // Short of threads, those started so far share the work.
        try {
            helpers.reserve(m_nThreads - 1);
            while (helpers.size() + 1 < m_nThreads)
                helpers.emplace_back(guarded);
        } catch (const std::system_error&) {
        } catch (const std::bad_alloc&) {
        }
        guarded();
    }
    if (first)
        std::rethrow_exception(first);
}
