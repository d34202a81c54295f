#include "cli/AnalyzeCommand.h"
#include "cli/CheckCommand.h"
#include "cli/ConvertCommand.h"
#include "cli/FillCommand.h"
#include "cli/GenerateCommand.h"
#include "framework/SYSException.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <vector>

int main(int argc, char** argv)
{
    CLI::App app("Quorvane: design and analysis of unique DNA sequence sets", "quorvane-cli");
    app.require_subcommand(1);

    std::vector<std::unique_ptr<CliCommand>> commands;
    commands.push_back(std::make_unique<AnalyzeCommand>(app));
    commands.push_back(std::make_unique<GenerateCommand>(app));
    commands.push_back(std::make_unique<FillCommand>(app));
    commands.push_back(std::make_unique<ConvertCommand>(app));
    commands.push_back(std::make_unique<CheckCommand>(app));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    try {
        for (const auto& command : commands)
            if (command->given())
                return command->run(std::cin, std::cout, std::cerr);
    } catch (const SYSException& error) {
        std::cerr << "quorvane-cli: " << error.what() << '\n';
        return 1;
    }
    return 1;
}
