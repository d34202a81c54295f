/*
 * Checks reading and writing of INI text with IniProfile. getString takes section, key, default
 * and a buffer size, and hands out the default when the section or key isn't found. writeString
 * keeps names as first written and puts a new key at the end of its section.
 */
#include "pool/IniProfile.h"

#include <gtest/gtest.h>

namespace {

TEST(IniProfileTest, ReadsWithoutRegardToCaseAndTrimsKeysAndValues)
{
    const IniProfile profile("[header]\r\n  VERSION =  1.01b \r\n[Pool]\nTmMethod=\"Wallace\"\nOther='x'\n");
    EXPECT_EQ(profile.getString("Header", "Version", "0.0", 10), "1.01b");
    EXPECT_EQ(profile.getString("POOL", "tmmethod", "", 50), "Wallace");
    EXPECT_EQ(profile.getString("Pool", "Other", "", 50), "x");
    EXPECT_EQ(profile.getString("Pool", "Version", "0.0", 10), "0.0");
    EXPECT_EQ(profile.getString("Missing", "Version", "0.0", 10), "0.0");
}

TEST(IniProfileTest, FirstSectionAndKeyOfANameWinAndOtherLinesAreIgnored)
{
    // B stands only in the second [Pool], so it isn't found: a repeated section is ignored, not
    // merged.
    const IniProfile profile("junk\n[Pool]\nA=1\nA=2\nno key here\n[Pool]\nA=3\nB=4\n");
    EXPECT_EQ(profile.getString("Pool", "A", "", 10), "1");
    EXPECT_EQ(profile.getString("Pool", "B", "none", 10), "none");
}

TEST(IniProfileTest, ValuesAreCutToTheBufferSizeLessOne)
{
    const IniProfile profile("[Pool]\nNumberOfSequences=12345678901\n");
    // A size of 10 leaves nine characters, and the default is cut in the same way as a stored
    // value.
    EXPECT_EQ(profile.getString("Pool", "NumberOfSequences", "0", 10), "123456789");
    EXPECT_EQ(profile.getString("Pool", "Missing", "0123456789AB", 10), "012345678");
}

TEST(IniProfileTest, WritesSectionsAfterAnEmptyLineAndReplacesValuesInPlace)
{
    IniProfile profile;
    profile.writeString("Header", "Program", "Quorvane");
    profile.writeString("Pool", "NumberOfSequences", "1");
    profile.writeString("Header", "Version", "1.01b");
    profile.writeString("pool", "numberofsequences", "2");
    EXPECT_EQ(profile.text(), "[Header]\r\nProgram=Quorvane\r\nVersion=1.01b\r\n\r\n[Pool]\r\nNumberOfSequences=2\r\n");
}

} // namespace
