#pragma once

#include "sequence/SequenceLetters.h"

#include <CLI/CLI.hpp>

#include <string>

// --drop-invalid and --rna: how the letters of the user's sequences are read.
class InputOptions {
public:
    explicit InputOptions(CLI::App& command);

    LetterRule rule() const { return {m_bDropInvalid, m_bRna, false}; }

    // The required positional input file NAME of a command, in any format the tool reads.
    static void addInputFile(CLI::App& command, const std::string& name, std::string& path);

private:
    bool m_bDropInvalid = false;
    bool m_bRna = false;
};
