#include "sequence/ConcentrationCheck.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

using Kind = ConcentrationCheck::Kind;

struct Case {
    Kind kind;
    SYS_DOUBLE value;
    std::optional<std::string> problem;
};

constexpr SYS_DOUBLE kNaN = std::numeric_limits<SYS_DOUBLE>::quiet_NaN();
constexpr SYS_DOUBLE kInfinity = std::numeric_limits<SYS_DOUBLE>::infinity();

TEST(ConcentrationCheckTest, RefusesWhatNoEstimateCanUse)
{
    const Case cases[] = {
        {Kind::Sample, 2e-7, std::nullopt},
        {Kind::Salt, 0.05, std::nullopt},
        {Kind::Formamide, 0.0, std::nullopt},
        {Kind::Salt, 25.0, std::nullopt},
        {Kind::Sample, 0.0, "must be above 0 mol/l"},
        {Kind::Salt, -0.05, "must be above 0 mol/l"},
        {Kind::Formamide, -1.0, "must be 0 or more mol/l"},
        {Kind::Sample, 1e70, "must be at most 25 mol/l"},
        {Kind::Formamide, 25.5, "must be at most 25 mol/l"},
        {Kind::Salt, kNaN, "is not a finite concentration"},
        {Kind::Sample, kInfinity, "is not a finite concentration"},
        {Kind::Formamide, -kInfinity, "is not a finite concentration"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConcentrationCheck::problem(c.kind, c.value), c.problem) << c.value;
}

} // namespace
