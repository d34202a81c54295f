/*
 * Runs a handler's body on a std::thread that first blocks on a shared Gate. resume, wait and the
 * destructor each go through Gate::open, which tells the thread to run the body or to end without
 * it.
 */
#include "pool/Thread.h"

#include <condition_variable>
#include <mutex>

// Shared with the thread, which may outlive the Thread object that started it.
struct Thread::Gate {
    enum class State { Suspended, Running, Abandoned };

    std::mutex mutex;
    std::condition_variable opened;
    State state = State::Suspended;
    int exitCode = 0;

    // The first call decides: once the state has left Suspended, later calls change nothing, so
    // wait() after resume() does not abandon the body.
    void open(State next)
    {
        {
            const std::lock_guard lock(mutex);
            if (state != State::Suspended)
                return;
            state = next;
        }
        opened.notify_one();
    }
};

Thread::Thread(ThreadHandler& handler) : m_pGate(std::make_shared<Gate>())
{
    m_thread = std::thread([gate = m_pGate, body = &handler] {
        {
            std::unique_lock lock(gate->mutex);
            gate->opened.wait(lock, [&] { return gate->state != Gate::State::Suspended; });
            if (gate->state == Gate::State::Abandoned)
                return;
        }
        // Runs without the lock, so that exitCode() and open() do not block while the body works.
        const int code = body->threadMain();
        const std::lock_guard lock(gate->mutex);
        gate->exitCode = code;
    });
}

Thread::~Thread()
{
    if (!m_thread.joinable())
        return;
    m_pGate->open(Gate::State::Abandoned);
    m_thread.detach();
}

void Thread::resume()
{
    m_pGate->open(Gate::State::Running);
}

void Thread::wait()
{
    if (!m_thread.joinable())
        return;
    // Without this, joining a thread that was never resumed would wait forever.
    m_pGate->open(Gate::State::Abandoned);
    m_thread.join();
}

int Thread::exitCode() const
{
    const std::lock_guard lock(m_pGate->mutex);
    return m_pGate->exitCode;
}
