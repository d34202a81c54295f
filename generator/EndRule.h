#pragma once

#include "framework/SYSTypes.h"
#include "generator/BaseSets.h"
#include "generator/GenerationConstraints.h"

class SequenceBounds;
struct TmConditions;

// No fraying: when the run asks for it, a new sequence begins and ends with c or g, whose stronger
// pairs hold the ends of a duplex together.
class EndRule {
public:
    EndRule(const GenerationConstraints& constraints, const TmConditions&, const SequenceBounds&)
        : m_bActive(constraints.noFraying != 0)
    {
    }

    // The bases that position i of a sequence of n bases may hold.
    unsigned int basesAt(SizeType i, SizeType n) const
    {
        return m_bActive && (i == 0 || i + 1 == n) ? kStrongBases : kAllBases;
    }

private:
    bool m_bActive;
};
