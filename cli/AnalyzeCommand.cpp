#include "cli/AnalyzeCommand.h"

#include <algorithm>
#include <cctype>
#include <istream>

namespace {

bool isBlank(const std::string& line)
{
    return std::all_of(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); });
}

} // namespace

AnalyzeCommand::AnalyzeCommand(CLI::App& app)
    : m_pCommand(app.add_subcommand("analyze", "Length, GC content, Tm and structure scans of DNA sequences")),
      m_tmOptions(*m_pCommand)
{
    m_pCommand->add_flag("--all-methods", m_bAllMethods, "Add the Tm of every method");
    m_pCommand->add_option("--format", m_strFormat, "Output format")
        ->capture_default_str()
        ->check(CLI::IsMember({"tsv", "csv", "json"}, CLI::ignore_case));
    m_pCommand->add_option("SEQUENCE", m_vecSequences, "Sequences; read from standard input, one per line, when none");
}

AnalysisTable::Format AnalyzeCommand::format() const
{
    const std::string word = CLI::detail::to_lower(m_strFormat);
    if (word == "csv")
        return AnalysisTable::Format::Csv;
    if (word == "json")
        return AnalysisTable::Format::Json;
    return AnalysisTable::Format::Tsv;
}

bool AnalyzeCommand::given() const
{
    return m_pCommand->parsed();
}

int AnalyzeCommand::run(std::istream& in, std::ostream& out, std::ostream&)
{
    AnalysisTable table(out, format(), m_tmOptions.conditions(), m_bAllMethods);
    if (!m_vecSequences.empty()) {
        for (const std::string& text : m_vecSequences)
            table.add(SYSDNA(SYSString(text)));
    } else {
        for (std::string line; std::getline(in, line);)
            if (!isBlank(line))
                table.add(SYSDNA(SYSString(line)));
    }
    table.finish();
    return 0;
}
