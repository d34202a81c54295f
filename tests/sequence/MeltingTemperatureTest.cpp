#include "sequence/SYSDNA.h"
#include "sequence/TmMethodName.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct GCCase {
    const char* sequence;
    double gc;
};

class GCContentTest : public testing::TestWithParam<GCCase> {};

TEST_P(GCContentTest, CountsCAndGOverTheLength)
{
    EXPECT_DOUBLE_EQ(SYSDNA(GetParam().sequence).GCContent(), GetParam().gc);
}

// The last case has 3 g and 2 c in 16 letters, so 5 / 16 = 0.3125. The empty sequence must give 0
// and not the NaN of 0 / 0.
INSTANTIATE_TEST_SUITE_P(Sequences, GCContentTest,
                         testing::Values(GCCase{"acgt", 0.5}, GCCase{"GGCC", 1.0}, GCCase{"", 0.0}, GCCase{"aaat", 0.0},
                                         GCCase{"gattacagattacaga", 0.3125}));

struct TmCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    std::string name;
    std::string sequence;
    // May lie outside the enumerators: the table casts 9 to TmMethod and expects the result of
    // Automatic.
    TmMethod method;
    double sample;
    // Enters through its logarithm, so 1 adds nothing and 0.1 takes 16.6 off the Wallace value.
    double salt;
    // Lowers the temperature in proportion: 10 takes off 6.2 in the Wallace case.
    double formamide;
    double expected;
    double tolerance;
};

class TmTest : public testing::TestWithParam<TmCase> {};

TEST_P(TmTest, GivesTheExpectedTemperature)
{
    const TmCase& row = GetParam();
    const SYSDNA s(row.sequence.c_str());
    // The same row goes through both overloads, so the separate arguments and the TmConditions
    // form must agree.
    EXPECT_NEAR(s.Tm(row.sample, row.salt, row.formamide, row.method), row.expected, row.tolerance);
    EXPECT_NEAR(s.Tm(TmConditions{row.sample, row.salt, row.formamide, row.method}), row.expected, row.tolerance);
}

const std::string kGattaca = "gattacagattacaga";
const std::string kHundred = std::string(25, 'a') + std::string(25, 't') + std::string(50, 'g');

// Two-decimal values of the 16-mer at sample 2e-7, salt 1, formamide 0; exact values elsewhere.
INSTANTIATE_TEST_SUITE_P(
    Methods, TmTest,
    testing::Values(TmCase{"Wallace16", kGattaca, Wallace, 2e-7, 1, 0, 42.00, 0.005},
                    TmCase{"GCPercent16", kGattaca, GCPercent, 2e-7, 1, 0, 63.06, 0.005},
                    TmCase{"Breslauer16", kGattaca, NNBreslauer, 2e-7, 1, 0, 56.91, 0.005},
                    TmCase{"Sugimoto16", kGattaca, NNSugimoto, 2e-7, 1, 0, 54.56, 0.005},
                    TmCase{"SantaLucia16", kGattaca, NNSantaLucia, 2e-7, 1, 0, 50.64, 0.005},
                    TmCase{"Automatic16IsBreslauer", kGattaca, Automatic, 2e-7, 1, 0, 56.91, 0.005},
                    TmCase{"UpperCaseSame", "GATTACAGATTACAGA", NNSantaLucia, 2e-7, 1, 0, 50.64, 0.005},
                    TmCase{"WallaceAcgt", "acgt", Wallace, 2e-7, 1, 0, 12.0, 1e-12},
                    TmCase{"WallaceSaltAndFormamide", "acgt", Wallace, 2e-7, 0.1, 10, 12.0 - 16.6 - 6.2, 1e-12},
                    TmCase{"GCPercentHundred", kHundred, GCPercent, 2e-7, 1, 0, 97.0, 1e-12},
                    TmCase{"GCPercentEmpty", "", GCPercent, 2e-7, 1, 0, 0.0, 0.0},
                    TmCase{"OutOfRangeMethodIsAutomatic", kGattaca, static_cast<TmMethod>(9), 2e-7, 1, 0, 56.91,
                           0.005}),
    [](const testing::TestParamInfo<TmCase>& info) { return info.param.name; });

TEST(TmTest, WallaceCountsTheMarkerAsTwo)
{
    // The marker is written after construction because the constructor drops letters that are not
    // bases. The sum is then a 2, x 2, g 4 and t 2, which makes 10 in place of 12.
    SYSDNA s("acgt");
    s[1] = 'x';
    EXPECT_DOUBLE_EQ(s.TmWallace(1, 0), 10.0);
}

TEST(TmTest, AutomaticChoosesByLength)
{
    // The four lengths sit on both sides of the two limits: up to 12 letters Wallace, from 13 to
    // 50 nearest neighbour with the Breslauer set, and from 51 the GC percentage.
    const SYSDNA twelve(std::string(12, 'g').c_str());
    const SYSDNA thirteen((std::string(6, 'g') + std::string(7, 'a')).c_str());
    const SYSDNA fifty((std::string(25, 'c') + std::string(25, 'a')).c_str());
    const SYSDNA fiftyOne((std::string(26, 'c') + std::string(25, 't')).c_str());
    EXPECT_DOUBLE_EQ(twelve.Tm(2e-7, 0.05, 0, Automatic), twelve.TmWallace(0.05, 0));
    EXPECT_DOUBLE_EQ(thirteen.Tm(2e-7, 0.05, 0, Automatic), thirteen.TmNearestNeighbor(2e-7, 0.05, 0, NNBreslauer));
    EXPECT_DOUBLE_EQ(fifty.Tm(2e-7, 0.05, 0, Automatic), fifty.TmNearestNeighbor(2e-7, 0.05, 0, NNBreslauer));
    EXPECT_DOUBLE_EQ(fiftyOne.Tm(2e-7, 0.05, 0, Automatic), fiftyOne.TmGCPercent(0.05, 0));
}

