#pragma once

#include "framework/SYSVector.h"
#include "sequence/SYSDNA.h"
#include "sequence/SYSDNAEx.h"

#include <string>
#include <vector>

// Sequences from Python strings. A sequence takes only a, c, g and t and a template the IUPAC
// codes, in either case; any other character raises ValueError naming the sequence and the
// position (from 1). The sequence model would drop it, and so analyse or extend a sequence that
// the caller never wrote.
class SequenceText {
public:
    // The message names the sequence by its text.
    static SYSDNA toDNA(const std::string& text);
    // The message names each sequence by its number in the list, from 0.
    static SYSVector<SYSDNA> toPool(const std::vector<std::string>& texts);
    static SYSVector<SYSDNAEx> toTemplates(const std::vector<std::string>& texts);
    // How messages name an entry of a list: "template 0 ('acgu')", the text cut after 40 letters.
    static std::string named(const char* kind, std::size_t number, const std::string& text);
    // The texts of the sequences from index first on.
    static std::vector<std::string> texts(const SYSVector<SYSDNA>& pool, std::size_t first = 0);
};
