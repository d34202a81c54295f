#pragma once

#include "framework/SYSTypes.h"
#include "generator/GCTmLimits.h"
#include "sequence/NNInitiation.h"
#include "sequence/TmConditions.h"

#include <array>
#include <vector>

// Whether a prefix of a sequence of length n can still grow into one whose GC content and melting
// temperature lie within inclusive bounds. GC content, Wallace and GC-percent temperatures depend
// on the number of c and g alone, so the numbers that pass are known exactly; a nearest-neighbour
// temperature is bounded by what the remaining steps can add. The answer is conservative: a prefix
// is refused only when no completion can pass, and the complete sequence is tested exactly anyway.
class PrefixBounds {
public:
    // What a prefix has added up: its c and g, and its nearest-neighbour stacking sums.
    struct Prefix {
        SizeType length = 0;
        unsigned gc = 0;
        unsigned first = 0; // the first base, 0 a, 1 c, 2 g, 3 t
        unsigned last = 0;
        SYS_DOUBLE enthalpy = 0.0;
        SYS_DOUBLE entropy = 0.0;
    };

    PrefixBounds(SizeType n, const GCTmLimits& limits, const TmConditions& conditions);

    // Whether these are the bounds of sequences of length n within the limits.
    bool isFor(SizeType n, const GCTmLimits& limits) const { return n == m_nLength && limits == m_limits; }

    // The prefix extended by base h.
    Prefix extended(const Prefix& prefix, unsigned h) const;
    bool feasible(const Prefix& prefix) const;

private:
    bool bandHoldsEveryTemperature() const;
    bool countFeasible(const Prefix& prefix) const;
    bool nearestNeighbourFeasible(const Prefix& prefix) const;
    // The extreme temperatures over completions of `remaining` steps with initiation terms `terms`.
    std::array<SYS_DOUBLE, 2> temperatureRange(const Prefix& prefix, SizeType remaining,
                                               const NNInitiation& terms) const;

    SizeType m_nLength;
    GCTmLimits m_limits;
    TmConditions m_conditions;
    bool m_bNearestNeighbour = false;
    bool m_bBandBinds = false;  // a nearest-neighbour temperature may leave the band
    bool m_bEveryCount = false; // every number of c and g passes
    TmMethod m_nMethod = NNBreslauer;
    // Prefix counts of the numbers of c and g that the count-only bounds let pass.
    std::vector<unsigned> m_vecPassingBelow;
    std::array<std::array<SYS_DOUBLE, 4>, 4> m_arrEnthalpy{};
    std::array<std::array<SYS_DOUBLE, 4>, 4> m_arrEntropy{};
    SYS_DOUBLE m_dOffset = 0.0; // -273.15 + k log10(salt) - 0.62 formamide
};
