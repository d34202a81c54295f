#pragma once

#include "framework/SYSTypes.h"
#include "generator/ConstraintTable.h"
#include "generator/DesignStrategy.h"
#include "pool/Origin.h"
#include "sequence/TmMethod.h"

#include <array>
#include <variant>

// The fields of a generation parameter record, initialised to the record's defaults. GC contents
// and the homology are fractions, melting temperatures degrees Celsius, concentrations mol/l;
// the flags are 0 for off and any other value for on.
//
// These defaults are the record's own and show in the records of sequences added by hand, so
// they stay as stored pools have them although they differ from a new generator's constraints
// (Tm maximum 100 rather than 150), a new pool's request (155 sequences of 18 bases rather than 100
// of 20) and a new pool's Tm conditions (salt 1.0 mol/l and NNBreslauer rather than 0.05 mol/l
// and Automatic).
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
    // How the run found the sequence; only the walk's records reproduce it.
    DesignStrategy m_eStrategy = DesignStrategy::Walk;

    bool operator==(const DNAGenParameterValues&) const = default;
};

// A bound or ban of the record with the field of ConstraintTable that it holds; the pool file and
// Python read them through the record's constraints.
struct RecordConstraint {
    const ConstraintField* field;
    std::variant<SYS_DOUBLE DNAGenParameterValues::*, SYS_INT DNAGenParameterValues::*> member;
};

inline constexpr std::array<RecordConstraint, 12> kRecordConstraints{{
    {&ConstraintTable::named("gcMin"), &DNAGenParameterValues::m_dGCMin},
    {&ConstraintTable::named("gcMax"), &DNAGenParameterValues::m_dGCMax},
    {&ConstraintTable::named("tmMin"), &DNAGenParameterValues::m_dTmMin},
    {&ConstraintTable::named("tmMax"), &DNAGenParameterValues::m_dTmMax},
    {&ConstraintTable::named("baseGCMin"), &DNAGenParameterValues::m_dBaseGCMin},
    {&ConstraintTable::named("baseGCMax"), &DNAGenParameterValues::m_dBaseGCMax},
    {&ConstraintTable::named("maxHomology"), &DNAGenParameterValues::m_dMaxHomology},
    {&ConstraintTable::named("noGGG"), &DNAGenParameterValues::m_bNoGGG},
    {&ConstraintTable::named("noFraying"), &DNAGenParameterValues::m_bNoFraying},
    {&ConstraintTable::named("noAUG"), &DNAGenParameterValues::m_bNoAUG},
    {&ConstraintTable::named("noGUG"), &DNAGenParameterValues::m_bNoGUG},
    {&ConstraintTable::named("noUUG"), &DNAGenParameterValues::m_bNoUUG},
}};
