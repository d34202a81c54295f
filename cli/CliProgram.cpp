#include "cli/CliProgram.h"

#include "cli/AnalyzeCommand.h"
#include "cli/CheckCommand.h"
#include "cli/ConvertCommand.h"
#include "cli/FillCommand.h"
#include "cli/GenerateCommand.h"
#include "cli/PlotCommand.h"
#include "cli/PoolOutput.h"
#include "framework/ProgramInfo.h"
#include "pool/OrderSheet.h"

#include <charconv>
#include <filesystem>

namespace {

constexpr char kFooter[] =
    "Exit status: 0 success; 1 a run or a file failed (check: a base strand repeats); 2 usage; 128 plus the "
    "signal (130 Ctrl+C, 143 SIGTERM, 129 SIGHUP) when a run was cancelled, after printing and writing what "
    "it found.";

// Whether two names are of one file: the same file under both, or, while it does not exist, the
// same path.
bool oneFile(const std::string& first, const std::string& second)
{
    std::error_code error;
    if (std::filesystem::equivalent(first, second, error))
        return true;
    const std::filesystem::path firstPath = std::filesystem::weakly_canonical(first, error);
    if (error)
        return false;
    const std::filesystem::path secondPath = std::filesystem::weakly_canonical(second, error);
    return !error && firstPath == secondPath;
}

// The n of a file named as plate n of an order ("order_n.csv"), 0 for another name.
std::size_t plateNumber(const std::string& path)
{
    const std::string stem = std::filesystem::path(path).stem().string();
    const std::size_t mark = stem.rfind('_');
    if (mark == std::string::npos)
        return 0;
    const char* const end = stem.data() + stem.size();
    std::size_t plate = 0;
    const auto [last, error] = std::from_chars(stem.data() + mark + 1, end, plate);
    return error == std::errc() && last == end ? plate : 0;
}

// Whether log is file, or, when file is an order sheet, one of its further plates.
bool namesFile(const std::string& log, const std::string& file)
{
    if (file == "-")
        return false;
    if (oneFile(log, file))
        return true;
    const PoolOutput::Format* format = PoolOutput::formatOf(file);
    const std::size_t plate = plateNumber(log);
    return format && format->orderLayout && plate > 1 && oneFile(log, OrderSheet::platePath(file, plate));
}

} // namespace

CliProgram::CliProgram() : m_app("Quorvane: design and analysis of unique DNA sequence sets", "quorvane-cli")
{
    m_app.set_version_flag("--version", std::string("quorvane-cli ") + ProgramInfo::version);
    m_app.footer(kFooter);
    // A usage error is one line: the parser's own hint to run --help would be a second.
    m_app.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + "\n"; });
    m_app.add_option("--log", m_strLogFile,
                     "Append an entry to FILE for every internal error (none by default); FILE keeps its entries "
                     "and may not be one of the command's files");
    m_app
        .add_option("--completion", m_strCompletion,
                    "Print the completion script of the shell and exit: "
                    "quorvane-cli --completion bash > ~/.local/share/bash-completion/completions/quorvane-cli")
        ->check(CLI::IsMember({"bash"}));
    m_commands.push_back(std::make_unique<AnalyzeCommand>(m_app));
    m_commands.push_back(std::make_unique<GenerateCommand>(m_app));
    m_commands.push_back(std::make_unique<FillCommand>(m_app));
    m_commands.push_back(std::make_unique<ConvertCommand>(m_app));
    m_commands.push_back(std::make_unique<CheckCommand>(m_app));
    m_commands.push_back(std::make_unique<PlotCommand>(m_app));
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

std::optional<std::string> CliProgram::logProblem() const
{
    if (m_strLogFile.empty())
        return std::nullopt;
    for (const CLI::App* command : m_app.get_subcommands())
        for (const CLI::Option* option : command->get_options())
            for (const std::string& value : option->results())
                if (namesFile(m_strLogFile, value))
                    return "--log " + m_strLogFile + " is a file of the " + command->get_name() +
                           " command; name another file";
    return std::nullopt;
}
