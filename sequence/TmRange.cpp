#include "sequence/TmRange.h"

#include "sequence/NNInitiation.h"
#include "sequence/SYSDNA.h"
#include "sequence/SYSDNAChar.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace {

constexpr char kBases[] = "acgt";
constexpr SYS_DOUBLE kInfinity = std::numeric_limits<SYS_DOUBLE>::infinity();
// Far beyond any melting temperature in kelvin, on either side.
constexpr SYS_DOUBLE kSearchBound = 1e6;
constexpr int kBisections = 200;

// A weight for each stack: entry [x][y] for base x followed by base y.
using Matrix = std::array<std::array<SYS_DOUBLE, 4>, 4>;

// The least (or, with most, the greatest) sums over the walks of a then b.
Matrix combine(const Matrix& a, const Matrix& b, bool most)
{
    Matrix sum{};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            SYS_DOUBLE best = most ? -kInfinity : kInfinity;
            for (int z = 0; z < 4; ++z)
                best = most ? std::max(best, a[x][z] + b[z][y]) : std::min(best, a[x][z] + b[z][y]);
            sum[x][y] = best;
        }
    return sum;
}

// Which bases a walk may use: bit x for kBases[x].
using BaseSet = unsigned int;
constexpr BaseSet kAnyBase = 0b1111;
constexpr BaseSet kAT = 0b1001;
constexpr BaseSet kGC = 0b0110;

// The least (or greatest) sum of the weights over the stacks of any sequence of n bases, its
// first base in first and every base in bases, by repeated squaring. With mirrored, only
// sequences that are their own reverse complement (n even): u followed by the reverse complement
// of u, whose stacks are those of u, each with its mirror image, and the one across the middle.
SYS_DOUBLE extremeWalk(const Matrix& weights, SizeType n, bool most, BaseSet first, BaseSet bases, bool mirrored)
{
    const SYS_DOUBLE never = most ? -kInfinity : kInfinity;
    const auto complement = [](int x) { return 3 - x; };
    Matrix step{};
    Matrix result{};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            result[x][y] = x == y ? 0.0 : never;
            const bool allowed = (bases >> x & 1) && (bases >> y & 1);
            step[x][y] = !allowed   ? never
                         : mirrored ? weights[x][y] + weights[complement(y)][complement(x)]
                                    : weights[x][y];
        }
    Matrix power = step;
    for (SizeType left = (mirrored ? n / 2 : n) - 1; left > 0; left >>= 1) {
        if (left & 1)
            result = combine(result, power, most);
        if (left > 1)
            power = combine(power, power, most);
    }
    SYS_DOUBLE best = never;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            if (((first & bases) >> x & 1) != 0) {
                const SYS_DOUBLE sum = result[x][y] + (mirrored ? weights[y][complement(y)] : 0.0);
                best = most ? std::max(best, sum) : std::min(best, sum);
            }
    return best;
}

struct Stacks {
    Matrix enthalpy; // kcal/mol
    Matrix entropy;  // cal/(mol K)
};

Stacks stacksOf(TmMethod method)
{
    const SYSDNACharMeta& meta = SYSDNAChar::classMeta();
    Stacks stacks{};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y) {
            stacks.enthalpy[x][y] = meta.enthalpy(kBases[x], kBases[y], method);
            stacks.entropy[x][y] = meta.entropy(kBases[x], kBases[y], method);
        }
    return stacks;
}

// With H and S the sums over a sequence's stacks, its temperature in kelvin is
// 1000 (h0 - H) / (d0 - S), with d0 the initiation entropy and the sample term; the denominator
// is negative for every sequence (checked by the caller). Then 1000 (h0 - H) - t (d0 - S) grows
// with t, and it is at most 0 for some sequence exactly when some sequence reaches t.
class KelvinSearch {
public:
    KelvinSearch(const Stacks& stacks, SizeType n, BaseSet first, BaseSet bases, bool mirrored, SYS_DOUBLE h0,
                 SYS_DOUBLE d0)
        : m_stacks(stacks), m_n(n), m_first(first), m_bases(bases), m_bMirrored(mirrored), m_h0(h0), m_d0(d0)
    {
    }

    // Above the highest temperature of any sequence: +inf when not below the search bound.
    SYS_DOUBLE above() const
    {
        SYS_DOUBLE low = -kSearchBound;
        SYS_DOUBLE high = kSearchBound;
        if (reaches(high))
            return kInfinity;
        if (!reaches(low))
            return low;
        narrow(low, high, [this](SYS_DOUBLE t) { return reaches(t); });
        return high;
    }

