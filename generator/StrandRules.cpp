#include "generator/StrandRules.h"

#include "generator/StrandCoding.h"
#include "sequence/SYSDNA.h"

#include <algorithm>
#include <string>

namespace {

// Codes of three bases: the banned triples and, beside each, its reverse complement.
constexpr unsigned kGGG = 42, kCCC = 21, kCAT = 19, kATG = 14, kCAC = 17, kGTG = 46, kCAA = 16, kTTG = 62;

// The GC content of a strand depends on its number of c and g alone; each number is judged as
// any strand with so many would be.
bool baseGCAllowed(const GenerationConstraints& constraints, unsigned k, unsigned gcCount)
{
    const std::string letters = std::string(gcCount, 'g') + std::string(k - gcCount, 'a');
    const SYS_DOUBLE c = SYSDNA(letters.c_str()).GCContent();
    return constraints.baseGCMin <= c && c <= constraints.baseGCMax;
}

} // namespace

StrandRules StrandRules::of(const GenerationConstraints& constraints, unsigned k)
{
    StrandRules rules;
    rules.noGGG = constraints.noGGG != 0;
    rules.noAUG = constraints.noAUG != 0;
    rules.noGUG = constraints.noGUG != 0;
    rules.noUUG = constraints.noUUG != 0;
    if (constraints.baseGCMin > 0 || constraints.baseGCMax < 1)
        for (unsigned c = 0; c <= k; ++c)
            rules.gcAllowed.push_back(baseGCAllowed(constraints, k, c));
    return rules;
}

StrandRules::Masks::Masks(unsigned k, const StrandRules& rules) : m_nK(k)
{
    const auto ban = [this](bool active, unsigned triple, unsigned complement) {
        if (active)
            m_arrTriples[m_nTriples++] = triple, m_arrTriples[m_nTriples++] = complement;
    };
    ban(rules.noGGG, kGGG, kCCC);
    ban(rules.noAUG, kCAT, kATG);
    ban(rules.noGUG, kCAC, kGTG);
    ban(rules.noUUG, kCAA, kTTG);
    const unsigned lowNodes = k >= 3 ? 64 : 1u << (2 * k);
    const unsigned lowDigits = std::min(k, 5u);
    for (unsigned t = 0; t < 16; ++t)
        for (unsigned j = 0; j < lowNodes; ++j)
            if (k > 2 && holdsTriple((std::uint64_t{t} << 6) | j, lowDigits))
                m_arrBanLow[t] |= std::uint64_t{1} << j;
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

std::uint64_t StrandRules::Masks::forbiddenIn(std::uint64_t w) const
{
    std::uint64_t mask = m_nK > 2 && holdsTriple(w, m_nK - 3) ? ~std::uint64_t{0} : m_arrBanLow[w & 15];
    if (!m_vecGCLow.empty())
        mask |= m_vecGCLow[StrandCoding::gcCount(w)];
    return mask;
}

bool StrandRules::Masks::holdsTriple(std::uint64_t v, unsigned digits) const
{
    if (digits < 3)
        return false;
    const std::uint64_t windows = StrandCoding::kEvenDigits >> (64 - 2 * (digits - 2));
    for (unsigned i = 0; i < m_nTriples; ++i) {
        const unsigned t = m_arrTriples[i];
        const std::uint64_t hits = StrandCoding::digitsEqual(v, t & 3) &
                                   (StrandCoding::digitsEqual(v, (t >> 2) & 3) >> 2) &
                                   (StrandCoding::digitsEqual(v, t >> 4) >> 4);
        if (hits & windows)
            return true;
    }
    return false;
}
