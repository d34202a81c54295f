#include "cli/AnalyzeCommand.h"
#include "cli/BashCompletion.h"
#include "cli/CheckCommand.h"
#include "cli/ConvertCommand.h"
#include "cli/FillCommand.h"
#include "cli/GenerateCommand.h"
#include "cli/PlotCommand.h"
#include "cli/RunReport.h"
#include "framework/ProgramInfo.h"
#include "framework/SYSErrorLog.h"
#include "framework/SYSException.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr char kFooter[] =
    "Exit status: 0 success; 1 a run or a file failed (check: a base strand repeats); 2 usage; 128 plus the "
    "signal (130 Ctrl+C, 143 SIGTERM, 129 SIGHUP) when a run was cancelled, after printing and writing what "
    "it found.";

std::string subcommandList(const CLI::App& app)
{
    std::string names;
    for (const CLI::App* command : app.get_subcommands({}))
        names += (names.empty() ? "" : ", ") + command->get_name();
    return names;
}

int runCommand(const std::vector<std::unique_ptr<CliCommand>>& commands)
{
    try {
        for (const auto& command : commands)
            if (command->given())
                return command->run(std::cin, std::cout, std::cerr);
    } catch (const SYSException& error) {
        std::cerr << "quorvane-cli: " << error.what() << '\n';
    } catch (const std::bad_alloc&) {
        std::cerr << "quorvane-cli: out of memory\n";
    } catch (const std::exception& error) {
        std::cerr << "quorvane-cli: " << error.what() << '\n';
    }
    return ExitStatus::kFailure;
}

} // namespace

int main(int argc, char** argv)
{
    // A file-size limit then fails the write, which is reported, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // The error log is the desktop program's; the tool keeps one only when asked.
    SYSErrorLog::Program().Restart("");
    std::ios::sync_with_stdio(false);

    CLI::App app("Quorvane: design and analysis of unique DNA sequence sets", "quorvane-cli");
    app.set_version_flag("--version", std::string("quorvane-cli ") + ProgramInfo::version);
    app.footer(kFooter);
    std::string logFile;
    app.add_option("--log", logFile, "Append an entry to FILE for every internal error (none by default)");
    std::string completion;
    app.add_option("--completion", completion,
                   "Print the completion script of the shell and exit: "
                   "quorvane-cli --completion bash > ~/.local/share/bash-completion/completions/quorvane-cli")
        ->check(CLI::IsMember({"bash"}));

    std::vector<std::unique_ptr<CliCommand>> commands;
    commands.push_back(std::make_unique<AnalyzeCommand>(app));
    commands.push_back(std::make_unique<GenerateCommand>(app));
    commands.push_back(std::make_unique<FillCommand>(app));
    commands.push_back(std::make_unique<ConvertCommand>(app));
    commands.push_back(std::make_unique<CheckCommand>(app));
    commands.push_back(std::make_unique<PlotCommand>(app));
    app.require_subcommand(0, 1);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        return status == 0 ? ExitStatus::kSuccess : ExitStatus::kUsage;
    }
    if (!completion.empty()) {
        std::cout << BashCompletion::script(app);
        return ExitStatus::kSuccess;
    }
    if (app.get_subcommands().empty()) {
        std::cerr << "quorvane-cli: name a subcommand: " << subcommandList(app) << " (see quorvane-cli --help)\n";
        return ExitStatus::kUsage;
    }
    if (!logFile.empty())
        SYSErrorLog::Program().Restart(logFile);
    return runCommand(commands);
}
