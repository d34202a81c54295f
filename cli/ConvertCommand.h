#pragma once

#include "cli/CliCommand.h"
#include "cli/InputOptions.h"
#include "cli/OrderSheetOptions.h"

#include <CLI/CLI.hpp>

#include <string>

// quorvane-cli convert IN OUT [--format NAME]: reads a pool file, sequence list, FASTA, analysis
// table or plain file and writes it in the format that --format or the extension of OUT names,
// order sheets included; - stands for standard input and output.
class ConvertCommand : public CliCommand {
public:
    explicit ConvertCommand(CLI::App& app);

    int run(std::istream& in, std::ostream& out, std::ostream& err) override;

private:
    InputOptions m_inputOptions;
    OrderSheetOptions m_orderOptions;
    std::string m_strInput;
    std::string m_strOutput;
    std::string m_strFormat;
};
