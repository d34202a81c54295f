#pragma once

#include "cli/CliCommand.h"
#include "cli/InputOptions.h"

#include <CLI/CLI.hpp>

#include <string>

// quorvane-cli plot POOL -o FILE: the pool overview (histograms of GC content, Tm and the four
// structure lengths, with the last run's bounds) as an SVG or PNG picture, by the extension of
// FILE. It needs no display.
class PlotCommand : public CliCommand {
public:
    explicit PlotCommand(CLI::App& app);

    int run(std::istream& in, std::ostream& out, std::ostream& err) override;

private:
    InputOptions m_inputOptions;
    std::string m_strPool;
    std::string m_strOutput;
};
