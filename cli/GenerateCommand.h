#pragma once

#include "cli/CliCommand.h"
#include "cli/GeneratorOptions.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

// quorvane-cli generate [--count N|max] [--length L] [--group COUNT,LENGTH,K ...] [generator options]:
// new sequences de novo, one per line on stdout in the order added, a summary on stderr.
class GenerateCommand : public CliCommand {
public:
    explicit GenerateCommand(CLI::App& app);

    int run(std::istream& in, std::ostream& out, std::ostream& err) override;

private:
    // The groups of the request, or an error message in problem; asMany is set when a count is
    // max, which asks for as many sequences as the base strands can hold.
    std::vector<GenerationGroup> groups(std::string& problem, bool& asMany) const;

    GeneratorOptions m_options;
    std::string m_strCount = std::to_string(GenerationGroup{}.count);
    unsigned int m_nLength = GenerationGroup{}.length;
    std::vector<std::string> m_vecGroups;
};
