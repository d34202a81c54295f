#include "framework/SYSException.h"
#include "sequence/SYSDNA.h"
#include "sequence/SYSDNAEx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// Takes the base class, so printing has to reach the letters through the object interface.
std::string printed(const SYSObject& object)
{
    std::ostringstream out;
    out << object;
    return out.str();
}

struct TextCase {
    const char* text;
    const char* sequence;
};

class DNATextTest : public testing::TestWithParam<TextCase> {};

TEST_P(DNATextTest, KeepsValidLettersWithTheirCase)
{
    EXPECT_EQ(SYSDNA(GetParam().text).text(), GetParam().sequence);
    EXPECT_EQ(SYSDNA(SYSString(GetParam().text)).text(), GetParam().sequence);
}

INSTANTIATE_TEST_SUITE_P(Texts, DNATextTest,
                         testing::Values(TextCase{"ac gt\n12AC", "acgtAC"}, TextCase{"acnnGT", "acGT"},
                                         TextCase{"", ""}, TextCase{"xyz 123", ""}, TextCase{"TtGg", "TtGg"}));

TEST(DNATest, SubSequenceCutsAtTheEndAndRejectsAStartBeyondIt)
{
    const SYSDNA s("acgtac");
    EXPECT_EQ(s.SubSequence(2, 10).text(), "gtac");
    EXPECT_EQ(s.SubSequence(1, 2).text(), "cg");
    // A start equal to the length is still valid and gives an empty sequence; only one beyond it
    // throws.
    EXPECT_TRUE(s.SubSequence(6, 1).empty());
    EXPECT_THROW(s.SubSequence(7, 1), std::out_of_range);
}

TEST(DNATest, ResizeGrowsWithTheNucleotideOrCuts)
{
    SYSDNA s("ac");
    s.Resize(5, SYSDNAChar('t'));
    EXPECT_EQ(s.text(), "acttt");
    s.Resize(1, SYSDNAChar('t'));
    EXPECT_EQ(s.text(), "a");
}

TEST(DNATest, WritingAPositionValidates)
{
    SYSDNA s("acgt");
    s[1] = 'G';
    // An n is no plain base, so the position becomes x instead of disappearing and shifting the t.
    s[2] = 'n';
    EXPECT_EQ(s.text(), "aGxt");
}

// Positions are stored as letters; a SYSDNAChar exists only while code holds one, and the meta
// counts show exactly those.
TEST(DNATest, PositionsAreNucleotidesOnlyWhileHeld)
{
    const SYS_INT before = SYSDNAChar::classMeta().count();
    SYSDNA s(std::string(1000, 'g').c_str());
    const SYSDNA copy = s.GetReverseComplement();
    s.Resize(2000, SYSDNAChar('t'));
    EXPECT_EQ(SYSDNAChar::classMeta().count(), before);
    {
        const SYSDNAChar held = copy[10];
        EXPECT_EQ(held.letter(), 'c');
        EXPECT_EQ(SYSDNAChar::classMeta().count(), before + 1);
    }
    EXPECT_EQ(SYSDNAChar::classMeta().count(), before);
}

TEST(DNATest, WritingThroughIteratorsValidatesAndSwapsLetters)
{
    SYSDNA s("acgt");
    for (auto&& nucleotide : s)
        if (nucleotide == 'g')
            nucleotide = 'u';
    *(s.begin() + 1) = SYSDNAChar('T');
    EXPECT_EQ(s.text(), "aTxt");
    // The standard algorithm must swap the stored letters, not temporary objects.
    std::reverse(s.begin(), s.end());
    EXPECT_EQ(s.text(), "txTa");
    SYSDNAEx templ("nnnn");
    templ[0] = SYSDNAChar('G');
    templ[1] = 'r';
    // The template accepts r as a code, but a dash is no code and becomes x.
    templ[2] = '-';
    EXPECT_EQ(templ.text(), "Grxn");
}

