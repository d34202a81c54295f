/*
 * Carries bounds, bans and Tm conditions between a record's own fields and the
 * GenerationConstraints and TmConditions structs; constraints and setConstraints cover the same
 * twelve fields.
 */
#include "pool/SYSDNAGenParameters.h"

SYSDNAGenParameters::SYSDNAGenParameters() : DNAGenParameterValues(Meta().defaults())
{
}

GenerationConstraints SYSDNAGenParameters::constraints() const
{
    // Filled by position, so the order must follow that of GenerationConstraints: two swapped
    // doubles or flags would still compile and trade their meaning.
    return {m_dGCMin,       m_dGCMax, m_dTmMin,     m_dTmMax, m_dBaseGCMin, m_dBaseGCMax,
            m_dMaxHomology, m_bNoGGG, m_bNoFraying, m_bNoAUG, m_bNoGUG,     m_bNoUUG};
}

void SYSDNAGenParameters::setConstraints(const GenerationConstraints& constraints)
{
    m_dGCMin = constraints.gcMin;
    m_dGCMax = constraints.gcMax;
    m_dTmMin = constraints.tmMin;
    m_dTmMax = constraints.tmMax;
    m_dBaseGCMin = constraints.baseGCMin;
    m_dBaseGCMax = constraints.baseGCMax;
    m_dMaxHomology = constraints.maxHomology;
    m_bNoGGG = constraints.noGGG;
    m_bNoFraying = constraints.noFraying;
    m_bNoAUG = constraints.noAUG;
    m_bNoGUG = constraints.noGUG;
    m_bNoUUG = constraints.noUUG;
}

// Sets these four fields only; bounds, bans, origin and seed stay as they are.
void SYSDNAGenParameters::setTmConditions(const TmConditions& conditions)
{
    m_dSampleConc = conditions.sampleConc;
    m_dSaltConc = conditions.saltConc;
    m_dFormConc = conditions.formamideConc;
    m_nTmMethod = conditions.method;
}

bool SYSDNAGenParameters::operator==(const SYSDNAGenParameters& rhs) const
{
    return SYSDefault::operator==(rhs) && DNAGenParameterValues::operator==(rhs);
}
