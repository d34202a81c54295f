#pragma once

#include "cli/CliCommand.h"
#include "cli/DistanceCheck.h"
#include "cli/InputOptions.h"
#include "generator/ReferenceStrands.h"
#include "pool/PoolInput.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

// quorvane-cli check POOL --base-length K [--names]: lists every base strand of K bases that
// occurs more than once across the pool's sequences and their reverse complements, one line per
// occurrence (the sequence's number or name and the window's position, from 1); with --avoid FILE,
// also every window that the references hold in either orientation, with the first place there.
// With --min-hamming D or --min-edit D, also (or, without --base-length, only) every pair of
// sequences closer than D. Exits with 1 when there is any.
class CheckCommand : public CliCommand {
public:
    explicit CheckCommand(CLI::App& app);

    int run(std::istream& in, std::ostream& out, std::ostream& err) override;

private:
    int checkStrands(const PoolInput& input, const ReferenceStrands& references, std::ostream& out,
                     std::ostream& err) const;

    InputOptions m_inputOptions;
    std::string m_strPool;
    unsigned int m_nBaseLength = 0;
    bool m_bNames = false;
    std::vector<std::string> m_vecAvoidFiles;
    DistanceCheck m_distanceCheck;
};
