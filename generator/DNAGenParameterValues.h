#pragma once

#include "framework/SYSTypes.h"
#include "generator/Origin.h"
#include "sequence/TmMethod.h"

// The fields of a generation parameter record, initialised to the record's defaults. GC contents
// and the homology are fractions, melting temperatures degrees Celsius, concentrations mol/l;
// the flags are 0 for off and any other value for on.
struct DNAGenParameterValues {
    SYS_INT m_nNumberOfSequences = 155;
    SYS_INT m_nSequenceLength = 18;
    SYS_INT m_nBaseLength = 6;
    SYS_DOUBLE m_dGCMin = 0.0;
    SYS_DOUBLE m_dGCMax = 1.0;
    SYS_DOUBLE m_dTmMin = 0.0;
    SYS_DOUBLE m_dTmMax = 100.0;
    SYS_DOUBLE m_dBaseGCMin = 0.0;
    SYS_DOUBLE m_dBaseGCMax = 1.0;
    SYS_DOUBLE m_dMaxHomology = 1.0;
    SYS_INT m_bNoGGG = 0;
    SYS_INT m_bNoFraying = 0;
    SYS_INT m_bNoAUG = 0;
    SYS_INT m_bNoGUG = 0;
    SYS_INT m_bNoUUG = 0;
    SYS_DOUBLE m_dSampleConc = 2e-7;
    SYS_DOUBLE m_dSaltConc = 1.0;
    SYS_DOUBLE m_dFormConc = 0.0;
    SYS_INT m_nTmMethod = NNBreslauer;
    SYS_INT m_nRandomSeed = 12345;
    SYS_INT m_nOrigin = DeNovo;

    bool operator==(const DNAGenParameterValues&) const = default;
};
