#pragma once

#include "cli/CliCommand.h"

#include <CLI/CLI.hpp>

#include <string>

// quorvane-cli check POOL --base-length K: lists every base strand of K bases that occurs more
// than once across the pool's sequences and their reverse complements, one line per occurrence;
// exits with 1 when there is any.
class CheckCommand : public CliCommand {
public:
    explicit CheckCommand(CLI::App& app);

    bool given() const override;
    int run(std::istream& in, std::ostream& out, std::ostream& err) override;

private:
    CLI::App* m_pCommand;
    std::string m_strPool;
    unsigned int m_nBaseLength = 0;
};
