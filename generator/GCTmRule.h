#pragma once

#include "framework/SYSTypes.h"
#include "framework/SYSVector.h"
#include "generator/Candidate.h"
#include "generator/GCTmLimits.h"
#include "generator/GenerationConstraints.h"
#include "generator/PrefixBounds.h"
#include "generator/SequenceBounds.h"
#include "sequence/SYSDNA.h"
#include "sequence/TmConditions.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The GC content and the melting temperature of a whole sequence, under the run's conditions,
// within the inclusive bounds of its index in the run (SequenceBounds).
class GCTmRule {
public:
    GCTmRule(const GenerationConstraints& constraints, const TmConditions& conditions, const SequenceBounds& bounds);

    GCTmLimits limits(SizeType i) const { return {m_pBounds->interval(kGCPair, i), m_pBounds->interval(kTmPair, i)}; }
    // The scalar bounds of the constraints, which hold for every sequence that no list bounds.
    static GCTmLimits limitsOf(const GenerationConstraints& constraints);
    const TmConditions& conditions() const { return m_conditions; }
    // The GC content that a search may steer its sequences towards: the middle of the GC bounds,
    // when they narrow [0, 1].
    std::optional<SYS_DOUBLE> gcTarget() const { return m_gcTarget; }

    // The exact test of a complete sequence.
    class Plain {
    public:
        Plain(const GCTmRule& rule, const SYSVector<SYSDNA>&) : m_pRule(&rule) {}
        bool admits(const SYSDNA& seq, SizeType i) const;

    private:
        const GCTmRule* m_pRule;
    };

    // The test of prefixes by what the remaining positions can still add (PrefixBounds), kept per
    // prefix length, and of complete candidates.
    class Search {
    public:
        Search(const GCTmRule& rule, const SYSVector<SYSDNA>&) : m_pRule(&rule) {}

        void begin(SizeType n, SizeType i);
        bool extend(const std::uint8_t* codes, SizeType length)
        {
            const PrefixBounds& bounds = prefixBounds();
            m_vecPrefixes[length] = bounds.extended(m_vecPrefixes[length - 1], codes[length - 1]);
            return bounds.feasible(m_vecPrefixes[length]);
        }
        bool admits(const Candidate& candidate) const;

    private:
        // Built when a prefix is first tested, since a search of complete candidates alone does
        // without.
        const PrefixBounds& prefixBounds();

        const GCTmRule* m_pRule;
        SizeType m_nLength = 0;
        GCTmLimits m_limits;
        std::unique_ptr<PrefixBounds> m_pPrefixBounds; // for m_nLength and m_limits when set
        std::vector<PrefixBounds::Prefix> m_vecPrefixes;
    };

private:
    static const std::size_t kGCPair;
    static const std::size_t kTmPair;

    const SequenceBounds* m_pBounds;
    TmConditions m_conditions;
    std::optional<SYS_DOUBLE> m_gcTarget;
};
