#pragma once

#include "cli/CliCommand.h"
#include "cli/OrderSheetOptions.h"

#include <CLI/CLI.hpp>

#include <string>

// quorvane-cli convert IN OUT: reads a pool file, sequence list, FASTA or plain file and writes
// it in the format that the extension of OUT names, order sheets included.
class ConvertCommand : public CliCommand {
public:
    explicit ConvertCommand(CLI::App& app);

    bool given() const override;
    int run(std::istream& in, std::ostream& out, std::ostream& err) override;

private:
    CLI::App* m_pCommand;
    OrderSheetOptions m_orderOptions;
    std::string m_strInput;
    std::string m_strOutput;
};
