#pragma once

#include "framework/SYSTypes.h"
#include "framework/SYSVector.h"
#include "generator/SequenceRules.h"
#include "sequence/SYSDNA.h"

#include <cstdint>
#include <tuple>

// The candidate rules' tests for a search that builds sequences as codes (0 a, 1 c, 2 g, 3 t),
// one base at a time: of prefixes, where a rule can tell early that no completion will pass, and
// of complete candidates. The pool may grow at its end between candidates.
class SearchTest {
public:
    SearchTest(const SequenceRules& rules, const SYSVector<SYSDNA>& pool) : m_checks(rules.searchChecks(pool)) {}

    // What follows are candidates of n bases for the run's i-th sequence.
    void begin(SizeType n, SizeType i);

    // Whether the prefix codes[0 ... length - 1] can still grow into a sequence that passes. The
    // prefixes of it were asked before, one base shorter at a time, as a depth-first search asks.
    bool extend(const std::uint8_t* codes, SizeType length)
    {
        return std::apply([&](auto&... check) { return (extendOne(check, codes, length) && ...); }, m_checks);
    }
    // Whether a lookup shows that the prefix, grown past its start strand and not yet complete,
    // can no longer pass; costlier than extend.
    bool prunes(const std::uint8_t* codes, SizeType length) const
    {
        return std::apply([&](const auto&... check) { return (prunesOne(check, codes, length) || ...); }, m_checks);
    }
    // The exact test of the complete candidate codes[0 ... n - 1].
    bool admits(const std::uint8_t* codes);
    // The letters of the candidate last admitted.
    const SYSDNA& candidate() const { return m_candidate; }

private:
    template <class Check>
    static bool extendOne(Check& check, const std::uint8_t* codes, SizeType length)
    {
        if constexpr (requires { check.extend(codes, length); })
            return check.extend(codes, length);
        else
            return true;
    }
    template <class Check>
    static bool prunesOne(const Check& check, const std::uint8_t* codes, SizeType length)
    {
        if constexpr (requires { check.prunes(codes, length); })
            return check.prunes(codes, length);
        else
            return false;
    }

    SequenceRules::SearchChecks m_checks;
    SYSDNA m_candidate;
};
