#include "cli/ConvertCommand.h"

#include "cli/AnalyzeProgress.h"
#include "cli/PoolOutput.h"
#include "cli/RunReport.h"
#include "pool/PoolInput.h"
#include "pool/SequenceStream.h"
#include "pool/StreamedExport.h"

#include <ostream>
#include <stdexcept>

ConvertCommand::ConvertCommand(CLI::App& app)
    : CliCommand(app, "convert", "Convert between pool files, sequence lists, FASTA, tables and order sheets"),
      m_inputOptions(*m_pCommand),
      m_orderOptions(*m_pCommand)
{
    InputOptions::addInputFile(*m_pCommand, "IN", m_strInput);
    m_pCommand
        ->add_option("OUT", m_strOutput,
                     "Output file: " + PoolOutput::extensionNames() + ", or - for standard output with --format")
        ->required();
    m_pCommand->add_option("--format", m_strFormat,
                           "Output format instead of the extension's: " + PoolOutput::formatNames());
    m_pCommand->footer(AnalyzeProgress::costNote());
}

int ConvertCommand::run(std::istream&, std::ostream& out, std::ostream& err)
{
    std::string problem;
    const PoolOutput::Format* format = PoolOutput::choose(m_strOutput, m_strFormat, problem);
    if (!format)
        return RunReport::usage(err, "convert", problem);
    if (!format->wholePool && PoolOutput::replaces(m_strOutput, m_strInput))
        return RunReport::usage(err, "convert",
                                m_strOutput + " is the input; name another file (only a .pool may replace its input)");
    try {
        SequenceStream stream(m_strInput, m_inputOptions.rule());
        // FASTA needs no structure scans, so there is no work to show progress of.
        if (stream.streams() && StreamedExport::streams(*format) &&
            (format->name == "fasta" || !AnalyzeProgress::onTerminal())) {
            StreamedExport::write(stream, m_strOutput, *format, out);
            return ExitStatus::kSuccess;
        }
        const PoolInput input = stream.whole();
        for (const std::string& warning : input.warnings)
            RunReport::warn(err, "convert", warning);
        std::vector<std::uint64_t> lengths;
        for (const SYSDNA& sequence : input.pool)
            lengths.push_back(sequence.length());
        AnalyzeProgress progress(err, lengths);
        PoolOutput::write(m_strOutput, *format,
                          {input.pool, input.records, input.names, input.conditions.value_or(TmConditions{}), 0,
                           [&progress] { progress.advance(); }, m_orderOptions.options()},
                          out);
    } catch (const std::runtime_error& error) {
        return RunReport::fail(err, "convert", error.what());
    }
    return ExitStatus::kSuccess;
}
