#pragma once

#include "framework/SYSDefault.h"
#include "generator/GenerationConstraints.h"
#include "pool/DNAGenParameterValues.h"
#include "sequence/TmConditions.h"

// Holds the one set of default field values; a default-constructed record is a copy of it.
class SYSDNAGenParametersMeta : public SYSDefaultMeta {
public:
    using SYSDefaultMeta::SYSDefaultMeta;

    const DNAGenParameterValues& defaults() const { return m_defaults; }

private:
    const DNAGenParameterValues m_defaults{};
};

// The record of how one pool sequence was made: its origin, the size of the run, the base strand
// length, the bounds and bans, the melting-temperature conditions and the random seed. Each field
// is read and set on its own; doubles compare exactly.
class SYSDNAGenParameters : public SYSObjectImpl<SYSDNAGenParameters, SYSDefault, SYSDNAGenParametersMeta>,
                            public DNAGenParameterValues {
public:
    SYSDNAGenParameters();

    // The bounds and bans, flags with the values they hold.
    GenerationConstraints constraints() const;
    void setConstraints(const GenerationConstraints& constraints);
    void setTmConditions(const TmConditions& conditions);

    bool operator==(const SYSDNAGenParameters& rhs) const;
};
