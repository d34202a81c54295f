/*
 * Starts a parameter set from its meta object's defaults and compares both base parts.
 */
#include "generator/SYSDNAGenParameters.h"

SYSDNAGenParameters::SYSDNAGenParameters() : DNAGenParameterValues(Meta().Defaults())
{
}

bool SYSDNAGenParameters::operator==(const SYSDNAGenParameters& rhs) const
{
    return SYSDefault::operator==(rhs) && DNAGenParameterValues::operator==(rhs);
}