    // Below the lowest temperature of any sequence: -inf when not above the search bound.
    SYS_DOUBLE below() const
    {
        SYS_DOUBLE low = -kSearchBound;
        SYS_DOUBLE high = kSearchBound;
        if (comesUnder(low))
            return -kInfinity;
        if (!comesUnder(high))
            return high;
        narrow(low, high, [this](SYS_DOUBLE t) { return !comesUnder(t); });
        return low;
    }

private:
    // Halves [low, high], keeping holds at low and failing at high, until it no longer shrinks.
    template <typename Holds>
    static void narrow(SYS_DOUBLE& low, SYS_DOUBLE& high, Holds holds)
    {
        for (int i = 0; i < kBisections; ++i) {
            const SYS_DOUBLE middle = (low + high) / 2;
            if (middle <= low || middle >= high)
                break;
            (holds(middle) ? low : high) = middle;
        }
    }

    Matrix weights(SYS_DOUBLE t) const
    {
        Matrix w{};
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y)
                w[x][y] = t * m_stacks.entropy[x][y] - 1000.0 * m_stacks.enthalpy[x][y];
        return w;
    }
    SYS_DOUBLE constant(SYS_DOUBLE t) const { return 1000.0 * m_h0 - t * m_d0; }
    // Whether some sequence has a temperature of t or more.
    bool reaches(SYS_DOUBLE t) const { return constant(t) + walk(t, false) <= 0.0; }
    // Whether some sequence has a temperature of t or less.
    bool comesUnder(SYS_DOUBLE t) const { return constant(t) + walk(t, true) >= 0.0; }
    SYS_DOUBLE walk(SYS_DOUBLE t, bool most) const
    {
        return extremeWalk(weights(t), m_n, most, m_first, m_bases, m_bMirrored);
    }

    const Stacks& m_stacks;
    SizeType m_n;
    BaseSet m_first;
    BaseSet m_bases;
    bool m_bMirrored;
    SYS_DOUBLE m_h0;
    SYS_DOUBLE m_d0;
};

// Each initiation applies to the sequences that it describes: those that are their own reverse
// complement or not, those without c or g or any, those that start with a or t, or with c or g.
// The ranges of those sets together hold every sequence.
TmRange nearestNeighbourRange(SizeType n, const TmConditions& conditions, TmMethod method)
{
    const Stacks stacks = stacksOf(method);
    TmRange range{kInfinity, -kInfinity};
    for (const bool symmetric : {false, true})
        for (const bool terminalAT : {false, true})
            for (const bool anyGC : {false, true}) {
                const BaseSet first = terminalAT ? kAT : kGC;
                const BaseSet bases = anyGC ? kAnyBase : kAT;
                if ((symmetric && (n % 2 != 0 || n == 0)) || (first & bases) == 0)
                    continue;
                const NNInitiation initiation = NNInitiation::of(method, symmetric, terminalAT, anyGC);
                const SYS_DOUBLE d0 = initiation.entropy + initiation.sampleTerm(conditions.sampleConc);
                if (!(d0 - extremeWalk(stacks.entropy, n, false, first, bases, symmetric) < 0.0))
                    return {-kInfinity, kInfinity};
                const KelvinSearch search(stacks, n, first, bases, symmetric, initiation.enthalpy, d0);
                range.lowest = std::min(
                    range.lowest, initiation.celsius(search.below(), conditions.saltConc, conditions.formamideConc));
                range.highest = std::max(
                    range.highest, initiation.celsius(search.above(), conditions.saltConc, conditions.formamideConc));
            }
    return range;
}

// A sequence of n bases with gc of them c or g, for the methods that count them only.
SYSDNA withGC(SizeType n, SizeType gc)
{
    return SYSDNA((std::string(gc, 'g') + std::string(n - gc, 'a')).c_str());
}

} // namespace

TmRange TmRange::of(SizeType n, SizeType gcLeast, SizeType gcMost, const TmConditions& conditions)
{
    const TmMethod method = methodForLength(conditions.method, n);
    if (method == Wallace || method == GCPercent) {
        // Both rise with the count of c and g.
        return {withGC(n, gcLeast).Tm(conditions.sampleConc, conditions.saltConc, conditions.formamideConc, method),
                withGC(n, gcMost).Tm(conditions.sampleConc, conditions.saltConc, conditions.formamideConc, method)};
    }
    return nearestNeighbourRange(n, conditions, method);
}
