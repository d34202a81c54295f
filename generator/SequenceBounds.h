#pragma once

#include "framework/SYSTypes.h"
#include "framework/SYSVector.h"
#include "generator/BoundInterval.h"
#include "generator/ConstraintTable.h"
#include "generator/GenerationConstraints.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

// The bounds of the i-th sequence of a run, for the fields of ConstraintTable that have a
// per-sequence list: entry i of the list that the caller set, the field's scalar where the list
// is empty. The caller's lists and constraints are read, never filled; an index beyond a set
// list is the list's range error.
// A minimum with a list, which the bounds pair with its maximum.
constexpr bool startsListedPair(const ConstraintField& field)
{
    return field.hasList() && field.isMinimum();
}

class SequenceBounds {
public:
    static constexpr std::size_t kListed = std::ranges::count_if(ConstraintTable::fields(), &ConstraintField::hasList);
    static constexpr std::size_t kPairs = std::ranges::count_if(ConstraintTable::fields(), startsListedPair);

    // The lists of the fields that have one, in the table's order.
    using Lists = std::array<std::reference_wrapper<const SYSVector<SYS_DOUBLE>>, kListed>;

    SequenceBounds(const Lists& lists, const GenerationConstraints& constraints);

    // The index, for interval(), of the pair that a minimum with a list starts.
    static constexpr std::size_t pairOf(const ConstraintField& lower)
    {
        std::size_t pair = 0;
        for (const ConstraintField& field : ConstraintTable::fields()) {
            if (&field == &lower)
                break;
            pair += startsListedPair(field) ? 1 : 0;
        }
        return pair;
    }
    BoundInterval interval(std::size_t pair, SizeType i) const
    {
        const Pair& bounds = m_pairs[pair];
        return {bound(bounds.low, i), bound(bounds.high, i)};
    }

    // Throws with the method's message for the first set list whose length is not count.
    void checkLengths(std::uint64_t count, const char* method) const;
    // Throws with the method's message for the first pair, and in it the first of count sequences,
    // whose minimum lies above its maximum.
    void checkOrder(std::uint64_t count, const char* method) const;

private:
    struct Bound {
        const SYSVector<SYS_DOUBLE>* list = nullptr;
        SYS_DOUBLE GenerationConstraints::*scalar = nullptr;
    };
    struct Pair {
        const ConstraintField* lower = nullptr;
        Bound low;
        Bound high;
    };

    Bound boundOf(const ConstraintField& field) const;
    SYS_DOUBLE bound(const Bound& bound, SizeType i) const
    {
        return bound.list->empty() ? m_constraints.*bound.scalar : (*bound.list)[i];
    }

    Lists m_lists;
    const GenerationConstraints& m_constraints;
    std::array<Pair, kPairs> m_pairs;
};
