#pragma once

#include "cli/CliCommand.h"
#include "cli/InputOptions.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

// quorvane-cli check POOL --base-length K [--names]: lists every base strand of K bases that
// occurs more than once across the pool's sequences and their reverse complements, one line per
// occurrence (the sequence's number or name and the window's position, from 1); with --avoid FILE,
// also every window that the references hold in either orientation, with the first place there.
// Exits with 1 when there is any.
class CheckCommand : public CliCommand {
public:
    explicit CheckCommand(CLI::App& app);

    int run(std::istream& in, std::ostream& out, std::ostream& err) override;

private:
    InputOptions m_inputOptions;
    std::string m_strPool;
    unsigned int m_nBaseLength = 0;
    bool m_bNames = false;
    std::vector<std::string> m_vecAvoidFiles;
};
