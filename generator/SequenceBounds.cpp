#include "generator/SequenceBounds.h"

#include "generator/GeneratorMessage.h"

#include <algorithm>

namespace {

// The sequences whose bounds can differ from the first one's: those of a set list.
std::uint64_t distinctBounds(const SYSVector<SYS_DOUBLE>& a, const SYSVector<SYS_DOUBLE>& b, std::uint64_t count)
{
    return a.empty() && b.empty() ? std::min<std::uint64_t>(count, 1) : count;
}

} // namespace

void SequenceBounds::checkOrder(std::uint64_t count, const char* method) const
{
    for (std::uint64_t i = 0; i < distinctBounds(m_lists.gcMin, m_lists.gcMax, count); ++i)
        if (gcMin(static_cast<SizeType>(i)) > gcMax(static_cast<SizeType>(i)))
            throw SYSException(generatorMessage(method, "GC minimum above maximum!"));
    for (std::uint64_t i = 0; i < distinctBounds(m_lists.tmMin, m_lists.tmMax, count); ++i)
        if (tmMin(static_cast<SizeType>(i)) > tmMax(static_cast<SizeType>(i)))
            throw SYSException(generatorMessage(method, "Tm minimum above maximum!"));
}
