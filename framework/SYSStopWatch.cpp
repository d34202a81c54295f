#include "framework/SYSStopWatch.h"

#include <ostream>

namespace {
constexpr SYS_INT kStopped = 0;
constexpr SYS_INT kRunning = 2;
} // namespace

SYSStopWatch::SYSStopWatch(Clock clock) : m_clock(std::move(clock))
{
}

SYS_INT SYSStopWatch::now() const
{
    return m_clock ? m_clock() : static_cast<SYS_INT>(std::time(nullptr));
}

SYS_INT SYSStopWatch::Start()
{
    if (m_nMode == kStopped) {
        m_nStart = now();
        m_nLastStart = m_nStart;
        m_nTotalRunTime = 0;
    }
    m_nMode = kRunning;
    return m_nLastStart;
}

void SYSStopWatch::Stop()
{
    if (m_nMode == kRunning)
        m_nTotalRunTime += now() - m_nLastStart;
    m_nMode = kStopped;
}

SYS_INT SYSStopWatch::GetRunTime() const
{
    return m_nMode == kRunning ? m_nTotalRunTime + (now() - m_nLastStart) : m_nTotalRunTime;
}

bool SYSStopWatch::operator==(const SYSStopWatch& rhs) const
{
    // The clock is left out, as two std::function objects cannot be compared.
    return SYSDefault::operator==(rhs) && m_nMode == rhs.m_nMode && m_nStart == rhs.m_nStart &&
           m_nLastStart == rhs.m_nLastStart && m_nTotalRunTime == rhs.m_nTotalRunTime;
}

void SYSStopWatch::printFields(std::ostream& stream, SYS_INT) const
{
    stream << "Mode: " << m_nMode << '\n'
           << "Start: " << m_nStart << '\n'
           << "Last Start: " << m_nLastStart << '\n'
           << "Total runtime: " << m_nTotalRunTime << '\n';
}
