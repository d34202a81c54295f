#pragma once

#include "framework/SYSDefault.h"

#include <ctime>
#include <functional>

SYS_DECLARE_META(SYSStopWatchMeta, SYSDefaultMeta);

// Measures wall-clock time in whole seconds of the C library's calendar time.
class SYSStopWatch : public SYSObjectImpl<SYSStopWatch, SYSDefault, SYSStopWatchMeta> {
public:
    using Clock = std::function<SYS_INT()>;

    SYSStopWatch() = default;
    // A watch reading the given clock instead of time(), for tests.
    explicit SYSStopWatch(Clock clock);

    SYS_INT Start();
    void Stop();
    SYS_INT GetRunTime() const;

    bool operator==(const SYSStopWatch& rhs) const;
    void printFields(std::ostream& stream, SYS_INT option) const;

    SYS_INT m_nMode = 0;
    SYS_INT m_nStart = 0;
    SYS_INT m_nLastStart = 0;
    SYS_INT m_nTotalRunTime = 0;

private:
    SYS_INT now() const;

    Clock m_clock;
};
