#pragma once

#include <iosfwd>

// One subcommand of quorvane-cli. A command adds its subcommand and options to the application
// when it is constructed; main runs the one that was given on the command line.
class CliCommand {
public:
    virtual ~CliCommand() = default;

    // Whether this command was named on the command line.
    virtual bool given() const = 0;
    // Runs the parsed command; returns the exit status.
    virtual int run(std::istream& in, std::ostream& out, std::ostream& err) = 0;
};
