#include "framework/SYSErrorLog.h"

#include <fstream>

SYSErrorLog::SYSErrorLog(std::string path) : m_strPath(std::move(path))
{
}

void SYSErrorLog::Clear()
{
    std::lock_guard lock(m_mutex);
    std::ofstream(m_strPath, std::ios::out | std::ios::trunc);
}

void SYSErrorLog::Append(const std::string& text) noexcept
{
    try {
        std::lock_guard lock(m_mutex);
        std::ofstream file(m_strPath, std::ios::out | std::ios::app);
        if (file)
            file << text;
    } catch (...) {
    }
}

SYSErrorLog& SYSErrorLog::Program()
{
    // One file serves both the truncation at start and every report, so the name is spelt one way
    // only: on a case-sensitive file system "batch.log" would be another file.
    static SYSErrorLog log("Batch.log");
    return log;
}

namespace {
// Empties the log at program start, during static initialisation.
const bool programLogCleared = (SYSErrorLog::Program().Clear(), true);
}
