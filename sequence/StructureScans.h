#pragma once

#include "framework/SYSBasicString.h"
#include "sequence/NucleotideCodes.h"
#include "sequence/SYSDNAChar.h"
#include "sequence/Stretch.h"

#include <utility>

// The four structure scans of one sequence, on its codes and their reverse complement, made once
// for all four. startThis is where the stretch starts in the sequence.
class StructureScans {
public:
    explicit StructureScans(const SYSBasicString<SYSDNAChar>& sequence);

    // One arm of the longest hairpin stem; ties go to the smallest split point.
    Stretch hairpin() const;
    // The longest stretch that is its own reverse complement; the leftmost on ties.
    Stretch palindrome() const;
    // The longest stretch that pairs with a stretch of an antiparallel copy of the sequence.
    Stretch dimer() const;
    // The longest stretch whose complement, read in the same direction, also occurs: the reverse
    // complement of the reversed sequence is the position-wise complement.
    Stretch rcRepeat() const;
    // The hairpin and the dimer together, which compare the same two strings.
    std::pair<Stretch, Stretch> hairpinAndDimer() const;

private:
    NucleotideCodes::Codes m_codes;
    NucleotideCodes::Codes m_reverseComplement;
};
