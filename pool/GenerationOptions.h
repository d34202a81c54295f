#pragma once

#include "framework/SYSTypes.h"

// The option fields of the sequence wizard's generator and template pages, as the parameter
// text files carry them. GC contents and the homology are fractions, temperatures degrees
// Celsius; flags are 0 for off and any other value for on.
struct GenerationOptions {
    SYS_UINT m_nNumberOfSequences = 100;
    SYS_UINT m_nSequenceLength = 20;
    SYS_UINT m_nBaseLength = 6;
    SYS_DOUBLE m_dGCMin = 0.0;
    SYS_DOUBLE m_dGCMax = 1.0;
    SYS_DOUBLE m_dTmMin = 0.0;
    SYS_DOUBLE m_dTmMax = 150.0;
    SYS_INT m_bNoGGG = 0;
    SYS_INT m_bNoFraying = 0;
    SYS_INT m_bNoAUG = 0;
    SYS_INT m_bNoGUG = 0;
    SYS_INT m_bNoUUG = 0;
    SYS_DOUBLE m_dBaseGCMin = 0.0;
    SYS_DOUBLE m_dBaseGCMax = 1.0;
    SYS_DOUBLE m_dMaxHomology = 1.0;
    SYS_INT m_nRandomSeed = 12345;

    bool operator==(const GenerationOptions&) const = default;
};
