/*
 * Checks that StructureSites reports positions that agree with the sequence's own scans and that
 * each partner really pairs with its site. One test uses a hand-made hairpin with known positions.
 * The other draws random sequences, cuts the reported sites out as lower-case text and compares
 * them with the scan results and with complements computed here on strings.
 */
#include "sequence/StructureSites.h"

#include "tests/sequence/RandomSequences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace {

std::string lower(std::string text)
{
    // The unsigned char parameter keeps tolower away from negative values, for which it is
    // undefined.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

char complementOf(char base)
{
    switch (base) {
    case 'a':
        return 't';
    case 'c':
        return 'g';
    case 'g':
        return 'c';
    case 't':
        return 'a';
    default:
        return base;
    }
}

std::string complement(std::string text)
{
    std::ranges::transform(text, text.begin(), complementOf);
    return text;
}

std::string reverseComplement(const std::string& text)
{
    return complement(std::string(text.rbegin(), text.rend()));
}

std::string at(const SYSDNA& sequence, const Site& site)
{
    // Lower case is needed because complementOf maps only lower-case bases.
    return lower(sequence.SubSequence(site.start, site.length).text());
}

TEST(StructureSitesTest, HairpinArmsLieAroundTheLoop)
{
    // The ggg at 0 pairs with the ccc at 6 around the loop aaa. No even stretch equals its own
    // reverse complement, so the palindrome is empty.
    const StructureSites sites = StructureSites::of(SYSDNA("gggaaaccc"));
    EXPECT_EQ(sites.hairpin, (Site{0, 3}));
    EXPECT_EQ(sites.hairpinPartner, (Site{6, 3}));
    EXPECT_EQ(sites.palindrome.length, 0U);
    EXPECT_EQ(sites.rcRepeat.length, 3U);
}

// The stretches are the scans' own, and each partner is the stretch that pairs with it.
TEST(StructureSitesTest, SitesHoldTheScansStretchesAndTheirPartners)
{
    RandomSequences random(11);
    using Kind = RandomSequences::Kind;
    // Markers is not in the list, so the texts hold only bases that complementOf can map.
    for (Kind kind :
         {Kind::Uniform, Kind::TwoLetters, Kind::Runs, Kind::TandemRepeats, Kind::Palindromic, Kind::MixedCase}) {
        // Lengths 0 and 1 have no pair of positions, so they exercise empty sites.
        for (SizeType length : {0U, 1U, 2U, 7U, 20U, 45U, 120U, 900U}) {
            const SYSDNA sequence = random.make(kind, length);
            const StructureSites sites = StructureSites::of(sequence);
            const std::string name = RandomSequences::name(kind) + " " + sequence.text();
            EXPECT_EQ(at(sequence, sites.hairpin), lower(sequence.LongestHairpin().text())) << name;
            EXPECT_EQ(at(sequence, sites.palindrome), lower(sequence.LongestPalindrome().text())) << name;
            EXPECT_EQ(at(sequence, sites.dimer), lower(sequence.MostStableDimer().text())) << name;
            EXPECT_EQ(at(sequence, sites.rcRepeat), lower(sequence.LongestRCRepeat().text())) << name;

            EXPECT_EQ(at(sequence, sites.hairpinPartner), reverseComplement(at(sequence, sites.hairpin))) << name;
            // An empty hairpin has no arms whose order could be checked.
            if (sites.hairpin.length > 0) {
                EXPECT_GE(sites.hairpinPartner.start, sites.hairpin.start + sites.hairpin.length) << name;
            }
            EXPECT_EQ(at(sequence, sites.dimerPartner), reverseComplement(at(sequence, sites.dimer))) << name;
            // The repeat's partner is read in the same direction, so it is complemented without
            // being reversed, unlike the hairpin and dimer partners.
            EXPECT_EQ(at(sequence, sites.rcRepeatPartner), complement(at(sequence, sites.rcRepeat))) << name;
        }
    }
}

} // namespace
