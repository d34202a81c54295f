#pragma once

#include "cli/GeneratorRun.h"
#include "framework/SYSVector.h"
#include "sequence/SYSDNA.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

// The exit statuses of quorvane-cli, one rule for every command.
namespace ExitStatus {
inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1;      // a run failed, a file could not be read or written; check: repeats
inline constexpr int kUsage = 2;        // the command line asks for something that cannot be done
inline constexpr int kSignalBase = 128; // plus the signal that cancelled a run, as shells report it
} // namespace ExitStatus

// What generate and fill tell the user: the new sequences on stdout, one line of summary or error
// on stderr, and the exit status (0 for a run that ended by itself, also short of the request;
// 130 after Ctrl+C, 143 after SIGTERM, 129 after SIGHUP; 1 when the run or a file failed; 2 for a
// request that cannot be run).
class RunReport {
public:
    struct Tally {
        std::string verb;      // "added" or "completed"
        std::string unit;      // "sequences" or "templates"
        std::string shortfall; // "fewer than requested" or "not completed"
        std::uint64_t done;
        std::uint64_t requested;
        // The request asked for as many as possible; requested is the most the graph can hold.
        bool asManyAsPossible = false;
        std::string strategy = {};                 // named after the time when not the walk
        std::optional<std::uint64_t> avoided = {}; // strands that the references took, with --avoid
    };

    // The message and ExitStatus::kUsage.
    static int usage(std::ostream& err, const std::string& command, const std::string& message);
    // The message and ExitStatus::kFailure.
    static int fail(std::ostream& err, const std::string& command, const std::string& message);
    static void warn(std::ostream& err, const std::string& command, const std::string& message);
    static void printNew(std::ostream& out, const SYSVector<SYSDNA>& pool, std::size_t from);
    static int finish(std::ostream& err, const std::string& command, const GeneratorRun::Outcome& outcome,
                      const Tally& tally);
};
