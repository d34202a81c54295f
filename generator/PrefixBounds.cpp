#include "generator/PrefixBounds.h"

#include "sequence/BaseCode.h"
#include "sequence/SYSDNA.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Slack for the difference between a bound's arithmetic and that of the exact test.
constexpr SYS_DOUBLE kTemperatureSlack = 1e-6;

bool isStrong(unsigned h)
{
    return h == 1 || h == 2;
}

} // namespace

PrefixBounds::PrefixBounds(SizeType n, const GCTmLimits& limits, const TmConditions& conditions)
    : m_nLength(n), m_limits(limits), m_conditions(conditions)
{
    const TmMethod method = methodForLength(conditions.method, n);
    m_bNearestNeighbour = method != Wallace && method != GCPercent;
    m_nMethod = method;
    // A sequence of so many g and then a's stands for every sequence with that many c and g.
    m_vecPassingBelow.assign(n + 2, 0);
    for (SizeType g = 0; g <= n; ++g) {
        const SYSDNA probe((std::string(g, 'g') + std::string(n - g, 'a')).c_str());
        const SYS_DOUBLE gc = probe.GCContent();
        bool passes = limits.gc.contains(gc);
        if (!m_bNearestNeighbour) {
            const SYS_DOUBLE tm = probe.Tm(conditions);
            passes = passes && limits.tm.contains(tm);
        }
        m_vecPassingBelow[g + 1] = m_vecPassingBelow[g] + (passes ? 1 : 0);
    }
    m_bEveryCount = m_vecPassingBelow[n + 1] == n + 1;
    if (!m_bNearestNeighbour)
        return;
    for (unsigned a = 0; a < 4; ++a)
        for (unsigned b = 0; b < 4; ++b) {
            m_arrEnthalpy[a][b] = SYSDNAChar(BaseCode::letter(a)).NNEnthalpy(SYSDNAChar(BaseCode::letter(b)), method);
            m_arrEntropy[a][b] = SYSDNAChar(BaseCode::letter(a)).NNEntropy(SYSDNAChar(BaseCode::letter(b)), method);
        }
    const NNInitiation terms = NNInitiation::of(method, false, false, false);
    m_dOffset = terms.celsius(0.0, conditions.saltConc, conditions.formamideConc);
    m_bBandBinds = !bandHoldsEveryTemperature();
}

// Whether the band holds what every first base lets the remaining steps reach: then no prefix
// can leave it, and testing each one would only cost time (the complete sequence is still
// tested exactly). The range of a longer prefix lies within that of its first base, since the
// steps it has taken are among those the first base's range lets the remaining steps take.
bool PrefixBounds::bandHoldsEveryTemperature() const
{
    if (m_nLength < 2)
        return false;
    for (unsigned h = 0; h < 4; ++h) {
        const Prefix first = extended(Prefix{}, h);
        const bool terminalAT = !isStrong(h);
        for (const bool anyGC : {!terminalAT, true}) {
            const auto [low, high] =
                temperatureRange(first, m_nLength - 1, NNInitiation::of(m_nMethod, false, terminalAT, anyGC));
            if (!m_limits.tm.encloses(low, high))
                return false;
        }
    }
    return true;
}

PrefixBounds::Prefix PrefixBounds::extended(const Prefix& prefix, unsigned h) const
{
    Prefix next = prefix;
    next.gc += isStrong(h) ? 1 : 0;
    if (prefix.length == 0) {
        next.first = h;
    } else if (m_bBandBinds) {
        next.enthalpy += m_arrEnthalpy[prefix.last][h];
        next.entropy += m_arrEntropy[prefix.last][h];
    }
    next.last = h;
    ++next.length;
    return next;
}

bool PrefixBounds::feasible(const Prefix& prefix) const
{
    return (m_bEveryCount || countFeasible(prefix)) && (!m_bBandBinds || nearestNeighbourFeasible(prefix));
}

bool PrefixBounds::countFeasible(const Prefix& prefix) const
{
    const std::size_t highest = std::min<std::size_t>(prefix.gc + (m_nLength - prefix.length), m_nLength);
    return m_vecPassingBelow[highest + 1] > m_vecPassingBelow[prefix.gc];
}

// A de novo sequence is never its own reverse complement (its first strand's complement would be
// its last), so the plain initiation terms apply. Whether SantaLucia's sequence holds a c or g is
// open while the prefix has none and positions remain: both terms are tried.
bool PrefixBounds::nearestNeighbourFeasible(const Prefix& prefix) const
{
    if (prefix.length == 0)
        return true;
    const SizeType remaining = m_nLength - prefix.length;
    const bool terminalAT = !isStrong(prefix.first);
    const auto passes = [&](bool anyGC) {
        const auto [low, high] =
            temperatureRange(prefix, remaining, NNInitiation::of(m_nMethod, false, terminalAT, anyGC));
        return m_limits.tm.meets(low, high, kTemperatureSlack);
    };
    if (prefix.gc > 0 || remaining == 0)
        return passes(prefix.gc > 0);
    return passes(false) || passes(true);
}

// With a = sum dH - dH0 and b = sum dS - dS0 - R ln(f sample), the temperature is
// 1000 (a + x) / (b + y) + offset, where x and y are what the remaining steps add. For b > 0 the
// extremes of such a ratio over any choice of steps are reached by repeating one kind of step
// (Dinkelbach: at the optimal ratio the best step is the same every time), so the sixteen
// kinds bound it; the order in which steps may follow each other only narrows the range.
std::array<SYS_DOUBLE, 2> PrefixBounds::temperatureRange(const Prefix& prefix, SizeType remaining,
                                                         const NNInitiation& terms) const
{
    const SYS_DOUBLE a = prefix.enthalpy - terms.enthalpy;
    const SYS_DOUBLE b = prefix.entropy - terms.entropy - terms.sampleTerm(m_conditions.sampleConc);
    if (!(b > 0.0))
        return {-HUGE_VAL, HUGE_VAL};
    const auto r = static_cast<SYS_DOUBLE>(remaining);
    SYS_DOUBLE low = HUGE_VAL, high = -HUGE_VAL;
    for (unsigned x = 0; x < 4; ++x)
        for (unsigned y = 0; y < 4; ++y) {
            const SYS_DOUBLE ratio = (a + r * m_arrEnthalpy[x][y]) / (b + r * m_arrEntropy[x][y]);
            low = std::min(low, ratio);
            high = std::max(high, ratio);
        }
    return {1000.0 * low + m_dOffset, 1000.0 * high + m_dOffset};
}
