/*
 * Tests windows from the cheapest check to the dearest: end bases, count of c and g, exact GC and
 * Tm, then homology. A window that passes goes to the accept callback, which raises the caller's
 * counts. Those counts are held by reference, so full() and the bounds for the next window follow
 * at once.
 */
#include "generator/MaxLibrarySink.h"

#include "generator/PrefixBounds.h"
#include "sequence/BaseCode.h"

namespace {

bool strong(std::uint8_t h)
{
    return h == 1 || h == 2;
}

} // namespace

MaxLibrarySink::MaxLibrarySink(const RunContext& context, SizeType n, unsigned int count,
                               const unsigned int& addedInGroup, const unsigned int& addedInRun,
                               std::function<void(const SYSDNA&)> accept)
    : m_context(context),
      m_nLength(n),
      m_nCount(count),
      m_nAddedInGroup(addedInGroup),
      m_nAddedInRun(addedInRun),
      m_accept(std::move(accept))
{
    // At a limit of 1.0 or more no index is built, and offer() skips the homology test.
    if (context.constraints.maxHomology < 1.0)
        m_pHomology = std::make_unique<HomologyIndex>(context.pool, context.constraints.maxHomology, n);
    m_candidate.Resize(n, SYSDNAChar('a'));
}

std::optional<SYS_DOUBLE> MaxLibrarySink::gcTarget(const GenerationConstraints& constraints)
{
    if (constraints.gcMin <= 0.0 && constraints.gcMax >= 1.0)
        return std::nullopt;
    return (constraints.gcMin + constraints.gcMax) / 2.0;
}

bool MaxLibrarySink::offer(const std::uint8_t* codes)
{
    const SizeType n = m_nLength;
    if (m_context.constraints.noFraying && !(strong(codes[0]) && strong(codes[n - 1])))
        return false;
    const PrefixBounds::Limits limits = PrefixBounds::Limits::of(m_context.bounds, m_nAddedInRun);
    // The count of c and g decides the GC content; a margin leaves the rounding to the exact test.
    unsigned gcCount = 0;
    for (SizeType i = 0; i < n; ++i)
        gcCount += strong(codes[i]) ? 1 : 0;
    const double share = static_cast<double>(gcCount) / static_cast<double>(n);
    if (share < limits.gcMin - 1e-9 || share > limits.gcMax + 1e-9)
        return false;
    for (SizeType i = 0; i < n; ++i)
        m_candidate[i] = SYSDNAChar(BaseCode::letter(codes[i]));
    if (!limits.admits(m_candidate, m_context.conditions))
        return false;
    if (m_pHomology) {
        // The pool grows with accepted windows, so the index must take in the new sequences before
        // it is asked.
        m_pHomology->catchUp();
        if (m_pHomology->exceeds(m_candidate, codes))
            return false;
    }
    // The reference is to a buffer that a later window overwrites, so a callback must copy what it
    // keeps.
    m_accept(m_candidate);
    return true;
}
