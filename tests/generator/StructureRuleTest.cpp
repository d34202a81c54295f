#include "generator/StructureRule.h"

#include "generator/SequenceBounds.h"
#include "sequence/BaseCode.h"
#include "tests/generator/RandomLetters.h"
#include "tests/generator/StructureBounds.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* letters;
    SYS_DOUBLE GenerationConstraints::*bound;
    double value;
    bool admitted;
};

StructureRule ruleOf(const GenerationConstraints& constraints)
{
    const SYSVector<SYS_DOUBLE> none;
    return StructureRule(constraints, TmConditions{}, SequenceBounds({none, none, none, none}, constraints));
}

// Each bound admits a sequence whose measure equals it and refuses one a base longer; a fraction
// rounds down, and 0 is no bound.
TEST(StructureRuleTest, EachBoundAgainstTheListsMeasures)
{
    using C = GenerationConstraints;
    const Case cases[] = {
        {"gggaaaccc", &C::maxHairpin, 3, true},     {"gggaaaccc", &C::maxHairpin, 2.9, false},
        {"aaattt", &C::maxPalindrome, 6, true},     {"aaattt", &C::maxPalindrome, 5, false},
        {"gaattc", &C::maxDimer, 6, true},          {"gaattc", &C::maxDimer, 5.5, false},
        {"gaattc", &C::maxRCRepeat, 2, true},       {"acgtttacgt", &C::maxHairpin, 3, false},
        {"gggaaaccc", &C::maxRCRepeat, 2, false},   {"acgtttacgt", &C::maxPalindrome, 4, true},
        {"acGTTTtacg", &C::maxRun, 4, true},        {"acGTTTtacg", &C::maxRun, 3, false},
        {"aaaaaaaaaa", &C::maxRun, 0, true},        {"aaaaaaaaaa", &C::maxRun, 0.5, true},
    };
    for (const Case& c : cases) {
        GenerationConstraints constraints;
        constraints.*c.bound = c.value;
        EXPECT_EQ(ruleOf(constraints).admits(SYSDNA(c.letters)), c.admitted) << c.letters << " " << c.value;
    }
}

// The prefix test refuses a prefix exactly when the prefix itself breaks a bound, for every
// prefix a depth-first search asks in turn, under random bounds over alphabets that make
// structure likely.
TEST(StructureRuleTest, PrefixTestAgreesWithTheWholeMeasures)
{
    std::mt19937 random(2718);
    const char* alphabets[] = {"acgt", "at", "gc", "aacgtt", "ag"};
    int refused = 0, passed = 0;
    for (int round = 0; round < 3000; ++round) {
        GenerationConstraints constraints;
        setRandomStructureBounds(random, constraints, 2.0);
        const StructureRule rule = ruleOf(constraints);
        const std::string letters = randomLetters(random, 24, alphabets[round % 5]);
        std::vector<std::uint8_t> codes;
        for (char letter : letters)
            codes.push_back(static_cast<std::uint8_t>(BaseCode::of(letter)));
        SizeType length = 1;
        for (; length <= letters.size(); ++length) {
            const bool within = withinStructureBounds(letters.substr(0, length), constraints);
            ASSERT_EQ(rule.extends(codes.data(), length), within) << letters.substr(0, length);
            if (!within)
                break;
        }
        const bool whole = length > letters.size();
        ASSERT_EQ(rule.admits(SYSDNA(letters.c_str())), whole) << letters;
        (whole ? passed : refused)++;
    }
    EXPECT_GT(refused, 500);
    EXPECT_GT(passed, 500);
}

} // namespace
