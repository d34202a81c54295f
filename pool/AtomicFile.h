#pragma once

#include "pool/PoolFileResult.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Writes a whole file so that a failure never leaves a part of it: the bytes go into a new file
// beside the target, which replaces the target only once it is complete and on disk. A symbolic
// link is followed, and its target replaced, never the link itself. A name that is not a
// regular file (a FIFO, a terminal, /dev/null, /dev/stdout) is written into directly, as there
// is nothing to keep. A file that its user may not write, or whose write bits are all cleared, is
// refused as opening it for writing would be (root too is refused the latter). Signals are the caller's: a program that
// wants a size limit (RLIMIT_FSIZE) reported rather than fatal ignores SIGXFSZ.
class AtomicFile {
public:
    struct Result {
        enum class Status { Ok, CannotOpen, CannotWrite };
        Status status = Status::Ok;
        std::string reason; // the system's words, as strerror gives them

        bool ok() const { return status == Status::Ok; }
    };

    static Result write(const std::string& path, std::string_view bytes);
    // The same with the texts that the program shows: "Couldn't open file: %s" and
    // "Couldn't write file: %s" with the system's reason on a second line.
    static PoolFileResult write(const QString& path, std::string_view bytes);

    struct File {
        std::string path;
        std::string_view bytes;
    };
    // Writes several files as a whole: every new file is made complete beside its target before any
    // replaces its target. When one cannot be made, failed is its index and no target is replaced.
    static Result writeSet(const std::vector<File>& files, std::size_t& failed);

    class Writer;

private:
    // A new file complete beside its target; temporary is empty where the target was written
    // into directly.
    struct Staged {
        std::string target;
        std::string temporary;
    };

    static Result stage(const std::string& path, std::string_view bytes, Staged& staged);
    // Writes into a name that is not a regular file, or into the descriptor that it names: give
    // writes the bytes to the descriptor it is passed.
    static Result writeInPlace(const std::string& path, const std::function<bool(int fd)>& give);
    static Result writeBeside(const std::string& target, std::string_view bytes, Staged& staged);
    // The new file beside target, opened with the target's mode, and closed once written (or not).
    static Result openBeside(const std::string& target, int& fd, bool& unnamed, std::string& temporary);
    static Result closeBeside(int fd, bool unnamed, const std::string& temporary, bool written);
    // Renames the new file over its target; on failure removes it.
    static Result commit(const Staged& staged);
    static void discard(const Staged& staged);
};

class SpoolFile;

// A file written in parts, whole or not at all as AtomicFile::write writes it: a regular file's
// parts go into the new file beside it, and those for a name that is not a regular file wait in a
// SpoolFile until commit writes them there, so that a failure before commit leaves the target as
// it was. The first failure is kept and the parts after it are dropped; a writer destroyed before
// commit discards what it wrote.
class AtomicFile::Writer {
public:
    explicit Writer(const std::string& path);
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer();

    void append(std::string_view bytes);
    // The first failure, or that of completing the file.
    Result commit();

private:
    std::string m_strPath;
    Result m_result;
    std::unique_ptr<SpoolFile> m_pSpool;
    int m_fd = -1;
    bool m_bUnnamed = false;
    long long m_nWritten = 0;
    Staged m_staged;
};
