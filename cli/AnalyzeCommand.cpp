#include "cli/AnalyzeCommand.h"

#include "cli/AnalyzeProgress.h"
#include "cli/RunReport.h"
#include "pool/PoolInput.h"
#include "pool/SequenceStream.h"
#include "pool/StreamedExport.h"
#include "sequence/FastaReader.h"

#include <stdexcept>

// The base class is constructed first, so m_pCommand is ready when the two option groups register
// themselves on it.
AnalyzeCommand::AnalyzeCommand(CLI::App& app)
    : CliCommand(app, "analyze", "Length, GC content, Tm and structure scans of DNA sequences"),
      m_tmOptions(*m_pCommand),
      m_inputOptions(*m_pCommand)
{
    m_pCommand->add_flag("--all-methods", m_bAllMethods, "Add the Tm of every method");
    m_pCommand->add_option("--format", m_strFormat, "Output format")
        ->capture_default_str()
        ->check(CLI::IsMember({"tsv", "csv", "json"}, CLI::ignore_case));
    m_pCommand->add_flag("--names", m_bNames, "First column \"Name\": the FASTA name instead of the number");
    m_pCommand->add_option("SEQUENCE", m_vecSequences,
                           "Sequences; without any, standard input: one sequence per line, FASTA, a sequence list, "
                           "an analysis table or a pool file, gzip-compressed or not");
    m_pCommand->footer("GC contents are fractions, temperatures degrees Celsius; No. counts from 0. " +
                       AnalyzeProgress::costNote());
}

AnalysisTable::Format AnalyzeCommand::format() const
{
    // The option check accepts any case, so "CSV" must be matched too; what is neither csv nor
    // json is tsv.
    const std::string word = CLI::detail::to_lower(m_strFormat);
    if (word == "csv")
        return AnalysisTable::Format::Csv;
    if (word == "json")
        return AnalysisTable::Format::Json;
    return AnalysisTable::Format::Tsv;
}

int AnalyzeCommand::run(std::istream&, std::ostream& out, std::ostream& err)
{
    if (const std::optional<std::string> problem = m_tmOptions.problem())
        return RunReport::usage(err, "analyze", *problem);
    PoolInput input;
    try {
        if (m_vecSequences.empty()) {
            SequenceStream stream("-", m_inputOptions.rule());
            if (stream.streams() && !AnalyzeProgress::onTerminal())
                return analyzeStream(stream, out);
            input = stream.whole();
        } else {
            for (std::size_t i = 0; i < m_vecSequences.size(); ++i)
                input.pool.push_back(SYSDNA(SequenceLetters::checked(m_vecSequences[i], m_inputOptions.rule(),
                                                                     "sequence No. " + std::to_string(i))
                                                .c_str()));
        }
    } catch (const std::runtime_error& error) {
        return RunReport::fail(err, "analyze", error.what());
    }
    for (const std::string& warning : input.warnings)
        RunReport::warn(err, "analyze", warning);
    std::vector<std::uint64_t> lengths;
    for (const SYSDNA& sequence : input.pool)
        lengths.push_back(sequence.length());
    AnalyzeProgress progress(err, lengths);
    AnalysisTable table(out, format(), m_tmOptions.conditions(), m_bAllMethods, m_bNames);
    table.addAll(
        input.pool, 0,
        [&](SizeType i) { return i < input.names.size() ? std::string(fastaName(input.names[i])) : std::to_string(i); },
        [&](SizeType count) {
            for (SizeType row = 0; row < count; ++row)
                progress.advance();
        });
    table.finish();
    return ExitStatus::kSuccess;
}

// FASTA or one sequence a line, the inputs that may be large, is analysed as it is read; the
// table reaches out once it is all read without a fault.
int AnalyzeCommand::analyzeStream(SequenceStream& stream, std::ostream& out) const
{
    StreamedExport::analyze(stream, out, format(), m_tmOptions.conditions(), m_bAllMethods, m_bNames);
    return ExitStatus::kSuccess;
}
