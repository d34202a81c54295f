#pragma once

#include <CLI/CLI.hpp>

#include <string>

// A bash completion script for the tool, made from its options: an option word completes to the
// options of the subcommand before it (or the tool's own), another word to a subcommand when none
// is given yet, else to a file name.
class BashCompletion {
public:
    static std::string script(const CLI::App& app);
};
