#pragma once

#include <mutex>
#include <string>

// The plain-text log that every constructed exception appends one entry to. The file is opened
// for each report and closed after it; reports from different threads are serialised. A log
// never opens its file through a symbolic link, so that a link of its name (to a user's file,
// say) is neither emptied nor written: the report is skipped instead.
class SYSErrorLog {
public:
    explicit SYSErrorLog(std::string path);

    // Empties the file (creating it when missing).
    void clear();
    // Appends text without a line end. Never throws; an unwritable file is skipped silently.
    void append(const std::string& text) noexcept;
    // From now on the log is the file at path, which keeps what it holds and is appended to; an
    // empty path turns the log off.
    void setPath(std::string path);
    // From now on the log is the file at path, emptied; an empty path turns the log off.
    void restart(std::string path);

    std::string path() const;

    // The program's log, "Batch.log" in the working directory. The desktop program empties it
    // when it starts (restart with its own path); the command-line tool turns it off or appends
    // to a file of the user's (setPath).
    static SYSErrorLog& program();

private:
    void clearLocked();

    std::string m_strPath;
    mutable std::mutex m_mutex;
};
