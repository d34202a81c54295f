#pragma once

#include "framework/SYSTypes.h"
#include "framework/SYSVector.h"
#include "generator/GenerationConstraints.h"

// The GC and Tm bounds of the i-th sequence of a run: entry i of a per-sequence list that the
// caller set, the scalar bound where the list is empty. The caller's lists are read, never
// filled; an index beyond a set list is the list's range error.
class SequenceBounds {
public:
    struct Lists {
        const SYSVector<SYS_DOUBLE>& gcMin;
        const SYSVector<SYS_DOUBLE>& gcMax;
        const SYSVector<SYS_DOUBLE>& tmMin;
        const SYSVector<SYS_DOUBLE>& tmMax;
    };

    SequenceBounds(const Lists& lists, const GenerationConstraints& constraints)
        : m_lists(lists), m_constraints(constraints)
    {
    }

    SYS_DOUBLE gcMin(SizeType i) const { return bound(m_lists.gcMin, m_constraints.gcMin, i); }
    SYS_DOUBLE gcMax(SizeType i) const { return bound(m_lists.gcMax, m_constraints.gcMax, i); }
    SYS_DOUBLE tmMin(SizeType i) const { return bound(m_lists.tmMin, m_constraints.tmMin, i); }
    SYS_DOUBLE tmMax(SizeType i) const { return bound(m_lists.tmMax, m_constraints.tmMax, i); }

    // Throws with the method's message for the first of count sequences whose minimum lies above
    // its maximum.
    void checkOrder(std::uint64_t count, const char* method) const;

private:
    static SYS_DOUBLE bound(const SYSVector<SYS_DOUBLE>& list, SYS_DOUBLE scalar, SizeType i)
    {
        return list.empty() ? scalar : list[i];
    }

    Lists m_lists;
    const GenerationConstraints& m_constraints;
};
