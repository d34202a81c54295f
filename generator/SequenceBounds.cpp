#include "generator/SequenceBounds.h"

#include "generator/GeneratorMessage.h"

#include <string>
#include <variant>

SequenceBounds::SequenceBounds(const Lists& lists, const GenerationConstraints& constraints)
    : m_lists(lists), m_constraints(constraints)
{
    for (const ConstraintField& field : ConstraintTable::fields())
        if (startsListedPair(field))
            m_pairs[pairOf(field)] = {&field, boundOf(field), boundOf(ConstraintTable::named(field.upper))};
}

SequenceBounds::Bound SequenceBounds::boundOf(const ConstraintField& field) const
{
    std::size_t list = 0;
    for (const ConstraintField& listed : ConstraintTable::fields()) {
        if (&listed == &field)
            break;
        list += listed.hasList() ? 1 : 0;
    }
    return {&m_lists[list].get(), std::get<SYS_DOUBLE GenerationConstraints::*>(field.member)};
}

void SequenceBounds::checkLengths(std::uint64_t count, const char* method) const
{
    std::size_t list = 0;
    for (const ConstraintField& field : ConstraintTable::fields()) {
        if (!field.hasList())
            continue;
        const SYSVector<SYS_DOUBLE>& values = m_lists[list++];
        if (!values.empty() && values.size() != count)
            throw SYSException(
                generatorMessage(method, ("Invalid length of " + std::string(field.list) + "!").c_str()));
    }
}

void SequenceBounds::checkOrder(std::uint64_t count, const char* method) const
{
    for (std::size_t pair = 0; pair < kPairs; ++pair) {
        const Pair& bounds = m_pairs[pair];
        // Without a list the bounds are the same for every sequence.
        const bool scalar = bounds.low.list->empty() && bounds.high.list->empty();
        const std::uint64_t distinct = scalar ? std::min<std::uint64_t>(count, 1) : count;
        for (std::uint64_t i = 0; i < distinct; ++i)
            if (interval(pair, static_cast<SizeType>(i)).crossed())
                throw SYSException(generatorMessage(method, std::string(bounds.lower->crossing).c_str()));
    }
}
