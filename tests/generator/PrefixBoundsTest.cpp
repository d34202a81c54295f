#include "generator/PrefixBounds.h"
#include "sequence/SYSDNA.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

constexpr char kLetters[] = "acgt";

// Whether some completion of the prefix, tried one by one, passes the bounds.
bool someCompletionPasses(const std::string& prefix, SizeType n, const GCTmLimits& limits,
                          const TmConditions& conditions)
{
    const SizeType remaining = n - prefix.size();
    std::string letters = prefix + std::string(remaining, 'a');
    for (std::uint64_t fill = 0; fill < (std::uint64_t{1} << (2 * remaining)); ++fill) {
        for (SizeType i = 0; i < remaining; ++i)
            letters[prefix.size() + i] = kLetters[(fill >> (2 * i)) & 3];
        const SYSDNA sequence(letters.c_str());
        const SYS_DOUBLE gc = sequence.GCContent(), tm = sequence.Tm(conditions);
        if (limits.gc.low <= gc && gc <= limits.gc.high && limits.tm.low <= tm && tm <= limits.tm.high)
            return true;
    }
    return false;
}

struct MethodCase {
    TmMethod method;
    SizeType length;
};

class PrefixBoundsTest : public testing::TestWithParam<MethodCase> {};

// A prefix is refused only when no completion passes, and the bounds refuse a good share of the
// prefixes that cannot pass (else they would not prune).
TEST_P(PrefixBoundsTest, RefusesOnlyPrefixesThatCannotPass)
{
    const auto [method, n] = GetParam();
    std::mt19937 random(77 + static_cast<unsigned>(method) * 31 + static_cast<unsigned>(n));
    TmConditions conditions;
    conditions.method = method;
    int refusedHopeless = 0, hopeless = 0;
    for (int round = 0; round < 300; ++round) {
        GCTmLimits limits;
        std::uniform_real_distribution<SYS_DOUBLE> fraction(0.0, 1.0);
        limits.gc.low = fraction(random) * 0.6;
        limits.gc.high = limits.gc.low + fraction(random) * 0.4;
        const SYS_DOUBLE base = SYSDNA(std::string(n, 'a').c_str()).Tm(conditions);
        const SYS_DOUBLE top = SYSDNA(std::string(n, 'g').c_str()).Tm(conditions);
        limits.tm.low = base + (top - base) * fraction(random) * 0.8;
        limits.tm.high = limits.tm.low + (top - base) * fraction(random) * 0.3;
        // Now and then a bound that every sequence meets, which the bounds stop testing.
        if (round % 5 == 0) {
            limits.gc.low = 0.0;
            limits.gc.high = 1.0;
        }
        if (round % 7 == 0) {
            limits.tm.low = base - 200.0;
            limits.tm.high = top + 200.0;
        }
        const PrefixBounds bounds(n, limits, conditions);
        const SizeType filled = n - std::uniform_int_distribution<SizeType>(0, 5)(random);
        std::string prefix;
        PrefixBounds::Prefix state;
        bool refused = false;
        for (SizeType i = 0; i < filled; ++i) {
            const unsigned h = std::uniform_int_distribution<unsigned>(0, 3)(random);
            prefix += kLetters[h];
            state = bounds.extended(state, h);
            refused = refused || !bounds.feasible(state);
        }
        const bool passes = someCompletionPasses(prefix, n, limits, conditions);
        EXPECT_FALSE(refused && passes) << prefix << " of " << n << " gc " << limits.gc.low << "-" << limits.gc.high
                                        << " tm " << limits.tm.low << "-" << limits.tm.high;
        hopeless += passes ? 0 : 1;
        refusedHopeless += !passes && refused ? 1 : 0;
    }
    EXPECT_GT(refusedHopeless * 2, hopeless);
}

INSTANTIATE_TEST_SUITE_P(Methods, PrefixBoundsTest,
                         testing::Values(MethodCase{Wallace, 10}, MethodCase{GCPercent, 16},
                                         MethodCase{NNBreslauer, 14}, MethodCase{NNSugimoto, 12},
                                         MethodCase{NNSantaLucia, 12}, MethodCase{Automatic, 20}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.method)) + "_" +
                                    std::to_string(info.param.length);
                         });

} // namespace
