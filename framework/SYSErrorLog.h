#pragma once

#include <mutex>
#include <string>

// The plain-text log that every constructed exception appends one entry to. The file is opened
// for each report and closed after it; reports from different threads are serialised.
class SYSErrorLog {
public:
    explicit SYSErrorLog(std::string path);

    // Empties the file (creating it when missing).
    void Clear();
    // Appends text without a line end. Never throws; an unwritable file is skipped silently.
    void Append(const std::string& text) noexcept;

    const std::string& Path() const { return m_strPath; }

    // The program's log, "Batch.log" in the working directory, emptied when the program starts.
    static SYSErrorLog& Program();

private:
    std::string m_strPath;
    std::mutex m_mutex;
};
