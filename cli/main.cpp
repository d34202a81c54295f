#include "cli/BashCompletion.h"
#include "cli/CliProgram.h"
#include "cli/DescriptorBuffer.h"
#include "cli/RunReport.h"
#include "framework/SYSErrorLog.h"
#include "framework/SYSException.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <csignal>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <vector>

namespace {

int runCommand(const std::vector<std::unique_ptr<CliCommand>>& commands)
{
    try {
        for (const auto& command : commands)
            if (command->given())
                return command->run(std::cin, std::cout, std::cerr);
    } catch (const SYSException& error) {
        std::cerr << "quorvane-cli: " << error.what() << '\n';
    } catch (const std::bad_alloc&) {
        // A bad_alloc is also a std::exception, so it has to be caught before the general handler.
        std::cerr << "quorvane-cli: out of memory\n";
    } catch (const std::exception& error) {
        std::cerr << "quorvane-cli: " << error.what() << '\n';
    }
    // Reached after a caught exception, and also when no command reports itself as given.
    return ExitStatus::kFailure;
}

int runProgram(int argc, char** argv)
{
    CliProgram program;
    CLI::App& app = program.app();

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        return status == 0 ? ExitStatus::kSuccess : ExitStatus::kUsage;
    }
    if (!program.completion().empty()) {
        std::cout << BashCompletion::script(app);
        return ExitStatus::kSuccess;
    }
    if (app.get_subcommands().empty()) {
        std::cerr << "quorvane-cli: name a subcommand: " << program.subcommandList() << " (see quorvane-cli --help)\n";
        return ExitStatus::kUsage;
    }
    if (const std::optional<std::string> problem = program.logProblem()) {
        std::cerr << "quorvane-cli: " << *problem << '\n';
        return ExitStatus::kUsage;
    }
    SYSErrorLog::program().setPath(program.logFile());
    return runCommand(program.commands());
}

// Standard output that could not be written fails the command as a file of -o does.
int withStandardOutput(int status, const DescriptorBuffer& output)
{
    std::cout.flush();
    if (output.failure().empty())
        return status;
    std::cerr << "quorvane-cli: couldn't write standard output: " << output.failure() << '\n';
    return status == ExitStatus::kSuccess ? ExitStatus::kFailure : status;
}

} // namespace

int main(int argc, char** argv)
{
    // A file-size limit then fails the write, which is reported, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // The error log is the desktop program's; the tool keeps one only when asked.
    SYSErrorLog::program().setPath("");
    std::ios::sync_with_stdio(false);
    DescriptorBuffer output(STDOUT_FILENO);
    std::streambuf* const previous = std::cout.rdbuf(&output);
    const int status = withStandardOutput(runProgram(argc, argv), output);
    std::cout.rdbuf(previous);
    return status;
}
