#pragma once

#include <QString>

// The outcome of reading or writing a pool file, with the text to show the user when it failed.
struct PoolFileResult {
    enum class Status {
        Ok,
        CannotOpen,     // "Couldn't open file: %s"
        CannotWrite,    // the new file could not be completed; the old one is untouched
        InvalidVersion, // "Invalid version!"
        InvalidValue,   // a number of the [Pool] section is not a number
        Incomplete,     // fewer readable rows than NumberOfSequences
        RunActive,      // refused while the generator runs
    };

    Status status = Status::Ok;
    QString message;

    bool ok() const { return status == Status::Ok; }
};
