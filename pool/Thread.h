#pragma once

#include "pool/ThreadHandler.h"

#include <memory>
#include <thread>

// A thread created suspended for a handler. resume() lets it run the handler's body; the
// destructor neither waits for nor stops it (a thread never resumed ends without running the
// body). The handler must outlive the body: wait() before destroying it.
class Thread {
public:
    // Throws std::system_error, carrying the system's error number, when no thread can be made.
    explicit Thread(ThreadHandler& handler);
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
    ~Thread();

    void resume();
    // Returns once the thread has ended; a thread still suspended ends without running the body.
    void wait();
    // The body's result, once wait() has returned after a resume.
    int exitCode() const;

private:
    struct Gate;

    std::shared_ptr<Gate> m_pGate;
    std::thread m_thread;
};