TEST(DNATest, ReverseAndComplementKeepCase)
{
    SYSDNA s("aaCg");
    // Case travels with its letter: aaCg reversed is gCaa, and its complement is cGtt. The Get
    // form leaves the source as it was, unlike the call below.
    EXPECT_EQ(s.GetReverseComplement().text(), "cGtt");
    EXPECT_EQ(s.text(), "aaCg");
    s.ReverseComplement();
    EXPECT_EQ(s.text(), "cGtt");
    SYSDNA r("acgT");
    EXPECT_EQ(r.GetReverse().text(), "Tgca");
    r.Reverse();
    EXPECT_EQ(r.text(), "Tgca");
}

TEST(DNATest, EqualityIgnoresCaseButNotLength)
{
    EXPECT_EQ(SYSDNA("acgt"), SYSDNA("ACGT"));
    EXPECT_NE(SYSDNA("acg"), SYSDNA("acgt"));
    const SYSDNA upper("ACGT");
    EXPECT_TRUE(SYSDNA("acgt").IsEqual(&upper));
}

TEST(DNATest, SelfComplementarySequences)
{
    EXPECT_TRUE(SYSDNA("acgt").IsSelfComplementary());
    EXPECT_TRUE(SYSDNA("GAATTC").IsSelfComplementary());
    EXPECT_TRUE(SYSDNA("").IsSelfComplementary());
    EXPECT_FALSE(SYSDNA("aaaa").IsSelfComplementary());
    // An odd length cannot be self-complementary, since the middle base would have to pair with
    // itself.
    EXPECT_FALSE(SYSDNA("aca").IsSelfComplementary());
}

TEST(DNATest, FillRandomHoldsExactlyTheCounts)
{
    // Two a and one t have just these three orders, so any other text means a wrong count or
    // leftovers of the seven g.
    const std::set<std::string> arrangements{"aat", "ata", "taa"};
    SYSDNA s("ggggggg");
    for (int i = 0; i < 50; ++i) {
        s.FillRandom(2, 0, 0, 1);
        EXPECT_TRUE(arrangements.count(s.text())) << s.text();
    }
    s.FillRandom(3, 1, 4, 2);
    const std::string text = s.text();
    // The t are implied: 10 - 3 - 1 - 4 leaves the 2 asked for.
    EXPECT_EQ(text.size(), 10U);
    EXPECT_EQ(std::count(text.begin(), text.end(), 'a'), 3);
    EXPECT_EQ(std::count(text.begin(), text.end(), 'c'), 1);
    EXPECT_EQ(std::count(text.begin(), text.end(), 'g'), 4);
}

// The classic C shuffle: one 15-bit draw per position up to 32767, two (the first one high)
// beyond, so that every earlier position can be reached.
TEST(DNATest, FillRandomShufflesWithRandDrawsWidenedBeyond32767)
{
    // Large enough to pass index 32767, so both the single and the double draw are used.
    const SizeType n = 40000;
    std::srand(7);
    SYSDNA s;
    s.FillRandom(n / 4, n / 4, n / 4, n / 4);
    // The same seed replays the same draws, so the loop below must call rand exactly as often and
    // in the same order as FillRandom does.
    std::srand(7);
    std::string expected =
        std::string(n / 4, 'a') + std::string(n / 4, 'c') + std::string(n / 4, 'g') + std::string(n / 4, 't');
    for (std::size_t i = 1; i < expected.size(); ++i) {
        // The mask keeps 15 bits, which makes the draw the same width where RAND_MAX is larger.
        std::size_t draw = static_cast<std::size_t>(std::rand() & 0x7FFF);
        if (i > 32767)
            draw = draw << 15 | static_cast<std::size_t>(std::rand() & 0x7FFF);
        // The remainder is below i, so a position is swapped with an earlier one and never with
        // itself. Draws of 1 and 5 combine to 1 * 32768 + 5 = 32773 before the remainder is taken.
        std::swap(expected[i], expected[draw % i]);
    }
    EXPECT_EQ(s.text(), expected);
}

