#pragma once

#include <QString>

#include <utility>

// The outcome of reading or writing a pool file, with the text to show the user when it failed.
struct PoolFileResult {
    enum class Status {
        Ok,
        CannotOpen,     // "Couldn't open file: %s"
        CannotWrite,    // the new file could not be completed; the old one is untouched
        InvalidVersion, // "Invalid version!"
        InvalidValue,   // a number of the [Pool] section is not a number
        Incomplete,     // fewer readable rows than NumberOfSequences, or no table to read them from
        Malformed,      // refused by strict reading: a row off its line, or a letter that is no base
        RunActive,      // refused while the generator runs
    };

    PoolFileResult(Status status = Status::Ok, QString message = {}, QString warning = {})
        : status(status), message(std::move(message)), warning(std::move(warning))
    {
    }

    Status status;
    QString message;
    // Of a file that was read but not as the writer writes it, naming its lines; empty otherwise.
    QString warning;
    // Of a file that could not be read whole, by the format's own reading: where it failed, the
    // file, the line and the field ("f.pool:12: sequence No. 3: the field GC% cannot be read").
    QString place;

    bool ok() const { return status == Status::Ok; }
};
