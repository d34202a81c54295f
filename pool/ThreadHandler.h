#pragma once

// The work of a Thread: its body runs once on the thread, and its result is the thread's exit
// code.
class ThreadHandler {
public:
    virtual ~ThreadHandler() = default;
    virtual int threadMain() = 0;
};
