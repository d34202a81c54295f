#pragma once

#include "cli/CliCommand.h"
#include "cli/GeneratorOptions.h"
#include "framework/SYSVector.h"
#include "sequence/SYSDNAEx.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

// quorvane-cli fill [generator options] [TEMPLATE...]: completes templates, whose n (or other
// ambiguity codes) the generator fills; the templates come from the arguments or, when none are
// given, from stdin (one per line, or FASTA). The completed sequences go to stdout in template order, a
// summary to stderr.
class FillCommand : public CliCommand {
public:
    explicit FillCommand(CLI::App& app);

    int run(std::istream& in, std::ostream& out, std::ostream& err) override;

private:
    SYSVector<SYSDNAEx> readTemplates() const;

    GeneratorOptions m_options;
    std::vector<std::string> m_vecTemplates;
};
