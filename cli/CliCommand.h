#pragma once

#include <CLI/CLI.hpp>

#include <iosfwd>
#include <string>

// One subcommand of quorvane-cli. A command adds its subcommand and options to the application
// when it is constructed; main runs the one that was given on the command line.
class CliCommand {
public:
    virtual ~CliCommand() = default;

    // Whether this command was named on the command line.
    bool given() const { return m_pCommand->parsed(); }
    // Runs the parsed command; returns the exit status.
    virtual int run(std::istream& in, std::ostream& out, std::ostream& err) = 0;

protected:
    CliCommand(CLI::App& app, const std::string& name, const std::string& description)
        : m_pCommand(app.add_subcommand(name, description))
    {
    }

    CLI::App* m_pCommand;
};
