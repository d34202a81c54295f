/*
 * Builds the command line in the constructor: the global options are bound to members, then each
 * command object registers its own subcommand on the same application. Nothing is parsed or run
 * here; a caller parses through app() and picks the command to run from commands().
 */
#include "cli/CliProgram.h"

#include "cli/AnalyzeCommand.h"
#include "cli/CheckCommand.h"
#include "cli/ConvertCommand.h"
#include "cli/FillCommand.h"
#include "cli/GenerateCommand.h"
#include "cli/PlotCommand.h"
#include "framework/ProgramInfo.h"

namespace {

constexpr char kFooter[] =
    "Exit status: 0 success; 1 a run or a file failed (check: a base strand repeats); 2 usage; 128 plus the "
    "signal (130 Ctrl+C, 143 SIGTERM, 129 SIGHUP) when a run was cancelled, after printing and writing what "
    "it found.";

} // namespace

CliProgram::CliProgram() : m_app("Quorvane: design and analysis of unique DNA sequence sets", "quorvane-cli")
{
    m_app.set_version_flag("--version", std::string("quorvane-cli ") + ProgramInfo::version);
    m_app.footer(kFooter);
    m_app.add_option("--log", m_strLogFile, "Append an entry to FILE for every internal error (none by default)");
    m_app
        .add_option("--completion", m_strCompletion,
                    "Print the completion script of the shell and exit: "
                    "quorvane-cli --completion bash > ~/.local/share/bash-completion/completions/quorvane-cli")
        ->check(CLI::IsMember({"bash"}));
    // Each command keeps a pointer into m_app, so m_app has to outlive them; it does, being
    // declared before m_commands.
    m_commands.push_back(std::make_unique<AnalyzeCommand>(m_app));
    m_commands.push_back(std::make_unique<GenerateCommand>(m_app));
    m_commands.push_back(std::make_unique<FillCommand>(m_app));
    m_commands.push_back(std::make_unique<ConvertCommand>(m_app));
    m_commands.push_back(std::make_unique<CheckCommand>(m_app));
    m_commands.push_back(std::make_unique<PlotCommand>(m_app));
    // Zero is accepted too, so a line with nothing but --completion bash still parses.
    m_app.require_subcommand(0, 1);
}

std::string CliProgram::subcommandList() const
{
    std::string names;
    // The empty filter selects every registered subcommand, whereas a call without an argument
    // returns the parsed ones.
    for (const CLI::App* command : m_app.get_subcommands({}))
        names += (names.empty() ? "" : ", ") + command->get_name();
    return names;
}
