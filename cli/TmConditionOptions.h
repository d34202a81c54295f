#pragma once

#include "sequence/TmConditions.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

// The melting-temperature options shared by the commands that compute a Tm:
// --sample-conc, --salt-conc, --formamide-conc (mol/l) and --tm-method NAME (any case), with
// the defaults of a new pool.
class TmConditionOptions {
public:
    explicit TmConditionOptions(CLI::App& command);

    TmConditions conditions() const;
    // A concentration that makes every Tm meaningless, as a message.
    std::optional<std::string> problem() const;

private:
    CLI::App* m_pCommand;
    TmConditions m_conditions;
    std::string m_strMethod = "Automatic";
};
