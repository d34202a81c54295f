#include "generator/BaseStrandGraph.h"

#include "generator/ParallelFor.h"

#include <algorithm>
#include <array>

namespace {

// Codes of three bases: the banned triples and, beside each, its reverse complement, since a
// strand is banned when it or its reverse complement holds the triple.
constexpr unsigned kGGG = 42, kCCC = 21, kCAT = 19, kATG = 14, kCAC = 17, kGTG = 46, kCAA = 16, kTTG = 62;

struct Triples {
    std::array<unsigned, 8> codes{};
    unsigned count = 0;

    void add(unsigned a, unsigned b) { codes[count++] = a, codes[count++] = b; }
};

Triples bannedTriples(const BaseStrandGraph::Rules& rules)
{
    Triples triples;
    if (rules.noGGG)
        triples.add(kGGG, kCCC);
    if (rules.noAUG)
        triples.add(kCAT, kATG);
    if (rules.noGUG)
        triples.add(kCAC, kGTG);
    if (rules.noUUG)
        triples.add(kCAA, kTTG);
    return triples;
}

// Whether a code of the given number of bases holds one of the triples in any of its windows.
bool holdsTriple(std::uint64_t v, unsigned digits, const Triples& triples)
{
    if (digits < 3)
        return false;
    const std::uint64_t windows = StrandCoding::kEvenDigits >> (64 - 2 * (digits - 2));
    for (unsigned i = 0; i < triples.count; ++i) {
        const unsigned t = triples.codes[i];
        const std::uint64_t hits = StrandCoding::digitsEqual(v, t & 3) &
                                   (StrandCoding::digitsEqual(v, (t >> 2) & 3) >> 2) &
                                   (StrandCoding::digitsEqual(v, t >> 4) >> 4);
        if (hits & windows)
            return true;
    }
    return false;
}

// A word of the forbidden marks covers the nodes 64w ... 64w + 63: its low three bases run
// through all 64 values, the bases above are those of w. The rules are evaluated once for the
// part above and combined with tables over the low part.
class RuleMasks {
public:
    RuleMasks(unsigned k, const BaseStrandGraph::Rules& rules) : m_nK(k), m_triples(bannedTriples(rules))
    {
        const unsigned lowNodes = k >= 3 ? 64 : 1u << (2 * k);
        const unsigned lowDigits = std::min(k, 5u);
        for (unsigned t = 0; t < 16; ++t)
            for (unsigned j = 0; j < lowNodes; ++j)
                if (k > 2 && holdsTriple((std::uint64_t{t} << 6) | j, lowDigits, m_triples))
                    m_banLow[t] |= std::uint64_t{1} << j;
        if (rules.gcAllowed.empty())
            return;
        m_vecGCLow.assign(k + 1, 0);
        for (unsigned high = 0; high <= k; ++high)
            for (unsigned j = 0; j < lowNodes; ++j) {
                const unsigned gc = high + StrandCoding::gcCount(j);
                if (gc > k || !rules.gcAllowed[gc])
                    m_vecGCLow[high] |= std::uint64_t{1} << j;
            }
    }

    bool forbidsNothing() const { return (m_nK <= 2 || m_triples.count == 0) && m_vecGCLow.empty(); }

    std::uint64_t forbiddenIn(std::uint64_t w) const
    {
        std::uint64_t mask = m_nK > 2 && holdsTriple(w, m_nK - 3, m_triples) ? ~std::uint64_t{0} : m_banLow[w & 15];
        if (!m_vecGCLow.empty())
            mask |= m_vecGCLow[StrandCoding::gcCount(w)];
        return mask;
    }

private:
    unsigned m_nK;
    Triples m_triples;
    std::array<std::uint64_t, 16> m_banLow{};
    std::vector<std::uint64_t> m_vecGCLow;
};

} // namespace

void BaseStrandGraph::build(unsigned k, const Rules& rules)
{
    m_coding = StrandCoding(k);
    m_forbidden = NodeBitSet(nodeCount());
    m_used = NodeBitSet();
    m_candidates = StartCandidates();
    forbidByRules(rules);
    forbidSelfComplementary();
    m_forbidden.setPadding();
}

void BaseStrandGraph::resetMarks()
{
    m_used = NodeBitSet(nodeCount());
    m_candidates.reset(m_forbidden);
}

void BaseStrandGraph::forbidByRules(const Rules& rules)
{
    const RuleMasks masks(baseLength(), rules);
    if (masks.forbidsNothing())
        return;
    parallelFor(m_forbidden.wordCount(), [&](std::uint64_t w) { m_forbidden.word(w) = masks.forbiddenIn(w); });
}

void BaseStrandGraph::forbidSelfComplementary()
{
    if (baseLength() % 2)
        return;
    const unsigned half = baseLength() / 2;
    for (std::uint64_t x = 0; x < std::uint64_t{1} << (2 * half); ++x)
        forbid((x << (2 * half)) | StrandCoding::reverseComplement(x, half));
}
