#pragma once

#include "sequence/SequenceLetters.h"

#include <CLI/CLI.hpp>

// --drop-invalid and --rna: how the letters of the user's sequences are read.
class InputOptions {
public:
    explicit InputOptions(CLI::App& command);

    LetterRule rule() const { return {m_bDropInvalid, m_bRna, false}; }

private:
    bool m_bDropInvalid = false;
    bool m_bRna = false;
};
