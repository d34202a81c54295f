#pragma once

#include <atomic>
#include <mutex>
#include <thread>

// The lock of one quorvane.Pool, taken by every operation on its contents and held by a run that
// extends it from start to end. A run copies the pool into its document and writes the result
// back, with the interpreter's lock released in between; two runs on one pool at once would each
// start from the same sequences, and the later write would drop the other's sequences and leave
// the new ones of both unchecked against each other. A thread waits for it without the
// interpreter's lock, so that the run holding it can take the interpreter up again to look in
// and to end. A copied pool gets a lock of its own.
class PoolMutex {
public:
    PoolMutex() = default;
    PoolMutex(const PoolMutex&) {}
    PoolMutex& operator=(const PoolMutex&) { return *this; }

    // To be called with the interpreter's lock held. RuntimeError when this thread holds the pool
    // already: a progress callback that uses the pool its run extends would wait for itself.
    void lock();
    void unlock();

private:
    std::mutex m_mutex;
    std::atomic<std::thread::id> m_owner;
};