TEST(DNATest, ObjectInterfacePrintsLettersAndKnowsItsChain)
{
    const SYSDNA s("acGT");
    EXPECT_EQ(printed(s), "acGT");
    std::ostringstream layout;
    s.printLayout(layout, 0, 0, 0, 0);
    EXPECT_EQ(layout.str(), "acGT");
    EXPECT_EQ(&s.GetMeta(), &SYSDNA::classMeta());
    EXPECT_TRUE(s.IsDerivedFrom(typeid(SYSXNA<SYSDNAChar>)));
    EXPECT_TRUE(s.IsDerivedFrom(typeid(SYSBasicString<SYSDNAChar>)));
    EXPECT_TRUE(s.IsDerivedFrom(typeid(SYSDefault)));
    const std::unique_ptr<SYSObject> clone(s.Clone());
    EXPECT_EQ(printed(*clone), "acGT");
    SYSDNA target;
    target.Assign(&s);
    EXPECT_EQ(target.text(), "acGT");
}

TEST(DNAExTest, TextKeepsTheThirtyCodes)
{
    // The x is dropped together with the digits and the dash, because it marks a position and is
    // not a code.
    EXPECT_EQ(SYSDNAEx("acgNNx12-RY").text(), "acgNNRY");
    EXPECT_EQ(printed(SYSDNAEx("rYkM")), "rYkM");
}

TEST(DNAExTest, EqualityMatchesCodesPositionByPosition)
{
    EXPECT_EQ(SYSDNAEx("ANNr"), SYSDNAEx("acga"));
    EXPECT_NE(SYSDNAEx("ANNr"), SYSDNAEx("acgt"));
    EXPECT_NE(SYSDNAEx("ANN"), SYSDNAEx("acga"));
    EXPECT_EQ(SYSDNAEx("r"), SYSDNAEx("a"));
    EXPECT_EQ(SYSDNAEx("r"), SYSDNAEx("g"));
    EXPECT_NE(SYSDNAEx("a"), SYSDNAEx("g"));
    EXPECT_EQ(&SYSDNAEx().GetMeta(), &SYSDNAEx::classMeta());
}

TEST(DNAExTest, ConversionKeepsPlainLettersAndMarksAmbiguityCodes)
{
    EXPECT_EQ(SYSDNA(SYSDNAEx("acgT")).text(), "acgT");
    // A valid code such as N converts to the marker, so the length is kept.
    EXPECT_EQ(SYSDNA(SYSDNAEx("acNt")).text(), "acxt");
    EXPECT_TRUE(SYSDNA(SYSDNAEx("")).empty());
}

TEST(DNAExTest, ConversionOfAMarkedPositionIsImpossible)
{
    // Both characters are invalid even for a template, and a position marked that way blocks
    // conversion, whereas N does not.
    for (const char invalid : {'u', '\0'}) {
        SYSDNAEx templ("acgt");
        templ[2] = invalid;
        EXPECT_FALSE(templ.IsConvertible());
        // The try block is written out because the message is compared as well as the type; FAIL
        // is reached only if nothing was thrown.
        try {
            SYSDNA converted(templ);
            FAIL() << "converted " << converted.text();
        } catch (const SYSException& e) {
            EXPECT_STREQ(e.what(), "SYSDNA::SYSDNA (const SYSXNA<SYSDNAChar>& rhs): Conversion impossible");
        }
    }
    SYSDNAEx fromPlain("acgt");
    // The marker may also arrive through a plain nucleotide, and it blocks conversion just the
    // same.
    fromPlain[0] = SYSDNAChar('x');
    EXPECT_FALSE(fromPlain.IsConvertible());
    EXPECT_TRUE(SYSDNAEx("acgtNrY").IsConvertible());
}

TEST(DNAExTest, SubSequenceIsATemplate)
{
    const SYSDNAEx templ("acNNgt");
    const SYSDNAEx part = templ.SubSequence(1, 3);
    // The N letters survive, which shows that the part did not pass through SYSDNA, where they
    // would read x.
    EXPECT_EQ(part.text(), "cNN");
}

} // namespace