// The nearest-neighbour formula with the stacking sums of s and the given initiation terms.
double nearestNeighbor(const SYSDNA& s, TmMethod set, double h0, double s0, double f, double k, double sample,
                       double salt)
{
    double h = 0;
    double e = 0;
    for (SizeType i = 0; i + 1 < s.length(); ++i) {
        h += s[i].NNEnthalpy(s[i + 1], set);
        e += s[i].NNEntropy(s[i + 1], set);
    }
    return 1000 * (h0 - h) / (s0 - e + 1.987 * std::log(f * sample)) - 273.15 + k * std::log10(salt);
}

struct InitiationCase {
    std::string name;
    std::string sequence;
    TmMethod method;
    double h0;
    double s0;
    // Scales the sample concentration inside the logarithm: 0.25 in the plain cases, 1 in the
    // symmetric ones except Breslauer's.
    double f;
    double k;
};

class InitiationTest : public testing::TestWithParam<InitiationCase> {};

TEST_P(InitiationTest, UsesTheTermsOfTheMethod)
{
    const InitiationCase& row = GetParam();
    const SYSDNA s(row.sequence.c_str());
    // Formamide is 0 because the rebuilt formula has no term for it.
    EXPECT_DOUBLE_EQ(s.TmNearestNeighbor(1e-6, 0.05, 0, row.method),
                     nearestNeighbor(s, row.method, row.h0, row.s0, row.f, row.k, 1e-6, 0.05));
}

// A symmetric sequence lowers s0 by 1.6 for Breslauer and by 1.4 for the other two sets. In the
// SantaLucia rows, s0 starts at -5.9 with a g or c present and at -9.0 without. A leading T adds
// 0.4 to h0, while a T only at the end adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Terms, InitiationTest,
    testing::Values(InitiationCase{"BreslauerPlain", "gattaca", NNBreslauer, 0, -10.8, 0.25, 16.6},
                    InitiationCase{"BreslauerSymmetric", "GAATTC", NNBreslauer, 0, -12.4, 0.25, 16.6},
                    InitiationCase{"SugimotoPlain", "gattaca", NNSugimoto, 0.6, -9.0, 0.25, 16.6},
                    InitiationCase{"SugimotoSymmetric", "GAATTC", NNSugimoto, 0.6, -10.4, 1.0, 16.6},
                    InitiationCase{"SantaLuciaNoGC", "aattaat", NNSantaLucia, 0.4, -9.0, 0.25, 12.5},
                    InitiationCase{"SantaLuciaOneG", "caaagaa", NNSantaLucia, 0.0, -5.9, 0.25, 12.5},
                    InitiationCase{"SantaLuciaFirstT", "Tcccggg", NNSantaLucia, 0.4, -5.9, 0.25, 12.5},
                    InitiationCase{"SantaLuciaLastTOnly", "gcccaat", NNSantaLucia, 0.0, -5.9, 0.25, 12.5},
                    InitiationCase{"SantaLuciaSymmetric", "GAATTC", NNSantaLucia, 0.0, -5.9 - 1.4, 1.0, 12.5},
                    InitiationCase{"SantaLuciaSymmetricNoGC", "aattaatt", NNSantaLucia, 0.4, -9.0 - 1.4, 1.0, 12.5},
                    InitiationCase{"OneLetterOnlyInitiation", "a", NNSantaLucia, 0.4, -9.0, 0.25, 12.5}),
    [](const testing::TestParamInfo<InitiationCase>& info) { return info.param.name; });

TEST(TmTest, NonPositiveConcentrationsPropagateAsNonFinite)
{
    const SYSDNA s("gattacagattacaga");
    // The logarithm of 0 is minus infinity and that of a negative number is NaN; both must reach
    // the caller unchanged instead of being clamped or thrown.
    EXPECT_TRUE(std::isinf(s.TmWallace(0, 0)));
    EXPECT_TRUE(std::isnan(s.TmGCPercent(-1, 0)));
    EXPECT_TRUE(std::isinf(s.TmNearestNeighbor(2e-7, 0, 0, NNBreslauer)));
    EXPECT_TRUE(std::isnan(s.TmNearestNeighbor(-1, 1, 0, NNSugimoto)));
}

TEST(TmMethodNameTest, WordsRoundTripAndParseIgnoringCase)
{
    // An empty optional is unequal to every method, so a word that fails to parse also fails here.
    for (TmMethod method : {Automatic, Wallace, GCPercent, NNBreslauer, NNSugimoto, NNSantaLucia})
        EXPECT_EQ(TmMethodName::parse(TmMethodName::of(method)), method);
    EXPECT_EQ(TmMethodName::of(NNSantaLucia), "NNSantaLucia");
    EXPECT_EQ(TmMethodName::parse("nnsugimoto"), NNSugimoto);
    EXPECT_EQ(TmMethodName::parse("GCPERCENT"), GCPercent);
    // The NN prefix is part of the word, so the bare name gives no value.
    EXPECT_FALSE(TmMethodName::parse("Breslauer").has_value());
    EXPECT_FALSE(TmMethodName::parse("").has_value());
}

} // namespace
