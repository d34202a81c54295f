#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads that stay alive between jobs, for tests over many items that are too short to be worth
// starting threads for each time. The calling thread works along. Between jobs the helpers spin
// for a moment before they sleep, since jobs tend to follow each other closely and waking a
// sleeping thread costs about as much as a short job.
class WorkerPool {
public:
    // Up to `helpers` threads beside the caller: fewer where no more can be started.
    explicit WorkerPool(unsigned helpers);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    // Whether test(i) is true for some i in [0, count). Items are handed out in chunks; once one
    // test is true, the items not yet started are skipped. An exception of a test is rethrown here.
    bool anyOf(std::size_t count, std::size_t chunk, const std::function<bool(std::size_t)>& test);

private:
    void serve();
    void work() noexcept;

    std::mutex m_mutex;
    std::condition_variable m_cvStart;
    std::condition_variable m_cvDone;
    std::vector<std::thread> m_vecThreads;
    std::atomic<unsigned> m_nGeneration{0};
    unsigned m_nBusy = 0;
    bool m_bOpen = false; // the current job still takes helpers
    bool m_bStop = false;

    const std::function<bool(std::size_t)>* m_pTest = nullptr;
    std::size_t m_nCount = 0;
    std::size_t m_nChunk = 1;
    std::atomic<std::size_t> m_nNext{0};
    std::atomic<bool> m_bFound{false};
    std::exception_ptr m_pError; // the first exception of a test in the current job
};
