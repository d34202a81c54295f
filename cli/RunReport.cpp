/*
 * Prints the messages and the closing summary of a command and yields its exit status. Messages
 * and summary go to err, which leaves out to the sequences alone, so that they can be piped on.
 * finish picks one ending from the run's outcome, and counted words the tally that all of its
 * endings share.
 */
#include "cli/RunReport.h"

#include <cstdio>
#include <ostream>

namespace {

std::string counted(const RunReport::Tally& tally, double seconds)
{
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", seconds);
    // Optional parts vanish when unset, giving for example "made 90 of at most 100 sequences in
    // 1.50 s". avoided is tested for presence, not for value, so a count of 0 is still printed.
    return tally.verb + " " + std::to_string(tally.done) + " of " + (tally.asManyAsPossible ? "at most " : "") +
           std::to_string(tally.requested) + " " + tally.unit + " in " + time + " s" +
           (tally.strategy.empty() ? std::string() : " by strategy " + tally.strategy) +
           (tally.avoided ? ", " + std::to_string(*tally.avoided) + " base strands taken by the references" : "");
}

} // namespace

int RunReport::usage(std::ostream& err, const std::string& command, const std::string& message)
{
    err << "quorvane-cli " << command << ": " << message << '\n';
    return ExitStatus::kUsage;
}

int RunReport::fail(std::ostream& err, const std::string& command, const std::string& message)
{
    err << "quorvane-cli " << command << ": " << message << '\n';
    return ExitStatus::kFailure;
}

// Returns no status, unlike usage and fail: the command goes on after a warning.
void RunReport::warn(std::ostream& err, const std::string& command, const std::string& message)
{
    err << "quorvane-cli " << command << ": warning: " << message << '\n';
}

// Prints from index from to the end; a from at or past the pool's size prints nothing.
void RunReport::printNew(std::ostream& out, const SYSVector<SYSDNA>& pool, std::size_t from)
{
    for (std::size_t i = from; i < pool.size(); ++i)
        out << pool.content()[i].text() << '\n';
    out.flush();
}

int RunReport::finish(std::ostream& err, const std::string& command, const GeneratorRun::Outcome& outcome,
                      const Tally& tally)
{
    // A failure is tested before a cancellation, so a run with both reports the failure and
    // returns its status.
    if (outcome.failure) {
        err << "quorvane-cli " << command << ": " << *outcome.failure << " (" << counted(tally, outcome.seconds)
            << " before the error)\n";
        return ExitStatus::kFailure;
    }
    if (outcome.cancelled) {
        err << "cancelled: " << counted(tally, outcome.seconds) << '\n';
        // The signal's number is added to the base, so the caller can tell from the status which
        // signal ended the run.
        return ExitStatus::kSignalBase + outcome.signal;
    }
    // A run for as many as possible has no shortfall and names only its limit. Otherwise 90 done
    // of 100 adds "(10 ...", with the limit if there was one. Falling short still returns success.
    err << counted(tally, outcome.seconds);
    if (tally.asManyAsPossible && outcome.limit)
        err << " (stopped at " << *outcome.limit << ")";
    else if (tally.done < tally.requested && !tally.asManyAsPossible)
        err << " (" << tally.requested - tally.done << " " << tally.shortfall
            << (outcome.limit ? "; stopped at " + *outcome.limit : std::string()) << ")";
    err << '\n';
    return ExitStatus::kSuccess;
}
