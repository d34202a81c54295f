#pragma once

#include "cli/CliCommand.h"
#include "cli/InputOptions.h"
#include "cli/TmConditionOptions.h"
#include "pool/AnalysisTable.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

class SequenceStream;

// quorvane-cli analyze [Tm options] [--all-methods] [--format tsv|csv|json] [--names] [SEQUENCE...]:
// the analysis table of the sequences given, or of standard input in any of the input formats.
class AnalyzeCommand : public CliCommand {
public:
    explicit AnalyzeCommand(CLI::App& app);

    int run(std::istream& in, std::ostream& out, std::ostream& err) override;

private:
    AnalysisTable::Format format() const;
    int analyzeStream(SequenceStream& stream, std::ostream& out) const;

    TmConditionOptions m_tmOptions;
    InputOptions m_inputOptions;
    bool m_bAllMethods = false;
    bool m_bNames = false;
    std::string m_strFormat = "tsv";
    std::vector<std::string> m_vecSequences;
};
