#include "sequence/SYSDNAChar.h"
#include "sequence/SYSDNACharEx.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

struct LetterCase {
    char given;
    char stored;
};

class DNACharConstructionTest : public testing::TestWithParam<LetterCase> {};

TEST_P(DNACharConstructionTest, ValidatesRawCharacters)
{
    EXPECT_EQ(SYSDNAChar(GetParam().given).letter(), GetParam().stored);
    SYSDNAChar assigned;
    assigned = GetParam().given;
    EXPECT_EQ(assigned.letter(), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Letters, DNACharConstructionTest,
                         testing::Values(LetterCase{'a', 'a'}, LetterCase{'G', 'G'}, LetterCase{'t', 't'},
                                         LetterCase{'n', 'x'}, LetterCase{'u', 'x'}, LetterCase{'X', 'x'},
                                         LetterCase{'5', 'x'}, LetterCase{'\0', '\0'}));

TEST(DNACharTest, DefaultIsA)
{
    EXPECT_EQ(SYSDNAChar().letter(), 'a');
}

// Only the object's own letter has been validated; the raw character is compared as given. So 'n',
// stored as x, differs from a raw 'n' but equals a raw 'X'.
TEST(DNACharTest, EqualityIgnoresCaseAndDoesNotValidateRawCharacters)
{
    EXPECT_TRUE(SYSDNAChar('G') == SYSDNAChar('g'));
    EXPECT_FALSE(SYSDNAChar('a') == SYSDNAChar('t'));
    EXPECT_TRUE(SYSDNAChar('A') == 'a');
    EXPECT_FALSE(SYSDNAChar('n') == 'n'); // stored as the marker x
    EXPECT_TRUE(SYSDNAChar('n') == 'X');
}

TEST(DNACharTest, ComplementKeepsCaseAndGivesNulWithoutEntry)
{
    EXPECT_EQ(SYSDNAChar('T').Complement().letter(), 'A');
    EXPECT_EQ(SYSDNAChar('c').Complement().letter(), 'g');
    EXPECT_EQ(SYSDNAChar('G').Complement().letter(), 'C');
    EXPECT_EQ(SYSDNAChar('x').Complement().letter(), '\0');
    EXPECT_EQ(SYSDNAChar('\0').Complement().letter(), '\0');
}

TEST(DNACharTest, MetaHoldsTheAlphabet)
{
    const SYSDNACharMeta& meta = SYSDNAChar::classMeta();
    EXPECT_EQ(meta.validLetters(), "acgtACGT");
    EXPECT_EQ(meta.InvalidNucleotide(), 'x');
    EXPECT_EQ(meta.version(), 1);
    EXPECT_EQ(&SYSDNAChar().GetMeta(), &meta);
}

struct NNLookup {
    char first;
    char second;
    TmMethod set;
    double enthalpy;
    double entropy;
};

class NearestNeighborLookupTest : public testing::TestWithParam<NNLookup> {};

// Values are looked up by the ordered pair and the method. A pair with the marker or NUL gives 0,
// and so does Wallace, which has no nearest-neighbour values here.
TEST_P(NearestNeighborLookupTest, ReadsTheTableIgnoringCase)
{
    const NNLookup& row = GetParam();
    const SYSDNAChar first(row.first);
    const SYSDNAChar second(row.second);
    EXPECT_DOUBLE_EQ(first.NNEnthalpy(second, row.set), row.enthalpy);
    EXPECT_DOUBLE_EQ(first.NNEntropy(second, row.set), row.entropy);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, NearestNeighborLookupTest,
    testing::Values(NNLookup{'a', 'a', NNBreslauer, 9.1, 24.0}, NNLookup{'C', 'g', NNBreslauer, 11.9, 27.8},
                    NNLookup{'g', 'A', NNBreslauer, 5.6, 13.5}, NNLookup{'t', 'c', NNSugimoto, 8.8, 23.5},
                    NNLookup{'c', 'g', NNSugimoto, 11.8, 29.0}, NNLookup{'a', 't', NNSugimoto, 5.6, 15.2},
                    NNLookup{'g', 'c', NNSantaLucia, 11.1, 28.4}, NNLookup{'T', 'A', NNSantaLucia, 6.3, 18.5},
                    NNLookup{'c', 't', NNSantaLucia, 6.1, 16.1}, NNLookup{'x', 'a', NNBreslauer, 0.0, 0.0},
                    NNLookup{'a', '\0', NNSantaLucia, 0.0, 0.0}, NNLookup{'a', 'c', Wallace, 0.0, 0.0}));

TEST(DNACharTest, ObjectInterfacePrintsAndClonesTheLetter)
{
    const SYSDNAChar letter('C');
    std::ostringstream out;
    out << letter;
    EXPECT_EQ(out.str(), "C");
    const std::unique_ptr<SYSObject> clone(letter.Clone());
    EXPECT_TRUE(clone->IsEqual(&letter));
    const SYSDNAChar lower('c');
    EXPECT_TRUE(letter.IsEqual(&lower));
    EXPECT_TRUE(letter.IsDerivedFrom(typeid(SYSObject)));
    SYSDNAChar target('a');
    target.Assign(&letter);
    EXPECT_EQ(target.letter(), 'C');
}

TEST(DNACharExTest, DefaultIsUpperCaseN)
{
    EXPECT_EQ(SYSDNACharEx().letter(), 'N');
}

TEST(DNACharExTest, ValidatesRawCharactersAndCopiesPlainNucleotides)
{
    EXPECT_EQ(SYSDNACharEx('r').letter(), 'r');
    EXPECT_EQ(SYSDNACharEx('V').letter(), 'V');
    EXPECT_EQ(SYSDNACharEx('u').letter(), 'x');
    EXPECT_EQ(SYSDNACharEx('\0').letter(), '\0');
    SYSDNACharEx code;
    code = SYSDNAChar('n');
    EXPECT_EQ(code.letter(), 'x');
    code = SYSDNAChar('G');
    EXPECT_EQ(code.letter(), 'G');
    EXPECT_EQ(SYSDNACharEx::classMeta().validLetters(), "agctAGCTrynkmswbdhvRYNKMSWBDHV");
}

struct Probability {
    char first;
    char second;
    float value;
};

class MatchProbabilityTest : public testing::TestWithParam<Probability> {};

// The value is the chance that both codes, each base equally likely, give the same base. For b (c,
// g, t) and d (a, g, t) the shared g and t give 2 * 1/3 * 1/3 = 0.222222. The comparison is exact,
// so the six-decimal constant is expected, not a computed 2/9. Swapping the codes must not change
// it.
TEST_P(MatchProbabilityTest, IsTheTableEntryInSinglePrecision)
{
    const Probability& row = GetParam();
    EXPECT_EQ(SYSDNACharEx(row.first).MatchProbability(SYSDNACharEx(row.second)), row.value);
    EXPECT_EQ(SYSDNACharEx(row.second).MatchProbability(SYSDNACharEx(row.first)), row.value);
    EXPECT_EQ(SYSDNACharEx(row.first).Matches(SYSDNACharEx(row.second)), row.value > 0.0F);
}

INSTANTIATE_TEST_SUITE_P(Codes, MatchProbabilityTest,
                         testing::Values(Probability{'a', 'a', 1.0F}, Probability{'a', 'r', 0.5F},
                                         Probability{'r', 'k', 0.25F}, Probability{'n', 'g', 0.25F},
                                         Probability{'N', 'a', 0.25F}, Probability{'n', 'n', 0.25F},
                                         Probability{'r', 'r', 0.5F}, Probability{'b', 'd', 0.222222F},
                                         Probability{'r', 'b', 0.166667F}, Probability{'a', 'v', 0.333333F},
                                         Probability{'b', 'b', 0.333333F}, Probability{'a', 'c', 0.0F},
                                         Probability{'R', 'y', 0.0F}, Probability{'x', 'a', 0.0F},
                                         Probability{'x', 'x', 0.0F}, Probability{'\0', 'n', 0.0F}));

// r equals both a and g, yet a does not equal g, so this operator is unfit for sorting into groups
// or removing duplicates. The marker does not even equal itself and can't be found by comparing
// with x.
TEST(DNACharExTest, EqualityIsMatchingAndNotTransitive)
{
    const SYSDNACharEx r('r');
    EXPECT_TRUE(r == 'a');
    EXPECT_TRUE(r == 'G');
    EXPECT_FALSE(r == 'c');
    EXPECT_TRUE(SYSDNACharEx('R') == 'a');
    EXPECT_FALSE(SYSDNACharEx('a') == 'g');
    for (char base : {'a', 'c', 'g', 't'})
        EXPECT_TRUE(SYSDNACharEx('n') == base);
    EXPECT_FALSE(SYSDNACharEx('x') == SYSDNACharEx('x'));
}

// The strict counterpart of equality: n is identical to N but not to a, although n matches a.
TEST(DNACharExTest, IsIdenticalComparesLettersIgnoringCase)
{
    EXPECT_TRUE(SYSDNACharEx('N').IsIdentical('n'));
    EXPECT_FALSE(SYSDNACharEx('n').IsIdentical('a'));
    EXPECT_TRUE(SYSDNACharEx('a').IsIdentical(SYSDNAChar('A')));
    EXPECT_FALSE(SYSDNACharEx('r').IsIdentical(SYSDNAChar('a')));
}

} // namespace
