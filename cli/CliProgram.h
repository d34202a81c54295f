#pragma once

#include "cli/CliCommand.h"

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The tool's command line: the application with its global options (--version, --log,
// --completion) and every subcommand with its options, ready to parse.
class CliProgram {
public:
    CliProgram();

    CLI::App& app() { return m_app; }
    const std::vector<std::unique_ptr<CliCommand>>& commands() const { return m_commands; }
    // The file that --log names, empty without it.
    const std::string& logFile() const { return m_strLogFile; }
    // After parsing: why the --log file cannot be the log, as it is a file that the command reads
    // or writes (a numbered plate of an order sheet included); nothing when it can.
    std::optional<std::string> logProblem() const;
    // The shell that --completion names, empty without it.
    const std::string& completion() const { return m_strCompletion; }
    // "analyze, generate, ...", for the message when none is named.
    std::string subcommandList() const;

private:
    CLI::App m_app;
    std::string m_strLogFile;
    std::string m_strCompletion;
    std::vector<std::unique_ptr<CliCommand>> m_commands;
};
