#pragma once

#include "cli/GeneratorRun.h"
#include "framework/SYSVector.h"
#include "sequence/SYSDNA.h"

#include <cstdint>
#include <iosfwd>
#include <string>

// What generate and fill tell the user: the new sequences on stdout, one line of summary or error
// on stderr, and the exit status (0 for a run that ended by itself, also short of the request;
// 130 after Ctrl+C; 1 when the run failed; 2 for bad input).
class RunReport {
public:
    struct Tally {
        std::string verb; // "added" or "completed"
        std::string unit; // "sequences" or "templates"
        std::string shortfall; // "fewer than requested" or "not completed"
        std::uint64_t done;
        std::uint64_t requested;
    };

    static int fail(std::ostream& err, const std::string& command, const std::string& message);
    static void printNew(std::ostream& out, const SYSVector<SYSDNA>& pool, std::size_t from);
    static int finish(std::ostream& err, const std::string& command, const GeneratorRun::Outcome& outcome,
                      const Tally& tally);
};
